#include "Probe.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

using testing::ElementsAre;

class Entry final : public ComRoot, public MenuEntry {
public:
    Entry(std::wstring caption, Journal& journal) : m_Caption(std::move(caption)), m_Journal(journal) {}

    const std::wstring& Caption() const override { return m_Caption; }
    Size MeasureMenuEntry() override { return {static_cast<int>(m_Caption.size()), 20}; }
    void DrawMenuEntry(HDC /*dc*/, const Rect& /*cell*/, bool highlighted) override {
        m_Journal.push_back(ToAnsi(m_Caption) + (highlighted ? " drawn hot" : " drawn"));
    }

private:
    std::wstring m_Caption;
    Journal& m_Journal;
};

class MenuSupport : public ProbeTest {
protected:
    MenuSupport() { m_State->SetMenuOwnerControl(owner->Link()); }

    Held<MenuEntry> NewEntry(const wchar_t* caption) {
        const auto entry = Make<Entry>(caption, m_Journal);
        return {*entry, *entry};
    }
    HMENU AddSubMenu(const wchar_t* caption) {
        const HMENU subMenu = CreatePopupMenu();
        menus.AppendSubMenu(menu, Menu(subMenu), NewEntry(caption), 0);
        return subMenu;
    }
    static void Highlight(HMENU in, UINT position) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_STATE;
        info.fState = MFS_HILITE;
        SetMenuItemInfoW(in, position, TRUE, &info);
    }
    LRESULT Type(wchar_t key) const {
        return SendMessageW(host, WM_MENUCHAR, MAKEWPARAM(key, MF_POPUP), reinterpret_cast<LPARAM>(menu.Get()));
    }
    // Nothing when the question is left to the host.
    std::optional<Size> Measure(UINT_PTR id, ULONG_PTR data = 0) const {
        MEASUREITEMSTRUCT request{ODT_MENU, 0, static_cast<UINT>(id), 7, 7, data};
        if (ReachesHost(host, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&request))) return std::nullopt;
        return Size{static_cast<int>(request.itemWidth), static_cast<int>(request.itemHeight)};
    }
    bool Draw(HMENU in, UINT id, UINT state = 0) const {
        const DRAWITEMSTRUCT request{ODT_MENU, 0, id, 0, state, reinterpret_cast<HWND>(in), dc, {0, 0, 40, 16}, 0};
        return !ReachesHost(host, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&request));
    }

    HWND host = NewHost();
    Ref<Probe> owner = NewProbe("owner", host);
    PopupMenu& menus = m_State->Menus();
    Menu menu{CreatePopupMenu()};
    MemoryDC dc{CreateCompatibleDC(nullptr)};
};

TEST_F(MenuSupport, ALetterChoosesItsOnlyEntryOrStepsThroughSeveral) {
    for (const wchar_t* caption : {L"&File", L"&find", L"Exit", L"Fax", L"1st"}) {
        menus.AppendItem(menu, NewEntry(caption), 0);
    }
    menus.AppendItem(menu, NewEntry(L"&Gray"), MF_GRAYED | MF_DISABLED);
    AddSubMenu(L"M&ore");

    EXPECT_EQ(Type(L'e'), MAKELRESULT(2, MNC_EXECUTE));
    EXPECT_EQ(MenuCharCode(), L'E');
    EXPECT_EQ(Type(L'O'), MAKELRESULT(6, MNC_EXECUTE));
    EXPECT_EQ(Type(L'f'), MAKELRESULT(0, MNC_SELECT));
    Highlight(menu, 0);
    EXPECT_EQ(Type(L'f'), MAKELRESULT(1, MNC_SELECT));
    Highlight(menu, 1);
    EXPECT_EQ(Type(L'f'), MAKELRESULT(0, MNC_SELECT));

    for (const wchar_t key : {L'g', L'1', L'z'}) EXPECT_EQ(Type(key), 0);
    EXPECT_EQ(MenuCharCode(), 0);
    EXPECT_FALSE(ReachesHost(host, WM_MENUCHAR, L'z', reinterpret_cast<LPARAM>(menu.Get())));
}

TEST_F(MenuSupport, EntriesAreMeasuredAndDrawnByTheirItems) {
    menus.AppendItem(menu, NewEntry(L"One"), 0);
    const auto subMenu = reinterpret_cast<UINT_PTR>(AddSubMenu(L"Deeper"));
    EXPECT_EQ(Measure(1), (Size{3, 20}));
    EXPECT_EQ(Measure(subMenu, 2), (Size{6, 20}));
    EXPECT_EQ(Measure(kShadowLineId), (Size{7, 1}));
    EXPECT_EQ(Measure(kExpandEntryId), (Size{40, 16}));
    EXPECT_EQ(Measure(3), std::nullopt);

    EXPECT_TRUE(Draw(menu, 1, ODS_SELECTED));
    EXPECT_TRUE(Draw(menu, kExpandEntryId, ODS_SELECTED));
    ASSERT_TRUE(WaitUntil([&] { return m_Journal.size() > 1; }));
    EXPECT_THAT(Heard(), ElementsAre("One drawn hot", "owner Timer 1"));
}

TEST_F(MenuSupport, TheHostsOwnMenusAreLeftToTheHost) {
    menus.AppendItem(menu, NewEntry(L"&One"), 0);
    const Menu theirs(CreatePopupMenu());
    EXPECT_TRUE(ReachesHost(host, WM_MENUCHAR, L'o', reinterpret_cast<LPARAM>(theirs.Get())));
    EXPECT_FALSE(Draw(theirs, 1));
    EXPECT_EQ(Measure(1, 0x12345), std::nullopt);

    // As in a handler of the chosen command.
    m_State->SetMenuOwnerControl({});
    EXPECT_EQ(Measure(1), std::nullopt);
    EXPECT_EQ(Measure(kShadowLineId), std::nullopt);
}

TEST_F(MenuSupport, TheHighlightIsFoundInTheDeepestMenuThatHasOne) {
    menus.AppendItem(menu, NewEntry(L"One"), 0);
    const HMENU subMenu = AddSubMenu(L"Deeper");
    menus.AppendItem(subMenu, NewEntry(L"Leaf"), 0);
    const auto select = [&](HMENU in) { SendMessageW(host, WM_MENUSELECT, 0, reinterpret_cast<LPARAM>(in)); };

    select(menu);
    Highlight(menu, 1);
    select(menu);
    EXPECT_EQ(menus.FindHighlightedMenuItem(menu).menu, menu.Get());
    Highlight(subMenu, 0);
    select(menu);
    EXPECT_EQ(menus.FindHighlightedMenuItem(menu).menu, subMenu);
    select(nullptr);
    std::erase_if(m_Journal, [](const std::string& line) { return !line.starts_with("owner"); });
    EXPECT_THAT(Heard(), ElementsAre("owner Highlighted nothing", "owner Highlighted Deeper", "owner Highlighted Leaf",
                                     "owner Highlighted nothing"));
}

}  // namespace
}  // namespace veyra
