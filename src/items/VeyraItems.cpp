#include "items/VeyraItems.h"

#include <vector>

#include "items/CaptionOrder.h"
#include "platform/ModuleState.h"
#include "runtime/ComResult.h"

namespace veyra {

VeyraItems::VeyraItems(Weak<ItemOwner> owner, bool isSubItems) : m_Owner(std::move(owner)), m_IsSubItems(isSubItems) {}

VeyraItem* VeyraItems::Find(const Variant& keyOrIndex) const {
    return keyOrIndex.IsText() ? FindInTree(View(keyOrIndex.bstrVal)) : At(PositionInNumber(keyOrIndex));
}

// Depth first. A text such as "5" is a position in each collection that is long enough. In a shorter one it is a key,
// which gives way to whatever is found below the other items.
VeyraItem* VeyraItems::FindInTree(std::wstring_view text) const {
    struct Visit {
        const VeyraItems* items;
        VeyraItem* keyed;
        int position;
    };
    const std::optional<int> position = PositionInText(text);
    std::vector<Visit> path;
    const auto enter = [&](const VeyraItems& items) {
        VeyraItem* keyed = items.m_Items.Find(text);
        VeyraItem* found = position ? items.At(*position) : keyed;
        if (!found) path.push_back({&items, keyed, items.m_BranchCount > 0 ? 0 : items.Count()});
        return found;
    };

    VeyraItem* found = enter(*this);
    while (!found && !path.empty()) {
        Visit& visit = path.back();
        VeyraItem* item = visit.items->At(++visit.position);
        if (!item) {
            found = visit.keyed;
            path.pop_back();
        } else if (item != visit.keyed && item->HasSubItems()) {
            found = enter(item->SubItems());
        }
    }
    return found;
}

// A collection's own items go before all that lie below them.
VeyraItem* VeyraItems::FindByShortcut(std::wstring_view text) const {
    std::vector<const VeyraItems*> pending{this};
    while (!pending.empty()) {
        const VeyraItems& items = *pending.back();
        pending.pop_back();
        const auto firstBranch = std::ssize(pending);
        for (VeyraItem& item : items.All()) {
            if (!item.Enabled()) continue;
            if (item.IsShown() && item.GetShortcutText() == text) return &item;
            if (item.HasSubItems()) pending.push_back(&item.SubItems());
        }
        std::reverse(pending.begin() + firstBranch, pending.end());
    }
    return nullptr;
}

Ref<VeyraItem> VeyraItems::AddItem(const NewItem& request) {
    const Ref keepAlive(this);
    try {
        return InsertItem(request);
    } catch (const AutomationError& error) {
        const Held<ItemOwner> owner = Owner();
        if (!owner) throw;
        owner->RaiseControlError(error.Number());
        return nullptr;
    }
}

Ref<VeyraItem> VeyraItems::MakeItem(const NewItem& request) {
    m_LastItemType = request.kind.value_or(m_LastItemType);
    Ref<VeyraItem> item = Make<VeyraItem>(m_Owner);
    item->SetItemType(m_LastItemType);
    if (item->Traits().isHeaderObject && Count() > 0) item->SetExpanded(false);
    if (!request.caption.empty()) item->SetCaption(request.caption);
    item->SetImage(&ItemImages::normal, request.image);
    item->m_IsSubItem = m_IsSubItems;
    item->m_Attached = true;
    item->m_Added = true;
    return item;
}

Ref<VeyraItem> VeyraItems::InsertItem(const NewItem& request) {
    const Held<ItemOwner> owner = Owner();
    const bool sorted = owner && owner->Settings().sorted && Count() > 0;
    const int index = sorted ? FindSortedPosition(*this, request.caption) : request.index;

    Ref<VeyraItem> item = MakeItem(request);
    m_Items.Insert(*item, request.key, index);
    Tally(*item, +1);
    Rearranged(item->Index(), item->Index());

    if (owner) {
        const int selected = owner->IsRootCollection(*this) ? owner->GetSelectedIndex() : 0;
        if (index >= 1 && index <= selected) owner->SetSelectedIndex(selected + 1);
        owner->ItemAdded(*item);
    }
    item->ApplyTypeDefaults();
    return item;
}

void VeyraItems::RemoveItem(int position) {
    const int parent = At(position)->Indent() > 0 ? FindParentIndex(position) : 0;
    const Ref<VeyraItem> item = m_Items.Remove(position);
    Tally(*item, -1);
    Rearranged(position, position - 1);
    UpdateChildFlags(parent);
}

void VeyraItems::RemoveAll() {
    // The end of an item may run the host's code, which has to find everything in order.
    m_SpringCount = 0;
    m_BranchCount = 0;
    Rearranged(1, Count());
    m_Items.Clear();
}

void VeyraItems::MoveItem(int from, int to) {
    m_Items.Move(from, to);
    Rearranged(std::min(from, to), std::max(from, to));
}

void VeyraItems::SortAll() {
    if (Count() > 0) SortRange(1, Count());
}

void VeyraItems::SortRange(int first, int last) {
    if (first < last) {
        m_Items.Rearrange(first, PositionsByCaption(*this, first, last));
        Rearranged(first, last);
    }
    Repaint();
}

void VeyraItems::ApplyCollapse() {
    m_Outline.UpdateCollapsedFlags();

    const Held<ItemOwner> owner = Owner();
    if (!owner || !owner->IsRootCollection(*this)) return;
    int position = owner->GetSelectedIndex();
    if (!At(position) || At(position)->IsShown()) return;
    while (position > 0 && !At(position)->IsShown()) position = FindParentIndex(position);
    if (position == 0) return;
    owner->SetSelectedIndex(position);
    owner->SetAnchorIndex(position);
}

FlowIndex& VeyraItems::Flow(bool vertical) {
    const Held<ItemOwner> owner = Owner();
    m_Flow.MeasureUnder(owner ? FlowIndex::Conditions{vertical, owner->Settings().orientation, owner->GetTextHeight(),
                                                      owner->GetImageSize()}
                              : FlowIndex::Conditions{.vertical = vertical});
    return m_Flow;
}

void VeyraItems::Rearranged(int first, int last) {
    m_Outline.Changed(first, last);
    m_Flow.ForgetFrom(first);
}

void VeyraItems::Tally(const VeyraItem& item, int sign) {
    if (item.IsSpring() && item.Visibility() != viHide) m_SpringCount += sign;
    if (item.m_SubItems) m_BranchCount += sign;
}

void VeyraItems::Repaint() const {
    if (const Held<ItemOwner> owner = Owner()) owner->Refresh();
}

STDMETHODIMP VeyraItems::NewEnum(IUnknown** result) {
    return ComResult(result, [&] { return m_Items.NewEnum(); });
}

STDMETHODIMP VeyraItems::Add(LONG index, BSTR key, BSTR caption, VeyraItemType kind, VARIANT image,
                             _VeyraItem** result) {
    return ComResult(result, [&] {
        NewItem request{.index = index, .key = View(key), .caption = View(caption), .image = Variant(image)};
        if (kind != VeyraItemType{}) request.kind = kind;
        if (request.image.IsMissing()) request.image = {};
        return AddItem(request);
    });
}

STDMETHODIMP VeyraItems::Clear() {
    return ComCall([&] {
        const Ref keepAlive(this);
        RemoveAll();
        if (IsAnyControlAttached()) Repaint();
    });
}

STDMETHODIMP VeyraItems::get_Count(LONG* result) {
    return ComGet(result, Count());
}

STDMETHODIMP VeyraItems::get_Item(VARIANT keyOrIndex, _VeyraItem** result) {
    return ComResult(result, [&] { return Ref(Find(Variant(keyOrIndex))); });
}

STDMETHODIMP VeyraItems::Remove(VARIANT keyOrIndex) {
    return ComCall([&] {
        const Ref keepAlive(this);
        if (const VeyraItem* item = m_Items.Entry(Variant(keyOrIndex))) RemoveItem(item->Index());
        Repaint();
    });
}

STDMETHODIMP VeyraItems::Exists(VARIANT keyOrIndex, VARIANT_BOOL* result) {
    return ComResult(result, [&] { return Find(Variant(keyOrIndex)) != nullptr; });
}

STDMETHODIMP VeyraItems::Sort(VARIANT firstItem, VARIANT lastItem) {
    return ComCall([&] {
        if (Count() == 0) return;
        const auto resolve = [this](const Variant& bound, int whenMissing) {
            const VeyraItem* item = bound.IsMissing() ? At(whenMissing) : Find(bound);
            return item ? item->Index() : 0;
        };
        const int first = resolve(Variant(firstItem), 1);
        const int last = resolve(Variant(lastItem), Count());
        if (!At(first) || !At(last)) throw AutomationError(kErrObjectNotSet);
        SortRange(first, last);
    });
}

}  // namespace veyra
