#include "platform/PopupMenu.h"

#include <algorithm>

#include "platform/Drawing.h"
#include "platform/Glyphs.h"
#include "platform/Shortcuts.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

constexpr Size kExpandEntrySize{40, 16};
// The arrow keys pass over the expand entry on their way round the menu, so they get more time than the mouse.
constexpr UINT kExpandDelay = 50;
constexpr UINT kExpandDelayForKeys = 1000;

MENUITEMINFOW EntryAt(HMENU menu, int position) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_ID | MIIM_DATA | MIIM_STATE | MIIM_SUBMENU;
    GetMenuItemInfoW(menu, position, TRUE, &info);
    return info;
}

ULONG_PTR RegisteredId(const MENUITEMINFOW& info) {
    return info.hSubMenu ? info.dwItemData : info.wID;
}

// One match is carried out. Of several, the one after the highlighted entry is highlighted.
LRESULT ChooseAmong(const std::vector<int>& positions, int highlighted) {
    if (positions.empty()) return MAKELRESULT(0, MNC_IGNORE);
    if (positions.size() == 1) return MAKELRESULT(positions.front(), MNC_EXECUTE);
    const auto next = std::ranges::upper_bound(positions, highlighted);
    return MAKELRESULT(next == positions.end() ? positions.front() : *next, MNC_SELECT);
}

}  // namespace

void PopupMenu::AppendItem(HMENU menu, const Held<MenuEntry>& entry, UINT flags) {
    const auto id = static_cast<UINT>(m_Items.size() + 1);
    if (id < kMenuItemIdLimit && Append(menu, flags, id)) m_Items.push_back({entry, id});
}

void PopupMenu::AppendSubMenu(HMENU menu, Menu subMenu, const Held<MenuEntry>& entry, UINT flags) {
    const size_t id = m_Items.size() + 1;
    if (id >= kMenuItemIdLimit || !Append(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(subMenu.Get()), id))
        return;
    // The menu owns its sub-menu from here on.
    m_Items.push_back({entry, static_cast<UINT>(reinterpret_cast<UINT_PTR>(subMenu.Detach()))});
}

void PopupMenu::AppendSpecial(HMENU menu, UINT id) {
    Append(menu, id == kExpandEntryId ? 0 : MF_SEPARATOR, id);
}

bool PopupMenu::Append(HMENU menu, UINT flags, UINT_PTR id, ULONG_PTR data) {
    if (!AppendMenuW(menu, flags | MF_OWNERDRAW, id, reinterpret_cast<LPCWSTR>(data))) return false;
    m_Menus.insert(menu);
    return true;
}

void PopupMenu::ClearMenuItems() {
    // Releasing an item may run the host's code, which has to find the registry empty.
    const auto released = std::exchange(m_Items, {});
    m_Menus.clear();
    m_DepthAtPeek.reset();
}

Held<MenuEntry> PopupMenu::MenuItemFromId(ULONG_PTR id) const {
    return id >= 1 && id <= m_Items.size() ? m_Items[id - 1].entry : Held<MenuEntry>();
}

HighlightedEntry PopupMenu::FindHighlightedMenuItem(HMENU menu) const {
    if (!m_Menus.contains(menu)) return {};
    for (int position = 0, count = GetMenuItemCount(menu); position < count; ++position) {
        const MENUITEMINFOW info = EntryAt(menu, position);
        if (!(info.fState & MFS_HILITE)) continue;
        const HighlightedEntry deeper = FindHighlightedMenuItem(info.hSubMenu);
        return deeper.entry ? deeper : HighlightedEntry{MenuItemFromId(RegisteredId(info)), menu};
    }
    return {};
}

int PopupMenu::HighlightDepth() const {
    return static_cast<int>(
        std::ranges::count_if(m_Menus, [&](HMENU menu) { return FindHighlightedMenuItem(menu).menu; }));
}

bool PopupMenu::HasUsedKey() {
    const auto depthAtPeek = std::exchange(m_DepthAtPeek, std::nullopt);
    return depthAtPeek && *depthAtPeek != HighlightDepth();
}

bool PopupMenu::IsTracked() const {
    return m_Roles.MenuOwnerLink().IsAlive() && !m_Menus.empty();
}

Held<MenuEntry> PopupMenu::Identify(UINT idInMenu, ULONG_PTR data) const {
    const ULONG_PTR id = data != 0 ? data : idInMenu;
    const auto entry = MenuItemFromId(id);
    return entry && m_Items[id - 1].idInMenu == idInMenu ? entry : Held<MenuEntry>();
}

