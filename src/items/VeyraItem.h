// One entry of a control: a button, a menu row, a panel, a list row or a field, as its kind says.
// A setter does nothing for the value that it has; otherwise it tells the owner, which may raise events, so whoever
// calls one holds a reference to the item. A refused value goes to the owner's error routine, which may throw.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "items/ItemKinds.h"
#include "items/ItemLayout.h"
#include "items/ItemOwner.h"
#include "platform/Addressable.h"
#include "platform/MenuEntry.h"
#include "runtime/Dispatch.h"
#include "runtime/KeyedCollection.h"

namespace veyra {

struct ItemFonts {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool hotBold = false;
    bool hotItalic = false;
    bool hotUnderline = false;
    bool selectedBold = false;
    bool selectedItalic = false;
    bool selectedUnderline = false;
};

// Each is a position or a key in the control's image list.
struct ItemImages {
    Variant normal;
    Variant hot;
    Variant selected;
    Variant disabled;
};

// What the collection's Outline keeps in each item.
struct OutlineState {
    bool hasChildren = false;
    bool collapsed = false;          // Hidden under an ancestor that is not expanded.
    std::optional<int> hidingBelow;  // The items that follow are hidden while they are indented deeper than this.
};

// Key() and Index() come with KeyedEntry.
class VeyraItem final : public Dispatch<_VeyraItem, KeyedEntry>, public MenuEntry, public Addressable {
public:
    // While one of these lives, SetChecked and SetExpanded do not hand the item to the control.
    class Detached : veyra::Pinned {
    public:
        explicit Detached(VeyraItem& item) : m_Item(&item), m_WasAttached(std::exchange(item.m_Attached, false)) {}
        ~Detached() { m_Item->m_Attached = m_WasAttached; }

    private:
        Ref<VeyraItem> m_Item;
        bool m_WasAttached;
    };

    explicit VeyraItem(Weak<ItemOwner> owner);
    ~VeyraItem() override;

    // Links.
    Held<ItemOwner> Owner() const { return m_Owner.Lock(); }
    // Null once the item has left its collection.
    VeyraItems* GetParentItems() const;
    bool IsSubItem() const { return m_IsSubItem; }
    bool IsRootItem() const;
    // Made at the first call. Ask HasSubItems first where most items have none.
    VeyraItems& SubItems();
    bool HasSubItems() const;
    ItemLayout& Layout() { return m_Layout; }
    const ItemLayout& Layout() const { return m_Layout; }

    // The kind.
    int ItemType() const { return m_ItemType; }
    void SetItemType(int kind);
    bool Is(const KindSet& kinds) const { return kinds.Contains(m_ItemType); }
    const ItemTraits& Traits() const { return m_Traits; }
    bool IsSpring() const;
    EditStyle GetEditStyle() const { return {m_Traits.rightAlign, m_Traits.password, m_Traits.multiLine}; }

    // Texts and data.
    const std::wstring& Caption() const override { return m_Caption; }
    void SetCaption(std::wstring_view caption);
    // 0 until a caption is set.
    int CaptionLines() const { return m_CaptionLines; }
    const std::wstring& Shortcut() const { return Texts().shortcut; }
    void SetShortcut(std::wstring_view shortcut);
    // The keys that activate the item, in upper case: its shortcut, or else a root item's access key.
    std::wstring GetShortcutText() const;
    const std::wstring& Description() const { return Texts().description; }
    void SetDescription(std::wstring_view description) { StoreText(&RareTexts::description, description); }
    const std::wstring& ToolTipText() const { return Texts().toolTip; }
    void SetToolTipText(std::wstring_view text);
    void SetKey(std::wstring_view key);
    Variant Tag() const;
    void SetTag(const Variant& tag) { m_Tag = tag; }

    // The value, and the check state that goes with it.
    const std::wstring& Value() const { return m_Value; }
    void SetValue(const Variant& value);
    // Takes a saved value as it is: it is not completed, and checks nothing.
    void RestoreValue(std::wstring_view value);
    bool Checked() const { return m_Checked; }
    void SetChecked(bool checked);
    // The value of a hosted kind was found among the controls of the host form.
    bool HasHostedControl() const { return m_HasHostedControl; }

