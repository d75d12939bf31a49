// A control on a form, of which the trials hold no reference but the form's and their listener's.
#pragma once

#include <functional>
#include <optional>

#include "host/EventListener.h"
#include "host/Form.h"
#include "support/Client.h"

namespace veyra {

class Guest : Pinned {
public:
    static constexpr Rect kBounds = Rect::At({24, 16}, {200, 260});

    Guest(Form& form, ControlName name, _VeyraUI* control, const Rect& bounds = kBounds);
    ~Guest() { Release(); }

    void Listen(EventListener::Handler handler) { m_Listener.emplace(m_Control, std::move(handler)); }
    void Release();

    // Null after the release.
    _VeyraUI* Pointer() const { return m_Control; }
    Client<_VeyraUI> Control() const { return Client<_VeyraUI>(m_Control); }
    Items RootItems() const { return Control().Object<_VeyraItems>("VeyraItems"); }
    Item Find(std::string_view key) const { return RootItems().Object<_VeyraItem>("Item", {Wide(key)}); }
    WindowlessControl& Extender() const { return *m_Extender; }

    // Images, and an item for each thing that the control can do, with the name of that thing as its key. The form
    // has to have a text box "Text1".
    void Furnish() const;
    // In the pixels of the form, on a row that has been painted.
    enum Spot { kCaption = 28, kMiddle = 90, kValue = 140, kButton = 174 };
    Point PointOn(std::string_view key, Spot spot = kCaption) const;

private:
    Ref<Form> m_Form;
    _VeyraUI* m_Control;
    Ref<WindowlessControl> m_Extender;
    std::optional<EventListener> m_Listener;
};

// For the host to answer CustomDropDown with.
Ref<Form> MakeDropDownForm();

// While it lives, the action runs whenever a menu of this thread waits for input. The menu closes when it gives false.
class MenuUser : Pinned {
public:
    explicit MenuUser(std::function<bool()> action);
    ~MenuUser();

private:
    static LRESULT CALLBACK OnSentMessage(int code, WPARAM wParam, LPARAM lParam);
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);

    std::function<bool()> m_Action;
    Hook m_Hook;
    UINT_PTR m_Timer;
    int m_SilentTicks = 0;
};

}  // namespace veyra
