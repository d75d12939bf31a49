// What drops down under an item's value: the default list, or a window of the host's.
#pragma once

#include "control/Collaborator.h"
#include "items/VeyraItem.h"
#include "runtime/LateBound.h"

namespace veyra {

class frmTemplate;

// The modifier keys as the lParam of "WM_OXU_DO_KEYPRESSED" has them.
short UnpackModifiers(LPARAM lParam);

class DropDownList : Collaborator {
public:
    explicit DropDownList(VeyraUI& control);
    ~DropDownList();

    bool IsOpen() const { return static_cast<bool>(m_Item); }
    bool IsOpenFor(const VeyraItem& item) const { return m_Item == &item; }
    HWND CustomWindow() const { return m_hCustomDropDown; }
    // Showing the host's window moves the activation, which must not count as leaving the control.
    bool IsPlacing() const { return m_DropDownPlacing; }

    // A browse kind raises Browse instead, and a toolbar kind opens its menu.
    void ShowDropDown(VeyraItem& item);
    // Closing the default list brings the focus back to the control; abandoning it leaves the focus where it went.
    void CloseDropDown();
    void Abandon();
    void AbandonUnlessInForeground();
    // Closes a drop-down that has lost its place.
    void Watch();

    // To the default list. False when it is not that which is open.
    bool ForwardKey(int key, short shift);
    void ForwardWheel(WPARAM wheel);

private:
    void Browse(VeyraItem& item);
    void ShowCustom(VeyraItem& item, const LateBound& custom);
    void ShowDefault(VeyraItem& item);
    void StartWatch(VeyraItem& item);
    Rect AnchorOnScreen(const VeyraItem& item) const;

    Ref<VeyraItem> m_Item;  // The one whose drop-down is open.
    Ref<frmTemplate> m_DropDownForm;
    HWND m_hCustomDropDown = nullptr;
    bool m_DropDownPlacing = false;
    // As they were at the opening.
    HWND m_DropForeground = nullptr;
    Point m_DropScreen;
};

}  // namespace veyra