bool PopupMenu::MeasureMenuItem(MEASUREITEMSTRUCT& request) const {
    if (request.CtlType != ODT_MENU || !IsTracked()) return false;

    Size size{static_cast<int>(request.itemWidth), 1};
    if (const auto entry = Identify(request.itemID, request.itemData)) {
        size = entry->MeasureMenuEntry();
    } else if (request.itemID == kExpandEntryId) {
        size = kExpandEntrySize;
    } else if (request.itemID != kShadowLineId && request.itemID != kHighlightLineId) {
        return false;
    }
    request.itemWidth = size.width;
    request.itemHeight = size.height;
    return true;
}

bool PopupMenu::DrawMenuItem(const DRAWITEMSTRUCT& request) const {
    if (request.CtlType != ODT_MENU || !IsTracked()) return false;
    // The host's menu bar may be redrawn while our menu is open.
    const auto menu = reinterpret_cast<HMENU>(request.hwndItem);
    if (menu && !m_Menus.contains(menu)) return false;

    const Rect cell = Rect::From(request.rcItem);
    const bool selected = request.itemState & ODS_SELECTED;
    if (const auto entry = Identify(request.itemID, request.itemData)) {
        DrawEntry(*entry, request.hDC, cell, selected);
        return true;
    }
    switch (LOWORD(request.itemID)) {
        case kShadowLineId: FillRectColor(request.hDC, cell, kButtonShadow); return true;
        case kHighlightLineId: FillRectColor(request.hDC, cell, kButtonHighlight); return true;
        case kExpandEntryId: DrawExpandEntry(request.hDC, cell, selected); return true;
        default: return false;
    }
}

void PopupMenu::DrawEntry(MenuEntry& entry, HDC dc, const Rect& cell, bool selected) const {
    const GdiFont font = m_Roles.GetMenuOwnerControl()->CreateTextFont();
    const SavedDC saved(dc);
    const Selection selectedFont(dc, font);
    SetBkMode(dc, TRANSPARENT);
    entry.DrawMenuEntry(dc, cell, selected);
}

// The menu expands by itself when this entry stays highlighted.
void PopupMenu::DrawExpandEntry(HDC dc, const Rect& cell, bool selected) const {
    if (selected) {
        const bool byKeys = GetAsyncKeyState(VK_UP) != 0 || GetAsyncKeyState(VK_DOWN) != 0;
        m_Timers.Start(SlotTimerId::stMenuExpand, byKeys ? kExpandDelayForKeys : kExpandDelay, m_Roles.MenuOwnerLink());
        FillRectColor(dc, cell.Inset(1), kBlend);
        DrawEdgeRect(dc, cell.Inset(1), BDR_RAISEDINNER);
    } else {
        m_Timers.Stop(SlotTimerId::stMenuExpand);
        FillRectColor(dc, cell, kMenuBack);
    }
    DrawChevron(dc, cell, Direction::Down);
}

std::optional<LRESULT> PopupMenu::AnswerMenuChar(HMENU menu, wchar_t typed) {
    if (m_Items.empty() || !m_Menus.contains(menu)) return std::nullopt;
    const wchar_t key = UpperCase({&typed, 1}).front();
    const LRESULT answer = MenuCharToItem(menu, key);
    m_CharCode = answer != 0 ? key : L'\0';
    return answer;
}

LRESULT PopupMenu::MenuCharToItem(HMENU menu, wchar_t key) const {
    if (key < L'?' || key > L'Z') return MAKELRESULT(0, MNC_IGNORE);

    int highlighted = -1;
    std::vector<int> byAccessKey;
    std::vector<int> byFirstLetter;
    for (int position = 0, count = GetMenuItemCount(menu); position < count; ++position) {
        const MENUITEMINFOW info = EntryAt(menu, position);
        if (info.fState & MFS_HILITE) highlighted = position;
        const auto entry = MenuItemFromId(RegisteredId(info));
        if (!entry || (info.fState & MF_GRAYED)) continue;

        const std::wstring caption = UpperCase(entry->Caption());
        if (GetAccessKey(caption).starts_with(key)) byAccessKey.push_back(position);
        if (caption.starts_with(key)) byFirstLetter.push_back(position);
    }
    return ChooseAmong(byAccessKey.empty() ? byFirstLetter : byAccessKey, highlighted);
}

}  // namespace veyra
