// The tree that the indents of a collection's items make: the parent of an item is the nearest one before it that is
// indented less, and what lies below an item that is not expanded is hidden.
#pragma once

#include <vector>

#include "runtime/KeyedCollection.h"

namespace veyra {

class VeyraItem;

class Outline {
public:
    explicit Outline(const KeyedCollection<VeyraItem>& items) : m_Items(items) {}

    // 0 when there is none.
    int FindParentIndex(int position);
    // Of the item at the position and of the one before it.
    void UpdateChildFlags(int position);
    // Gives every item the collapsed flag of a pass over all of them, but visits only those whose flag can differ.
    void UpdateCollapsedFlags();

    // The items now at these positions are new there, or have another indent or expansion. Where an item has left,
    // `first` is its position and `last` the one before.
    void Changed(int first, int last);

private:
    const KeyedCollection<VeyraItem>& m_Items;
    // Of the leading items, as far as anybody has asked.
    std::vector<int> m_Parents;
    // How many items at either end have not changed since the flags were updated.
    int m_SettledHead = 0;
    int m_SettledTail = 0;
};

}  // namespace veyra
