// A text box of a form: a real EDIT window.
#pragma once

#include "host/FormControl.h"
#include "runtime/Handles.h"

namespace veyra {

// Late-bound it also has hWnd and Text.
class TextBox final : public FormControl {
public:
    TextBox(Form& form, ControlName name, const Rect& bounds);

    std::wstring Text() const;
    void SetText(const std::wstring& text);
    void AddBorder();

    Rect Bounds() const override { return m_Bounds; }
    void Move(const Rect& bounds) override;
    void SetFocus() override { ::SetFocus(m_Window); }
    ComPtr<IUnknown> Object() override { return static_cast<IDispatch*>(this); }
    HWND Handle() const override { return m_Window; }
    void Close() override { m_Window.Reset(); }
    bool Relay(UINT message, WPARAM previous, LPARAM) override;

private:
    void Show(bool visible) override { ShowWindow(m_Window, visible ? SW_SHOWNA : SW_HIDE); }

    Window m_Window;
    Rect m_Bounds;
};

}  // namespace veyra
