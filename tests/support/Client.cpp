/*
 * Shorthands that fill and list a collection of items through its late-bound members, as a script
 * would.
 */
#include "support/Client.h"

namespace veyra {

Item AddTo(const Items& items, std::string_view caption, int kind, std::string_view key) {
    return Item(items.Call("Add", {0, Wide(key), Wide(caption), kind}).Object());
}

Item AddSubItem(const Item& parent, std::string_view caption, int kind, std::string_view key) {
    return AddTo(parent.Object<_VeyraItems>("SubItems"), caption, kind, key);
}

std::vector<std::string> Captions(const Items& items) {
    std::vector<std::string> captions;
    // The collection counts from 1, so Count is itself the last valid index.
    for (int i = 1, count = items.Long("Count"); i <= count; ++i) {
        captions.push_back(items.Object("Item", {i}).Text("Caption"));
    }
    return captions;
}

}  // namespace veyra
