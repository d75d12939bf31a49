/*
 * Converts a control's settings, images and items to bytes and back. BuildTemplate collects them
 * in a property bag; ApplyTemplate checks the bag, empties the control and fills it again, and the
 * file functions wrap these two. Both directions walk ForEachKey, the single table of names,
 * fields and defaults, so writing and reading stay in agreement. Lengths are stored in pixels
 * together with the twips per pixel of the saving screen, from which loading works out how to
 * scale them.
 */
#include "control/Template.h"

#include "control/VeyraUI.h"
#include "items/ItemPersistence.h"
#include "platform/Shortcuts.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "runtime/PropertyBag.h"
#include "runtime/Screen.h"

namespace veyra {
namespace {

constexpr auto kMarkerKey = L"VeyraUI";
constexpr short kMarker = 1;
constexpr auto kVersionKey = L"Version";
constexpr auto kImageKeyPrefix = L"LK";
constexpr auto kImageTagPrefix = L"LT";
// An inch has 1440 twips, so this is a screen of 96 dots per inch.
constexpr float kUsualTwipsPerPixel = 15;
// Not the indent of a new control, but stored templates rely on it.
constexpr int kUnsavedIndentPixels = 18;

// Everything in a template but the items and what each image has of its own.
struct Saved : ControlSettings {
    // Gather leaves these two at the values of the current screen, which is how a template records
    // where its pixels were measured.
    float twipsPerPixelX = TwipsPerPixelX();
    float twipsPerPixelY = TwipsPerPixelY();
    Variant font;
    Variant imageStrip;
    OleColor maskColor = kMagenta;
    bool useMaskColor = true;
};

// Calls `key` with the name, the field and the default of each value, in the order of writing.
template <class Visitor>
void ForEachKey(Saved& saved, Visitor key) {
    // The default is also what loading uses when a name is absent from the bag, so changing one
    // changes how stored templates without that name turn out.
    key(L"XX", saved.twipsPerPixelX, kUsualTwipsPerPixel);
    key(L"YY", saved.twipsPerPixelY, kUsualTwipsPerPixel);
    key(L"BC", saved.backColor, kWindowBack);
    key(L"BA", saved.backStyle, bkTransparent);
    key(L"BO", saved.borderColor, kWorkspace);
    key(L"BS", saved.borderStyle, bsDoubleLine);
    key(L"CA", saved.caption, L"");
    key(L"CL", saved.captionAlignment, alLeftJustify);
    key(L"CS", saved.captionStyle, csFlat);
    key(L"ES", saved.edgeStyle, edAll);
    key(L"EN", saved.enabled, true);
    key(L"EE", saved.eventOnError, false);
    key(L"FO", saved.font, Variant());
    key(L"FS", saved.fontSource, fsUseControlFont);
    key(L"FC", saved.foreColor, kWindowText);
    key(L"HS", saved.hsFlag, true);
    key(L"IH", saved.imageSize.height, 0);
    key(L"IW", saved.imageSize.width, 0);
    key(L"IS", saved.indentPixels, kUnsavedIndentPixels);
    key(L"IB", saved.innerSpace.bottom, 0);
    key(L"IL", saved.innerSpace.left, 0);
    key(L"IR", saved.innerSpace.right, 0);
    key(L"IT", saved.innerSpace.top, 0);
    key(L"LI", saved.imageStrip, static_cast<IDispatch*>(nullptr));
    key(L"MC", saved.maskColor, kMagenta);
    key(L"OI", saved.orientation, orVertical);
    key(L"OB", saved.outerSpace.bottom, 0);
    key(L"OL", saved.outerSpace.left, 0);
    key(L"OR", saved.outerSpace.right, 0);
    key(L"OT", saved.outerSpace.top, 0);
    key(L"PM", saved.plusMinusStyle, pmNone);
    key(L"SS", saved.scrollBarStyle, sbNormal);
    key(L"SF", saved.showFocusRect, true);
    key(L"SO", saved.sorted, false);
    key(L"ST", saved.showTreeLines, false);
    key(L"TP", saved.tabPos, L"50%");
    key(L"UM", saved.useMaskColor, true);
}

// The type of the field picks the overload and with it the conversion. One that fails is caught in
// Read for that key alone.
void Assign(int& field, const Variant& value) {
    field = value.ToLong();
}

void Assign(float& field, const Variant& value) {
    field = value.To(VT_R4).fltVal;
}

void Assign(bool& field, const Variant& value) {
    field = value.ToBoolean();
}

void Assign(std::wstring& field, const Variant& value) {
    field = value.ToText();
}

void Assign(Variant& field, const Variant& value) {
    field = value;
}

Saved Gather(VeyraUI& control) {
    Saved saved;
    // Copies just the settings part; the members that Saved adds keep their initial values until
    // they are filled below.
    static_cast<ControlSettings&>(saved) = control.Settings();
    // The drawing font falls behind the control's own while a system font is in use.
    IFont* const font = control.Fonts().MyFont();
    saved.font = Query<IDispatch>(font ? font : control.Site().Font()).Get();
    const auto images = control.Images().Collection();
    saved.imageStrip = images ? images->GetImageStrip().Get() : nullptr;
    if (images) {
        saved.maskColor = images->MaskColor();
        saved.useMaskColor = images->UseMaskColor();
    }
    return saved;
}

void WriteImageEntries(const ListImages& images, PropertyBag& bag) {
    // Keys and tags are numbered by position from 1, as in LK1 and LT1, and ApplyImages assigns
    // them by the same position. They therefore fit only while the strip yields its images in the
    // same order.
    for (int i = 1; i <= images.Count(); ++i) {
        bag.WriteProperty(kImageKeyPrefix + std::to_wstring(i), images.At(i)->Key(), L"");
        bag.WriteProperty(kImageTagPrefix + std::to_wstring(i), images.At(i)->Tag(), L"");
    }
}

// A value of the wrong type leaves the property as the control has it.
Saved Read(const PropertyBag& bag, const ControlSettings& current) {
    Saved saved;
    static_cast<ControlSettings&>(saved) = current;
    // A missing name gives the default of the table, not the control's current value.
    ForEachKey(saved, [&](const wchar_t* name, auto& field, const Variant& fallback) {
        Guarded([&] { Assign(field, bag.ReadProperty(name, fallback)); });
    });
    return saved;
}

// Scales the indent and the spaces, across by X and down by Y. The image size is left as stored.
void ScaleLengths(ControlSettings& settings, float scaleX, float scaleY) {
    const auto scale = [](int& pixels, double factor) { pixels = Round(pixels * factor); };
    scale(settings.indentPixels, scaleX);
    for (Margins* space : {&settings.innerSpace, &settings.outerSpace}) {
        scale(space->left, scaleX);
        scale(space->right, scaleX);
        scale(space->top, scaleY);
        scale(space->bottom, scaleY);
    }
}

// Four of the properties go through their setters, which may refuse them; the rest are stored as they come.
void ApplySettings(VeyraUI& control, const Saved& saved) {
    ControlSettings& settings = control.Settings();
    ControlSettings stored = saved;
    // These four keep their current values in the bulk copy, so that each setter below still finds
    // the old value and carries out the change itself.
    stored.enabled = settings.enabled;
    stored.fontSource = settings.fontSource;
    stored.scrollBarStyle = settings.scrollBarStyle;
    stored.tabPos = settings.tabPos;
    settings = stored;

    control.SetEnabled(saved.enabled);
    const auto font = Query<IFont>(saved.font.Object());
    // A template without a usable font falls back to the font of the site.
    control.Fonts().Adopt(font ? font : ComPtr<IFont>(control.Site().Font()));
    Guarded([&] { control.SetFontSource(saved.fontSource); });
    Guarded([&] { control.SetScrollBarStyle(saved.scrollBarStyle); });
    control.SetTabPos(saved.tabPos);
    control.Site().SetAccessKeys(GetAccessKey(settings.caption));
}

void ApplyImages(ListImages& images, const Saved& saved, const PropertyBag& bag) {
    Guarded([&] {
        // The mask is set first, so that it is in place when the strip is added. If a step fails,
        // the rest of this group is skipped, but the keys and tags below are still read.
        images.SetMaskColor(saved.maskColor);
        images.SetUseMaskColor(saved.useMaskColor);
        images.AddImageStrip(saved.imageStrip);
    });
    for (int i = 1, count = images.Count(); i <= count; ++i) {
        const Ref<ListImage> image = images.At(i);
        if (!image) break;
        // Guarded by itself, so an image whose key is refused still gets its tag.
        Guarded([&] { image->SetKey(bag.ReadProperty(kImageKeyPrefix + std::to_wstring(i), L"").ToText()); });
        image->SetTag(bag.ReadProperty(kImageTagPrefix + std::to_wstring(i), L""));
    }
}

}  // namespace

Bytes BuildTemplate(VeyraUI& control) {
    PropertyBag bag;
    bag.WriteProperty(kMarkerKey, kMarker);
    bag.WriteProperty(kVersionKey, L"1.1");
    WriteItemsToBag(*control.Items(), bag);
    Saved saved = Gather(control);
    ForEachKey(saved, [&](const wchar_t* name, const auto& field, const Variant& fallback) {
        bag.WriteProperty(name, field, fallback);
    });
    if (const auto images = control.Images().Collection()) WriteImageEntries(*images, bag);
    return bag.Contents();
}

bool ApplyTemplate(VeyraUI& control, const Bytes& bytes) {
    const auto bag = PropertyBag::FromContents(bytes);
    // All checks come before anything is removed, so bytes that are not a sound template leave the
    // control as it was.
    if (!bag || bag->ReadProperty(kMarkerKey) != Variant(kMarker) || !IsItemTreeSound(*bag)) return false;

    // The earlier state is put back at the end, so when LoadTemplateFile has already suspended
    // drawing, it stays suspended until that function is done.
    const bool redraw = control.Painter().SuspendRedraw();
    const auto items = control.Items();
    const auto images = control.Images().Collection();
    // From here on the old content is gone. If a later step fails, the result is false and the
    // control keeps what had been applied by then.
    items->RemoveAll();
    if (images) images->RemoveAll();

    const bool applied = Guarded([&] {
        Saved saved = Read(*bag, control.Settings());
        // A template saved at 15 twips per pixel and loaded at 10 gets a factor of 1.5, so an
        // indent of 18 pixels becomes 27.
        const float scaleX = saved.twipsPerPixelX / TwipsPerPixelX();
        const float scaleY = saved.twipsPerPixelY / TwipsPerPixelY();
        ScaleLengths(saved, scaleX, scaleY);
        ApplySettings(control, saved);
        if (images) ApplyImages(*images, saved, *bag);
        // Items hold lengths of their own, so they are given the factors too.
        if (control.HasItemCollection()) ReadItemsFromBag(*items, *bag, scaleX, scaleY);
    });
    control.Painter().SetRedraw(redraw);
    return applied;
}

bool SaveTemplateFile(VeyraUI& control, std::wstring_view path) {
    bool saved = false;
    // If building or writing throws, the result stays false.
    Guarded([&] { saved = WriteWholeFile(path, BuildTemplate(control)); });
    return saved;
}

bool LoadTemplateFile(VeyraUI& control, std::wstring_view path) {
    const bool redraw = control.Painter().SuspendRedraw();
    bool loaded = false;
    Guarded([&] {
        const auto bytes = ReadWholeFile(path);
        loaded = bytes && ApplyTemplate(control, *bytes);
        if (loaded) control.Metrics().SetClientArea(control.Metrics().ClientRect());
    });
    control.Painter().SetRedraw(redraw);
    // Needed after a failure as well, since ApplyTemplate may have removed the items before it
    // failed.
    control.InvalidateLayout();
    return loaded;
}

}  // namespace veyra
