// What items, collections and images ask of the control that owns them. They reach it through a Weak<ItemOwner>.
#pragma once

#include <string>
#include <string_view>

#include "platform/AttachedControl.h"
#include "runtime/Color.h"
#include "runtime/Geometry.h"
#include "runtime/Units.h"
#include "runtime/Variant.h"
#include "runtime/Weak.h"

namespace veyra {

class VeyraItem;
class VeyraItems;

// The properties of the control that its items read. A template can put any number into an enumerated one.
struct OwnerSettings {
    OleColor backColor = 0;
    OleColor foreColor = 0;
    OleColor borderColor = 0;
    int orientation = 0;
    int plusMinusStyle = pmNone;
    bool enabled = false;
    bool showFocusRect = false;
    bool sorted = false;

    bool IsVertical() const { return orientation == orVertical; }
};

enum class ImageLook { Normal, Blended, Greyed };

// How an item wants its value edited.
struct EditStyle {
    bool rightAligned = false;
    bool password = false;
    bool multiLine = false;

    bool operator==(const EditStyle&) const = default;
};

class ItemOwner {
public:
    virtual const OwnerSettings& Settings() const = 0;
    virtual bool IsDesignMode() const = 0;
    virtual std::wstring GetDisplayName() const = 0;
    virtual bool IsRootCollection(const VeyraItems& items) const = 0;

    // Reports. The error routine throws, unless the control is in design mode or reports through its event.
    virtual void RaiseControlError(int number, std::wstring_view param1 = {}, std::wstring_view param2 = {}) = 0;
    virtual void RaiseChange(VeyraItem& item, std::wstring_view propertyName) = 0;
    virtual void Refresh() = 0;
    virtual void InvalidateLayout() = 0;
    virtual void InvalidateItems(bool refresh) = 0;
    // Re-applies TopIndex and repaints while Redraw is on, then makes the item the NewItem.
    virtual void ItemAdded(VeyraItem& item) = 0;

    // Metrics in pixels, none beyond kMaxLength.
    virtual int GetTextHeight() = 0;
    virtual int GetIndentPixels() const = 0;
    virtual int GetTabPosPixels() = 0;
    virtual Size GetImageSize() const = 0;
    virtual GdiFont CreateTextFont() const = 0;
    virtual float ConvertScaleX(float value, Unit from, Unit to) const = 0;
    virtual float ConvertScaleY(float value, Unit from, Unit to) const = 0;

    // Images. The control's own size and the one it shows differ when it has an external image list.
    virtual Size GetOwnImageSize() const = 0;
    virtual void SetOwnImageSize(Size size) = 0;
    virtual HIMAGELIST GetImageList() const = 0;
    virtual void DrawListImage(HDC dc, const Rect& rect, const Variant& image, ImageLook look) = 0;

    // Selection and activation.
    virtual int GetSelectedIndex() const = 0;
    virtual void SetSelectedIndex(int index) = 0;
    virtual void SetAnchorIndex(int index) = 0;
    virtual void EnsureIndexVisible(int index) = 0;
    virtual void ClickItem(VeyraItem& item) = 0;  // Its group is sought in the collection that holds it.
    virtual void ToggleExpanded(VeyraItem& item, bool noStore) = 0;
    virtual void FocusControl() = 0;

    // Menus, drop-downs and the in-place edit.
    virtual void ShowItemMenuAt(VeyraItem& item, float x, float y) = 0;
    virtual void ShowDropDown(VeyraItem& item) = 0;
    virtual void CloseDropDown() = 0;
    virtual void ShowEditWindow(VeyraItem& item, const Rect& rect) = 0;  // With the item's value and edit style.
    virtual void RequestEditFocus() = 0;
    virtual HWND GetEditWindow() const = 0;

    // Controls of the host form go by name, in any letter case, and are looked up afresh: one may be gone by now.
    virtual bool RegisterHostedControl(std::wstring_view name) = 0;
    virtual void UnregisterHostedControl(std::wstring_view name) = 0;
    virtual void PlaceHostedControl(std::wstring_view name, const Rect& rect) = 0;
    virtual void HideHostedControl(std::wstring_view name) = 0;
    virtual void FocusHostedControl(std::wstring_view name) = 0;

    // Status panels.
    virtual void SetPanelPresent(PanelFeature feature, bool present) = 0;
    virtual bool HasRootItemType(int kind, const VeyraItem& except) const = 0;

protected:
    ~ItemOwner() = default;
};

}  // namespace veyra
