// The owner-drawn entries of the pop-up menu that a control of the thread shows, and the items behind them.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "platform/MenuEntry.h"
#include "platform/Roles.h"
#include "platform/SlotTimers.h"

namespace veyra {

// The ids of items run from 1 to just below this.
inline constexpr UINT kMenuItemIdLimit = 0xFFF0;
// The line after a group of entries that always show, and the one after a group that only the extended menu has.
inline constexpr UINT kShadowLineId = 0xFFF1;
inline constexpr UINT kHighlightLineId = 0xFFF2;
inline constexpr UINT kExpandEntryId = 0xFFF3;

struct HighlightedEntry {
    Held<MenuEntry> entry;
    HMENU menu = nullptr;  // The menu or sub-menu that holds it.
};

class PopupMenu : Pinned {
public:
    PopupMenu(const Roles& roles, SlotTimers& timers) : m_Roles(roles), m_Timers(timers) {}

    // These register the item under the next id and add MF_OWNERDRAW, and MF_POPUP for a sub-menu, to the flags.
    void AppendItem(HMENU menu, const Held<MenuEntry>& entry, UINT flags);
    void AppendSubMenu(HMENU menu, Menu subMenu, const Held<MenuEntry>& entry, UINT flags);
    // One of the two lines, or the expand entry.
    void AppendSpecial(HMENU menu, UINT id);
    void ClearMenuItems();
    bool IsTracked() const;

    Held<MenuEntry> MenuItemFromId(ULONG_PTR id) const;
    // Looks into open sub-menus too.
    HighlightedEntry FindHighlightedMenuItem(HMENU menu) const;

    // A menu loop may act on a key that it has only peeked at, so that the hook hears of the key afterwards. An arrow
    // that has led into a sub-menu or out of one must not count a second time.
    void NoteKeyPeeked() { m_DepthAtPeek = HighlightDepth(); }
    bool HasUsedKey();

    // The slot stMenuClosed takes this back.
    void SetJustClosed(bool justClosed) { m_JustClosed = justClosed; }
    bool JustClosed() const { return m_JustClosed; }

    // False, or no answer, for the host's own menus.
    bool MeasureMenuItem(MEASUREITEMSTRUCT& request) const;
    bool DrawMenuItem(const DRAWITEMSTRUCT& request) const;
    std::optional<LRESULT> AnswerMenuChar(HMENU menu, wchar_t typed);
    wchar_t CharCode() const { return m_CharCode; }

private:
    struct Registration {
        Held<MenuEntry> entry;
        UINT idInMenu;  // For a sub-menu this is its handle, and the registered id is the entry's data.
    };

    bool Append(HMENU menu, UINT flags, UINT_PTR id, ULONG_PTR data = 0);
    int HighlightDepth() const;
    Held<MenuEntry> Identify(UINT idInMenu, ULONG_PTR data) const;
    void DrawEntry(MenuEntry& entry, HDC dc, const Rect& cell, bool selected) const;
    void DrawExpandEntry(HDC dc, const Rect& cell, bool selected) const;
    LRESULT MenuCharToItem(HMENU menu, wchar_t key) const;

    const Roles& m_Roles;
    SlotTimers& m_Timers;
    std::vector<Registration> m_Items;
    std::set<HMENU> m_Menus;
    std::optional<int> m_DepthAtPeek;
    bool m_JustClosed = false;
    wchar_t m_CharCode = 0;
};

}  // namespace veyra