    // Looks.
    const ItemColors& Colors() const { return m_Colors; }
    void SetColor(OleColor ItemColors::*role, OleColor color);
    const ItemFonts& Fonts() const { return m_Fonts; }
    void SetFontStyle(bool ItemFonts::*style, bool on);
    const ItemImages& Images() const { return m_Images; }
    void SetImage(Variant ItemImages::*role, const Variant& image);
    bool HasImage() const { return m_HasImage; }
    // A negative image takes its height in the item, but no width.
    bool IsImageShown() const { return m_ImageShown; }
    int Alignment() const { return m_Alignment; }
    void SetAlignment(int alignment);
    bool HandPointer() const { return m_HandPointer; }
    void SetHandPointer(bool hand) { m_HandPointer = hand; }
    bool HasHotLook() const;
    bool IsPressedLook() const;

    // The painter's own stores, of which nobody is told.
    void StoreForeColor(OleColor color) { m_Colors.fore = color; }
    void StoreValue(std::wstring_view value) { m_Value = value; }

    // State.
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    int Visibility() const { return m_Visibility; }
    void SetVisibility(int visibility);
    bool Selected() const;
    void SetSelected(bool selected);
    bool HotTrackSelect() const { return m_HotTrackSelect; }
    void SetHotTrackSelect(bool select) { m_HotTrackSelect = select; }
    bool IsDroppedDown() const { return m_DroppedDown; }
    void SetDroppedDown(bool droppedDown);
    bool IsShown() const { return m_Visibility != viHide && !m_Outline.collapsed; }
    bool IsTabStop() const { return IsShown() && m_Traits.takesFocus && m_Enabled; }
    bool IsSelectable() const { return IsShown() && m_Traits.canBeHot && (m_Enabled || m_Traits.isMenu); }

    // The place in the collection and in its outline.
    void SetIndex(int index);
    int Indent() const { return m_Indent; }
    void SetIndent(int indent);
    // Takes a saved indent as it is: a parent can give a deeper one than SetIndent allows.
    void RestoreIndent(int indent);
    VeyraItem* ParentItem() const;
    void SetParentItem(VeyraItem* parent);
    bool HasChildren() const { return m_Outline.hasChildren; }
    bool Expanded() const { return m_Expanded; }
    void SetExpanded(bool expanded);

    // Requests to the owner: a repaint, and a new layout.
    void NotifyChanged() const;
    void RequestLayout() const;
    // The item's width or height may be another now, or it has appeared or disappeared.
    void LengthChanged() const;

    // MenuEntry
    Size MeasureMenuEntry() override;
    void DrawMenuEntry(HDC dc, const Rect& cell, bool highlighted) override;

