#include "items/ItemActions.h"

#include "items/VeyraItems.h"
#include "runtime/Error.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

constexpr KindSet kPlainEditBoxes = KindSet::Range(EditFlat, EditMultiLine3D);
constexpr KindSet kEditedOnAccessKey{kEditListKinds, kPlainEditBoxes};
constexpr KindSet kEditedOnSelection{kEditKinds, kEditBoxKinds, ComboEditFlat, ComboEdit3D};
constexpr KindSet kFocusedOnSelection{ListItemCombo, ListItemBrowse, PropertyCombo, ComboFlat, Combo3D};

// What a double click does.
constexpr KindSet kSelectsText{kEditedOnAccessKey, PropertyEdit, PropertyPassword, PropertyRightAlign,
                               PropertyMultiLine};
constexpr KindSet kBrowses{PropertyColor, PropertyBrowse, PropertyEditBrowse};
constexpr KindSet kStepsOn{ListItemCombo, PropertyCombo, PropertyComboEdit, kComboBoxKinds};

enum class Step { Backward = -1, Forward = 1 };

void FocusEdit(ItemOwner& owner) {
    owner.FocusControl();
    owner.RequestEditFocus();
}

void FocusHostedControl(ItemOwner& owner, const VeyraItem& item) {
    if (item.HasHostedControl()) owner.FocusHostedControl(UpperCase(item.Value()));
}

void SelectAllText(HWND edit) {
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0));
}

void OpenLink(const VeyraItem& item) {
    const std::wstring target = LinkTarget(item);
    if (!target.empty()) ShellExecuteW(nullptr, nullptr, target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// The nearest enabled and shown sub-item, going round the ends; failing that, the one that is the value now.
const VeyraItem* FindAdjacentSubItem(VeyraItem& item, Step step) {
    if (!item.HasSubItems()) return nullptr;
    const VeyraItems& entries = item.SubItems();
    const int current = FindSubItemByCaption(item, item.Value());
    int position = current;
    for (int left = entries.Count(); left > 0; --left) {
        position += static_cast<int>(step);
        if (!entries.At(position)) position = step == Step::Forward ? 1 : entries.Count();
        const VeyraItem* entry = entries.At(position);
        if (entry->Enabled() && entry->IsShown()) return entry;
    }
    return entries.At(current);
}

void StepValue(VeyraItem& item, Step step) {
    if (const VeyraItem* entry = FindAdjacentSubItem(item, step)) item.SetValue(entry->Caption());
}

// A label passes its access key on to what it labels. Null when nothing follows it.
Ref<VeyraItem> SkipLabels(VeyraItem* item) {
    const VeyraItems* items = item->GetParentItems();
    while (item && item->ItemType() == ToolLabel) item = items ? items->At(item->Index() + 1) : nullptr;
    return item;
}

}  // namespace

bool ActivateItem(VeyraItem& item) {
    const Held<ItemOwner> owner = item.Owner();
    if (!owner) return false;
    const int kind = item.ItemType();
    Guarded([&] {
        if (item.Is(kViewBarFamily)) {
            item.SetSelected(true);
        } else if (item.Is(kEditKinds) && !item.IsDroppedDown()) {
            FocusEdit(*owner);
        } else if (kind == GroupToolbox) {
            owner->ToggleExpanded(item, false);
        } else if (kind == MiscInternetURL && !owner->IsDesignMode()) {
            OpenLink(item);
        }
    });
    return kind == GroupToolbox;
}

bool ActivateValue(VeyraItem& item) {
    const Held<ItemOwner> owner = item.Owner();
    if (!owner) return false;
    if (item.HasChildren()) {
        owner->ToggleExpanded(item, false);
    } else if (item.Is(kSelectsText)) {
        if (const HWND edit = owner->GetEditWindow()) SelectAllText(edit);
    } else if (item.Is(kStepsOn)) {
        StepValue(item, Step::Forward);
        owner->CloseDropDown();
    } else {
        if (item.Is(kBrowses)) owner->ShowDropDown(item);
        return false;
    }
    return true;
}

bool FocusItem(VeyraItem& item) {
    const Held<ItemOwner> owner = item.Owner();
    const Ref<VeyraItem> target = SkipLabels(&item);
    if (!owner || !target) return false;
    if (target->Is(kHostedKinds)) {
        Guarded([&] { FocusHostedControl(*owner, *target); });
        return true;
    }
    if (target->Is(kViewBarFamily)) return ActivateItem(*target);

    bool handled = false;
    if (!target->Is(kEditedOnAccessKey)) {
        handled = ActivateItem(*target);
    } else if (GetFocus() != owner->GetEditWindow()) {
        Guarded([&] { FocusEdit(*owner); });
    }
    target->SetSelected(true);
    return handled;
}

bool HandleDropDownKey(VeyraItem& item, std::wstring_view keyText) {
    if (keyText != L"F4" && keyText != L"ALT+DOWN" && keyText != L"ALT+UP") return false;
    const Held<ItemOwner> owner = item.Owner();
    if (!owner || !item.Traits().hasButton) return true;
    if (item.IsDroppedDown()) {
        owner->CloseDropDown();
    } else {
        owner->ShowDropDown(item);
    }
    return true;
}

bool HandleListKey(VeyraItem& item, int key) {
    const Held<ItemOwner> owner = item.Owner();
    if (!owner || !owner->Settings().IsVertical() || !item.Traits().listOnly) return false;
    if (key != VK_LEFT && key != VK_RIGHT) return false;
    StepValue(item, key == VK_LEFT ? Step::Backward : Step::Forward);
    return true;
}

void SelectItem(VeyraItem& item) {
    const Held<ItemOwner> owner = item.Owner();
    if (!owner) return;
    // Each of these raises events, whose handlers may move the item or remove it.
    if (item.IsRootItem()) owner->CloseDropDown();
    for (const auto step : {&ItemOwner::EnsureIndexVisible, &ItemOwner::SetSelectedIndex, &ItemOwner::SetAnchorIndex}) {
        if (item.IsRootItem()) Guarded([&] { (*owner.*step)(item.Index()); });
    }

    if (item.Is(kFocusedOnSelection)) {
        owner->FocusControl();
    } else if (item.Is(kEditedOnSelection)) {
        FocusEdit(*owner);
    } else if (item.Is(kHostedKinds)) {
        FocusHostedControl(*owner, item);
    }
}

int FindSubItemByCaption(VeyraItem& item, std::wstring_view caption) {
    if (!item.HasSubItems()) return 0;
    for (const VeyraItem& entry : item.SubItems().All()) {
        if (entry.Caption() == caption) return entry.Index();
    }
    return 0;
}

std::wstring LinkTarget(const VeyraItem& item) {
    const std::wstring& target = item.Value().empty() ? item.Caption() : item.Value();
    const std::wstring upper = UpperCase(target);
    const auto contains = [&](std::wstring_view part) { return upper.find(part) != std::wstring::npos; };
    return contains(L"@") && !contains(L"MAILTO:") && !contains(L"://") ? L"mailto:" + target : target;
}

}  // namespace veyra
