// A real EDIT window, laid over an item's value. An edit belongs to the item that it was started on.
#pragma once

#include <optional>
#include <string>

#include "control/Collaborator.h"
#include "control/ControlEvents.h"
#include "platform/EditSubclass.h"

namespace veyra {

class InPlaceEdit : Collaborator {
public:
    using Collaborator::Collaborator;

    HWND GetEditWindow() const { return m_hEdit; }
    bool IsFocused() const { return m_hEdit && m_EditFocused; }
    // The host window is being told that it has lost the focus to the edit.
    bool IsFocusEntering() const { return m_hEdit && GetFocus() == m_hEdit && !m_EditFocused; }
    bool IsImeComposing() const { return m_Subclass && m_Subclass->IsImeComposing(); }

    // Starts an edit, or lets the running one follow its item. The rectangle is in the control's pixels.
    void ShowEditWindow(VeyraItem& item, const Rect& rect);
    void EndEdit();
    // An edit lasts while each paint places it again.
    void BeginPaint() { m_EditPlaced = false; }
    void EndUnlessPlaced();

    // The first is for when the edit is next placed, the second for now.
    void RequestEditFocus() { m_FocusRequested = true; }
    void TakeFocus() const;

    LRESULT HandleEditNotification(UINT message, WPARAM wParam);
    bool IsContextMenuCancelled(HWND edit);
    void OnLostFocus(HWND edit, HWND next);
    void SystemColorsChanged();

private:
    void BeginEdit(VeyraItem& item, const Rect& bounds);
    void Follow(const Rect& bounds);
    DWORD WantedStyle() const;
    void CreateEditWindow(const Rect& bounds, const EditOptions& options);
    void DestroyEditWindow();
    void TakeRequestedFocus();
    OleColor BackColor() const;

    Ref<VeyraItem> m_Item;
    std::wstring m_EditStartText;
    Brush m_hEditBrush;
    GdiFont m_hEditFont;
    Window m_hEdit;
    std::optional<EditSubclass> m_Subclass;
    bool m_EditBold = false;
    bool m_EditLocked = false;
    bool m_EditFocused = false;
    bool m_EditPlaced = false;
    bool m_FocusRequested = false;
    // An edit is starting or ending. Its handlers may paint, or move the focus, which both lead here again.
    bool m_Changing = false;
    bool m_WritingText = false;
};

}  // namespace veyra
