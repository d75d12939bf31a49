#include "items/Outline.h"

#include "items/VeyraItem.h"

namespace veyra {

int Outline::FindParentIndex(int position) {
    if (!m_Items.At(position)) return 0;
    for (int child = static_cast<int>(m_Parents.size()) + 1; child <= position; ++child) {
        const int indent = m_Items.At(child)->Indent();
        int parent = child - 1;
        while (parent > 0 && m_Items.At(parent)->Indent() >= indent) parent = m_Parents[parent - 1];
        m_Parents.push_back(parent);
    }
    return m_Parents[position - 1];
}

void Outline::UpdateChildFlags(int position) {
    VeyraItem* item = m_Items.At(position);
    if (!item) return;
    if (VeyraItem* previous = m_Items.At(position - 1))
        previous->m_Outline.hasChildren = item->Indent() > previous->Indent();
    const VeyraItem* next = m_Items.At(position + 1);
    item->m_Outline.hasChildren = next && next->Indent() > item->Indent();
}

void Outline::UpdateCollapsedFlags() {
    const int count = m_Items.Count();
    std::optional<int> hidingBelow;
    if (const VeyraItem* settled = m_Items.At(m_SettledHead)) hidingBelow = settled->m_Outline.hidingBelow;

    for (int position = m_SettledHead + 1; position <= count; ++position) {
        VeyraItem& item = *m_Items.At(position);
        const bool collapsed = hidingBelow && item.Indent() > *hidingBelow;
        if (!collapsed) hidingBelow = item.Expanded() ? std::nullopt : std::optional(item.Indent());
        if (std::exchange(item.m_Outline.collapsed, collapsed) != collapsed) item.LengthChanged();
        // When an unchanged item hands on what it did before, the rest stay as they are.
        const bool handsOnTheSame = std::exchange(item.m_Outline.hidingBelow, hidingBelow) == hidingBelow;
        if (handsOnTheSame && position > count - m_SettledTail) break;
    }
    m_SettledHead = m_SettledTail = count;
}

void Outline::Changed(int first, int last) {
    m_Parents.resize(std::min<std::size_t>(m_Parents.size(), first - 1));
    m_SettledHead = std::min(m_SettledHead, first - 1);
    m_SettledTail = std::min(m_SettledTail, m_Items.Count() - last);
}

}  // namespace veyra
