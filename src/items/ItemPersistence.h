// Trees of items in a property bag, and copies of one item's properties in another.
#pragma once

namespace veyra {

class PropertyBag;
class VeyraItem;
class VeyraItems;

// Levels of sub-items below the root items.
inline constexpr int kMaxSavedNesting = 256;

// Throws for a tree that is nested deeper than a reader accepts.
void WriteItemsToBag(const VeyraItems& items, PropertyBag& bag);

// False when the bag has too few entries for the items that it counts, or nests them too deeply.
bool IsItemTreeSound(const PropertyBag& bag);

// Appends the items of a sound bag, with their fixed sizes scaled. Raises what the setters raise, and passes over
// what they refuse.
void ReadItemsFromBag(VeyraItems& items, const PropertyBag& bag, float scaleX, float scaleY);

// All but the key, and the sub-items too. Throws, before it changes anything, when the source cannot be written.
void CopyItem(VeyraItem& source, VeyraItem& target);

// What an entry of a drop-down list takes over from the sub-item that it stands for. Passes over what fails.
void CopyListEntry(VeyraItem& source, VeyraItem& target);

}  // namespace veyra