    // _VeyraItem
    STDMETHODIMP get_HotForeColor(OLE_COLOR* result) override;
    STDMETHODIMP put_HotForeColor(OLE_COLOR value) override;
    STDMETHODIMP get_HotBackColor(OLE_COLOR* result) override;
    STDMETHODIMP put_HotBackColor(OLE_COLOR value) override;
    STDMETHODIMP get_SelectedBackColor(OLE_COLOR* result) override;
    STDMETHODIMP put_SelectedBackColor(OLE_COLOR value) override;
    STDMETHODIMP get_SelectedForeColor(OLE_COLOR* result) override;
    STDMETHODIMP put_SelectedForeColor(OLE_COLOR value) override;
    STDMETHODIMP get_HotBold(VARIANT_BOOL* result) override;
    STDMETHODIMP put_HotBold(VARIANT_BOOL value) override;
    STDMETHODIMP get_HotUnderline(VARIANT_BOOL* result) override;
    STDMETHODIMP put_HotUnderline(VARIANT_BOOL value) override;
    STDMETHODIMP get_HotItalic(VARIANT_BOOL* result) override;
    STDMETHODIMP put_HotItalic(VARIANT_BOOL value) override;
    STDMETHODIMP get_HotTrackSelect(VARIANT_BOOL* result) override;
    STDMETHODIMP put_HotTrackSelect(VARIANT_BOOL value) override;
    STDMETHODIMP get_Description(BSTR* result) override;
    STDMETHODIMP put_Description(BSTR value) override;
    STDMETHODIMP get_HandPointer(VARIANT_BOOL* result) override;
    STDMETHODIMP put_HandPointer(VARIANT_BOOL value) override;
    STDMETHODIMP get_Value(VARIANT* result) override;
    STDMETHODIMP put_Value(VARIANT value) override;
    STDMETHODIMP get_Caption(BSTR* result) override;
    STDMETHODIMP put_Caption(BSTR value) override;
    STDMETHODIMP get_Checked(VARIANT_BOOL* result) override;
    STDMETHODIMP put_Checked(VARIANT_BOOL value) override;
    STDMETHODIMP get_Visibility(VisibilityConstants* result) override;
    STDMETHODIMP put_Visibility(VisibilityConstants value) override;
    STDMETHODIMP get_Enabled(VARIANT_BOOL* result) override;
    STDMETHODIMP put_Enabled(VARIANT_BOOL value) override;
    STDMETHODIMP get_HotImage(VARIANT* result) override;
    STDMETHODIMP put_HotImage(VARIANT value) override;
    STDMETHODIMP get_SelectedImage(VARIANT* result) override;
    STDMETHODIMP put_SelectedImage(VARIANT value) override;
    STDMETHODIMP get_DisabledImage(VARIANT* result) override;
    STDMETHODIMP put_DisabledImage(VARIANT value) override;
    STDMETHODIMP get_Image(VARIANT* result) override;
    STDMETHODIMP put_Image(VARIANT value) override;
    STDMETHODIMP get_ItemType(VeyraItemType* result) override;
    STDMETHODIMP put_ItemType(VeyraItemType value) override;
    STDMETHODIMP get_Indent(LONG* result) override;
    STDMETHODIMP put_Indent(LONG value) override;
    STDMETHODIMP get_Key(BSTR* result) override;
    STDMETHODIMP put_Key(BSTR value) override;
    STDMETHODIMP get_Italic(VARIANT_BOOL* result) override;
    STDMETHODIMP put_Italic(VARIANT_BOOL value) override;
    STDMETHODIMP get_Bold(VARIANT_BOOL* result) override;
    STDMETHODIMP put_Bold(VARIANT_BOOL value) override;
    STDMETHODIMP get_UnderLine(VARIANT_BOOL* result) override;
    STDMETHODIMP put_UnderLine(VARIANT_BOOL value) override;
    STDMETHODIMP get_Tag(VARIANT* result) override;
    STDMETHODIMP put_Tag(VARIANT value) override;
    STDMETHODIMP putref_Tag(VARIANT value) override;
    STDMETHODIMP get_ToolTipText(BSTR* result) override;
    STDMETHODIMP put_ToolTipText(BSTR value) override;
    STDMETHODIMP get_BackColor(OLE_COLOR* result) override;
    STDMETHODIMP put_BackColor(OLE_COLOR value) override;
    STDMETHODIMP get_ForeColor(OLE_COLOR* result) override;
    STDMETHODIMP put_ForeColor(OLE_COLOR value) override;
    STDMETHODIMP get_Alignment(AlignmentConstants* result) override;
    STDMETHODIMP put_Alignment(AlignmentConstants value) override;
    STDMETHODIMP get_Index(LONG* result) override;
    STDMETHODIMP put_Index(LONG value) override;
    STDMETHODIMP get_SubItems(_VeyraItems** result) override;
    STDMETHODIMP get_Left(float* result) override;
    STDMETHODIMP get_Top(float* result) override;
    STDMETHODIMP get_Shortcut(BSTR* result) override;
    STDMETHODIMP put_Shortcut(BSTR value) override;
    STDMETHODIMP get_Expanded(VARIANT_BOOL* result) override;
    STDMETHODIMP put_Expanded(VARIANT_BOOL value) override;
    STDMETHODIMP get_HasChildren(VARIANT_BOOL* result) override;
    STDMETHODIMP get_Selected(VARIANT_BOOL* result) override;
    STDMETHODIMP put_Selected(VARIANT_BOOL value) override;
    STDMETHODIMP get_ParentItem(_VeyraItem** result) override;
    STDMETHODIMP putref_ParentItem(_VeyraItem* value) override;
    STDMETHODIMP get_Width(float* result) override;
    STDMETHODIMP put_Width(float value) override;
    STDMETHODIMP get_Height(float* result) override;
    STDMETHODIMP put_Height(float value) override;
    STDMETHODIMP get_SelectedBold(VARIANT_BOOL* result) override;
    STDMETHODIMP put_SelectedBold(VARIANT_BOOL value) override;
    STDMETHODIMP get_SelectedUnderline(VARIANT_BOOL* result) override;
    STDMETHODIMP put_SelectedUnderline(VARIANT_BOOL value) override;
    STDMETHODIMP get_SelectedItalic(VARIANT_BOOL* result) override;
    STDMETHODIMP put_SelectedItalic(VARIANT_BOOL value) override;
    STDMETHODIMP get_ValueForeColor(OLE_COLOR* result) override;
    STDMETHODIMP put_ValueForeColor(OLE_COLOR value) override;
    STDMETHODIMP get_ValueBackColor(OLE_COLOR* result) override;
    STDMETHODIMP put_ValueBackColor(OLE_COLOR value) override;
    STDMETHODIMP get_ValueSelectedForeColor(OLE_COLOR* result) override;
    STDMETHODIMP put_ValueSelectedForeColor(OLE_COLOR value) override;
    STDMETHODIMP get_ValueSelectedBackColor(OLE_COLOR* result) override;
    STDMETHODIMP put_ValueSelectedBackColor(OLE_COLOR value) override;
    STDMETHODIMP get_AreaBackColor(OLE_COLOR* result) override;
    STDMETHODIMP put_AreaBackColor(OLE_COLOR value) override;
    STDMETHODIMP get_HotAreaBackColor(OLE_COLOR* result) override;
    STDMETHODIMP put_HotAreaBackColor(OLE_COLOR value) override;
    STDMETHODIMP PopupMenu(float x, float y) override;
    STDMETHODIMP EnsureVisible(VARIANT* result) override;
    STDMETHODIMP GetDataFrom(_VeyraItem* source, VARIANT_BOOL* result) override;

private:
    friend class Outline;
    friend class VeyraItems;

