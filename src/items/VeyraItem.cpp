#include "items/VeyraItem.h"

#include <algorithm>

#include "items/ItemActions.h"
#include "items/ItemPainter.h"
#include "items/VeyraItems.h"
#include "platform/Shortcuts.h"
#include "runtime/Error.h"
#include "runtime/Numbers.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

constexpr int kMaxIndent = 50;

constexpr KindSet kSprings{PanelSpring, PanelDescriptionSpring, MiscSpringPlacerHolder};
constexpr KindSet kHandPointerKinds{kViewBarFamily, MiscInternetURL, GroupHeaderObject};
constexpr KindSet kHeadings{PropertyGroup, GroupToolbox};
constexpr KindSet kCheckFollowsValue{kToggleButtonKinds, kCheckFamily};
constexpr KindSet kValueFollowsCheck{kCheckFollowsValue, kOptionFamily};

// What an outsider may ask by the item's address.
enum Question : WPARAM { kHasFlexibleWidth = 1, kHasAutomaticHeight = 2 };

// False when the field had that value already.
template <class Field, class Value>
bool Assign(Field& field, const Value& value) {
    if (field == value) return false;
    field = value;
    return true;
}

// The caption of the first sub-item that the text is the beginning of; else the text.
std::wstring CompleteToSubItem(VeyraItem& item, std::wstring text) {
    if (text.empty() || !item.HasSubItems() || FindSubItemByCaption(item, text) != 0) return text;
    const std::wstring beginning = UpperCase(text);
    for (const VeyraItem& entry : item.SubItems().All()) {
        if (UpperCase(entry.Caption()).starts_with(beginning)) return entry.Caption();
    }
    return text;
}

bool IsFeatureShownElsewhere(const ItemOwner& owner, const VeyraItem& item, PanelFeature feature) {
    for (int kind = PanelText; kind <= PanelSizeGripPlaceHolder; ++kind) {
        if (PanelFeatureOf(kind) == feature && owner.HasRootItemType(kind, item)) return true;
    }
    return false;
}

}  // namespace

VeyraItem::VeyraItem(Weak<ItemOwner> owner) : Addressable(Kind::Item, DefaultInterface()), m_Owner(std::move(owner)) {}

VeyraItem::~VeyraItem() = default;

void VeyraItem::FinalRelease() {
    if (m_SubItems) m_SubItems->RemoveAll();
    if (Is(kHostedKinds)) UnregisterHostedControl(m_Value);
}

// Stores what the collection keeps a count of.
template <class Field>
void VeyraItem::StoreTallied(Field& field, Field value) {
    VeyraItems* items = GetParentItems();
    if (items) items->Tally(*this, -1);
    field = std::move(value);
    if (items) items->Tally(*this, +1);
    LengthChanged();
}

// Links.

VeyraItems* VeyraItem::GetParentItems() const {
    return static_cast<VeyraItems*>(Holder());
}

bool VeyraItem::IsRootItem() const {
    const Held<ItemOwner> owner = Owner();
    return owner && Holder() && owner->IsRootCollection(*GetParentItems());
}

VeyraItems& VeyraItem::SubItems() {
    if (!m_SubItems) StoreTallied(m_SubItems, Make<VeyraItems>(m_Owner, true));
    return *m_SubItems;
}

bool VeyraItem::HasSubItems() const {
    return m_SubItems && m_SubItems->Count() > 0;
}

// The kind.

void VeyraItem::SetItemType(int kind) {
    if (kind == m_ItemType) return;
    LeaveKind();
    EnterKind(kind);
    if (const std::wstring_view caption = LockKeyCaptionOf(kind); !caption.empty()) SetCaption(caption);

    ItemColors colors = DefaultColorsOf(m_ItemType);
    colors.areaBack = m_Colors.areaBack;
    colors.hotAreaBack = m_Colors.hotAreaBack;
    m_Colors = colors;
    m_Alignment = DefaultAlignmentOf(m_ItemType);
    ShapeChanged();
    NotifyChanged();
}

void VeyraItem::LeaveKind() {
    if (Is(kHostedKinds)) UnregisterHostedControl(m_Value);
    const Held<ItemOwner> owner = Owner();
    const auto feature = PanelFeatureOf(m_ItemType);
    if (owner && feature && !IsFeatureShownElsewhere(*owner, *this, *feature)) owner->SetPanelPresent(*feature, false);
}

void VeyraItem::EnterKind(int kind) {
    const Held<ItemOwner> owner = Owner();
    if (const auto feature = PanelFeatureOf(kind); owner && feature) owner->SetPanelPresent(*feature, true);
    m_Traits = TraitsOf(kind);
    StoreTallied(m_ItemType, kind);
    if (Is(kHostedKinds)) m_Value.clear();
    if (Is(kHandPointerKinds)) m_HandPointer = true;
    if (kind == MiscInternetURL) m_Fonts.underline = true;
}

