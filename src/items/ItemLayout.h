// How large an item is, where its parts lie in its cell, and what its last paint left behind. All in pixels.
#pragma once

#include <string>

#include "platform/TextFlags.h"
#include "runtime/Geometry.h"
#include "runtime/Handles.h"

namespace veyra {

class VeyraItem;

enum class ItemPart {
    None,       // Outside the cell.
    Body,       // The clickable face.
    Content,    // The item's own area, outside the body.
    Cell,       // The rest of the cell.
    PlusMinus,  // The expand box.
    Edit,       // The area of the in-place edit.
    Button,     // The drop-down or browse button.
};

class ItemLayout : Pinned {
public:
    explicit ItemLayout(VeyraItem& item) : m_Item(item) {}

    // The explicit size or else the natural one, from 0 to kMaxLength. Setting 0 makes a size automatic again.
    int GetHeightPixels() const;
    int GetWidthPixels() const;
    void SetHeightPixels(int height);
    void SetWidthPixels(int width);
    bool GetAutoHeight() const { return m_AutoHeight; }
    bool GetAutoWidth() const { return m_AutoWidth; }
    void SetAutoHeight(bool automatic);
    void SetAutoWidth(bool automatic);
    int CalcNaturalWidth() const;
    bool IsVerticalFlow() const;

    // The caption as it is measured.
    std::wstring GetDisplayText() const;
    // Measures only when there is no width yet: a stale one waits for the control's measuring pass.
    int GetTextWidth() const;
    int GetCachedTextWidth() const { return m_TextWidth; }
    void SetTextWidth(int width);
    // For an item that has no text any more.
    void ClearTextWidth();
    bool IsTextWidthDirty() const { return m_TextWidthDirty; }
    void MarkTextWidthDirty() { m_TextWidthDirty = true; }

    // Arranges the parts at once; after MarkDirty, the next paint does.
    void SetCellRect(const Rect& cell);
    void MarkDirty() { m_Dirty = true; }
    const Rect& GetCellRect() const { return m_CellRect; }
    const Rect& GetContentRect() const { return m_ContentRect; }
    const Rect& GetBodyRect() const { return m_BodyRect; }
    const Rect& GetPlusMinusRect() const { return m_PlusMinusRect; }
    // Remembers the point, which tells the painter what half of a split button is pressed.
    ItemPart HitTestItemPart(Point point);

    // As the last paint left them.
    const Rect& GetEditRect() const { return m_EditRect; }
    const Rect& GetButtonRect() const { return m_ButtonRect; }
    // Empty unless the item has a drop-down list.
    Rect GetDropAnchorRect() const;
    // Empty unless the caption was shortened.
    const Rect& GetTextRect() const { return m_TextRect; }
    // A set of tfBold, tfItalic and tfUnderline.
    TextFlags GetDrawnFontStyle() const { return m_DrawnStyle; }
    bool IsArrowHot() const { return m_ArrowHot; }
    // Has a disabled menu entry painted once more, though no key is down.
    void SetMenuKeyHot(bool hot) { m_MenuKeyHot = hot; }

    // For the painters.
    void BeginPaint();
    // True when the style changes the width of the caption.
    bool SetDrawnFontStyle(TextFlags style);
    // The wrapped height of a label's caption. True when it is a new one.
    bool SetLabelHeight(int height);
    int GetLabelHeight() const { return m_TextHeightPx; }
    Point GetHitPoint() const { return m_Hit; }
    bool IsMenuKeyHot() const { return m_MenuKeyHot; }
    void ClearArrowHot() { m_ArrowHot = false; }
    void SetContentRect(const Rect& rect) { m_ContentRect = rect; }
    void SetPlusMinusRect(const Rect& rect) { m_PlusMinusRect = rect; }
    void SetEditRect(const Rect& rect) { m_EditRect = rect; }
    void SetButtonRect(const Rect& rect) { m_ButtonRect = rect; }
    void SetDropAnchorRect(const Rect& rect) { m_DropAnchorRect = rect; }
    void SetTextRect(const Rect& rect) { m_TextRect = rect; }

private:
    void SizeChanged();
    void ArrangeItemRects();
    ItemPart PartAt(Point point) const;

    VeyraItem& m_Item;

    int m_HeightPx = 0;
    int m_WidthPx = 0;
    int m_TextHeightPx = 0;
    mutable int m_TextWidth = 0;

    Rect m_CellRect;
    Rect m_ContentRect;
    Rect m_BodyRect;
    Rect m_PlusMinusRect;
    Rect m_EditRect;
    Rect m_ButtonRect;
    Rect m_DropAnchorRect;
    Rect m_TextRect;
    Point m_Hit;
    TextFlags m_DrawnStyle = 0;

    bool m_AutoHeight = true;
    bool m_AutoWidth = true;
    bool m_TextWidthDirty = false;
    bool m_Dirty = false;
    bool m_ArrowHot = false;
    bool m_MenuKeyHot = false;
};

}  // namespace veyra
