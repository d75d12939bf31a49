/*
 * Describes the controls of the main window and the palette as data: each design has a name, a
 * list of named settings and its items, which can hold items of their own. Small helpers build
 * single settings, and Plain, Bar, Titled and Frame build groups of them that the designs extend
 * with +. Nothing here creates a control or handles an event. The designs are tied together by
 * text: keys repeat across bars and forms, and image names, beds, colours and families have to be
 * spelled as they are in Icons.cpp and Garden.cpp.
 */
#include "gallery/Designs.h"

#include "runtime/Color.h"

namespace veyra::gallery {
namespace {

// Shared by the side bar and both bars that it holds, so that they look like one surface.
constexpr int kSideBarColor = RGB(74, 108, 84);

// One key may stand in several designs: Water is in the menu, in the garden bar and among the
// actions, and Name is in the plant form, the order list and the property grid. A key changed in
// one place would separate that item from the others.
Setting Key(const wchar_t* key) {
    return {L"Key", key};
}
Setting Image(const wchar_t* name) {
    return {L"Image", name};
}
// Takes a Variant so that texts, numbers and the names of other controls all pass through it, such
// as 70 for a progress panel and GardenBar for a header.
Setting Value(const Variant& value) {
    return {L"Value", value};
}
Setting Tip(const wchar_t* text) {
    return {L"ToolTipText", text};
}
Setting Hint(const wchar_t* text) {
    return {L"Description", text};
}
Setting Shortcut(const wchar_t* keys) {
    return {L"Shortcut", keys};
}
Setting Checked() {
    return {L"Checked", true};
}
// The Careful bar in the plant menu needs this as well as Remove below it, or it would stand alone
// at the end when Remove is hidden.
Setting Rare() {
    return {L"Visibility", viOnlyInExtendMode};
}
Setting Width(int pixels) {
    return {L"Width", pixels};
}
Setting Height(int pixels) {
    return {L"Height", pixels};
}
// RGB puts red in the lowest byte and leaves the highest at 0, so the cast stays positive:
// RGB(222, 62, 52) becomes 3423966.
Setting Color(COLORREF color) {
    return Value(static_cast<int>(color));
}

// The items get no settings and so no key. Menus pass MenuGroup as the kind, lists take the
// default of a full row.
Entries Choices(std::initializer_list<const wchar_t*> captions, VeyraItemType kind = ListItemFullRow) {
    Entries entries;
    for (const wchar_t* caption : captions) entries.push_back({kind, caption});
    return entries;
}

// Appends and keeps duplicates. Frame holds csNone from Plain and, after it, its own csFrame, so
// an override depends on the settings being applied in order and must stand to the right.
Settings operator+(Settings settings, const Settings& more) {
    settings.insert(settings.end(), more.begin(), more.end());
    return settings;
}

Settings Spaces(int horizontal, int vertical) {
    return {{L"InnerSpaceLeft", horizontal},
            {L"InnerSpaceRight", horizontal},
            {L"InnerSpaceTop", vertical},
            {L"InnerSpaceBottom", vertical}};
}

Settings Plain(OleColor back) {
    return {{L"CaptionStyle", csNone}, {L"BorderStyle", bsNone}, {L"BackColor", back}, {L"ShowTreeLines", false}};
}

Settings Bar() {
    return Plain(kButtonFace) + Settings{{L"Orientation", orHorizontal}, {L"ScrollBarStyle", sbNone}};
}

Settings Titled(const wchar_t* caption) {
    return {{L"Caption", caption}, {L"CaptionStyle", csHeader}, {L"BorderStyle", bsSingleLine}};
}

Settings Frame(const wchar_t* caption) {
    // Position of the tab that ends the captions of the fields, so a longer label needs a larger
    // number.
    constexpr int kLabelWidth = 84;
    return Plain(kButtonFace) + Spaces(6, 4) +
           Settings{{L"Caption", caption},
                    {L"CaptionStyle", csFrame},
                    {L"BorderStyle", bsEtched},
                    {L"ScrollBarStyle", sbPagerFlat},
                    {L"TabPos", kLabelWidth}};
}

Settings Gauge(const wchar_t* key, int color) {
    return {Key(key), Width(174), {L"ValueForeColor", color}, {L"ValueBackColor", kWindowBack}};
}

// A header folds what is indented below it.
Entries Grouped(Entries entries) {
    // Sets the indent of each entry, so a list for Grouped needs none of its own. In the chore
    // list, This week gets 0 and the four chores after it get 1.
    for (Entry& entry : entries) entry.settings.push_back({L"Indent", entry.kind == GroupToolbox ? 0 : 1});
    return entries;
}

// Has to contain the seasons that are set elsewhere: Late spring in Seedling, Early spring in the
// order list and Summer in the care form.
Entries Seasons() {
    return Choices({L"Early spring", L"Late spring", L"Summer", L"Autumn", L"Winter"});
}

// Covers every bed in SampleGarden, so that each sample plant finds its bed in the list.
Entries Beds() {
    return Choices({L"North bed", L"South bed", L"Greenhouse", L"Orchard", L"Herb spiral", L"Front border"});
}

Entries Lights() {
    return {{ListItemFullRow, L"Full sun", {Image(L"sun")}},
            {ListItemFullRow, L"Half shade", {Image(L"leaf")}},
            {ListItemFullRow, L"Under glass", {Image(L"frost")}}};
}

// Shared by the menu, the toolbar and the actions, so a new kind of plant appears in all three.
// Each key is New followed by the name of a family in SampleGarden, as in NewHerbs for Herbs, and
// the image is the family's too.
Entries NewPlants() {
    return {{MenuDefault, L"&Vegetable", {Key(L"NewVegetables"), Image(L"carrot"), Hint(L"Adds a vegetable")}},
            {MenuDefault, L"&Fruit", {Key(L"NewFruit"), Image(L"apple"), Hint(L"Adds a fruit tree or bush")}},
            {MenuDefault, L"&Herb", {Key(L"NewHerbs"), Image(L"leaf"), Hint(L"Adds a herb")}},
            {MenuDefault, L"Fl&ower", {Key(L"NewFlowers"), Image(L"flower"), Hint(L"Adds a flower")}}};
}

// clang-format off
Design MenuBar() {
    // Each menu keeps its items in its fourth member, and a popup inside it does the same, which
    // is how Scroll bars holds its three choices. An ampersand marks the letter that chooses an
    // item from the keyboard. The label printing item has no key and is disabled.
    return {L"MenuBar", Bar() + Spaces(2, 0), {
        {ToolMenu, L"&File", {}, {
            {MenuPopup, L"&New", {Image(L"page")}, NewPlants()},
            {MenuDefault, L"Choose a &photo...", {Key(L"ChoosePhoto"), Image(L"folder"), Shortcut(L"Ctrl+O")}},
            {MenuSeparator},
            {MenuDefault, L"P&rint labels", {Image(L"printer"), {L"Enabled", false}}},
            {MenuDefault, L"&Clear the event list", {Key(L"ClearLog"), Rare()}},
            {MenuSeparator},
            {MenuDefault, L"E&xit", {Key(L"Exit"), Shortcut(L"Ctrl+Q"), Hint(L"Closes the planner")}}}},
        {ToolMenu, L"&Plant", {}, {
            {MenuDefault, L"&Water", {Key(L"Water"), Image(L"drop"), Shortcut(L"Ctrl+W"), Hint(L"Soaks the soil")}},
            {MenuDefault, L"&Harvest", {Key(L"Harvest"), Image(L"basket"), Shortcut(L"Ctrl+H")}},
            {MenuDefault, L"&Find next", {Key(L"Find"), Image(L"search"), Shortcut(L"F3")}},
            {MenuSeparatorBar, L"Careful", {Rare()}},
            {MenuDefault, L"&Remove", {Key(L"Remove"), Image(L"cross"), Rare()}}}},
        {ToolMenu, L"&View", {}, {
            {MenuCheck, L"&Toolbar", {Key(L"ShowToolbar"), Checked()}},
            {MenuCheck, L"&Event list", {Key(L"ShowLog"), Checked(), Shortcut(L"Ctrl+E")}},
            {MenuSeparator},
            {MenuPopup, L"&Scroll bars", {}, {
                {MenuGroup, L"&Normal", {Key(L"NormalBars"), Checked()}},
                {MenuGroup, L"&Flat", {Key(L"FlatBars")}},
                {MenuGroup, L"&Pager", {Key(L"PagerBars")}}}}}},
        {ToolMenu, L"&Help", {}, {{MenuFullRow, L"&About the garden planner", {Key(L"About"), Shortcut(L"F1")}}}},
    }};
}

Design Toolbar() {
    // Follows Bar in the sum, so that its etched border comes after the bsNone of Plain. The edges
    // are flags that add up.
    const Settings edge{{L"BorderStyle", bsEtched}, {L"EdgeStyle", edTop + edBottom}};
    // Most buttons with an empty caption rely on their image and tip. The separators set the two
    // tree buttons apart as a group. SearchBox stands twice, as the value of its item and behind
    // the entries, and the two have to stay the same.
    return {L"Toolbar", Bar() + edge + Spaces(4, 1), {
        {ToolMixed, L"New", {Key(L"New"), Image(L"plus"), Tip(L"Add a plant")}, NewPlants()},
        {ToolDefault, L"", {Key(L"ChoosePhoto"), Image(L"folder"), Tip(L"Choose a photo")}},
        {ToolDefault, L"", {Image(L"printer"), {L"Enabled", false}}},
        {ToolDefault, L"", {Key(L"Remove"), Image(L"cross"), Tip(L"Remove the plant")}},
        {ToolSeparator},
        {ToolButtonGroup, L"", {Key(L"ExpandAll"), Image(L"tree"), Tip(L"Show every plant"), Checked()}},
        {ToolButtonGroup, L"", {Key(L"CollapseAll"), Image(L"list"), Tip(L"Show the families only")}},
        {ToolSeparator},
        {ToolCheck, L"Frost warning", {Image(L"frost"), Hint(L"Warns of cold nights"), Checked()}},
        {ToolDropDown, L"Season", {Image(L"calendar")}, Choices({L"&Spring", L"S&ummer", L"&Autumn"}, MenuGroup)},
        {ToolPlaceholder, L"", {Width(8)}},
        {MiscSpringPlacerHolder},
        {ToolLabel, L"Find a plant:"},
        {MiscObjectFlat, L"", {Value(L"SearchBox"), Width(150)}},
        {ToolDefault, L"", {Key(L"Find"), Image(L"search"), Tip(L"Find the next plant (F3)")}},
    }, L"SearchBox"};
}

// The two bars after it are the controls that it shows under its headers.
Design SideBar() {
    // The values are the names of the designs GardenBar and ShortcutBar, so renaming one of these
    // means changing it here too. Only the first starts expanded.
    return {L"SideBar", Plain(kSideBarColor) + Settings{{L"BorderStyle", bsSingleLine}}, {
        {GroupHeaderObject, L"Garden", {Value(L"GardenBar"), {L"Expanded", true}}},
        {GroupHeaderObject, L"Shortcuts", {Value(L"ShortcutBar"), {L"Expanded", false}}},
    }};
}

Design GardenBar() {
    // Planting, Care and Orders share their keys and images with Tabs, and Planting starts checked
    // in both, so that the two agree from the start.
    return {L"GardenBar", Plain(kSideBarColor) + Spaces(0, 6) + Settings{{L"ScrollBarStyle", sbButtonOnly}}, {
        {ViewBarButtonGroup, L"Planting", {Key(L"Planting"), Image(L"sprout"), Checked(), Hint(L"What grows where")}},
        {ViewBarButtonGroup, L"Care", {Key(L"Care"), Image(L"spade"), Hint(L"Watering, feeding and protection")}},
        {ViewBarButtonGroup, L"Orders", {Key(L"Orders"), Image(L"basket"), Hint(L"Seeds and their suppliers")}},
        {ViewBarDefault, L"Water", {Key(L"Water"), Image(L"drop"), Hint(L"Soaks the soil")}},
        {ViewBarCheck, L"Holiday", {Image(L"sun"), Hint(L"Leaves the watering to the neighbours")}},
    }};
}

Design ShortcutBar() {
    return {L"ShortcutBar", Plain(kSideBarColor) + Spaces(4, 6), {
        {ViewBarSmallDefault, L"Harvest", {Key(L"Harvest"), Image(L"basket")}},
        {ViewBarSmallCheck, L"Reminders", {Image(L"calendar"), Checked()}},
        {ViewBarSmallButtonGroup, L"Summer", {Image(L"sun"), Checked()}},
        {ViewBarSmallButtonGroup, L"Winter", {Image(L"frost")}},
    }};
}

Design Outline() {
    // Holds settings only; the plants are data and stand in Garden.cpp.
    return {L"Outline", Titled(L"P&lants") + Spaces(2, 2) + Settings{{L"PlusMinusStyle", pmButtonFlat}}};
}

Design Tabs() {
    return {L"Tabs", Bar(), {
        {TabFlat, L"Planting", {Key(L"Planting"), Image(L"sprout"), Checked()}},
        {TabFlat, L"Care", {Key(L"Care"), Image(L"spade")}},
        {TabFlat, L"Orders", {Key(L"Orders"), Image(L"basket")}},
    }};
}

Design Actions() {
    // Subtracting takes one flag out of the set, which works because edAll contains it. Border and
    // back colour set again what Bar gave, as does the pager style below, so they must follow it.
    const Settings edge{{L"BorderStyle", bsSingleLine}, {L"EdgeStyle", edAll - edTop}, {L"BackColor", kWindowBack}};
    return {L"Actions", Bar() + edge + Spaces(6, 3) + Settings{{L"ScrollBarStyle", sbPager3D}}, {
        {ToolBelowMixed, L"Sow", {Key(L"New"), Image(L"sprout"), Tip(L"Add a plant")}, NewPlants()},
        {ToolBelowDefault, L"Water", {Key(L"Water"), Image(L"drop"), Tip(L"Soak the soil (Ctrl+W)")}},
        {ToolBelowDefault, L"Harvest", {Key(L"Harvest"), Image(L"basket"), Tip(L"Pick what is ripe (Ctrl+H)")}},
        {ToolSeparator},
        {ToolBelowDropDown, L"Remind me", {Image(L"calendar")}, Choices({L"&Daily", L"&Weekly", L"&Never"}, MenuGroup)},
        {ToolBelowCheck, L"Favourite", {Image(L"flower")}},
        {ToolSeparator},
        {ToolBelowButtonGroup, L"Outdoors", {Image(L"sun"), Checked()}},
        {ToolBelowButtonGroup, L"Sheltered", {Image(L"frost")}},
    }};
}

Design PlantForm() {
    // The items with a key are named after the fields in Seedling. The colours come from the
    // palette, so both offer the same six. Shed code and Label have fixed values and no key.
    return {L"PlantForm", Frame(L"Plant"), {
        {Edit3D, L"N&ame:\t", {Key(L"Name")}},
        {ComboEdit3D, L"&Bed:\t", {Key(L"Bed")}, Beds()},
        {Combo3D, L"Li&ght:\t", {Key(L"Light")}, Lights()},
        {Combo3D, L"&Colour:\t", {Key(L"ColorName"), Hint(L"Opens a drop-down of the program's own")},
         PaletteDesign().entries},
        {EditRightAlign3D, L"&Quantity:\t", {Key(L"Quantity")}},
        {EditBrowse3D, L"Ph&oto:\t", {Key(L"Photo")}},
        {EditPassword3D, L"Shed code:\t", {Value(L"2718")}},
        {EditMultiLine3D, L"No&tes:\t", {Key(L"Notes"), Height(92)}},
        {MiscObject, L"Label:\t", {Value(L"LabelBox"), Hint(L"A text box of the form, placed by the control")}},
    }, L"LabelBox"};
}

Design GrowthForm() {
    // Only the two gauges are tied to fields of a plant, Moisture and Ripeness; the options and
    // checks have no key.
    return {L"GrowthForm", Frame(L"This season"), {
        {MiscLabel, L"Moisture of the soil"},
        {ProgressSmooth, L"", Gauge(L"Moisture", RGB(66, 142, 226))},
        {MiscLabel, L"Ripeness"},
        {Progress, L"", Gauge(L"Ripeness", RGB(70, 150, 60))},
        {ToolSeparator},
        {OptionDefault, L"Grown from seed", {Checked()}},
        {OptionDefault, L"Grown from a cutting"},
        {OptionDefault, L"Bought as a seedling"},
        {ToolSeparator},
        {CheckDefault, L"Needs a stake", {Checked()}},
        {CheckDefault, L"Keep some seed"},
        {ToolSeparator},
        {MiscInternetURL, L"example.org/sowing", {Value(L"https://example.org/sowing"), {L"ForeColor", kBlue}}},
    }};
}

Design ChoreList() {
    // By hand and Compost both start checked, as they are options under different headers.
    return {L"ChoreList", Titled(L"Chores") + Settings{{L"ShowTreeLines", false}, {L"IndentSize", 4}}, Grouped({
        {GroupToolbox, L"This week"},
        {CheckListItemDefault, L"Thin the seedlings", {Checked()}},
        {CheckListItemFlat, L"Turn the compost"},
        {CheckDefaultFullRow, L"Net the fruit bushes before the blackbirds find them"},
        {CheckFlatFullRow, L"Sharpen the shears", {Checked()}},
        {GroupToolbox, L"Watering"},
        {OptionListItemDefault, L"By hand", {Checked()}},
        {OptionListItemFlat, L"Drip line"},
        {GroupToolbox, L"Feeding"},
        {OptionDefaultFullRow, L"Compost", {Checked()}},
        {OptionFlatFullRow, L"Nettle brew"},
        {GroupToolbox, L"Colour of the tag"},
        {ColorOLE, L"Urgent", {Color(RGB(222, 62, 52))}},
        {ColorOLE, L"Can wait", {Color(RGB(92, 176, 70))}},
    })};
}

Design CareForm() {
    // Has values instead of keys, so nothing here is tied to a field of a plant. Summer and
    // Orchard are entries of the lists beside them.
    return {L"CareForm", Frame(L"Gardener"), {
        {EditFlat, L"Name:\t", {Value(L"Robin")}},
        {EditPasswordFlat, L"Gate code:\t", {Value(L"1414")}},
        {EditRightAlignFlat, L"Hours:\t", {Value(L"6")}},
        {ComboFlat, L"Season:\t", {Value(L"Summer")}, Seasons()},
        {ComboEditFlat, L"Starts in:\t", {Value(L"Orchard")}, Beds()},
        {EditBrowseFlat, L"Rota:\t", {Value(L"rota.txt")}},
        {EditMultiLineFlat, L"Message:\t", {Value(L"The hose is behind the rain barrel."), Height(56)}},
        {CheckFlat, L"Brings own tools", {Checked()}},
        {OptionFlat, L"Mornings", {Checked()}},
        {OptionFlat, L"Evenings"},
    }};
}

Design OrderList() {
    // The plant row shares the key Name with the plant form; the other rows hold fixed values.
    // TabPos is given as a percentage in text here, not as a number as in Frame.
    return {L"OrderList", Titled(L"Seed order") + Spaces(2, 2) + Settings{{L"TabPos", L"35%"}}, {
        {ListItemLabel, L"Order number\t", {Value(L"1042"), Hint(L"Given by the supplier")}},
        {ListItemEdit, L"Plant\t", {Key(L"Name"), Hint(L"The plant to order")}},
        {ListItemCombo, L"Deliver in\t", {Value(L"Early spring"), Hint(L"When the seed is needed")}, Seasons()},
        {ListItemComboEdit, L"Supplier\t", {Value(L"Seed swap")}, Choices({L"Seed swap", L"Market", L"Nursery"})},
        {ListItemBrowse, L"Catalogue\t", {Value(L"catalogue.pdf")}},
        {ListItemEditBrowse, L"Receipt\t", {Value(L"receipt-1042.pdf")}},
    }};
}

Design OrderStatus() {
    return {L"OrderStatus", Bar(), {
        {PanelSpring, L"On its way", {Image(L"basket")}},
        {PanelDescription, L"", {Width(170)}},
        {PanelProgress, L"", {Value(70)}},
    }};
}

Design PropertyGrid() {
    const Settings grid{{L"PlusMinusStyle", pmButtonFlat}, {L"ShowTreeLines", false}, {L"TabPos", L"44%"},
                        {L"BorderColor", kButtonShadow}};
    // Shares Name, Bed, Light, Quantity, Photo and Notes with the plant form, and adds Family,
    // Color and Season. Family and Color are not fields of Seedling. The Allotment rows have
    // values in place of keys and do not depend on a plant.
    return {L"PropertyGrid", Titled(L"P&roperties") + grid, {
        {PropertyGroup, L"General"},
        {PropertyEdit, L"Name", {Key(L"Name"), Hint(L"What the plant is called in the plan.")}},
        {PropertyLabel, L"Family", {Key(L"Family"), Hint(L"The branch of the outline that holds the plant.")}},
        {PropertyColor, L"Colour", {Key(L"Color"), Hint(L"The colour of its flower or fruit.")}},
        {PropertyEditBrowse, L"Photo", {Key(L"Photo"), Hint(L"Type the name of a file, or browse for it.")}},
        {PropertyMultiLine, L"Notes", {Key(L"Notes"), Height(46), Hint(L"Anything worth knowing next year.")}},
        {PropertyGroup, L"Place"},
        {PropertyComboEdit, L"Bed", {Key(L"Bed"), Hint(L"Choose a bed, or name a new one.")}, Beds()},
        {PropertyCombo, L"Light", {Key(L"Light"), Hint(L"How much sun it gets.")}, Lights()},
        {PropertyCombo, L"Sown in", {Key(L"Season"), Hint(L"When the seed goes into the ground.")}, Seasons()},
        {PropertyRightAlign, L"Quantity", {Key(L"Quantity"), Hint(L"The number of plants.")}},
        {PropertyGroup, L"Allotment"},
        {PropertyObject, L"Plot", {Value(L"PlotBox"), Hint(L"A text box of the form, which follows its row.")}},
        {PropertyBrowse, L"Map", {Value(L"plot-17.png"), Hint(L"A picture of the beds.")}},
        {PropertyPassword, L"Padlock", {Value(L"31415"), Hint(L"The code of the gate.")}},
    }, L"PlotBox"};
}

Design PropertyHelp() {
    return {L"PropertyHelp", Plain(kInfoBack) + Spaces(5, 4) + Settings{{L"BorderStyle", bsSingleLine}}, {
        {MiscLabel, L"Properties", {{L"Bold", true}}},
        {MiscLabel, L"Choose a row to change it. Tab leads to the next one, and F4 opens a list."},
    }};
}

Design EventList() {
    return {L"EventList", Titled(L"Events") + Settings{{L"EdgeStyle", edAll - edBottom}}};
}

Design EventTabs() {
    return {L"EventTabs", Bar(), {
        {TabFlatInvert, L"Actions", {Key(L"LogActions"), Image(L"list"), Checked()}},
        {TabFlatInvert, L"With mouse and keys", {Key(L"LogInput"), Image(L"search")}},
    }};
}

Design StatusBar() {
    // Moisture is the same key as in the growth form; Count is no field of a plant.
    return {L"StatusBar", Bar() + Settings{{L"InnerSpaceTop", 2}}, {
        {PanelDescriptionSpring},
        {PanelText, L"", {Key(L"Count"), Image(L"sprout"), Width(84)}},
        {PanelProgressSmooth, L"Soil", {Key(L"Moisture"), Image(L"drop")}},
        {PanelCaps}, {PanelNum}, {PanelIns}, {PanelScrl},
        {PanelDate, L"", {Value(L"d mmm yyyy")}},
        {PanelTime, L"", {Value(L"hh:nn")}},
        {PanelSizeGripPlaceHolder},
    }};
}
// clang-format on

}  // namespace

// The palette is not among them and is fetched by itself. SideBar has to come before GardenBar and
// ShortcutBar, which its headers name.
std::vector<Design> MainWindowDesigns() {
    return {MenuBar(),      Toolbar(),      SideBar(),    GardenBar(), ShortcutBar(), Outline(),   Tabs(),
            Actions(),      PlantForm(),    GrowthForm(), ChoreList(), CareForm(),    OrderList(), OrderStatus(),
            PropertyGrid(), PropertyHelp(), EventList(),  EventTabs(), StatusBar()};
}

// The captions are the values of ColorName in SampleGarden, and the plant form offers these
// entries too, so a colour renamed here has to be renamed there.
Design PaletteDesign() {
    return {L"Palette",
            Titled(L"Flower and fruit") + Spaces(2, 2),
            {{ColorListItem, L"Red", {Color(RGB(222, 62, 52))}},
             {ColorListItem, L"Orange", {Color(RGB(244, 142, 40))}},
             {ColorListItem, L"Yellow", {Color(RGB(252, 212, 70))}},
             {ColorListItem, L"Green", {Color(RGB(92, 176, 70))}},
             {ColorListItem, L"Violet", {Color(RGB(166, 112, 214))}},
             {ColorListItem, L"White", {Color(RGB(255, 255, 255))}}}};
}

}  // namespace veyra::gallery
