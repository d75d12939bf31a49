#include "control/InPlaceEdit.h"

#include "control/VeyraUI.h"
#include "platform/Drawing.h"
#include "platform/Environment.h"
#include "platform/Windows.h"
#include "runtime/Numbers.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

constexpr DWORD kAlignmentStyles = ES_CENTER | ES_RIGHT;
// An EDIT cannot change these.
constexpr DWORD kFixedStyles = ES_PASSWORD | ES_READONLY | ES_MULTILINE;

HWND CreateEdit(HWND host, const std::wstring& text, DWORD style, const Rect& at) {
    if (UsesUnicodeAPI()) {
        return CreateWindowExW(0, L"EDIT", text.c_str(), style, at.left, at.top, at.Width(), at.Height(), host, nullptr,
                               ModuleInstance(), nullptr);
    }
    return CreateWindowExA(0, "EDIT", ToAnsi(text).c_str(), style, at.left, at.top, at.Width(), at.Height(), host,
                           nullptr, ModuleInstance(), nullptr);
}

}  // namespace

void InPlaceEdit::ShowEditWindow(VeyraItem& item, const Rect& rect) {
    m_EditPlaced = true;
    if (m_Changing) return;
    const Rect visible = m_Control.Metrics().VisiblePart(rect);
    if (visible.IsEmpty() || m_Control.IsDesignMode() || !m_Control.Host().IsAttached()) return EndEdit();

    const Rect bounds = visible.Offset(m_Control.Site().Origin());
    if (m_Item == &item && m_hEdit) return Follow(bounds);
    const Ref keepAlive(&item);
    const bool hadFocus = m_Control.Focus().HasFocus();
    EndEdit();
    // The handler of AfterEdit may have sent the user back, or to another control.
    const bool sentAway = m_Control.Selector().SelectedItem() != &item || (hadFocus && !m_Control.Focus().HasFocus());
    if (!sentAway) BeginEdit(item, bounds);
}

void InPlaceEdit::BeginEdit(VeyraItem& item, const Rect& bounds) {
    const auto editable = [&] { return item.Index() != 0 && m_Control.Host().IsAttached(); };
    if (!editable()) return;
    const ScopedValue changing(m_Changing, true);
    // A cancelled edit goes back to what the row showed, also when the handler has written a value to start with.
    std::wstring startText(item.Value());
    const EditOptions options = m_Control.Events().RaiseBeforeEdit(item);
    if (!editable()) return;

    m_Item = &item;
    m_EditStartText = std::move(startText);
    m_EditLocked = options.locked;
    m_EditBold = item.Fonts().bold;
    m_hEditBrush.Reset(CreateSolidBrush(TranslateColor(BackColor())));
    m_hEditFont = m_Control.Fonts().CreateEditFont(m_EditBold);
    CreateEditWindow(bounds, options);
}

void InPlaceEdit::Follow(const Rect& bounds) {
    const DWORD style = GetWindowStyle(m_hEdit);
    const DWORD differences = style ^ WantedStyle();
    const bool bold = m_Item->Fonts().bold;
    if (std::exchange(m_EditBold, bold) != bold || (differences & kFixedStyles) != 0) {
        const ScopedValue changing(m_Changing, true);
        m_FocusRequested = m_FocusRequested || m_EditFocused;
        DestroyEditWindow();
        return CreateEditWindow(bounds, {});
    }

    if ((differences & kAlignmentStyles) != 0) SetWindowStyle(m_hEdit, style ^ (differences & kAlignmentStyles));
    if (ReadWindowText(m_hEdit) != m_Item->Value()) {
        const ScopedValue writing(m_WritingText, true);
        WriteWindowText(m_hEdit, std::wstring(m_Item->Value()));
    }
    if (WindowRect(m_hEdit) != bounds.Offset(ToScreen(m_Control.Host().GetHostWindow(), {}))) {
        MoveWindow(m_hEdit, bounds.left, bounds.top, bounds.Width(), bounds.Height(), TRUE);
    }
    TakeRequestedFocus();
}

DWORD InPlaceEdit::WantedStyle() const {
    const EditStyle style = m_Item->GetEditStyle();
    return WS_CHILD | (style.rightAligned ? ES_RIGHT : ES_LEFT) | (style.password ? ES_PASSWORD : 0) |
           (style.multiLine ? ES_MULTILINE | ES_AUTOVSCROLL : ES_AUTOHSCROLL) | (m_EditLocked ? ES_READONLY : 0);
}

