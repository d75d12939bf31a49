// The container's side: picture boxes, and the host form that is built on them.
#include "runtime/Probe.h"
#include "runtime/Screen.h"
#include "support/TestForm.h"

namespace veyra {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

constexpr Rect kPopup = Rect::At({200, 200}, {80, 60});

// Looks the class up by name in this module; the structure is filled but not used.
bool IsBoxClassRegistered() {
    WNDCLASSW found;
    return GetClassInfoW(ModuleInstance(), WindowStyle().className, &found);
}

class Forms : public testing::Test, public TestForm {
protected:
    // In twips, at 15 to a pixel, a mix-up of units shows at once in the numbers. The order in
    // which the controls are added is also the order in which Tab visits them.
    Forms() : TestForm({.scaleMode = ScaleMode::Twips}) {
        firstPlace = Host().AddControl(L"First", first->Unknown(), Rect::At({10, 20}, {50, 40}));
        box = Host().AddTextBox({L"Box", 2}, Rect::At({10, 100}, {50, 20}));
        secondPlace = Host().AddControl(L"Second", second->Unknown(), Rect::At({100, 20}, {50, 40}));
        Settle();
        // Heard hands over the log and empties it, so the events of the creation do not turn up in
        // a test.
        first->Heard();
        second->Heard();
    }

    // Takes the whole log, so events other than focus changes are gone for later checks as well.
    static std::vector<std::string> FocusEvents(Probe& probe) {
        auto heard = probe.Heard();
        std::erase_if(heard, [](const std::string& what) { return !what.ends_with("Focus"); });
        return heard;
    }

