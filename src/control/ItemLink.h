// The control as its items, collections and images see it. Each request goes to the collaborator concerned.
#pragma once

#include "control/Collaborator.h"
#include "items/ItemOwner.h"
#include "items/VeyraItem.h"

namespace veyra {

class ItemLink final : Collaborator, public ItemOwner {
public:
    explicit ItemLink(VeyraUI& control);

    const Weak<ItemOwner>& Link() const { return m_Self.Link(); }
    // From now on, whatever a client still holds has no owner.
    void Sever();
    Ref<VeyraItem> LastAdded() const { return m_NewItem; }

private:
    const OwnerSettings& Settings() const override;
    bool IsDesignMode() const override;
    std::wstring GetDisplayName() const override;
    bool IsRootCollection(const VeyraItems& items) const override;
    void RaiseControlError(int number, std::wstring_view param1, std::wstring_view param2) override;
    void RaiseChange(VeyraItem& item, std::wstring_view propertyName) override;
    void Refresh() override;
    void InvalidateLayout() override;
    void InvalidateItems(bool refresh) override;
    void ItemAdded(VeyraItem& item) override;
    int GetTextHeight() override;
    int GetIndentPixels() const override;
    int GetTabPosPixels() override;
    Size GetImageSize() const override;
    GdiFont CreateTextFont() const override;
    float ConvertScaleX(float value, Unit from, Unit to) const override;
    float ConvertScaleY(float value, Unit from, Unit to) const override;
    Size GetOwnImageSize() const override;
    void SetOwnImageSize(Size size) override;
    HIMAGELIST GetImageList() const override;
    void DrawListImage(HDC dc, const Rect& rect, const Variant& image, ImageLook look) override;
    int GetSelectedIndex() const override;
    void SetSelectedIndex(int index) override;
    void SetAnchorIndex(int index) override;
    void EnsureIndexVisible(int index) override;
    void ClickItem(VeyraItem& item) override;
    void ToggleExpanded(VeyraItem& item, bool noStore) override;
    void FocusControl() override;
    void ShowItemMenuAt(VeyraItem& item, float x, float y) override;
    void ShowDropDown(VeyraItem& item) override;
    void CloseDropDown() override;
    void ShowEditWindow(VeyraItem& item, const Rect& rect) override;
    void RequestEditFocus() override;
    HWND GetEditWindow() const override;
    bool RegisterHostedControl(std::wstring_view name) override;
    void UnregisterHostedControl(std::wstring_view name) override;
    void PlaceHostedControl(std::wstring_view name, const Rect& rect) override;
    void HideHostedControl(std::wstring_view name) override;
    void FocusHostedControl(std::wstring_view name) override;
    void SetPanelPresent(PanelFeature feature, bool present) override;
    bool HasRootItemType(int kind, const VeyraItem& except) const override;

    WeakSource<ItemOwner> m_Self;
    Ref<VeyraItem> m_NewItem;
};

}  // namespace veyra
