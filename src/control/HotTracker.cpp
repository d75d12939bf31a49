#include "control/HotTracker.h"

#include "control/VeyraUI.h"
#include "runtime/Pictures.h"
#include "runtime/Screen.h"

namespace veyra {
namespace {

constexpr int kCustomPointer = 99;

// The form of a forms runtime has a pointer of its own. False when it does not take this one.
bool SetFormPointer(const LateBound& form, int pointer, HCURSOR custom) {
    if (!custom) return form.TryLong(L"MousePointer") == pointer || form.TryPut(L"MousePointer", pointer);
    return form.TryPut(L"MousePointer", kCustomPointer) && Guarded([&] {
               form.Put(L"MouseIcon", Query<IDispatch>(PictureFromIcon(Icon(CopyIcon(custom))).Get()).Get());
           });
}

}  // namespace

void HotTracker::SetHotItem(const Ref<VeyraItem>& item) {
    if (item == m_HotItem) return;
    m_HotItem = item;
    m_HoverPending = true;
    if (!item) {
        m_Control.Tracker().HideTrackTip();
        ClearHotIndex();
        SetStatusDescription({});
        return m_Control.Events().Raise(EventId::MouseOut);
    }

    SetStatusDescription(item->Description());
    if (item->ToolTipText().empty() && m_Control.Focus().IsWindowActive()) {
        m_Control.Tracker().ShowTrackTip(*item);
    } else {
        m_Control.Tracker().HideTrackTip();
    }
    m_Control.Events().Raise(EventId::MouseOver, *item);
    m_Control.Menus().FollowHotItem(*item);
}

bool HotTracker::UpdateHotItem(Point point) {
    const int index = HitTestItems(point);
    if (index == m_HotIndex) return false;
    const auto previous = m_Control.ItemAt(std::exchange(m_HotIndex, index));
    UpdateMouseCursor(index);
    return (previous && previous->HasHotLook()) || (index >= 0 && (!m_HotItem || m_HotItem->HasHotLook()));
}

void HotTracker::LeaveItems() {
    SetHotItem(nullptr);
    ClearHotIndex();
}

void HotTracker::LeaveControl() {
    SetHotItem(nullptr);
    SetHotAreaIndex(0);
}

void HotTracker::Release() {
    m_HotItem = nullptr;
    if (m_Pointer != Pointer::Default) SetMousePointer(Pointer::Default);
}

int HotTracker::HitTestItems(Point point) {
    const bool wasOnEditArea = std::exchange(m_Parts, {}).editArea;
    std::optional<int> result;
    m_Control.Pages().ForEachInView([&](VeyraItem& item, int index) {
        const ItemPart part = item.Layout().HitTestItemPart(point);
        if (part != ItemPart::None) result = HitItem(item, index, part, wasOnEditArea);
        return !result;
    });
    if (result) return *result;

    SetHotAreaIndex(0);
    if (wasOnEditArea) UpdateMouseCursor(kHitNothing);
    SetHotItem(nullptr);
    return kHitNothing;
}

int HotTracker::HitItem(VeyraItem& item, int index, ItemPart part, bool wasOnEditArea) {
    SetHotAreaIndex(index);
    if (part == ItemPart::Content || part == ItemPart::Cell) {
        UpdateMouseCursor(kHitNothing);
        SetHotItem(nullptr);
        return kHitUnselectable;
    }

    const bool onFace = part != ItemPart::Edit && (part != ItemPart::PlusMinus || item.Traits().fullRow);
    m_Parts = {
        .clickable = onFace && item.IsSelectable(),
        .plusMinus = part == ItemPart::PlusMinus,
        .editArea = part == ItemPart::Edit,
        .dropButton = part == ItemPart::Button && !(item.IsDroppedDown() && m_Control.DropDowns().CustomWindow()),
    };
    int result = index;
    if (!m_Parts.clickable && !m_Parts.editArea) result = onFace ? kHitUnselectable : kHitPlusMinus;
    // Over a clickable face the pointer changes only with the hot index.
    if (!m_Parts.clickable || wasOnEditArea) UpdateMouseCursor(result == kHitPlusMinus ? kHitNothing : index);
    SetHotItem(&item);
    return result;
}

void HotTracker::ClearHotIndex() {
    if (m_HotIndex == kHitNothing) return;
    UpdateMouseCursor(kHitNothing);
    m_HotIndex = kHitNothing;
    m_Control.Refresh();
}

void HotTracker::SetHotAreaIndex(int index) {
    if (index == m_HotAreaIndex) return;
    const auto hasHotArea = [this](int position) {
        const auto item = m_Control.ItemAt(position);
        return item && item->Colors().hotAreaBack != kNoColor;
    };
    if (hasHotArea(std::exchange(m_HotAreaIndex, index)) || hasHotArea(index)) m_Control.Refresh();
}

void HotTracker::UpdateMouseCursor(int index) {
    const auto item = m_Control.ItemAt(index);
    if (item && m_Parts.editArea) return SetMousePointer(Pointer::IBeam);
    if (!item || !item->HandPointer() || !item->IsSelectable()) return SetMousePointer(Pointer::Default);
    SetMousePointer(item->Enabled() ? Pointer::Hand : Pointer::ForbiddenHand);
}

// The control that the mouse has entered may hear of it before the one that it has left.
bool HotTracker::IsPointerAnothers() const {
    const HostLink& host = m_Control.Host();
    const auto owner = m_Control.Module().GetPointerOwner();
    return owner && owner.Get() != &host && (!host.InFormHost() || owner->GetHostWindow() == host.GetHostWindow());
}

void HotTracker::SetMousePointer(Pointer pointer) {
    m_Pointer = pointer;
    if (pointer != Pointer::Default) {
        m_Control.Module().SetPointerOwner(m_Control.Host().Link());
    } else if (IsPointerAnothers()) {
        return;
    }
    const int code = static_cast<int>(pointer);
    const HCURSOR custom = pointer >= Pointer::Hand ? LoadCursorW(ModuleInstance(), MAKEINTRESOURCEW(code)) : nullptr;
    if (m_Control.Host().InFormHost() && SetFormPointer(m_Control.Site().Parent(), code, custom)) return;
    SetScreenPointer(pointer == Pointer::IBeam ? LoadCursorW(nullptr, IDC_IBEAM) : custom);
}

}  // namespace veyra
