#include "runtime/ControlSite.h"

#include <cmath>

#include "runtime/Screen.h"
#include "runtime/ole/ControlParts.h"

namespace veyra {
namespace {

// Empty when the site does not tell.
Variant Ambient(const ComPtr<IDispatch>& site, DISPID property, VARTYPE type) {
    DISPPARAMS none{};
    Variant value;
    const bool known = site &&
                       SUCCEEDED(site->Invoke(property, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none,
                                              &value, nullptr, nullptr)) &&
                       SUCCEEDED(VariantChangeType(&value, &value, 0, type));
    return known ? std::move(value) : Variant();
}

LateBound ExtenderAt(const ComPtr<IOleControlSite>& site) {
    ComPtr<IDispatch> extender;
    if (site) site->GetExtendedControl(extender.GetAddressOf());
    return LateBound(extender.Get());
}

// A control of the form as the form's own code sees it.
LateBound Extended(IUnknown* control) {
    ComPtr<IOleClientSite> site;
    if (const auto object = Query<IOleObject>(control)) object->GetClientSite(site.GetAddressOf());
    const LateBound extender = ExtenderAt(Query<IOleControlSite>(site.Get()));
    return extender ? extender : LateBound(control);
}

// One direction of the screen.
struct Axis {
    int pixelsPerInch;
    FLOAT POINTF::*coordinate;
};

// The container is asked for its scale, not for each length: HIMETRIC holds neither whole pixels nor large numbers.
double ContainerUnitsPerInch(const ComPtr<IOleControlSite>& site, Axis axis) {
    constexpr int kInches = 10;
    constexpr double kSinglePrecision = 1e-5;
    POINTL himetric{kInches * kHimetricPerInch, kInches * kHimetricPerInch};
    POINTF container{};
    if (!site ||
        FAILED(site->TransformCoords(&himetric, &container, XFORMCOORDS_SIZE | XFORMCOORDS_HIMETRICTOCONTAINER))) {
        return axis.pixelsPerInch;
    }
    const double units = std::abs(static_cast<double>(container.*axis.coordinate)) / kInches;
    if (!std::isnormal(units)) return axis.pixelsPerInch;
    return std::abs(units - std::round(units)) < units * kSinglePrecision ? std::round(units) : units;
}

float Scale(const OleObject& object, Axis axis, float length, Unit from, Unit to) {
    const auto perInch = [&](Unit unit) -> double {
        switch (unit) {
            case Unit::Pixels: return axis.pixelsPerInch;
            case Unit::Himetric: return kHimetricPerInch;
            default: return ContainerUnitsPerInch(object.Site<IOleControlSite>(), axis);
        }
    };
    return static_cast<float>(length * perInch(to) / perInch(from));
}

}  // namespace

bool ControlSite::IsEmbedded() const {
    return m_Parts.object.IsEmbedded();
}

bool ControlSite::IsShown() const {
    return m_Parts.inPlace.IsShown();
}

bool ControlSite::UserMode() const {
    return Ambient(m_Parts.object.Site<IDispatch>(), DISPID_AMBIENT_USERMODE, VT_BOOL).ToBoolean();
}

std::wstring ControlSite::DisplayName() const {
    return Ambient(m_Parts.object.Site<IDispatch>(), DISPID_AMBIENT_DISPLAYNAME, VT_BSTR).ToText();
}

ComPtr<IFont> ControlSite::AmbientFont() const {
    const Variant ambient = Ambient(m_Parts.object.Site<IDispatch>(), DISPID_AMBIENT_FONT, VT_UNKNOWN);
    ComPtr<IFont> copy;
    if (const auto font = Query<IFont>(ambient.Object())) font->Clone(copy.GetAddressOf());
    return copy ? copy : CreateGuiFont();
}

bool ControlSite::ExtenderVisible() const {
    return ExtenderAt(m_Parts.object.Site<IOleControlSite>()).TryBoolean(L"Visible").value_or(true);
}

int ControlSite::ExtenderAlign() const {
    return ExtenderAt(m_Parts.object.Site<IOleControlSite>()).TryLong(L"Align").value_or(0);
}

LateBound ControlSite::Parent() const {
    return ExtenderAt(m_Parts.object.Site<IOleControlSite>()).ObjectOrNothing(L"Parent");
}

std::vector<LateBound> ControlSite::ParentControls() const {
    ComPtr<IOleContainer> container;
    ComPtr<IEnumUnknown> objects;
    if (const auto site = m_Parts.object.Site()) site->GetContainer(container.GetAddressOf());
    if (container) container->EnumObjects(OLECONTF_EMBEDDINGS | OLECONTF_OTHERS, objects.GetAddressOf());

    std::vector<LateBound> controls;
    while (objects) {
        ComPtr<IUnknown> object;
        ULONG fetched = 0;
        if (objects->Next(1, object.GetAddressOf(), &fetched) != S_OK || !object) break;
        if (LateBound control = Extended(object.Get())) controls.push_back(std::move(control));
    }
    return controls;
}

LateBound ControlSite::ActiveControl() const {
    return Parent().ObjectOrNothing(L"ActiveControl");
}

HWND ControlSite::ContainerWindow() const {
    return m_Parts.inPlace.ContainerWindow();
}

Size ControlSite::ScaleSize() const {
    return m_Parts.placement.Bounds().Extent();
}

Point ControlSite::Origin() const {
    return m_Parts.placement.Bounds().TopLeft();
}

float ControlSite::ScaleX(float length, Unit from, Unit to) const {
    return Scale(m_Parts.object, {PixelsPerInch().width, &POINTF::x}, length, from, to);
}

float ControlSite::ScaleY(float length, Unit from, Unit to) const {
    return Scale(m_Parts.object, {PixelsPerInch().height, &POINTF::y}, length, from, to);
}

void ControlSite::Refresh() {
    m_Parts.view.Invalidate();
}

void ControlSite::RefreshParent() {
    const auto keepAlive = m_Parts.KeepAlive();
    if (Parent().TryCall(L"Refresh")) return;
    if (const HWND window = ContainerWindow()) InvalidateRect(window, nullptr, TRUE);
}

void ControlSite::PropertyChanged() {
    m_Parts.propertySinks.ForEachSink<IPropertyNotifySink>(
        [](IPropertyNotifySink& sink) { sink.OnChanged(DISPID_UNKNOWN); });
}

void ControlSite::SetFocus() {
    m_Parts.focus.Request();
}

void ControlSite::FocusLost() {
    m_Parts.focus.Leave();
}

void ControlSite::SetAccessKeys(std::wstring_view keys) {
    m_Parts.object.SetAccessKeys(keys);
}

IFont* ControlSite::Font() const {
    return m_Parts.view.Font();
}

void ControlSite::SetFont(IFont* font) {
    m_Parts.view.SetFont(font);
}

}  // namespace veyra