void VeyraItem::ApplyTypeDefaults() {
    if (Is(kHeadings)) {
        SetFontStyle(&ItemFonts::bold, true);
    } else if (Is(kPropertyFamily)) {
        SetIndent(1);
    }
}

bool VeyraItem::IsSpring() const {
    return m_ItemType == GroupHeaderObject ? m_Expanded : Is(kSprings);
}

// Texts and data.

void VeyraItem::SetCaption(std::wstring_view caption) {
    if (!Assign(m_Caption, caption)) return;
    m_CaptionLines = 1 + static_cast<int>(std::ranges::count(m_Caption, L'\n'));
    ShapeChanged();
    TextChanged();
    if (const Held<ItemOwner> owner = Owner(); owner && m_Added) {
        if (const Ref items(GetParentItems()); items && owner->Settings().sorted) items->SortAll();
        RaiseChange(L"Index");
    }
    NotifyChanged();
}

void VeyraItem::SetShortcut(std::wstring_view shortcut) {
    if (shortcut == Shortcut()) return;
    const std::wstring normalized = shortcut.empty() ? std::wstring() : NormalizeShortcut(shortcut);
    if (normalized.empty() && !shortcut.empty()) {
        Report(kErrInvalidShortcut);
    } else {
        StoreText(&RareTexts::shortcut, normalized);
    }
    TextChanged();
}

std::wstring VeyraItem::GetShortcutText() const {
    if (!Shortcut().empty() || m_IsSubItem) return UpperCase(Shortcut());
    const std::wstring accessKey = GetAccessKey(m_Caption);
    return accessKey.empty() ? accessKey : L"ALT+" + UpperCase(accessKey);
}

void VeyraItem::SetToolTipText(std::wstring_view text) {
    const bool hadNone = ToolTipText().empty();
    if (StoreText(&RareTexts::toolTip, text) && hadNone) NotifyChanged();
}

const VeyraItem::RareTexts& VeyraItem::Texts() const {
    static const RareTexts kNone;
    return m_Texts ? *m_Texts : kNone;
}

// False when the item had that text already.
bool VeyraItem::StoreText(std::wstring RareTexts::*role, std::wstring_view text) {
    if (Texts().*role == text) return false;
    if (!m_Texts) m_Texts = std::make_unique<RareTexts>();
    *m_Texts.*role = text;
    return true;
}

void VeyraItem::SetKey(std::wstring_view key) {
    if (key == Key() || TrySetKey(key)) return;
    if (!m_Owner.IsAlive()) throw AutomationError(kErrDuplicateKey);
    Report(kErrDuplicateKey);
}

Variant VeyraItem::Tag() const {
    return m_Tag.IsText() && View(m_Tag.bstrVal).empty() ? Variant() : m_Tag;
}

// The value.

void VeyraItem::SetValue(const Variant& value) {
    if (value == Variant(m_Value)) return;
    ReplaceValue(m_Traits.listOnly ? CompleteToSubItem(*this, value.ToText()) : value.ToText());
    if (Is(kCheckFollowsValue)) m_Checked = Variant(m_Value).ToBoolean();
    RaiseChange(L"Value");
    NotifyChanged();
}

void VeyraItem::RestoreValue(std::wstring_view value) {
    if (value == m_Value) return;
    ReplaceValue(std::wstring(value));
    RaiseChange(L"Value");
    NotifyChanged();
}

void VeyraItem::ReplaceValue(std::wstring value) {
    const std::wstring previous = std::exchange(m_Value, std::move(value));
    m_Layout.MarkDirty();
    if (!Is(kHostedKinds)) return;
    UnregisterHostedControl(previous);
    RegisterHostedControl();
}

void VeyraItem::SetChecked(bool checked) {
    if (checked == m_Checked) return;
    if (const Held<ItemOwner> owner = Owner(); owner && m_Attached && m_Traits.isCheckable) owner->ClickItem(*this);
    m_Checked = checked;
    m_Layout.MarkDirty();
    RaiseChange(L"Checked");
    NotifyChanged();
    // Not `checked`: the handler may have changed its mind.
    if (Is(kValueFollowsCheck)) m_Value = m_Checked ? L"1" : L"0";
}

void VeyraItem::RegisterHostedControl() {
    const Held<ItemOwner> owner = Owner();
    m_HasHostedControl = owner && owner->RegisterHostedControl(UpperCase(m_Value));
}

