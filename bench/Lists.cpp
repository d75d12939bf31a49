/*
 * Builds two windows of one size and position, one around the control and one around the system's
 * list view, and fills both from the same kind of rows. The constructors show and paint the
 * window, so that a later Fill starts from an empty list already on screen. Fill adds the rows,
 * and Repaint forces the painting within the call, which lets a caller time the two apart.
 */
#include "Lists.h"

#include <random>

#include "runtime/LateBound.h"

namespace veyra {
namespace {

constexpr Rect kOnScreen = Rect::At({20, 20}, {400, 600});
constexpr DISPID kAdd = 0x60030004;

class PlainHost final : public Container {
public:
    PlainHost() : Container(ScaleMode::Pixels) {}

private:
    // BeginPaint validates the update region; without it WM_PAINT would keep coming.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_PAINT) return Container::HandleMessage(message, wParam, lParam);
        PAINTSTRUCT paint;
        Paint(BeginPaint(Handle(), &paint));
        EndPaint(Handle(), &paint);
        return 0;
    }
};

class PlainSite final : public ClientSite {
public:
    using ClientSite::ClientSite;

    STDMETHODIMP InvalidateRect(const RECT* rect, BOOL erase) override {
        HWND window = nullptr;
        if (SUCCEEDED(GetWindow(&window)) && window) ::InvalidateRect(window, rect, erase);
        return S_OK;
    }
};

Variant AddRow(const LateBound& items, const Row& row) {
    return items.Call(kAdd, {Variant::Missing(), row.key, row.caption, ListItemDefault});
}

}  // namespace

// The generator keeps its default seed, so every call yields the same captions, and 100 rows equal
// the first 100 of 100,000. The first is k1 with Row 48271.
Rows MakeRows(int count) {
    std::minstd_rand random;
    Rows rows;
    for (int i = 1; i <= count; ++i) rows.push_back({L"k" + std::to_wstring(i), L"Row " + std::to_wstring(random())});
    return rows;
}

VeyraList::VeyraList(const Ocx& ocx) : m_Host(Make<PlainHost>()), m_Control(ocx.CreateControl()) {
    m_Host->Add(Make<PlainSite>(m_Host->Link(), m_Control.Get(), Rect::At({}, kOnScreen.Extent())), nullptr);
    Check(m_Control->put_CaptionStyle(csNone));
    Check(m_Control->get_VeyraItems(m_Items.GetAddressOf()));
    m_Host->ShowOnDesktop(kOnScreen);
    Repaint();
}

void VeyraList::Fill(const Rows& rows, bool redraw) const {
    const LateBound items(m_Items.Get());
    Check(m_Control->put_Redraw(redraw ? VARIANT_TRUE : VARIANT_FALSE));
    for (const Row& row : rows) AddRow(items, row);
    Check(m_Control->put_Redraw(VARIANT_TRUE));
}

void VeyraList::BuildOutline(const Rows& rows) const {
    const LateBound items(m_Items.Get());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows 0, 10 and 20 get indent 0, rows 1 to 9 and 11 to 19 get 1.
        Check(Query<_VeyraItem>(AddRow(items, rows[i]).Object())->put_Indent(i % 10 == 0 ? 0 : 1));
    }
}

void VeyraList::Repaint() const {
    Check(m_Control->Refresh());
    UpdateWindow(m_Host->Handle());
}

SystemList::SystemList() {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    m_Window.Reset(CreateWindowExW(
        WS_EX_TOPMOST, WC_LISTVIEWW, L"", WS_POPUP | WS_VISIBLE | LVS_REPORT | LVS_NOCOLUMNHEADER, kOnScreen.left,
        kOnScreen.top, kOnScreen.Width(), kOnScreen.Height(), nullptr, nullptr, nullptr, nullptr));
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    // Leaves room for the vertical scroll bar, so that the column does not call for a horizontal
    // one.
    column.cx = kOnScreen.Width() - GetSystemMetrics(SM_CXVSCROLL);
    ListView_InsertColumn(m_Window, 0, &column);
    Repaint();
}

void SystemList::Fill(const Rows& rows) const {
    SendMessageW(m_Window, WM_SETREDRAW, FALSE, 0);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    for (const Row& row : rows) {
        item.pszText = const_cast<wchar_t*>(row.caption.c_str());
        // Continues behind the row just inserted, so that the rows keep their order.
        item.iItem = ListView_InsertItem(m_Window, &item) + 1;
    }
    SendMessageW(m_Window, WM_SETREDRAW, TRUE, 0);
}

void SystemList::Repaint() const {
    InvalidateRect(m_Window, nullptr, TRUE);
    UpdateWindow(m_Window);
}

}  // namespace veyra
