// An item's sub-items as a pop-up menu; the menu bar's way from one menu to the next; short menus that expand.
#pragma once

#include "control/Collaborator.h"
#include "items/VeyraItem.h"

namespace veyra {

class ItemMenu : Collaborator {
public:
    using Collaborator::Collaborator;

    // Returns when the menu has closed. The corner is in the control's pixels; (0, 0) means next to the item.
    void ShowItemMenu(VeyraItem& item, Point corner = {});
    // The same in the container's units, for a client.
    void ShowItemMenuAt(VeyraItem& item, float x, float y);
    // Ends the menu that this control tracks, if any.
    void Cancel();

    // A menu never opens inside a paint or a mouse message: its item is queued, and a timer opens it.
    void OpenSoon(const VeyraItem& item);
    void OpenQueuedSoon();
    void OpenQueued();
    // A press opens its item's menu once, however often the item is painted meanwhile.
    void BeginPress() { m_PrevPopupItemIndex = 0; }
    void ArrowPressed(int index);

    // While a menu is open, pointing at another root item that has one opens that instead.
    bool InMenuBarMode() const { return m_MenuBarMode; }
    void FollowHotItem(const VeyraItem& item);
    // False when the key is the open menu's own.
    bool MoveAlongBar(int key);
    bool IsCommandHighlighted() const;
    void OnEntryHighlighted(VeyraItem* entry);
    // The mouse has rested on the expand entry.
    void ReopenExtended();

private:
    class Ownership;

    void Open(VeyraItem& item, Point corner);
    void LetHostDropDown(VeyraItem& item);
    UINT Track(VeyraItem& item, Point corner);
    UINT TrackNextTo(VeyraItem& item, Point corner, bool animate) const;
    void Finish(VeyraItem& item, UINT command);
    void EndRun();

    Menu m_hMenu;
    Ref<VeyraItem> m_MenuItem;  // The one whose menu is open.
    int m_PopupItemIndex = 0;   // The one whose menu is queued.
    int m_PrevPopupItemIndex = 0;
    bool m_MenuOpen = false;
    bool m_MenuBarMode = false;
    bool m_MenuShortMode = true;
    bool m_MenuHasHidden = false;  // The last menu left entries out.
    bool m_MenuReopen = false;
    bool m_SkipBeforeDropDown = false;
    bool m_MenuCommandDone = false;  // A command ended a menu while another was queued.
};

}  // namespace veyra
