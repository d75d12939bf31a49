// The keys that the thread's hook offers: shortcuts, and navigation. True means that a key is consumed.
#pragma once

#include <optional>
#include <string_view>

#include "control/Collaborator.h"
#include "items/VeyraItem.h"

namespace veyra {

class KeyboardInput : Collaborator {
public:
    using Collaborator::Collaborator;

    bool HandleShortcutKey(std::wstring_view keyText);
    bool HandleNavigationKey(int key, short shift);

private:
    bool MoveToTabStop(bool backwards);
    // No answer leaves the key to the list.
    std::optional<bool> HandleEditKey(int key, short shift);
    bool HandleListKey(int key, short shift);
    void SelectFirstOrLast(int key);

    bool Activate(VeyraItem& item, int key);
    void MoveByPage(int key);
    void MoveBack(VeyraItem& item, int key);
    void MoveOn(VeyraItem& item, int key);
    bool ExpandOrCollapse(VeyraItem& item, bool expand);
    bool SearchFirstLetter(wchar_t letter);
    void MoveSelection(int delta);
    // Raises KeyPress; true when the host leaves the character as it is.
    bool HostAccepts(int key);
};

}  // namespace veyra
