#include "host/TextBox.h"

#include <utility>

#include "host/Form.h"

namespace veyra {

TextBox::TextBox(Form& form, ControlName name, const Rect& bounds)
    : FormControl(form, std::move(name)),
      m_Window(CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, 0, 0, form.Handle(),
                               nullptr, ModuleInstance(), nullptr)) {
    SendMessageW(m_Window, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    Move(bounds);
    AddProperty(L"hWnd", [this] { return HandleToLong(m_Window.Get()); });
    AddProperty(
        L"Text", [this] { return Text(); }, [this](const Variant& value) { SetText(value.ToText()); });
}

std::wstring TextBox::Text() const {
    std::wstring text(GetWindowTextLengthW(m_Window) + 1, L'\0');
    text.resize(GetWindowTextW(m_Window, text.data(), static_cast<int>(text.size())));
    return text;
}

void TextBox::SetText(const std::wstring& text) {
    SetWindowTextW(m_Window, text.c_str());
}

void TextBox::AddBorder() {
    SetWindowLongW(m_Window, GWL_EXSTYLE, WS_EX_CLIENTEDGE);
    SetWindowPos(m_Window, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
}

void TextBox::Move(const Rect& bounds) {
    m_Bounds = bounds;
    MoveWindow(m_Window, bounds.left, bounds.top, bounds.Width(), bounds.Height(), TRUE);
}

// The form's window hands the focus on to its active control, unless that is where it came from.
bool TextBox::Relay(UINT message, WPARAM previous, LPARAM) {
    if (message != WM_SETFOCUS || !IsVisible() || reinterpret_cast<HWND>(previous) == m_Window) return false;
    SetFocus();
    return true;
}

}  // namespace veyra
