// The item under the mouse, the part of it that is pointed at, and the mouse pointer that goes with them.
#pragma once

#include "control/Collaborator.h"
#include "items/VeyraItem.h"

namespace veyra {

class HotTracker : Collaborator {
public:
    // What a hit test gives in place of a position.
    static constexpr int kHitPlusMinus = 0;
    static constexpr int kHitNothing = -1;
    static constexpr int kHitUnselectable = -2;

    // What the last hit test found under the mouse.
    struct Parts {
        bool clickable = false;
        bool plusMinus = false;
        bool editArea = false;
        bool dropButton = false;
    };

    using Collaborator::Collaborator;

    Ref<VeyraItem> HotItem() const { return m_HotItem; }
    int HotIndex() const { return m_HotIndex; }
    // The position whose cell holds the mouse, on whatever part.
    int HotAreaIndex() const { return m_HotAreaIndex; }
    const Parts& HotParts() const { return m_Parts; }

    // Raises MouseOver or MouseOut when the item is another.
    void SetHotItem(const Ref<VeyraItem>& item);
    // Points are in the control's pixels. The first is true when the picture changes; the second returns HotIndex.
    bool UpdateHotItem(Point point);
    int TrackPress(Point point) { return m_HotIndex = HitTestItems(point); }
    // The mouse is over the control but off its items, or has left it.
    void LeaveItems();
    void LeaveControl();
    // True once after each change of the hot item.
    bool TakeHoverPending() { return std::exchange(m_HoverPending, false); }

    // Lets go of the item and the pointer without an event.
    void Release();

private:
    enum class Pointer { Default = 0, IBeam = 3, Hand = kHandCursor, ForbiddenHand = kForbiddenHandCursor };

    int HitTestItems(Point point);
    int HitItem(VeyraItem& item, int index, ItemPart part, bool wasOnEditArea);
    void ClearHotIndex();
    void SetHotAreaIndex(int index);
    void UpdateMouseCursor(int index);
    bool IsPointerAnothers() const;
    void SetMousePointer(Pointer pointer);

    Ref<VeyraItem> m_HotItem;
    int m_HotIndex = 0;
    int m_HotAreaIndex = 0;
    Parts m_Parts;
    Pointer m_Pointer = Pointer::Default;
    bool m_HoverPending = false;
};

}  // namespace veyra
