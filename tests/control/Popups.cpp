/*
 * Finds the windows that pop up over a control by class name and reads their contents through the
 * Windows API, so tests see what a user would see. Most helpers ask afresh on each call and keep
 * nothing, which lets conditions such as MenuShows be polled while the popup is still on its way.
 * The leak check builds on the rest: it compares counts of windows, menus and GDI objects taken
 * once the timers have run out.
 */
#include "Popups.h"

#include "platform/ModuleState.h"
#include "platform/Windows.h"

namespace veyra {
namespace {

// With no menu at that depth the message goes to a null window and yields 0. GetMenuItemCount then
// returns -1, so MenuEntries gives an empty list.
HMENU MenuAt(size_t depth) {
    return reinterpret_cast<HMENU>(SendMessageW(MenuWindow(depth), MN_GETHMENU, 0, 0));
}

std::string CaptionOfEntry(HMENU menu, int position) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_DATA | MIIM_SUBMENU;
    GetMenuItemInfoW(menu, position, TRUE, &info);
    // An entry that opens a sub-menu is looked up by its item data, a plain one by its command id.
    const auto entry = ModuleState::Current()->Menus().MenuItemFromId(info.hSubMenu ? info.dwItemData : info.wID);
    if (entry) return Narrow(entry->Caption());
    return info.wID == kExpandEntryId ? "more" : "-";
}

int CountMenus() {
    int count = 0;
    // There is no call that lists menus, so this probes the even handle values below 0x1000.
    for (UINT_PTR handle = 2; handle < 0x1000; handle += 2) count += IsMenu(reinterpret_cast<HMENU>(handle));
    return count;
}

std::map<std::string, size_t> Holdings() {
    LetTimersExpire();
    return {{"windows", ThreadWindows().size()}, {"menus", CountMenus()}, {"GDI objects", CountGdiObjects()}};
}

}  // namespace

const ItemLayout& LayoutOf(const Item& item) {
    Settle();
    return ImplementationOf<VeyraItem>(item.Pointer())->Layout();
}

Point Middle(const Rect& rect) {
    return rect.CenterBox({}).TopLeft();
}

Lines TakeEvents(TestControl& control) {
    Lines events = control.Events();
    std::erase_if(events, [](const std::string& text) { return text.starts_with("Mouse") || text.starts_with("Key"); });
    control.ForgetEvents();
    return events;
}

Item AddCombo(const TestControl& control, std::string_view caption, int kind, const Lines& entries) {
    const Item combo = control.Add(caption, kind);
    for (const std::string& entry : entries) AddSubItem(combo, entry, ListItemFullRow);
    return combo;
}

// The windows come topmost first.
HWND MenuWindow(size_t depth) {
    // Depth counts from the far end: with two menus open, depth 0 is index 1 and depth 1 is index
    // 0.
    const std::vector<HWND> windows = VisibleWindows(L"#32768");
    return depth < windows.size() ? windows[windows.size() - 1 - depth] : nullptr;
}

Lines MenuEntries(size_t depth) {
    const HMENU menu = MenuAt(depth);
    Lines captions;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        captions.push_back(CaptionOfEntry(menu, position));
    }
    return captions;
}

Point MenuEntryPoint(int position, size_t depth) {
    RECT entry{};
    EXPECT_TRUE(GetMenuItemRect(nullptr, MenuAt(depth), position, &entry));
    return Middle(Rect::From(entry));
}

std::function<bool()> MenuShows(const Lines& entries, size_t depth) {
    // The entries are captured by copy, since the condition may run after the caller's list is
    // gone.
    return [=] { return MenuEntries(depth) == entries; };
}

bool IsMenuClosed() {
    return !IsMenuOpen();
}

void LetLastMenuPass() {
    EXPECT_TRUE(WaitUntil([] { return !ModuleState::Current()->Menus().JustClosed(); }));
}

HWND PopupBox() {
    const std::vector<HWND> boxes = VisibleWindows(L"VeyraPictureBox");
    return boxes.empty() ? nullptr : boxes.front();
}

Point ListRowPoint(int row, int rowsInView) {
    // The inset leaves out the one-pixel border. Rows count from 1: with 100 pixels for 5 rows,
    // row 3 drops 40 and takes the next 20.
    const Rect rows = OnScreen(PopupBox()).Inset(1);
    const int height = rows.Height() / rowsInView;
    return Middle(rows.DropTop((row - 1) * height).TakeTop(height));
}

HWND FocusedEdit() {
    const std::vector<HWND> edits = VisibleWindows(L"EDIT");
    return std::ranges::count(edits, GetFocus()) != 0 ? GetFocus() : nullptr;
}

std::string TextOf(HWND window) {
    return Narrow(ReadWindowText(window));
}

void LetTimersExpire() {
    constexpr DWORD kQuietMilliseconds = 150;
    ResetInput();
    const auto isQuiet = [] {
        return MsgWaitForMultipleObjects(0, nullptr, FALSE, kQuietMilliseconds, QS_TIMER) == WAIT_TIMEOUT;
    };
    EXPECT_TRUE(WaitUntil(isQuiet)) << "a timer keeps firing";
}

void ExpectNothingLeftBy(const std::function<void()>& openAndClose) {
    openAndClose();
    const auto before = Holdings();
    // Stops at the first failure, so that one fault is not reported a hundred times.
    for (int round = 0; round < 100 && !testing::Test::HasFailure(); ++round) openAndClose();
    EXPECT_EQ(Holdings(), before);
}

}  // namespace veyra
