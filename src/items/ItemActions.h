// What an item does by itself when the user acts on it. True means handled: the control leaves it at that.
// These raise events, so the caller holds a reference to the item.
#pragma once

#include <string>
#include <string_view>

namespace veyra {

class VeyraItem;

// A click, or Enter. Failures go no further.
bool ActivateItem(VeyraItem& item);
// A double click.
bool ActivateValue(VeyraItem& item);
// The item's access key. Failures go no further.
bool FocusItem(VeyraItem& item);
// The text of the key is in upper case.
bool HandleDropDownKey(VeyraItem& item, std::wstring_view keyText);
// Left and Right step through the values of a list.
bool HandleListKey(VeyraItem& item, int key);

// Makes a root item the selected one, in view, and puts the keyboard focus where the item's kind wants it.
void SelectItem(VeyraItem& item);

// The position of the first sub-item with exactly this caption, or 0.
int FindSubItemByCaption(VeyraItem& item, std::wstring_view caption);

// What a link opens: its value or else its caption, a bare mail address with its scheme.
std::wstring LinkTarget(const VeyraItem& item);

}  // namespace veyra