void VeyraItem::UnregisterHostedControl(std::wstring_view name) {
    m_HasHostedControl = false;
    if (const Held<ItemOwner> owner = Owner()) owner->UnregisterHostedControl(UpperCase(name));
}

// Looks.

void VeyraItem::SetColor(OleColor ItemColors::*role, OleColor color) {
    const bool waitsForNextPaint = role == &ItemColors::hotFore || role == &ItemColors::hotBack ||
                                   role == &ItemColors::selectedFore || role == &ItemColors::selectedBack;
    if (Assign(m_Colors.*role, color) && !waitsForNextPaint) NotifyChanged();
}

void VeyraItem::SetFontStyle(bool ItemFonts::*style, bool on) {
    if (!Assign(m_Fonts.*style, on)) return;
    const bool changesWidth = style == &ItemFonts::bold || style == &ItemFonts::italic;
    const bool whileSelected = style == &ItemFonts::selectedBold || style == &ItemFonts::selectedItalic ||
                               style == &ItemFonts::selectedUnderline;
    if (changesWidth) {
        m_Layout.MarkDirty();
        TextMetricsChanged();
    }
    if (changesWidth || style == &ItemFonts::underline || (whileSelected && Selected())) NotifyChanged();
}

void VeyraItem::SetImage(Variant ItemImages::*role, const Variant& image) {
    // Empty, "" and 0 are no change from one another, but the client reads back the one that it gave.
    const bool changed = std::exchange(m_Images.*role, image) != image;
    if (role != &ItemImages::normal) {
        if (!changed) return;
        m_Layout.MarkDirty();
        return NotifyChanged();
    }
    // Equal values need not read alike: True equals -1, yet is no number below 0.
    const bool hadImage = std::exchange(m_HasImage, image != Variant(L"") && image != Variant(0));
    const bool wasShown = std::exchange(m_ImageShown, m_HasImage && Val(image.TextOrEmpty()) >= 0);
    if (!changed && hadImage == m_HasImage && wasShown == m_ImageShown) return;
    ShapeChanged();
    RequestLayout();
}

void VeyraItem::SetAlignment(int alignment) {
    if (Assign(m_Alignment, alignment)) NotifyChanged();
}

bool VeyraItem::HasHotLook() const {
    return m_Traits.flatHot || m_Fonts.hotBold || m_Fonts.hotUnderline || m_Colors.hotFore != kNoColor ||
           m_Colors.hotBack != kNoColor || !m_Images.hot.TextOrEmpty().empty();
}

bool VeyraItem::IsPressedLook() const {
    return (m_Traits.pressedWhenChecked && m_Checked) || (m_Traits.pressedWhenExpanded && m_Expanded);
}

// State.

void VeyraItem::SetEnabled(bool enabled) {
    if (!Assign(m_Enabled, enabled)) return;
    RaiseChange(L"Enabled");
    NotifyChanged();
}

void VeyraItem::SetVisibility(int visibility) {
    if (visibility == m_Visibility) return;
    if (visibility < viHide || visibility > viOnlyInExtendMode) {
        Guarded([&] { Report(kErrInvalidPropertyValue); });
        return;
    }
    if (Is(kHostedKinds)) Guarded([&] { ShowHostedControl(visibility == viVisible); });
    StoreTallied(m_Visibility, visibility);
    m_Layout.MarkDirty();
    RequestLayout();
}

// Either way the owner's table keeps as many entries as it had.
void VeyraItem::ShowHostedControl(bool show) {
    if (show) {
        UnregisterHostedControl(m_Value);
        RegisterHostedControl();
        return;
    }
    RegisterHostedControl();
    if (const Held<ItemOwner> owner = Owner(); owner && m_HasHostedControl)
        owner->HideHostedControl(UpperCase(m_Value));
    UnregisterHostedControl(m_Value);
}

bool VeyraItem::Selected() const {
    if (m_Traits.isTab) return m_Checked;
    return IsRootItem() && Owner()->GetSelectedIndex() == Index();
}

void VeyraItem::SetSelected(bool selected) {
    Guarded([&] {
        if (m_Traits.isTab) {
            SetChecked(selected);
        } else if (selected) {
            SelectItem(*this);
        } else if (Selected()) {
            Owner()->SetSelectedIndex(-1);
        }
    });
}

void VeyraItem::SetDroppedDown(bool droppedDown) {
    if (Assign(m_DroppedDown, droppedDown)) NotifyChanged();
}

// The place in the collection.

