#include "items/ItemPersistence.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "items/ItemFields.h"
#include "items/VeyraItems.h"
#include "runtime/Error.h"
#include "runtime/Numbers.h"
#include "runtime/PropertyBag.h"

namespace veyra {
namespace {

constexpr std::wstring_view kKeyCode = L"KE";
constexpr std::wstring_view kSubItemsCode = L"SI";
constexpr std::wstring_view kHeightCode = L"HE";
constexpr std::wstring_view kWidthCode = L"WI";
// Only older templates have it.
constexpr std::wstring_view kOldHotForeColorCode = L"HF";

// Where an item lies in a bag: "SI5CA2" is the caption of the second sub-item of the fifth root item.
class ItemPlace {
public:
    ItemPlace(std::wstring_view prefix, int position)
        : m_Name(std::wstring(prefix).append(kSubItemsCode).append(std::to_wstring(position))),
          m_CodeAt(prefix.size()) {}

    // Lasts until the next name is asked for: all codes are of one length, so the names of an item share a buffer.
    std::wstring_view operator[](std::wstring_view code) const {
        code.copy(&m_Name[m_CodeAt], kSubItemsCode.size());
        return m_Name;
    }
    // This name holds the number of sub-items, and begins all their names.
    std::wstring SubItems() const { return std::wstring((*this)[kSubItemsCode]); }

private:
    mutable std::wstring m_Name;
    std::size_t m_CodeAt;
};

std::wstring CountName(const std::wstring& prefix) {
    return prefix + L"LC";
}

int ReadNumber(const PropertyBag& bag, std::wstring_view name, int fallback = 0) {
    int number = fallback;
    if (const Variant* stored = bag.Find(name)) Guarded([&] { number = stored->ToLong(); });
    return number;
}

void WriteItems(const VeyraItems& items, PropertyBag& bag, const std::wstring& prefix, int nesting);

void WriteFields(std::span<const ItemField> fields, const VeyraItem& item, PropertyBag& bag, const ItemPlace& place) {
    for (const ItemField& field : fields) {
        Variant value = field.get(item);
        const Variant fallback = field.fallback(item);
        if (value.vt != fallback.vt || value != fallback) bag.WriteProperty(place[field.code], std::move(value));
    }
}

void WriteItem(VeyraItem& item, PropertyBag& bag, const ItemPlace& place, int nesting) {
    if (!item.Key().empty()) bag.WriteProperty(place[kKeyCode], item.Key());
    WriteFields(FieldsBeforeSubItems(), item, bag, place);
    if (item.HasSubItems()) {
        bag.WriteProperty(place.SubItems(), item.SubItems().Count());
        WriteItems(item.SubItems(), bag, place.SubItems(), nesting + 1);
    }
    WriteFields(FieldsAfterSubItems(), item, bag, place);
    // Even when it is 0, so that a bag has at least as many entries as items.
    bag.WriteProperty(place[kHeightCode], item.Layout().GetHeightPixels());
    // An automatic width is never read back, and would have to be measured.
    if (!item.Layout().GetAutoWidth()) bag.WriteProperty(place[kWidthCode], item.Layout().GetWidthPixels(), 0);
}

void WriteItems(const VeyraItems& items, PropertyBag& bag, const std::wstring& prefix, int nesting) {
    if (nesting > kMaxSavedNesting) throw AutomationError(kErrOverflow);
    bag.WriteProperty(CountName(prefix), items.Count(), 0);
    for (int position = 1; position <= items.Count(); ++position) {
        WriteItem(*Ref(items.At(position)), bag, {prefix, position}, nesting);
    }
}

// Each item uses up one of the bag's entries.
bool AreItemsSound(const PropertyBag& bag, const std::wstring& prefix, int nesting, int& entriesLeft) {
    const int count = ReadNumber(bag, CountName(prefix));
    if (nesting > kMaxSavedNesting || count < 0 || count > entriesLeft) return false;
    entriesLeft -= count;
    for (int position = 1; position <= count; ++position) {
        const std::wstring subItems = ItemPlace(prefix, position).SubItems();
        if (ReadNumber(bag, subItems) > 0 && !AreItemsSound(bag, subItems, nesting + 1, entriesLeft)) return false;
    }
    return true;
}

class ItemReader {
public:
    ItemReader(const PropertyBag& bag, float scaleX, float scaleY) : m_Bag(bag), m_ScaleX(scaleX), m_ScaleY(scaleY) {}

