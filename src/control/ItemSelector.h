// Selecting, clicking and expanding an item, whether the mouse, a key or the host does it.
#pragma once

#include "control/Collaborator.h"
#include "items/VeyraItem.h"

namespace veyra {

class ItemSelector : Collaborator {
public:
    using Collaborator::Collaborator;

    int SelectedIndex() const { return m_SelectedIndex; }
    Ref<VeyraItem> SelectedItem() const;
    // Raises Click, unless that is silenced. A position without an item clears the selection.
    void SetSelectedIndex(int index);
    // For the handlers of mouse and shortcuts, which raise the one Click of an activation themselves.
    [[nodiscard]] ScopedValue<bool> SilenceClick() { return {m_SuppressClick, true}; }

    // Where the last press landed, and where the keyboard goes on.
    int AnchorIndex() const { return m_AnchorIndex; }
    void SetAnchorIndex(int index) { m_AnchorIndex = index; }

    // Checks, unchecks and expands as the kind demands, and raises Click. Leaves the selection alone.
    void ClickItem(VeyraItem& item);
    // The user's click, which also gives a value row the keyboard focus.
    void ClickAndFocus(VeyraItem& item);
    // With `noStore` the events are raised and the caller stores the new state.
    void ToggleExpanded(VeyraItem& item, bool noStore = false);

private:
    int m_SelectedIndex = 0;
    int m_AnchorIndex = 0;
    bool m_SuppressClick = false;
    bool m_MouseActivation = false;
};

}  // namespace veyra