    // The rows of a long list seldom have these, and do not pay for them.
    struct RareTexts {
        std::wstring shortcut;
        std::wstring description;
        std::wstring toolTip;
    };

    void FinalRelease() override;
    LRESULT AnswerQuestion(WPARAM question) const override;

    const RareTexts& Texts() const;
    bool StoreText(std::wstring RareTexts::*role, std::wstring_view text);
    void Report(int error) const;
    void RaiseChange(std::wstring_view propertyName);
    void OutlineChanged() const;
    void ShapeChanged();
    void TextChanged();
    void TextMetricsChanged();
    void LeaveKind();
    void EnterKind(int kind);
    void ApplyTypeDefaults();
    void ReplaceValue(std::wstring value);
    void RegisterHostedControl();
    void UnregisterHostedControl(std::wstring_view name);
    void ShowHostedControl(bool show);
    template <class Field>
    void StoreTallied(Field& field, Field value);

    Weak<ItemOwner> m_Owner;
    Ref<VeyraItems> m_SubItems;
    ItemLayout m_Layout{*this};

    std::wstring m_Caption;
    std::wstring m_Value;
    std::unique_ptr<RareTexts> m_Texts;
    Variant m_Tag;
    ItemImages m_Images;
    ItemColors m_Colors;
    OutlineState m_Outline;
    int m_ItemType = 0;
    int m_Alignment = alLeftJustify;
    int m_Visibility = viVisible;
    int m_Indent = 0;
    int m_CaptionLines = 0;
    ItemTraits m_Traits;
    ItemFonts m_Fonts;

    bool m_Checked = false;
    bool m_Enabled = true;
    bool m_Expanded = true;
    bool m_HandPointer = false;
    bool m_HotTrackSelect = false;
    bool m_DroppedDown = false;
    bool m_HasImage = false;
    bool m_ImageShown = false;
    bool m_HasHostedControl = false;
    bool m_IsSubItem = false;
    bool m_Added = false;
    bool m_Attached = false;
};

}  // namespace veyra