void VeyraItem::SetIndex(int index) {
    const int position = Index();
    if (index == position) return;
    const Ref items(GetParentItems());
    if (!items || !items->At(index)) return Report(kErrInvalidPropertyValue);
    items->MoveItem(position, index);
    items->UpdateChildFlags(position);
    items->UpdateChildFlags(index);
    items->ApplyCollapse();
    NotifyChanged();
}

void VeyraItem::SetIndent(int indent) {
    if (indent != m_Indent) RestoreIndent(std::min(indent, kMaxIndent));
}

void VeyraItem::RestoreIndent(int indent) {
    if (indent == m_Indent) return;
    m_Indent = indent;
    OutlineChanged();
    m_Layout.MarkDirty();
    if (const Ref items{GetParentItems()}) {
        items->UpdateChildFlags(Index());
        items->ApplyCollapse();
    }
    NotifyChanged();
}

VeyraItem* VeyraItem::ParentItem() const {
    VeyraItems* items = GetParentItems();
    return items ? items->At(items->FindParentIndex(Index())) : nullptr;
}

void VeyraItem::SetParentItem(VeyraItem* parent) {
    const Ref items(GetParentItems());
    if (!items || !parent || parent == this || items != parent->GetParentItems()) {
        Guarded([&] { Report(kErrInvalidPropertyValue); });
        return;
    }
    const VeyraItem* formerParent = ParentItem();
    // The parent moves up a place when the item leaves one before it.
    items->MoveItem(Index(), parent->Index() + (Index() < parent->Index() ? 0 : 1));
    m_Indent = Saturate(parent->m_Indent + 1LL);
    OutlineChanged();
    items->UpdateChildFlags(Index());
    if (formerParent) {
        items->UpdateChildFlags(formerParent->Index());
        items->ApplyCollapse();
    }
    NotifyChanged();
}

void VeyraItem::SetExpanded(bool expanded) {
    if (expanded == m_Expanded) return;
    const Held<ItemOwner> owner = Owner();
    if (owner && m_Attached) owner->ToggleExpanded(*this, true);
    StoreTallied(m_Expanded, expanded);
    OutlineChanged();
    if (m_Traits.isHeaderObject && !expanded) {
        // As a spring it was given a share of the free length.
        if (owner && owner->Settings().IsVertical()) {
            m_Layout.SetHeightPixels(0);
        } else {
            m_Layout.SetWidthPixels(0);
        }
    }
    if (const Ref items{GetParentItems()}) items->ApplyCollapse();
    RequestLayout();
}

// Notifications.

void VeyraItem::NotifyChanged() const {
    if (const Held<ItemOwner> owner = Owner()) owner->Refresh();
}

void VeyraItem::RequestLayout() const {
    if (const Held<ItemOwner> owner = Owner()) owner->InvalidateLayout();
}

void VeyraItem::LengthChanged() const {
    if (VeyraItems* items = GetParentItems()) items->m_Flow.Doubt(Index());
}

void VeyraItem::OutlineChanged() const {
    if (VeyraItems* items = GetParentItems()) items->m_Outline.Changed(Index(), Index());
}

void VeyraItem::ShapeChanged() {
    m_Layout.MarkDirty();
    LengthChanged();
}

void VeyraItem::TextChanged() {
    if (m_Caption.empty() && Shortcut().empty()) {
        m_Layout.ClearTextWidth();
    } else {
        TextMetricsChanged();
    }
}

void VeyraItem::TextMetricsChanged() {
    m_Layout.MarkTextWidthDirty();
    if (const Held<ItemOwner> owner = Owner()) owner->InvalidateItems(true);
}

void VeyraItem::RaiseChange(std::wstring_view propertyName) {
    if (const Held<ItemOwner> owner = Owner()) owner->RaiseChange(*this, propertyName);
}

void VeyraItem::Report(int error) const {
    if (const Held<ItemOwner> owner = Owner()) owner->RaiseControlError(error);
}

// Menus and outsiders.

Size VeyraItem::MeasureMenuEntry() {
    return {std::max(m_Layout.GetWidthPixels(), 1),
            m_Visibility == viHide ? 0 : std::max(m_Layout.GetHeightPixels(), 1)};
}

void VeyraItem::DrawMenuEntry(HDC dc, const Rect& cell, bool highlighted) {
    m_Layout.SetCellRect(cell);
    DrawItem(*this, dc, {.hot = highlighted, .active = true});
    m_Layout.SetCellRect(cell.TakeLeft(0));
}

LRESULT VeyraItem::AnswerQuestion(WPARAM question) const {
    switch (question) {
        case kHasFlexibleWidth: return m_Layout.GetAutoWidth() || IsSpring();
        case kHasAutomaticHeight: return m_Layout.GetAutoHeight();
        default: return 0;
    }
}

}  // namespace veyra
