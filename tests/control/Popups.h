// Finding what pops up over a control: menus, lists, the edit and the tips. Points are on the screen.
#pragma once

#include "items/VeyraItem.h"
#include "support/ControlTest.h"

namespace veyra {

using Lines = std::vector<std::string>;

const ItemLayout& LayoutOf(const Item& item);
Point Middle(const Rect& rect);
// The events since the last time, without those of mouse buttons and keys.
Lines TakeEvents(TestControl& control);
Item AddCombo(const TestControl& control, std::string_view caption, int kind, const Lines& entries);

// Depth 0 is the menu itself, 1 its open sub-menu. Null when that is not open.
HWND MenuWindow(size_t depth = 0);
// The captions of the entries; "-" for a line between groups and "more" for the expand entry.
Lines MenuEntries(size_t depth = 0);
Point MenuEntryPoint(int position, size_t depth = 0);
// Conditions for planned steps.
std::function<bool()> MenuShows(const Lines& entries, size_t depth = 0);
bool IsMenuClosed();
// Asked for again at once, a menu counts as pressed twice.
void LetLastMenuPass();

// The drop-down list or the track tip, whichever shows. Null for none.
HWND PopupBox();
Point ListRowPoint(int row, int rowsInView);

// The EDIT that has the focus, or null.
HWND FocusedEdit();
std::string TextOf(HWND window);

// Fails the test when one keeps firing. The mouse is taken off the form, where it would be polled.
void LetTimersExpire();

// The first round fills the system's caches; a hundred more must leave no window, menu, timer or GDI object.
void ExpectNothingLeftBy(const std::function<void()>& openAndClose);

}  // namespace veyra