    void ReadItems(const Ref<VeyraItems>& items, const std::wstring& prefix) const {
        std::vector<std::pair<Ref<VeyraItem>, ItemPlace>> checkedMembers;
        const int count = ReadNumber(m_Bag, CountName(prefix));
        for (int position = 1; position <= count; ++position) {
            const ItemPlace place(prefix, position);
            const Ref<VeyraItem> item = AddItem(*items, place);
            if (!item) continue;
            ReadItem(*item, place);
            // The setters saw to this only if the item's indent or expansion was not that of a new one.
            items->UpdateChildFlags(item->Index());
            items->ApplyCollapse();
            if (item->Traits().isExclusive && item->Checked()) checkedMembers.emplace_back(item, place);
        }
        for (const auto& [item, place] : checkedMembers) RestoreCheck(*item, place);
    }

    void ReadItem(VeyraItem& item, const ItemPlace& place) const {
        for (const ItemField& field : FieldsBeforeSubItems()) ReadField(field, item, place);
        if (ReadNumber(m_Bag, place.SubItems()) > 0) ReadItems(&item.SubItems(), place.SubItems());
        for (const ItemField& field : FieldsAfterSubItems()) ReadField(field, item, place);

        ItemLayout& layout = item.Layout();
        if (!layout.GetAutoHeight()) layout.SetHeightPixels(ReadLength(place[kHeightCode], m_ScaleY));
        if (!layout.GetAutoWidth()) layout.SetWidthPixels(ReadLength(place[kWidthCode], m_ScaleX));

        const OleColor hotFore = ReadNumber(m_Bag, place[kOldHotForeColorCode], item.Colors().fore);
        if (hotFore != item.Colors().fore) item.SetColor(&ItemColors::hotFore, hotFore);
    }

private:
    Ref<VeyraItem> AddItem(VeyraItems& items, const ItemPlace& place) const {
        Ref<VeyraItem> item;
        Guarded([&] {
            item = items.AddItem({.key = m_Bag.ReadProperty(place[kKeyCode]).TextOrEmpty(),
                                  .caption = m_Bag.ReadProperty(place[kCaptionCode]).TextOrEmpty(),
                                  .kind = ReadNumber(m_Bag, place[kKindCode], ToolDefault),
                                  .image = m_Bag.ReadProperty(place[kImageCode])});
        });
        return item;
    }

    void ReadField(const ItemField& field, VeyraItem& item, const ItemPlace& place) const {
        const Variant* stored = m_Bag.Find(place[field.code]);
        Guarded([&] { stored ? field.set(item, *stored) : field.set(item, field.fallback(item)); });
    }

    int ReadLength(std::wstring_view name, float scale) const {
        return Round(ReadNumber(m_Bag, name) * static_cast<double>(scale));
    }

    // An item is checked before it has its indent, and so may have released a member of another group.
    void RestoreCheck(VeyraItem& item, const ItemPlace& place) const {
        if (item.Checked()) return;
        const VeyraItem::Detached detached(item);
        ReadField(FieldOf(kCheckedCode), item, place);
        ReadField(FieldOf(kValueCode), item, place);
    }

    const PropertyBag& m_Bag;
    float m_ScaleX;
    float m_ScaleY;
};

void CopyFields(const VeyraItem& source, VeyraItem& target, std::initializer_list<std::wstring_view> codes) {
    for (const std::wstring_view code : codes) {
        const ItemField& field = FieldOf(code);
        Guarded([&] { field.set(target, field.get(source)); });
    }
}

}  // namespace

void WriteItemsToBag(const VeyraItems& items, PropertyBag& bag) {
    WriteItems(items, bag, L"", 0);
}

bool IsItemTreeSound(const PropertyBag& bag) {
    int entriesLeft = bag.Count();
    return AreItemsSound(bag, L"", 0, entriesLeft);
}

void ReadItemsFromBag(VeyraItems& items, const PropertyBag& bag, float scaleX, float scaleY) {
    ItemReader(bag, scaleX, scaleY).ReadItems(&items, L"");
}

void CopyItem(VeyraItem& source, VeyraItem& target) {
    const ItemPlace place(L"", 0);
    PropertyBag bag;
    WriteItem(source, bag, place, 0);
    if (target.HasSubItems()) Check(target.SubItems().Clear());
    ItemReader(bag, 1, 1).ReadItem(target, place);
}

void CopyListEntry(VeyraItem& source, VeyraItem& target) {
    const ItemLayout& sizes = source.Layout();
    CopyFields(source, target, {L"BO", L"CH", L"DE", L"DI", L"EN", L"EX", L"FO", L"HA"});
    if (!sizes.GetAutoHeight()) target.Layout().SetHeightPixels(sizes.GetHeightPixels());
    CopyFields(source, target,
               {L"HB", L"HC", L"HI", L"HL", L"HT", L"HU", L"IM", L"IN", L"IA", L"SB", L"SM", L"SL", L"SU", L"SH", L"TA",
                L"TT", L"UN", L"VA", L"VI"});
    if (!sizes.GetAutoWidth()) target.Layout().SetWidthPixels(sizes.GetWidthPixels());
}

}  // namespace veyra
