// A host form: a window with named controls, one of which is active and gets the keys.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/TextBox.h"
#include "host/WindowlessControl.h"
#include "runtime/Container.h"

namespace veyra {

struct FormOptions {
    ScaleMode scaleMode = ScaleMode::Pixels;
    bool userMode = true;
    Rect client = Rect::At({60, 60}, {640, 480});  // On the screen, or in the parent of a child.
    std::wstring title = L"Form";
    WindowStyle window = {WS_OVERLAPPEDWINDOW, 0, nullptr, L"VeyraForm"};
};

// Made with Make, hidden at first. The Tab order is the order in which the controls were added.
class Form final : public Container {
public:
    explicit Form(const FormOptions& options = {});

    // The control is not yet initialised; without saved properties it becomes a new instance.
    Ref<WindowlessControl> AddControl(ControlName name, IUnknown* control, const Rect& bounds,
                                      IPropertyBag* saved = nullptr);
    Ref<TextBox> AddTextBox(ControlName name, const Rect& bounds);
    void RemoveControl(FormControl& control);
    std::vector<Ref<FormControl>> Controls() const { return m_Controls; }
    void Unload() override;

    // Shows the form and brings it to the foreground.
    void Show();
    // Returns when the form is hidden again.
    void ShowModal();
    // Closing only hides the form, and then tells this handler.
    void OnClose(std::function<void()> handler) { m_OnClose = std::move(handler); }

    bool UserMode() const { return m_UserMode; }
    void SetUserMode(bool userMode);
    IFont* Font() const { return m_Font.Get(); }

    Ref<FormControl> ActiveControl() const { return m_Active; }
    // Only records it, and deactivates the previous one. FormControl::SetFocus moves the focus.
    void SetActiveControl(const Ref<FormControl>& control);

    // The form as its controls see it: ActiveControl, hWnd, MousePointer, MouseIcon, Move, Refresh and Show.
    IDispatch* Object() const { return m_Object.Get(); }
    const Weak<Form>& FormLink() const { return m_FormLinks.Link(); }

    // Lets the form around the message's window take Tab and the access keys; true when it did.
    static bool PreTranslate(MSG& message);

private:
    class Automation;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool RelayToActive(UINT message, WPARAM wParam, LPARAM lParam) const;
    void FollowFocusTo(HWND window);
    bool TakeKey(MSG& message);
    void TabToNext(bool backwards);

    WeakSource<Form> m_FormLinks{*this, *this};
    bool m_UserMode;
    ComPtr<IFont> m_Font;
    Ref<ScriptObject> m_Object;
    std::vector<Ref<FormControl>> m_Controls;
    Ref<FormControl> m_Active;
    std::function<void()> m_OnClose;
};

}  // namespace veyra
