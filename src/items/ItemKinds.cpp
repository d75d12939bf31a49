/*
 * Answers what a kind number means from constant tables: its traits, starting colours and
 * alignment, and for status panels the feature shown and a lock key's caption. Named sets of kinds
 * are built at compile time and combined into rule tables, which the public functions walk on each
 * call. Nothing here keeps state, so calls may come in any order. A number that no set holds still
 * gets an answer, made of the defaults and of the rules written as exceptions.
 */
#include "items/ItemKinds.h"

namespace veyra {
namespace {

// What falls in here depends on the order of the kinds' numbers: one that lies between the two
// ends joins the set without being named.
constexpr KindSet kListChecks{KindSet::Range(CheckListItemDefault, CheckFlatFullRow),
                              KindSet::Range(OptionListItemDefault, OptionFlatFullRow)};
constexpr KindSet kPlainChecks{CheckDefault, CheckFlat, OptionDefault, OptionFlat};
constexpr KindSet kFullRowChecks{CheckDefaultFullRow, CheckFlatFullRow, OptionDefaultFullRow, OptionFlatFullRow};
constexpr KindSet kColorKinds{ColorListItem, ColorOLE};
constexpr KindSet kObjects{MiscObject, MiscObjectFlat};
constexpr KindSet kArrowButtons{ToolDropDown, ToolMixed, ToolMenu, ToolBelowDropDown, ToolBelowMixed};
constexpr KindSet kToggles{kToggleButtonKinds, MenuCheck, MenuGroup, kTabKinds};
// Serves two rules in opposite ways: these kinds take the focus, and they are the exceptions to
// plainValue.
constexpr KindSet kEditors{ListItemCombo,     ListItemBrowse, kEditListKinds, kObjects,
                           GroupHeaderObject, kEditBoxKinds,  kComboBoxKinds};

// One trait and the kinds that decide it. The pointer to member lets a single loop fill all the
// flags. With allOthers set, the kinds are those that lack the trait.
struct TraitRule {
    bool ItemTraits::*trait;
    KindSet kinds;
    bool allOthers = false;
};

constexpr bool kAllBut = true;

// Each trait has exactly one row. A row writes its trait whether or not the kind matches, so a
// second row for the same trait would wipe out the first.
constexpr TraitRule kTraitRules[] = {
    {&ItemTraits::fullRow, KindSet{kMenuFamily, kFullRowChecks, kColorKinds, ListItemFullRow}},
    {&ItemTraits::listCheck,
     KindSet{CheckListItemDefault, CheckListItemFlat, OptionListItemDefault, OptionListItemFlat}},
    {&ItemTraits::hotOverSelected, KindSet{kListChecks, kListFamily}, kAllBut},
    {&ItemTraits::rightAlign, KindSet{PropertyRightAlign, EditRightAlignFlat, EditRightAlign3D}},
    {&ItemTraits::multiLine, KindSet{PropertyMultiLine, EditMultiLineFlat, EditMultiLine3D}},
    {&ItemTraits::password, KindSet{PropertyPassword, EditPasswordFlat, EditPassword3D}},
    {&ItemTraits::listOnly, KindSet{ListItemCombo, PropertyCombo, ComboFlat, Combo3D}},
    {&ItemTraits::hasButton,
     KindSet{ListItemCombo, ListItemComboEdit, ListItemBrowse, ListItemEditBrowse, PropertyBrowse, PropertyCombo,
             PropertyComboEdit, PropertyEditBrowse, EditBrowseFlat, EditBrowse3D, kComboBoxKinds}},
    {&ItemTraits::isMenu, kMenuKinds},
    {&ItemTraits::isCheckable, KindSet{kToggles, kCheckKinds, kOptionKinds}},
    {&ItemTraits::isExclusive, KindSet{ToolButtonGroup, ToolBelowButtonGroup, MenuGroup, ViewBarButtonGroup,
                                       ViewBarSmallButtonGroup, kOptionKinds, kTabKinds}},
    {&ItemTraits::isHeaderObject, KindSet{GroupHeaderObject}},
    {&ItemTraits::isTab, kTabFamily},
    {&ItemTraits::toolArrow, kArrowButtons},
    {&ItemTraits::opensPopup, KindSet{kArrowButtons, MenuPopup}},
    {&ItemTraits::hasValuePart,
     KindSet{kCheckKinds, kOptionKinds, kColorKinds, KindSet::Range(ListItemDefault, ListItemEditBrowse), kObjects,
             kPropertyKinds, kEditBoxKinds, kComboBoxKinds}},
    {&ItemTraits::plainValue, kEditors, kAllBut},
    {&ItemTraits::takesFocus, KindSet{kPlainChecks, kEditors, KindSet::Range(PropertyEdit, PropertyMultiLine)}},
    {&ItemTraits::pressedWhenChecked, KindSet{kToggles, ToolDropDown, ToolBelowDropDown}},
    {&ItemTraits::pressedWhenExpanded, KindSet{GroupHeaderObject}},
    {&ItemTraits::canBeHot,
     KindSet{ToolSeparator, ToolPlaceholder, ToolLabel, MenuSeparator, MenuSeparatorBar, MiscLabel}, kAllBut},
    {&ItemTraits::flatHot,
     KindSet{ToolDefault, ToolCheck, ToolButtonGroup, KindSet::Range(ToolDropDown, MenuDefault - 1), kMenuFamily,
             kViewBarFamily, MiscObjectFlat, GroupToolbox, EditFlat, EditPasswordFlat, EditRightAlignFlat,
             EditMultiLineFlat, EditBrowseFlat, ComboFlat, ComboEditFlat}},
};

constexpr KindSet kSelectableRows{kListChecks, kColorKinds, kListFamily, kPropertyFamily};
// ComboEditFlat and ComboEdit3D are in kChoiceBoxes too, through kComboFamily. In kColorRules the
// typed rules must therefore follow the choice rules, or these two would get the highlight
// colours.
constexpr KindSet kTypedBoxes{kEditPropertyKinds, kEditFamily, ComboEditFlat, ComboEdit3D};
constexpr KindSet kChoiceBoxes{ListItemCombo, kComboFamily};

// The start for DefaultColorsOf. The ten roles are spelled out because ItemColors itself begins
// with black in them; the two area colours keep their own default of kNoColor.
constexpr ItemColors kCommonColors{
    .fore = kNoColor,
    .back = kNoColor,
    .hotFore = kNoColor,
    .hotBack = kNoColor,
    .selectedFore = kNoColor,
    .selectedBack = kNoColor,
    .valueFore = kWindowText,
    .valueBack = kWindowBack,
    .valueSelectedFore = kNoColor,
    .valueSelectedBack = kNoColor,
};

// Unlike a TraitRule, a rule that does not match leaves its role alone, so several rules can share
// one role.
struct ColorRule {
    OleColor ItemColors::*role;
    OleColor color;
    KindSet kinds;
};

// Where two rules name the same kind, the later one holds.
constexpr ColorRule kColorRules[] = {
    {&ItemColors::fore, kButtonText,
     KindSet{kToolFamily, kPanelFamily, kGroupFamily, kPlainChecks, kObjects, kEditFamily, kComboFamily}},
    {&ItemColors::fore, kWindowText,
     KindSet{kListChecks, kColorFamily, kListFamily, kTabFamily, MiscLabel, MiscInternetURL, kPropertyFamily}},
    {&ItemColors::fore, kMenuText, KindSet{ToolMenu, kMenuFamily}},
    {&ItemColors::fore, kHighlightText, kViewBarFamily},
    {&ItemColors::back, kMenuBack, kMenuFamily},
    {&ItemColors::back, kButtonShadow, KindSet{GroupToolbox}},
    {&ItemColors::back, kButtonFace, KindSet{GroupHeaderObject}},
    {&ItemColors::hotFore, kHighlightText, kMenuFamily},
    {&ItemColors::hotFore, kBlue, KindSet{kTabKinds, MiscInternetURL}},
    {&ItemColors::hotBack, kHighlight, kMenuFamily},
    {&ItemColors::selectedFore, kHighlightText, kSelectableRows},
    {&ItemColors::selectedFore, kHighlight, kProgressKinds},
    {&ItemColors::selectedBack, kHighlight, kSelectableRows},
    {&ItemColors::selectedBack, kWindowBack, kTabKinds},
    {&ItemColors::valueFore, kHighlight, kProgressKinds},
    {&ItemColors::valueBack, kNoColor, KindSet{kProgressKinds, kPropertyFamily}},
    {&ItemColors::valueSelectedFore, kHighlightText, kChoiceBoxes},
    {&ItemColors::valueSelectedFore, kWindowText, kTypedBoxes},
    {&ItemColors::valueSelectedBack, kHighlight, kChoiceBoxes},
    {&ItemColors::valueSelectedBack, kWindowBack,
     KindSet{kTypedBoxes, KindSet::Range(ListItemEdit, ListItemEditBrowse)}},
};

constexpr KindSet kCentred{KindSet::Range(ToolDefault, ToolButtonGroup),
                           KindSet::Range(ToolDropDown, ToolMenu),
                           KindSet::Range(ToolBelowDefault, ToolBelowMixed),
                           MenuSeparator,
                           MenuSeparatorBar,
                           KindSet::Range(ViewBarDefault, ViewBarButtonGroup),
                           MiscInternetURL,
                           GroupHeaderObject};

struct Panel {
    int kind;
    PanelFeature feature;
    std::wstring_view caption = {};
};

constexpr Panel kPanels[] = {
    {PanelCaps, PanelFeature::CapsLock, L" CAPS "},
    {PanelNum, PanelFeature::NumLock, L" NUM "},
    {PanelIns, PanelFeature::Insert, L" INS "},
    {PanelScrl, PanelFeature::ScrollLock, L" SCRL "},
    {PanelTime, PanelFeature::Time},
    {PanelDate, PanelFeature::Date},
    {PanelDescription, PanelFeature::Description},
    {PanelDescriptionSpring, PanelFeature::Description},
    {PanelSizeGripPlaceHolder, PanelFeature::SizeGrip},
};

// Gives a pointer into the constant table, or null for a kind without a row. Callers have to test
// it.
const Panel* FindPanel(int kind) {
    const Panel* found = std::ranges::find(kPanels, kind, &Panel::kind);
    return found == std::end(kPanels) ? nullptr : found;
}

// Only the two tab kinds leave the centre: TabFlat lies against the lower edge of its cell,
// TabFlatInvert against the upper one.
VerticalAlignment VerticalAlignmentOf(int kind) {
    if (kind == TabFlat) return VerticalAlignment::Bottom;
    return kind == TabFlatInvert ? VerticalAlignment::Top : VerticalAlignment::Center;
}

}  // namespace

ItemTraits TraitsOf(int kind) {
    ItemTraits traits{.verticalAlignment = VerticalAlignmentOf(kind)};
    // The comparison flips the answer for exception rules. MenuSeparator is in the canBeHot set,
    // so true != true gives false; MenuPopup is not, so false != true gives true. Even -1 thus has
    // hotOverSelected, plainValue and canBeHot.
    for (const TraitRule& rule : kTraitRules) traits.*rule.trait = rule.kinds.Contains(kind) != rule.allOthers;
    return traits;
}

ItemColors DefaultColorsOf(int kind) {
    ItemColors colors = kCommonColors;
    for (const ColorRule& rule : kColorRules) {
        // Rules run in table order and overwrite. ToolMenu first gets kButtonText with its family,
        // then kMenuText from the rule that names it.
        if (rule.kinds.Contains(kind)) colors.*rule.role = rule.color;
    }
    return colors;
}

AlignmentConstants DefaultAlignmentOf(int kind) {
    // TabFlatInvert has no such case and goes to the left, like the other kinds that kCentred
    // lacks.
    if (kind == TabFlat) return alRightJustify;
    return kCentred.Contains(kind) ? alCenter : alLeftJustify;
}

std::optional<PanelFeature> PanelFeatureOf(int kind) {
    const Panel* panel = FindPanel(kind);
    return panel ? std::optional(panel->feature) : std::nullopt;
}

// The view points at a string literal, so it outlives the call. Panels without a lock key give an
// empty one, as do kinds without a row.
std::wstring_view LockKeyCaptionOf(int kind) {
    const Panel* panel = FindPanel(kind);
    return panel ? panel->caption : std::wstring_view();
}

}  // namespace veyra
