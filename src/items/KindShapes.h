// The kinds that share a shape, and so are measured and painted alike.
#pragma once

#include "items/ItemKinds.h"

namespace veyra {

inline constexpr KindSet kToolBesideKinds{ToolDefault, ToolCheck, ToolButtonGroup, ToolDropDown,
                                          ToolMixed,   ToolMenu,  ToolLabel};
inline constexpr KindSet kToolBelowKinds = KindSet::Range(ToolBelowDefault, ToolBelowMixed);
// The arrow is a button of its own, or else lies inside the button.
inline constexpr KindSet kSplitButtonKinds{ToolMixed, ToolBelowMixed};
inline constexpr KindSet kInnerArrowKinds{ToolDropDown, ToolBelowDropDown};
inline constexpr KindSet kSeparatorKinds{ToolSeparator, MenuSeparator, MenuSeparatorBar};
inline constexpr KindSet kMenuRowKinds{MenuDefault, MenuCheck, MenuGroup, MenuPopup, MenuFullRow};
inline constexpr KindSet kPanelKinds = KindSet::Range(PanelText, PanelSizeGripPlaceHolder);
inline constexpr KindSet kTextPanelKinds{KindSet::Range(PanelText, PanelDate), PanelDescription, PanelSpring,
                                         PanelDescriptionSpring};
inline constexpr KindSet kLargeViewBarKinds = KindSet::Range(ViewBarDefault, ViewBarButtonGroup);
inline constexpr KindSet kSmallViewBarKinds = KindSet::Range(ViewBarSmallDefault, ViewBarSmallButtonGroup);
inline constexpr KindSet kChoiceKinds{kCheckKinds, kOptionKinds};

// A caption, and a value beside it: in a list, or in a box as on a form.
inline constexpr KindSet kListFieldKinds = KindSet::Range(ListItemCombo, ListItemEditBrowse);
inline constexpr KindSet kBoxFieldKinds{MiscObject, MiscObjectFlat, kEditBoxKinds, kComboBoxKinds};
inline constexpr KindSet kFieldKinds{kListFieldKinds, kBoxFieldKinds};
inline constexpr KindSet kFlatFieldKinds{EditFlat,       EditPasswordFlat, EditRightAlignFlat, EditMultiLineFlat,
                                         EditBrowseFlat, ComboFlat,        ComboEditFlat};

}  // namespace veyra
