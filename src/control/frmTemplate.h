// The default drop-down list: a pop-up that holds a second control, filled with copies of an item's sub-items.
#pragma once

#include <optional>

#include "items/VeyraItem.h"
#include "platform/AttachedControl.h"
#include "runtime/Container.h"
#include "runtime/EventSink.h"

namespace veyra {

class VeyraUI;

class frmTemplate final : public Container {  // NOLINT(readability-identifier-naming)
public:
    frmTemplate(VeyraUI& owner, VeyraItem& ownerItem);

    // Below the anchor, which is in screen pixels, or above it when there is no room.
    void Show(const Rect& anchor);
    void Unload() override;
    // Lets the list navigate, without taking its selections for the user's choice.
    void SendKey(int key, LPARAM modifiers);

private:
    ~frmTemplate() override;

    void CopyLooks(VeyraUI& owner);
    void CopyEntries();
    void Resize(const Rect& bounds);
    void OnListEvent(DISPID event, std::span<const VARIANT> arguments);
    void FitToEntries();
    void Choose(const Ref<VeyraItem>& entry, bool close);

    Weak<AttachedControl> m_Owner;
    Ref<VeyraItem> m_OwnerItem;
    Ref<VeyraUI> m_VeyraDropDown;
    Ref<ClientSite> m_Site;
    std::optional<EventSink> m_Events;
    Rect m_AnchorRect;
    std::optional<int> m_LastListHeight;
    bool m_ListReady = false;
};

}  // namespace veyra
