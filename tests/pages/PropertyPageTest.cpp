#include "pages/PropertyPage.h"

#include <gmock/gmock.h>

#include "pages/StandIn.h"

namespace veyra {
namespace {

using testing::ElementsAre;
using Call = StandIn::Call;

constexpr DISPID kSelectionChanged = 0x60030000;
constexpr DISPID kApplyChanges = 0x60030001;
constexpr RECT kPageBounds{10, 20, 210, 120};

struct PageSite : ComObject<IPropertyPageSite> {
    STDMETHODIMP OnStatusChange(DWORD status) override {
        statuses.push_back(status);
        return S_OK;
    }
    STDMETHODIMP GetLocaleID(LCID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetPageContainer(IUnknown**) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG*) override { return S_FALSE; }
    std::vector<DWORD> statuses;
};

std::wstring TitleOf(IPropertyPage& page) {
    PROPPAGEINFO info{};
    Check(page.GetPageInfo(&info));
    const std::shared_ptr<wchar_t> title(info.pszTitle, CoTaskMemFree);
    return title.get();
}

class PropertyPages : public testing::Test {
protected:
    PropertyPages() {
        frame->ShowOnDesktop({0, 0, 300, 200});
        page->SetPageSite(site.Get());
    }

    void Open() {
        ASSERT_EQ(page->Activate(frame->Handle(), &kPageBounds, TRUE), S_OK);
        ASSERT_EQ(page->Show(SW_SHOW), S_OK);
    }

    HWND PageWindow() const { return GetWindow(frame->Handle(), GW_CHILD); }

    COLORREF ColorOnScreen(int x, int y) const {
        RedrawWindow(frame->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        return GetPixel(ScreenDC(), x, y);
    }

    Ref<PictureBox> frame = Make<PictureBox>();
    Ref<PageSite> site = Make<PageSite>();
    Ref<PropertyPage> page = Make<ppMain>();
    Ref<StandIn> first = Make<StandIn>(), second = Make<StandIn>();
    IUnknown* selection[2] = {static_cast<IDispatch*>(first.Get()), static_cast<IDispatch*>(second.Get())};
};

TEST_F(PropertyPages, EachHandsTheFirstControlAndTheApplyToItsOwnCompanion) {
    const std::tuple<Ref<PropertyPage>, const wchar_t*, const wchar_t*> pages[] = {
        {Make<ppMain>(), L"Global", L"Drovantix.MainPage"},
        {Make<ppItemsProperty>(), L"VeyraItems", L"Drovantix.ItemsProperty"},
        {Make<ppImageList>(), L"ListImages", L"Drovantix.ListImagesPage"},
    };
    for (const auto& [each, title, progId] : pages) {
        const InstalledCompanion companion(progId);
        EXPECT_EQ(TitleOf(*each), title);
        EXPECT_EQ(each->SetObjects(2, selection), S_OK);
        EXPECT_EQ(each->SetObjects(0, nullptr), S_OK);
        EXPECT_EQ(each->Apply(), S_OK);
        EXPECT_THAT(companion->calls, ElementsAre(Call{kSelectionChanged, first.Get()}, Call{kApplyChanges}));
    }
}

TEST_F(PropertyPages, TheCompanionsFirstEventMarksThePageUntilItIsApplied) {
    const InstalledCompanion companion(L"Drovantix.MainPage");
    Open();
    companion->Sinks().Raise(DISPID_CLICK, {});
    EXPECT_EQ(page->IsPageDirty(), S_FALSE);

    companion->Sinks().Raise(StandIn::kFirstEvent, {});
    EXPECT_THAT(site->statuses, ElementsAre(PROPPAGESTATUS_DIRTY));

    // The user turns to another tab before applying.
    page->Deactivate();
    EXPECT_EQ(page->IsPageDirty(), S_OK);
    companion->answer = E_FAIL;
    EXPECT_EQ(page->Apply(), S_OK);
    EXPECT_THAT(companion->calls, ElementsAre(Call{kApplyChanges}));
    EXPECT_EQ(page->IsPageDirty(), S_FALSE);
}

TEST_F(PropertyPages, TheCompanionFillsThePageAtEachVisitAndIsReleasedWithIt) {
    const InstalledCompanion companion(L"Drovantix.MainPage");
    const ULONG unused = companion.References();
    for (int visit = 0; visit < 2; ++visit) {
        Open();
        EXPECT_EQ(ColorOnScreen(10, 20), RGB(0, 0, 255));
        EXPECT_EQ(ColorOnScreen(209, 119), RGB(0, 0, 255));
        EXPECT_NE(ColorOnScreen(210, 119), RGB(0, 0, 255));
        page->Deactivate();
        EXPECT_EQ(PageWindow(), nullptr);
    }
    page = nullptr;
    EXPECT_EQ(companion.References(), unused);
}

TEST_F(PropertyPages, WithoutTheCompanionAPageOpensEmptyAndApplies) {
    EXPECT_EQ(page->SetObjects(1, selection), S_OK);
    Open();
    EXPECT_TRUE(IsWindowVisible(PageWindow()));
    EXPECT_EQ(ColorOnScreen(100, 50), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(page->Apply(), S_OK);
    EXPECT_EQ(page->IsPageDirty(), S_FALSE);
}

TEST_F(PropertyPages, APageOutlivesAFrameThatIsDestroyedUnderIt) {
    const InstalledCompanion companion(L"Drovantix.MainPage");
    Open();
    frame = Make<PictureBox>();
    EXPECT_EQ(page->Deactivate(), S_OK);
    Open();
    EXPECT_NE(PageWindow(), nullptr);
}

}  // namespace
}  // namespace veyra
