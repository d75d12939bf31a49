// The root items of a control, or the sub-items of an item. It makes its items and owns them. Positions run from 1.
#pragma once

#include <optional>
#include <string_view>

#include "items/FlowIndex.h"
#include "items/Outline.h"
#include "items/VeyraItem.h"

namespace veyra {

struct NewItem {
    int index = 0;  // The end, unless it is within 1..Count. A sorted control has its own say.
    std::wstring_view key = {};
    std::wstring_view caption = {};
    std::optional<int> kind = {};  // That of the previous item when there is none.
    Variant image = {};
};

class VeyraItems final : public Dispatch<_VeyraItems> {
public:
    explicit VeyraItems(Weak<ItemOwner> owner, bool isSubItems = false);

    Held<ItemOwner> Owner() const { return m_Owner.Lock(); }

    int Count() const { return m_Items.Count(); }
    // Null when there is none.
    VeyraItem* At(int position) const { return m_Items.At(position); }
    // By position or key; a text is sought in the whole tree below. Null when there is none.
    VeyraItem* Find(const Variant& keyOrIndex) const;
    // The text is in upper case. Null when no enabled item of the tree has it.
    VeyraItem* FindByShortcut(std::wstring_view text) const;
    // A range of VeyraItem&, for a walk that raises no event: `for (VeyraItem& item : items.All())`.
    auto All() const { return m_Items.All(); }

    // Null when the item is refused and the owner's error routine does not throw.
    Ref<VeyraItem> AddItem(const NewItem& request);
    // As Clear, but asks for no repaint.
    void RemoveAll();
    void SortAll();
    // Both positions lie within 1..Count.
    void MoveItem(int from, int to);

    // 0 when there is none.
    int FindParentIndex(int position) { return m_Outline.FindParentIndex(position); }
    void UpdateChildFlags(int position) { m_Outline.UpdateChildFlags(position); }
    // Hides what lies below collapsed items, and moves a selection that is hidden to its nearest shown ancestor.
    void ApplyCollapse();

    // The springs that are not set to viHide.
    int GetSpringCount() const { return m_SpringCount; }
    // Ask anew after anything that may change the owner's metrics.
    FlowIndex& Flow(bool vertical);

    // _VeyraItems
    STDMETHODIMP NewEnum(IUnknown** result) override;
    STDMETHODIMP Add(LONG index, BSTR key, BSTR caption, VeyraItemType kind, VARIANT image,
                     _VeyraItem** result) override;
    STDMETHODIMP Clear() override;
    STDMETHODIMP get_Count(LONG* result) override;
    STDMETHODIMP get_Item(VARIANT keyOrIndex, _VeyraItem** result) override;
    STDMETHODIMP Remove(VARIANT keyOrIndex) override;
    STDMETHODIMP Exists(VARIANT keyOrIndex, VARIANT_BOOL* result) override;
    STDMETHODIMP Sort(VARIANT firstItem, VARIANT lastItem) override;

private:
    friend class VeyraItem;

    void FinalRelease() override { RemoveAll(); }

    VeyraItem* FindInTree(std::wstring_view text) const;
    Ref<VeyraItem> MakeItem(const NewItem& request);
    Ref<VeyraItem> InsertItem(const NewItem& request);
    void RemoveItem(int position);
    void SortRange(int first, int last);
    void Rearranged(int first, int last);
    void Tally(const VeyraItem& item, int sign);
    void Repaint() const;

    Weak<ItemOwner> m_Owner;
    KeyedCollection<VeyraItem> m_Items{*this};
    Outline m_Outline{m_Items};
    FlowIndex m_Flow{m_Items};
    int m_LastItemType = 0;
    int m_SpringCount = 0;
    // The items that have a collection of sub-items. Without any, a search for a key ends here.
    int m_BranchCount = 0;
    bool m_IsSubItems;
};

}  // namespace veyra
