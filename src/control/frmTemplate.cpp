#include "control/frmTemplate.h"

#include "control/VeyraUI.h"
#include "items/ItemActions.h"
#include "items/ItemPersistence.h"
#include "platform/Environment.h"
#include "runtime/Screen.h"

namespace veyra {
namespace {

constexpr int kMostRows = 8;
constexpr int kBorders = 2;  // A single line on either side.

OleColor BorderColorFor(const VeyraItem& item) {
    constexpr KindSet kDark{ListItemCombo, Combo3D};
    constexpr KindSet kShaded{PropertyCombo, PropertyComboEdit, ComboFlat, ComboEditFlat, ComboEdit3D};
    if (item.Is(kDark)) return kButtonText;
    return item.Is(kShaded) ? kButtonShadow : kButtonFace;
}

struct Rows {
    int height = 0;
    bool more = false;
};

Rows MeasureRows(const VeyraItems& entries) {
    Rows rows;
    int counted = 0;
    for (const VeyraItem& entry : entries.All()) {
        if (entry.Visibility() != viVisible) continue;
        rows.more = counted++ == kMostRows;
        if (rows.more) break;
        rows.height += entry.Layout().GetHeightPixels();
    }
    return rows;
}

int WidestEntry(const VeyraItems& entries) {
    int widest = 0;
    for (const VeyraItem& entry : entries.All()) widest = std::max(widest, entry.Layout().CalcNaturalWidth());
    return widest;
}

}  // namespace

frmTemplate::frmTemplate(VeyraUI& owner, VeyraItem& ownerItem)
    : Container(ScaleMode::Twips),
      m_Owner(owner.Host().Link()),
      m_OwnerItem(&ownerItem),
      m_VeyraDropDown(Make<VeyraUI>()) {
    m_Site = Add(m_VeyraDropDown->DefaultInterface(), {});
    CopyLooks(owner);
    CopyEntries();
}

frmTemplate::~frmTemplate() = default;

void frmTemplate::CopyLooks(VeyraUI& owner) {
    VeyraUI& list = *m_VeyraDropDown;
    ControlSettings& settings = list.Settings();
    settings.captionStyle = csNone;
    settings.borderStyle = bsSingleLine;
    settings.borderColor = BorderColorFor(*m_OwnerItem);
    settings.indentPixels = owner.Settings().indentPixels;
    settings.showTreeLines = owner.Settings().showTreeLines;
    settings.plusMinusStyle = owner.Settings().plusMinusStyle;
    list.Images().BorrowFrom(owner.AsItemOwner());
    Guarded([&] { list.Fonts().CopyFrom(LateBound(owner.Fonts().MyFont())); });
}

// Nobody listens to the list yet, so nothing can change the sub-items meanwhile.
void frmTemplate::CopyEntries() {
    for (VeyraItem& source : m_OwnerItem->SubItems().All()) {
        Guarded([&] {
            const auto entry = m_VeyraDropDown->Items()->AddItem({.key = source.Key(),
                                                                  .caption = source.Caption(),
                                                                  .kind = source.ItemType(),
                                                                  .image = source.Images().normal});
            if (entry) CopyListEntry(source, *entry);
        });
    }
}

void frmTemplate::Show(const Rect& anchor) {
    m_AnchorRect = anchor;
    const Rect bounds = anchor.Offset(0, anchor.Height());
    Resize(bounds);
    const int current = FindSubItemByCaption(*m_OwnerItem, m_OwnerItem->Value());
    if (const auto entry = m_VeyraDropDown->ItemAt(current)) {
        entry->SetSelected(true);
        m_VeyraDropDown->Pages().SetTopIndex(current);
    }
    m_Events.emplace(m_VeyraDropDown->DefaultInterface(), DIID___VeyraUI,
                     [this](DISPID event, std::span<const VARIANT> arguments) { OnListEvent(event, arguments); });
    ShowOnDesktop(bounds);
    // Painted at once, the list has its size and takes keys before the next one is typed.
    UpdateWindow(Handle());
    m_ListReady = true;
}

void frmTemplate::Unload() {
    m_Events.reset();
    Container::Unload();
}

void frmTemplate::SendKey(int key, LPARAM modifiers) {
    const ScopedValue navigating(m_ListReady, false);
    SendMessageA(Handle(), Messages().doKeyPressed, key, modifiers);
}

void frmTemplate::Resize(const Rect& bounds) {
    Move(bounds);
    m_Site->Move(Rect::At({}, bounds.Extent()));
}

void frmTemplate::OnListEvent(DISPID event, std::span<const VARIANT> arguments) {
    const Ref keepAlive(this);
    const auto entry = [&] { return ImplementationOf<VeyraItem>(Variant(arguments[0]).Object()); };
    switch (static_cast<EventId>(event)) {
        case EventId::Paint: return FitToEntries();
        case EventId::MouseOver: return entry()->SetSelected(true);
        case EventId::Click:
            if (m_ListReady) Choose(entry(), true);
            return;
        case EventId::KeyPress: {
            const int key = Variant(arguments[0]).ToLong();  // A virtual key, as the owner forwards it.
            return Choose(m_VeyraDropDown->Selector().SelectedItem(),
                          key == VK_ESCAPE || key == VK_RETURN || key == VK_F4);
        }
        default: return;
    }
}

// Only a paint measures the entries.
void frmTemplate::FitToEntries() {
    const Ref<VeyraItems> entries = m_VeyraDropDown->Items();
    const Rows rows = MeasureRows(*entries);
    if (std::exchange(m_LastListHeight, rows.height) == rows.height) return;

    const int wanted = WidestEntry(*entries) + (rows.more ? GetSystemMetrics(SM_CXVSCROLL) : 0) + kBorders;
    const int width = m_Site->Bounds().Width();
    const Size size{std::min(std::max(wanted, width), 2 * width), std::min(rows.height + kBorders, ScreenHeight())};
    const bool fitsBelow = m_AnchorRect.bottom + size.height <= ScreenHeight();
    const int top = fitsBelow ? m_AnchorRect.bottom : std::max(m_AnchorRect.top - size.height, 0);
    Resize(Rect::At({m_AnchorRect.left, top}, size));
}

void frmTemplate::Choose(const Ref<VeyraItem>& entry, bool close) {
    const auto owner = m_Owner.Lock();
    if (entry) Guarded([&] { m_OwnerItem->SetValue(entry->Caption()); });
    // The owner's Change handler may have closed this list and opened another.
    if (close && owner && Handle()) owner->CloseDropDown();
}

}  // namespace veyra
