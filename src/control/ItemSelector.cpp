#include "control/ItemSelector.h"

#include "control/VeyraUI.h"

namespace veyra {
namespace {

// A group is the run of members around an item at its indent. It spans deeper items, and ends at any other.
template <class Action>
void ForOthersOfGroup(VeyraItem& item, bool ItemTraits::*isMember, Action action) {
    const Ref<VeyraItems> items = item.GetParentItems();
    if (!items) return;
    const int position = item.Index();
    const int level = item.Indent();
    const int count = items->Count();
    for (const int step : {-1, 1}) {
        for (int i = position + step; i <= count; i += step) {
            const Ref<VeyraItem> other = items->At(i);
            if (!other) break;
            if (other->Indent() > level) continue;
            if (other->Indent() < level || !(other->Traits().*isMember)) break;
            const VeyraItem::Detached detached(*other);
            action(*other);
        }
    }
}

}  // namespace

Ref<VeyraItem> ItemSelector::SelectedItem() const {
    return m_Control.ItemAt(m_SelectedIndex);
}

void ItemSelector::SetSelectedIndex(int index) {
    if (index == m_SelectedIndex) return;
    const auto item = m_Control.ItemAt(index);
    m_SelectedIndex = item ? index : -1;
    if (item && !m_SuppressClick) m_Control.Events().Raise(EventId::Click, *item);
    m_Control.Refresh();
}

void ItemSelector::ClickItem(VeyraItem& item) {
    if (!item.Enabled()) return;
    const Ref keepAlive(&item);
    {
        const VeyraItem::Detached detached(item);
        if (item.Traits().isCheckable && !(item.Traits().isExclusive && item.Checked()))
            item.SetChecked(!item.Checked());
        if (item.Traits().isHeaderObject && !item.Expanded()) ToggleExpanded(item);
    }
    if (item.Traits().isHeaderObject && item.Expanded()) {
        ForOthersOfGroup(item, &ItemTraits::isHeaderObject, [](VeyraItem& other) { other.SetExpanded(false); });
    }
    if (item.Traits().isExclusive && item.Checked()) {
        ForOthersOfGroup(item, &ItemTraits::isExclusive, [](VeyraItem& other) { other.SetChecked(false); });
    }
    if (m_MouseActivation && item.Traits().hasValuePart && !m_Control.DropDowns().IsOpen())
        m_Control.Focus().FocusControl();
    m_Control.Events().Raise(EventId::Click, item);
}

void ItemSelector::ClickAndFocus(VeyraItem& item) {
    const ScopedValue byUser(m_MouseActivation, true);
    ClickItem(item);
}

void ItemSelector::ToggleExpanded(VeyraItem& item, bool noStore) {
    if (!item.HasChildren() && !item.Traits().isHeaderObject) return;
    const Ref keepAlive(&item);
    const VeyraItem::Detached detached(item);
    const bool expand = !item.Expanded();
    const auto subject = m_Control.Events().Ask(expand ? EventId::BeforeExpand : EventId::BeforeCollapse, item);
    if (!subject) return;
    if (!noStore) subject->SetExpanded(expand);
    m_Control.Events().Raise(expand ? EventId::Expand : EventId::Collapse, *subject);
}

}  // namespace veyra
