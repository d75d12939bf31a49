#include "control/ItemLink.h"

#include "control/VeyraUI.h"

namespace veyra {

ItemLink::ItemLink(VeyraUI& control) : Collaborator(control), m_Self(*this, control) {}

void ItemLink::Sever() {
    m_Self.Revoke();
    m_NewItem = nullptr;
}

const OwnerSettings& ItemLink::Settings() const {
    return m_Control.Settings();
}

bool ItemLink::IsDesignMode() const {
    return m_Control.IsDesignMode();
}

std::wstring ItemLink::GetDisplayName() const {
    return m_Control.Site().DisplayName();
}

bool ItemLink::IsRootCollection(const VeyraItems& items) const {
    return m_Control.Items() == &items;
}

void ItemLink::RaiseControlError(int number, std::wstring_view param1, std::wstring_view param2) {
    m_Control.RaiseControlError(number, param1, param2);
}

void ItemLink::RaiseChange(VeyraItem& item, std::wstring_view propertyName) {
    m_Control.Events().RaiseChange(item, propertyName);
}

void ItemLink::Refresh() {
    m_Control.Painter().Refresh();
}

void ItemLink::InvalidateLayout() {
    m_Control.InvalidateLayout();
}

void ItemLink::InvalidateItems(bool refresh) {
    m_Control.Painter().MarkItemsDirty();
    if (refresh) Refresh();
}

void ItemLink::ItemAdded(VeyraItem& item) {
    if (m_Control.Painter().Redraw()) {
        m_Control.Pages().ReapplyTopIndex();
        Refresh();
    }
    m_NewItem = &item;
}

int ItemLink::GetTextHeight() {
    return m_Control.Metrics().GetTextHeight();
}

int ItemLink::GetIndentPixels() const {
    return m_Control.IndentPixels();
}

int ItemLink::GetTabPosPixels() {
    return m_Control.Metrics().GetTabPosPixels();
}

Size ItemLink::GetImageSize() const {
    return m_Control.Images().ImageSize();
}

GdiFont ItemLink::CreateTextFont() const {
    return m_Control.Fonts().CreateTextFont();
}

float ItemLink::ConvertScaleX(float value, Unit from, Unit to) const {
    return m_Control.Site().ScaleX(value, from, to);
}

float ItemLink::ConvertScaleY(float value, Unit from, Unit to) const {
    return m_Control.Site().ScaleY(value, from, to);
}

Size ItemLink::GetOwnImageSize() const {
    return m_Control.Settings().imageSize;
}

void ItemLink::SetOwnImageSize(Size size) {
    m_Control.Settings().imageSize = size;
}

HIMAGELIST ItemLink::GetImageList() const {
    return m_Control.Images().ImageListHandle();
}

void ItemLink::DrawListImage(HDC dc, const Rect& rect, const Variant& image, ImageLook look) {
    m_Control.Images().DrawListImage(dc, rect, image, look);
}

int ItemLink::GetSelectedIndex() const {
    return m_Control.Selector().SelectedIndex();
}

void ItemLink::SetSelectedIndex(int index) {
    m_Control.Selector().SetSelectedIndex(index);
}

void ItemLink::SetAnchorIndex(int index) {
    m_Control.Selector().SetAnchorIndex(index);
}

void ItemLink::EnsureIndexVisible(int index) {
    m_Control.Pages().EnsureIndexVisible(index);
}

void ItemLink::ClickItem(VeyraItem& item) {
    m_Control.Selector().ClickItem(item);
}

void ItemLink::ToggleExpanded(VeyraItem& item, bool noStore) {
    m_Control.Selector().ToggleExpanded(item, noStore);
}

void ItemLink::FocusControl() {
    m_Control.Focus().FocusControl();
}

void ItemLink::ShowItemMenuAt(VeyraItem& item, float x, float y) {
    m_Control.Menus().ShowItemMenuAt(item, x, y);
}

void ItemLink::ShowDropDown(VeyraItem& item) {
    m_Control.DropDowns().ShowDropDown(item);
}

void ItemLink::CloseDropDown() {
    m_Control.DropDowns().CloseDropDown();
}

void ItemLink::ShowEditWindow(VeyraItem& item, const Rect& rect) {
    m_Control.Edit().ShowEditWindow(item, rect);
}

void ItemLink::RequestEditFocus() {
    m_Control.Edit().RequestEditFocus();
}

HWND ItemLink::GetEditWindow() const {
    return m_Control.Edit().GetEditWindow();
}

bool ItemLink::RegisterHostedControl(std::wstring_view name) {
    return m_Control.Hosted().RegisterHostedControl(name);
}

void ItemLink::UnregisterHostedControl(std::wstring_view name) {
    m_Control.Hosted().UnregisterHostedControl(name);
}

void ItemLink::PlaceHostedControl(std::wstring_view name, const Rect& rect) {
    m_Control.Hosted().PlaceHostedControl(name, rect);
}

void ItemLink::HideHostedControl(std::wstring_view name) {
    m_Control.Hosted().HideHostedControl(name);
}

void ItemLink::FocusHostedControl(std::wstring_view name) {
    m_Control.Hosted().FocusHostedControl(name);
}

void ItemLink::SetPanelPresent(PanelFeature feature, bool present) {
    m_Control.Panels().SetPanelPresent(feature, present);
}

bool ItemLink::HasRootItemType(int kind, const VeyraItem& except) const {
    return std::ranges::any_of(m_Control.Items()->All(),
                               [&](const VeyraItem& item) { return &item != &except && item.ItemType() == kind; });
}

}  // namespace veyra
