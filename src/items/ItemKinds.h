// The kinds of item: sets of them, what each kind can do, and how it looks until the host says otherwise.
// Any number is a kind. One that has no name belongs to its family of a hundred, or to nothing.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/AttachedControl.h"
#include "runtime/Color.h"

namespace veyra {

class KindSet {
public:
    // The union of single kinds and other sets.
    template <class... Members>
    explicit consteval KindSet(Members... members) {
        (Include(members), ...);
    }

    static consteval KindSet Range(int first, int last) {
        KindSet range;
        for (int kind = first; kind <= last; ++kind) range.Include(kind);
        return range;
    }
    // The hundred that begins with this kind.
    static consteval KindSet Family(int first) { return Range(first, first + 99); }

    constexpr bool Contains(int kind) const {
        return kind >= 0 && kind < kLimit && (m_Words[kind / kWordBits] >> kind % kWordBits & 1) != 0;
    }

private:
    static constexpr int kLimit = ComboFlat + 100;
    static constexpr int kWordBits = 32;

    constexpr void Include(int kind) { m_Words[kind / kWordBits] |= 1U << kind % kWordBits; }
    constexpr void Include(const KindSet& other) {
        for (std::size_t word = 0; word < m_Words.size(); ++word) m_Words[word] |= other.m_Words[word];
    }

    std::array<std::uint32_t, kLimit / kWordBits> m_Words{};
};

// Whole hundreds.
inline constexpr KindSet kToolFamily = KindSet::Family(ToolDefault);
inline constexpr KindSet kMenuFamily = KindSet::Family(MenuDefault);
inline constexpr KindSet kPanelFamily = KindSet::Family(PanelText);
inline constexpr KindSet kViewBarFamily = KindSet::Family(ViewBarDefault);
inline constexpr KindSet kCheckFamily = KindSet::Family(CheckDefault);
inline constexpr KindSet kOptionFamily = KindSet::Family(OptionDefault);
inline constexpr KindSet kColorFamily = KindSet::Family(ColorListItem);
inline constexpr KindSet kListFamily = KindSet::Family(ListItemDefault);
inline constexpr KindSet kTabFamily = KindSet::Family(TabFlat);
inline constexpr KindSet kPropertyFamily = KindSet::Family(PropertyGroup);
inline constexpr KindSet kGroupFamily = KindSet::Family(GroupToolbox);
inline constexpr KindSet kEditFamily = KindSet::Family(EditFlat);
inline constexpr KindSet kComboFamily = KindSet::Family(ComboFlat);

// Named kinds only.
inline constexpr KindSet kMenuKinds = KindSet::Range(MenuDefault, MenuFullRow);
inline constexpr KindSet kCheckKinds = KindSet::Range(CheckDefault, CheckFlatFullRow);
inline constexpr KindSet kOptionKinds = KindSet::Range(OptionDefault, OptionFlatFullRow);
inline constexpr KindSet kTabKinds{TabFlat, TabFlatInvert};
inline constexpr KindSet kPropertyKinds = KindSet::Range(PropertyGroup, PropertyMultiLine);
inline constexpr KindSet kEditBoxKinds = KindSet::Range(EditFlat, EditBrowse3D);
inline constexpr KindSet kComboBoxKinds = KindSet::Range(ComboFlat, ComboEdit3D);
inline constexpr KindSet kProgressKinds{PanelProgress, PanelProgressSmooth, Progress, ProgressSmooth};
// The toolbar and side-bar buttons that stay down.
inline constexpr KindSet kToggleButtonKinds{
    ToolCheck,    ToolButtonGroup,    ToolBelowCheck,    ToolBelowButtonGroup,
    ViewBarCheck, ViewBarButtonGroup, ViewBarSmallCheck, ViewBarSmallButtonGroup};
// The list and property rows whose value is typed.
inline constexpr KindSet kEditListKinds{ListItemEdit, ListItemComboEdit, ListItemEditBrowse};
inline constexpr KindSet kEditPropertyKinds{PropertyEdit,       PropertyComboEdit,  PropertyPassword,
                                            PropertyRightAlign, PropertyEditBrowse, PropertyMultiLine};
// Those and the edit boxes without a button: a click or Enter starts the typing.
inline constexpr KindSet kEditKinds{kEditListKinds, kEditPropertyKinds, KindSet::Range(EditFlat, EditMultiLine3D)};
// Their value names a control of the host form.
inline constexpr KindSet kHostedKinds{MiscObject, MiscObjectFlat, PropertyObject, GroupHeaderObject};

enum class VerticalAlignment : std::uint8_t { Top, Bottom, Center };

// An item that never had a kind has no trait at all.
struct ItemTraits {
    bool fullRow = false;          // The highlight and the hit area span the cell.
    bool listCheck = false;        // A check or option that is drawn as a list entry.
    bool hotOverSelected = false;  // The hot colours go before the selected ones.
    bool rightAlign = false;
    bool multiLine = false;
    bool password = false;
    bool listOnly = false;   // The value is one of the sub-items' captions.
    bool hasButton = false;  // A drop-down or browse button.
    bool isMenu = false;
    bool isCheckable = false;
    bool isExclusive = false;  // One of a group is checked.
    bool isHeaderObject = false;
    bool isTab = false;  // Selected means checked.
    bool toolArrow = false;
    bool opensPopup = false;
    bool hasValuePart = false;
    bool plainValue = false;  // The value is text, not an editor or a hosted control.
    bool takesFocus = false;
    bool pressedWhenChecked = false;
    bool pressedWhenExpanded = false;
    bool canBeHot = false;
    bool flatHot = false;  // Hovering always changes the look.
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
};

struct ItemColors {
    OleColor fore = kBlack;
    OleColor back = kBlack;
    OleColor hotFore = kBlack;
    OleColor hotBack = kBlack;
    OleColor selectedFore = kBlack;
    OleColor selectedBack = kBlack;
    OleColor valueFore = kBlack;
    OleColor valueBack = kBlack;
    OleColor valueSelectedFore = kBlack;
    OleColor valueSelectedBack = kBlack;
    // Behind the whole cell. The kind has no say in these two.
    OleColor areaBack = kNoColor;
    OleColor hotAreaBack = kNoColor;
};

ItemTraits TraitsOf(int kind);
ItemColors DefaultColorsOf(int kind);
AlignmentConstants DefaultAlignmentOf(int kind);

std::optional<PanelFeature> PanelFeatureOf(int kind);
// Empty unless the kind shows a lock key.
std::wstring_view LockKeyCaptionOf(int kind);

}  // namespace veyra