void InPlaceEdit::CreateEditWindow(const Rect& bounds, const EditOptions& options) {
    m_hEdit.Reset(CreateEdit(m_Control.Host().GetHostWindow(), m_Item->Value(), WantedStyle(), bounds));
    if (!m_hEdit) return;
    m_Subclass.emplace(m_hEdit, m_Control.Host().Link());
    SetWindowPos(m_hEdit, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (m_hEditFont) SendMessageW(m_hEdit, WM_SETFONT, reinterpret_cast<WPARAM>(m_hEditFont.Get()), FALSE);
    SendMessageW(m_hEdit, EM_SETMARGINS, EC_LEFTMARGIN, 0);
    ShowWindow(m_hEdit, SW_SHOWNA);
    TakeRequestedFocus();
    if (options.maxLength > 0) SendMessageW(m_hEdit, EM_LIMITTEXT, options.maxLength, 0);
    const int end = options.selLength == -1 ? -1 : Saturate(std::int64_t{options.selStart} + options.selLength);
    SendMessageW(m_hEdit, EM_SETSEL, options.selStart, end);
}

void InPlaceEdit::DestroyEditWindow() {
    const HWND edit = m_hEdit;
    const bool lingers = m_Subclass && m_Subclass->AdoptIfBusy(m_hEdit);
    m_Subclass.reset();
    m_hEdit.Reset();
    if (lingers) ShowWindow(edit, SW_HIDE);
    m_EditFocused = false;
}

void InPlaceEdit::EndUnlessPlaced() {
    if (!m_EditPlaced) EndEdit();
}

void InPlaceEdit::EndEdit() {
    if (!m_Item || m_Changing) return;
    const ScopedValue changing(m_Changing, true);
    if (m_hEdit && m_Item->Index() != 0 && m_Control.Events().RaiseAfterEdit(*m_Item)) {
        Guarded([&] { m_Item->SetValue(m_EditStartText); });
    }

    // Left to itself, the focus would go to a child window that knows nothing of the control.
    const HostLink& host = m_Control.Host();
    const auto selected = m_Control.Selector().SelectedItem();
    if (m_hEdit && m_Control.Focus().HasFocus() && host.GetHostWindow() != host.GetTopLevelWindow() && selected &&
        !selected->Is(kHostedKinds)) {
        m_Control.Site().SetFocus();
    }
    DestroyEditWindow();
    m_hEditBrush.Reset();
    m_hEditFont.Reset();
    m_Item = nullptr;
}

void InPlaceEdit::TakeFocus() const {
    if (m_hEdit) SetFocus(m_hEdit);
}

// A window of the host's that has dropped down would close if it lost the focus.
void InPlaceEdit::TakeRequestedFocus() {
    if (!m_Control.DropDowns().CustomWindow() && std::exchange(m_FocusRequested, false)) TakeFocus();
}

OleColor InPlaceEdit::BackColor() const {
    const ItemColors& colors = m_Item->Colors();
    return colors.valueSelectedBack != kNoColor ? colors.valueSelectedBack : colors.valueBack;
}

LRESULT InPlaceEdit::HandleEditNotification(UINT message, WPARAM wParam) {
    const Ref<VeyraItem> item = m_Item;
    if (!item) return 0;
    if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORSTATIC) {
        const auto dc = reinterpret_cast<HDC>(wParam);
        SetBkColor(dc, TranslateColor(BackColor()));
        SetTextColor(dc, TranslateColor(item->Colors().valueSelectedFore));
        return reinterpret_cast<LRESULT>(m_hEditBrush.Get());
    }
    const WORD code = HIWORD(wParam);
    if (code == EN_SETFOCUS || code == EN_KILLFOCUS) m_EditFocused = code == EN_SETFOCUS;
    if (code == EN_UPDATE && !m_WritingText && m_Subclass) {
        // The handler of Change may destroy the host window, and the edit with it.
        m_Subclass->WhenIdle([item, text = ReadWindowText(m_hEdit)] { item->SetValue(text); });
    }
    return 0;
}

bool InPlaceEdit::IsContextMenuCancelled(HWND edit) {
    if (edit != m_hEdit) return false;
    const EventPoint point = m_Control.Mouse().ToEventPoint(GetCursorClientPos(m_Control.Host().GetHostWindow()));
    return m_Control.Events().RaiseBeforeContextMenu(m_Control.Selector().SelectedItem().Get(), point);
}

// When the host window gets the focus, the container says whose it is.
void InPlaceEdit::OnLostFocus(HWND edit, HWND next) {
    if (edit != m_hEdit || next == edit || next == m_Control.Host().GetHostWindow()) return;
    if (!m_Control.DropDowns().IsPlacing()) m_Control.Site().FocusLost();
    // Where the container never granted the focus, it is the paint that ends the edit.
    m_Control.Refresh();
}

void InPlaceEdit::SystemColorsChanged() {
    if (m_hEditBrush) m_hEditBrush.Reset(CreateSolidBrush(TranslateColor(kWindowBack)));
}

}  // namespace veyra