    Ref<Probe> first = Make<Probe>(), second = Make<Probe>();
    Ref<WindowlessControl> firstPlace, secondPlace;
    Ref<TextBox> box;
};

TEST_F(Forms, APopUpLeavesTheActivationAloneAndMayEndInItsOwnClick) {
    auto popup = Make<PictureBox>();
    const HWND window = popup->Handle();
    popup->SetBackColor(kBlue);
    popup->SetCallbacks({.mouse = [&](UINT message, Point point) {
        if (message != WM_LBUTTONDOWN) return;
        EXPECT_EQ(point, (Point{5, 6}));
        // Drops the last reference while the click is still being handled. The handler touches
        // nothing afterwards.
        popup = nullptr;
    }});
    popup->ShowOnDesktop(kPopup);
    Settle();
    EXPECT_EQ(popup->Bounds(), kPopup);
    EXPECT_EQ(PixelOf(window, {1, 1}), RgbOf(kBlue));

    MoveMouseTo(kPopup.TopLeft() + Point{5, 6});
    PressButton();
    // Neither showing the pop-up nor clicking it may take the foreground from the form.
    EXPECT_EQ(GetForegroundWindow(), Host().Handle());
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(IsBoxClassRegistered());
}

TEST_F(Forms, AContainerMayEndInTheHandlersOfItsControl) {
    const long locks = ModuleLock::Count();
    const int gdiObjects = CountGdiObjects();
    for (const char* handler : {"Paint", "Hit (3, 4)"}) {
        auto popup = Make<Container>(ScaleMode::Twips);
        const HWND window = popup->Handle();
        auto probe = Make<Probe>();
        popup->Add(probe->Unknown(), Rect::At({}, kPopup.Extent()));
        EXPECT_TRUE(probe->Site().UserMode());
        // Two pixels are 30 twips.
        EXPECT_EQ(probe->Site().ScaleX(2, Unit::Pixels, Unit::ContainerSize), 30);
        // The exchange empties the variable first, and the temporary keeps the container alive
        // until Unload returns. The container then ends inside the handler of the control it
        // holds.
        probe->on[handler] = [&] { std::exchange(popup, nullptr)->Unload(); };
        // From here on the test no longer keeps the control alive, so its end depends on the
        // container.
        probe = nullptr;

        popup->ShowOnDesktop(kPopup);
        Settle();
        // Serves the second round, where the hit test ends the container. In the first round
        // painting has already done so.
        MoveMouseTo(kPopup.TopLeft() + Point{3, 4});
        EXPECT_FALSE(IsWindow(window)) << handler;
        ResetInput();
    }
    EXPECT_EQ(ModuleLock::Count(), locks);
    EXPECT_LE(CountGdiObjects(), gdiObjects + 2);  // The system keeps a font and a device context at hand.
}

TEST_F(Forms, OnlyTheControlThatAsksIsPaintedAndOnlyLater) {
    second->Site().Refresh();
    second->Site().Refresh();
    EXPECT_THAT(second->Heard(), IsEmpty());
    // The flag is shared between copies of the handler and lets it ask once. Without it each
    // painting would request the next and Settle would have no end.
    second->on["Paint"] = [&, again = std::make_shared<bool>(true)] {
        if (std::exchange(*again, false)) second->Site().Refresh();
    };
    Settle();
    // The two requests made before are merged into one painting; the second comes from the request
    // made during the first.
    EXPECT_THAT(second->Heard(), ElementsAre("Paint", "Paint"));
    EXPECT_THAT(first->Heard(), IsEmpty());
}

TEST_F(Forms, TabAndAccessKeysMoveTheFocusAndKeysFollowIt) {
    PressKey(VK_TAB);
    PressKey('A', kShiftKey);
    EXPECT_THAT(first->Heard(), IsSupersetOf({"GotFocus", "KeyDown 65 1", "KeyPress 65", "KeyUp 65"}));

    PressKey(VK_TAB);
    // A letter outside the Latin alphabet shows that the keys arrive as Unicode.
    Type(L"aЖ");
    EXPECT_THAT(FocusEvents(*first), ElementsAre("LostFocus"));
    EXPECT_EQ(box->Text(), L"aЖ");
    EXPECT_EQ(first->Site().ActiveControl().TextOrEmpty(L"Name"), L"Box");

    PressKey(VK_TAB);
    // The access key is set while another control has the focus and must work at once.
    first->Site().SetAccessKeys(L"F");
    PressKey('F', kAltKey);
    EXPECT_THAT(FocusEvents(*second), ElementsAre("GotFocus", "LostFocus"));
    EXPECT_THAT(FocusEvents(*first), ElementsAre("GotFocus"));
}

TEST_F(Forms, NeighboursAreReachedThroughTheirExtendersInTheFormsUnits) {
    const std::vector<LateBound> controls = first->Site().ParentControls();
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_EQ(controls[1].TryLong(L"Index"), 2);
    EXPECT_EQ(controls[1].TryHandle<HWND>(L"hWnd"), box->Handle());
    EXPECT_EQ(controls[2].TextOrEmpty(L"Name"), L"Second");

    // 3000 by 1500 twips are 200 by 100 pixels. The width of 150 twips then makes 10 pixels, and
    // only this change of size raises an event, not the move.
    controls[2].Call(L"Move", {3000, 1500});
    controls[2].Put(L"Width", 150);
    EXPECT_EQ(second->Site().Origin(), (Point{200, 100}));
    EXPECT_THAT(second->Heard(), ElementsAre("Resize 10 x 40"));
    Settle();
    EXPECT_EQ(PixelOf(Host().Handle(), {205, 105}), Probe::kInk);
    // The place that the control has left must be repainted in the colour of the form.
    EXPECT_EQ(PixelOf(Host().Handle(), {105, 25}), RgbOf(kButtonFace));

    controls[2].Put(L"Visible", false);
    Settle();
    EXPECT_THAT(second->Heard(), Contains("Hide"));
    EXPECT_FALSE(second->Site().ExtenderVisible());
    EXPECT_EQ(PixelOf(Host().Handle(), {205, 105}), RgbOf(kButtonFace));
}

TEST_F(Forms, TheAmbientFontIsTheControlsOwnCopy) {
    first->Site().AmbientFont()->put_Italic(TRUE);
    // Starts as TRUE so that a failed call cannot pass for the right answer.
    BOOL italic = TRUE;
    Host().Font()->get_Italic(&italic);
    EXPECT_FALSE(italic);
}

TEST(ScreenPointers, ShowAtOnceAndGiveWayToTheArrow) {
    const HCURSOR beam = LoadCursorW(nullptr, IDC_IBEAM);
    // The pointer changes within the call, without waiting for a mouse move. Null takes the
    // override away, which leaves the arrow.
    SetScreenPointer(beam);
    EXPECT_EQ(GetCursor(), beam);
    SetScreenPointer(nullptr);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
    EXPECT_EQ(ScreenPointer(), nullptr);
}

}  // namespace
}  // namespace veyra
