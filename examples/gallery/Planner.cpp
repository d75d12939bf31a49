#include "gallery/Planner.h"

#include <commdlg.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "gallery/Designs.h"
#include "gallery/Icons.h"
#include "runtime/Strings.h"

namespace veyra::gallery {
namespace {

constexpr wchar_t kTitle[] = L"Garden Planner - the VeyraUI gallery";
constexpr Rect kClient = Rect::At({40, 60}, {1020, 620});
constexpr Size kSmallestLayout{760, 440};
constexpr int kGap = 4;
constexpr int kFamilyIndent = 1;  // Leaves room for the plus/minus box.
constexpr int kPlantIndent = 2;

// The first panel of each size owns the images, and the others borrow them.
constexpr wchar_t kSmallImageOwner[] = L"MenuBar";
constexpr wchar_t kLargeImageOwner[] = L"GardenBar";

// Each takes a strip off the area, with a gap after it where one is given.
Rect CutTop(Rect& area, int height, int gap = 0) {
    return std::exchange(area, area.DropTop(height + gap)).TakeTop(height);
}
Rect CutBottom(Rect& area, int height, int gap = 0) {
    return std::exchange(area, area.DropBottom(height + gap)).TakeBottom(height);
}
Rect CutLeft(Rect& area, int width) {
    return std::exchange(area, area.DropLeft(width + kGap)).TakeLeft(width);
}
Rect CutRight(Rect& area, int width) {
    return std::exchange(area, area.DropRight(width + kGap)).TakeRight(width);
}

std::optional<std::wstring> AskForFile(HWND owner) {
    std::array<wchar_t, MAX_PATH> path{};
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = path.size();
    dialog.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    return GetOpenFileNameW(&dialog) ? std::optional<std::wstring>(&path[dialog.nFileOffset]) : std::nullopt;
}

std::optional<COLORREF> AskForColor(HWND owner, COLORREF color) {
    std::array<COLORREF, 16> custom{};
    CHOOSECOLORW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.rgbResult = color;
    dialog.lpCustColors = custom.data();
    dialog.Flags = CC_RGBINIT;
    return ChooseColorW(&dialog) ? std::optional(dialog.rgbResult) : std::nullopt;
}

bool IsChecked(const LateBound& item) {
    return item.Get(L"Checked").ToBoolean();
}

}  // namespace

Planner::Planner(const Ocx& library)
    : m_Form(Make<Form>(FormOptions{.client = kClient, .title = kTitle})),
      m_Palette(library, m_Form->Handle(), [this](const std::wstring& name) { SetField(L"ColorName", name); }) {
    BuildPanels(library);
    m_Boxes.at(L"LabelBox")->AddBorder();
    m_Boxes.at(L"LabelBox")->SetText(L"Row 3, by the path");
    m_Boxes.at(L"PlotBox")->SetText(L"17 B");
    DefineCommands();
    for (const Family& family : SampleGarden()) AddFamily(family);
    m_Form->SetCallbacks({.resize = [this] { Arrange(); }});
    Arrange();

    m_Deaf = false;
    At(L"Outline").Item(2).Put(L"Selected", true);
    At(L"PropertyGrid").Item(L"Light").Put(L"Selected", true);
    m_Form->SetActiveControl(&At(L"Outline").Extender());
}

Planner::~Planner() {
    m_Deaf = true;
    m_Form->Unload();
}

void Planner::BuildPanels(const Ocx& library) {
    const std::vector<Design> designs = MainWindowDesigns();
    for (const Design& design : designs) {
        m_Panels.try_emplace(design.name, *m_Form, library, design.name,
                             [this, source = design.name](const Event& event) { Hear(source, event); });
        if (!design.textBox) continue;
        // The panel leads the Tab key to its box, and the form goes on from there.
        m_Boxes[design.textBox] = m_Form->AddTextBox(design.textBox, {});
        m_Boxes[design.textBox]->SetTabStop(false);
    }
    AddIcons(At(kSmallImageOwner).Control().ObjectOrNothing(L"ListImages"), kSmallIcon);
    AddIcons(At(kLargeImageOwner).Control().ObjectOrNothing(L"ListImages"), kLargeIcon);
    for (const Design& design : designs) {
        const Panel& panel = At(design.name);
        const Panel& images = At(&panel == &At(L"Actions") ? kLargeImageOwner : kSmallImageOwner);
        if (&panel != &At(kSmallImageOwner) && &panel != &At(kLargeImageOwner)) {
            panel.Control().Put(L"ExternalImageList", images.Control().Object());
        }
        Apply(design.settings, panel.Control());
        for (const Entry& entry : design.entries) panel.Add(entry);
    }
    for (const wchar_t* bar : {L"MenuBar", L"Toolbar", L"SideBar", L"GardenBar", L"ShortcutBar", L"Actions",
                               L"OrderStatus", L"PropertyHelp", L"EventTabs", L"StatusBar"}) {
        At(bar).Extender().SetTabStop(false);
    }
    At(L"StatusBar").Extender().SetAlign(kAlignBottom);
}

void Planner::DefineCommands() {
    const auto define = [this](const std::wstring& key, const auto& action) {
        m_Commands[key] = [action](const LateBound&) { action(); };
    };
    const auto sow = [this](const std::wstring& family) { SelectPlant(AddPlant(family, Seedling())); };
    const auto expandAll = [this](bool expanded) {
        for (const Family& family : SampleGarden()) At(L"Outline").Item(family.name).Put(L"Expanded", expanded);
    };
    const auto setScrollBars = [this](ScrollBarStyleConstants style) {
        for (const wchar_t* list : {L"Outline", L"PropertyGrid", L"EventList"}) {
            At(list).Control().Put(L"ScrollBarStyle", style);
        }
    };
    const auto showWhileChecked = [this](const wchar_t* panel) {
        return [this, panel](const LateBound& item) {
            At(panel).Extender().SetVisible(IsChecked(item));
            Arrange();
        };
    };

    for (const Family& family : SampleGarden()) {
        define(std::wstring(L"New") + family.name, [sow, name = family.name] { sow(name); });
    }
    for (const wchar_t* page : {L"Planting", L"Care", L"Orders"}) define(page, [this, page] { ShowPage(page); });
    define(L"New", [sow] { sow(L"Vegetables"); });
    define(L"Remove", [this] { RemovePlant(); });
    define(L"Find", [this] { SelectPlant(NextPlant(m_Boxes.at(L"SearchBox")->Text())); });
    define(L"Water", [this] { SetField(L"Moisture", L"100"); });
    define(L"Harvest", [this] { SetField(L"Ripeness", L"0"); });
    define(L"ChoosePhoto", [this] { Browse(At(L"PlantForm").Item(L"Photo")); });
    define(L"ExpandAll", [expandAll] { expandAll(true); });
    define(L"CollapseAll", [expandAll] { expandAll(false); });
    define(L"NormalBars", [setScrollBars] { setScrollBars(sbNormal); });
    define(L"FlatBars", [setScrollBars] { setScrollBars(sbFlatTrack3D); });
    define(L"PagerBars", [setScrollBars] { setScrollBars(sbPager3D); });
    define(L"LogActions", [this] { m_LogsInput = false; });
    define(L"LogInput", [this] { m_LogsInput = true; });
    define(L"ClearLog", [this] { At(L"EventList").Items().Call(L"Clear"); });
    define(L"Exit", [this] { PostMessageW(m_Form->Handle(), WM_CLOSE, 0, 0); });
    define(L"About", [this] {
        MessageBoxW(m_Form->Handle(), L"Every bar, list and form in this window is a VeyraUI.", kTitle, MB_OK);
    });
    m_Commands[L"ShowToolbar"] = showWhileChecked(L"Toolbar");
    m_Commands[L"ShowLog"] = showWhileChecked(L"EventList");
}

void Planner::Arrange() {
    const auto place = [this](const wchar_t* name, const Rect& bounds) { At(name).Extender().Move(bounds); };
    const Size size = m_Form->ScaleSize();
    Rect area{0, 0, std::max(size.width, kSmallestLayout.width), std::max(size.height, kSmallestLayout.height)};
    place(L"MenuBar", CutTop(area, 23));
    if (At(L"Toolbar").Extender().IsVisible()) place(L"Toolbar", CutTop(area, 30));
    m_Boxes.at(L"SearchBox")->SetVisible(At(L"Toolbar").Extender().IsVisible());
    place(L"StatusBar", CutBottom(area, 24));

    area = area.Inset(Margins{kGap, kGap, kGap, 1});
    place(L"SideBar", CutLeft(area, 100));
    place(L"Outline", CutLeft(area, area.Width() / 5));
    Rect properties = CutRight(area, area.Width() / 3);
    place(L"PropertyHelp", CutBottom(properties, 64, kGap));
    place(L"PropertyGrid", properties);

    const bool showsLog = At(L"EventList").Extender().IsVisible();
    At(L"EventTabs").Extender().SetVisible(showsLog);
    if (showsLog) {
        place(L"EventTabs", CutBottom(area, 29));
        place(L"EventList", CutBottom(area, area.Height() / 5, kGap));
    }
    place(L"Tabs", CutTop(area, 29));
    place(L"Actions", CutTop(area, 64, kGap));
    ArrangePage(area);
}

void Planner::ArrangePage(const Rect& page) {
    struct Part {
        const wchar_t* page;
        const wchar_t* panel;
        Rect bounds;
    };
    Rect right = page;
    const Rect left = CutLeft(right, page.Width() * 4 / 7);
    Rect upper = page;
    const Rect footer = CutBottom(upper, 22, kGap);
    for (const Part& part : {Part{L"Planting", L"PlantForm", left},
                             {L"Planting", L"GrowthForm", right},
                             {L"Care", L"CareForm", left},
                             {L"Care", L"ChoreList", right},
                             {L"Orders", L"OrderList", upper},
                             {L"Orders", L"OrderStatus", footer}}) {
        At(part.panel).Extender().Move(part.bounds);
        At(part.panel).Extender().SetVisible(m_Page == part.page);
    }
    // A hidden control paints no more, and so cannot take its text box out of sight.
    m_Boxes.at(L"LabelBox")->SetVisible(m_Page == L"Planting");
}

void Planner::ShowPage(const std::wstring& page) {
    m_Page = page;
    const ScopedValue deaf(m_Deaf, true);
    for (const wchar_t* chooser : {L"Tabs", L"GardenBar"}) At(chooser).Item(page).Put(L"Checked", true);
    Arrange();
}

void Planner::Hear(const std::wstring& source, const Event& event) {
    if (m_Deaf || source == L"EventList") return;
    Log(source, event);
    const std::wstring& name = event.Name();
    if (name == L"Click") {
        Clicked(source, event.Item());
    } else if (name == L"Browse") {
        Browse(event.Item());
    } else if (name == L"Change" && event.Get(L"PropertyName") == L"Value") {
        SetField(event.Item().TextOrEmpty(L"Key"), event.Item().TextOrEmpty(L"Value"));
    } else if (name == L"BeforeEdit") {
        event.Set(L"SelLength", -1);
    } else if (name == L"CustomDropDown" && event.Item().TextOrEmpty(L"Key") == L"ColorName") {
        event.Set(L"DropDownObject", m_Palette.DropDownObject());
    }
}

void Planner::Clicked(const std::wstring& source, const LateBound& item) {
    const std::wstring key = item.TextOrEmpty(L"Key");
    if (source == L"Outline") {
        ShowPlant(key);
    } else if (source == L"PropertyGrid") {
        const ScopedValue deaf(m_Deaf, true);
        At(L"PropertyHelp").Item(1).Put(L"Caption", item.Get(L"Caption"));
        At(L"PropertyHelp").Item(2).Put(L"Caption", item.Get(L"Description"));
    } else if (const auto command = m_Commands.find(key); command != m_Commands.end()) {
        command->second(item);
    }
}

void Planner::Browse(const LateBound& item) {
    if (item.Get(L"ItemType") == PropertyColor) {
        const auto color = AskForColor(m_Form->Handle(), static_cast<COLORREF>(Val(item.TextOrEmpty(L"Value"))));
        if (color) item.Put(L"Value", static_cast<int>(*color));
    } else if (const auto file = AskForFile(m_Form->Handle())) {
        item.Put(L"Value", *file);
    }
}

// The newest event stands at the top.
void Planner::Log(const std::wstring& source, const Event& event) {
    constexpr int kLongestLog = 200;
    const std::wstring& name = event.Name();
    const bool isInput = name.starts_with(L"Mouse") || name.starts_with(L"Key");
    if (name == L"Paint" || name == L"MouseMove" || source == L"StatusBar" || (isInput && !m_LogsInput)) return;
    std::wstring text = source + L": " + event.Text();
    std::erase_if(text, [](wchar_t character) { return character == L'&' || character == L'\t'; });
    const Panel& log = At(L"EventList");
    log.Add({ListItemFullRow, text}, 1);
    log.Items().Call(L"Remove", {kLongestLog + 1});
}

void Planner::AddFamily(const Family& family) {
    const LateBound branch = At(L"Outline").Add({ListItemDefault, family.name});
    Apply({{L"Key", family.name}, {L"Image", L"folder"}, {L"Bold", true}, {L"Indent", kFamilyIndent}}, branch);
    branch.Put(L"Tag", family.image);
    for (const Plant& plant : family.plants) AddPlant(family.name, plant);
}

LateBound Planner::AddPlant(const std::wstring& family, Plant plant) {
    const Panel& outline = At(L"Outline");
    const LateBound branch = outline.Item(family);
    int position = branch.Get(L"Index").ToLong() + 1;
    while (outline.Item(position).TryLong(L"Indent") == kPlantIndent) ++position;

    const std::wstring key = L"Plant" + std::to_wstring(++m_LastPlantNumber);
    plant[L"Family"] = family;
    plant[L"Color"] = m_Palette.ValueOf(plant[L"ColorName"]);
    const Entry entry{
        ListItemDefault, plant[L"Name"], {{L"Key", key}, {L"Image", branch.Get(L"Tag")}, {L"Indent", kPlantIndent}}};
    m_Plants[key] = std::move(plant);
    ShowCount();
    return outline.Add(entry, position);
}

void Planner::RemovePlant() {
    const std::wstring removed = m_Current;
    const LateBound next = NextPlant(L"");
    if (next.TextOrEmpty(L"Key") == removed) return;
    At(L"Outline").Items().Call(L"Remove", {removed});
    SelectPlant(next);
    m_Plants.erase(removed);
    ShowCount();
}

// The first after the current one whose name holds the text, going round; nothing when there is none.
LateBound Planner::NextPlant(std::wstring_view text) const {
    const std::wstring wanted = UpperCase(text);
    std::vector<LateBound> items = ItemsIn(At(L"Outline").Items());
    std::ranges::rotate(items, items.begin() + At(L"Outline").Item(m_Current).Get(L"Index").ToLong());
    const auto found = std::ranges::find_if(items, [&](const LateBound& item) {
        return item.TryLong(L"Indent") == kPlantIndent &&
               UpperCase(item.TextOrEmpty(L"Caption")).find(wanted) != std::wstring::npos;
    });
    return found == items.end() ? LateBound() : *found;
}

void Planner::SelectPlant(const LateBound& item) {
    if (!item) return;
    item.Call(L"EnsureVisible");
    item.Put(L"Selected", true);
    ShowPlant(item.TextOrEmpty(L"Key"));  // There is no Click when the selected position stays the same.
}

void Planner::ShowPlant(const std::wstring& key) {
    if (!m_Plants.contains(key)) return;
    m_Current = key;
    for (const auto& [field, text] : m_Plants.at(key)) ShowField(field, text);
}

void Planner::SetField(const std::wstring& field, const std::wstring& text) {
    Plant& plant = m_Plants.at(m_Current);
    if (!plant.contains(field)) return;
    plant[field] = text;
    const ScopedValue deaf(m_Deaf, true);
    ShowField(field, text);
    if (field == L"Name") At(L"Outline").Item(m_Current).Put(L"Caption", text);
    if (field == L"ColorName") SetField(L"Color", m_Palette.ValueOf(text));
}

void Planner::ShowField(const std::wstring& field, const std::wstring& text) {
    const ScopedValue deaf(m_Deaf, true);
    for (const auto& [name, panel] : m_Panels) panel.Item(field).TryPut(L"Value", text);
}

void Planner::ShowCount() {
    At(L"StatusBar").Item(L"Count").Put(L"Caption", std::to_wstring(m_Plants.size()) + L" plants");
}

}  // namespace veyra::gallery
