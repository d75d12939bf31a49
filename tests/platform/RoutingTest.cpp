/*
 * Sends real mouse, keyboard and control messages to host windows and checks which controls hear
 * of them, in what order, and whether the host's procedure still sees them. A typical test gives
 * controls a role in the module state, such as hot, focus, menu owner or drop-down, then sends
 * input and compares the journal. Reading the journal with Heard also empties it, so later
 * expectations cover only what came since. Hover and leaving depend on the real cursor and on
 * time, so those tests wait while messages are pumped.
 */
#include "Probe.h"
#include "host/MessagePump.h"
#include "platform/EditSubclass.h"
#include "runtime/Keys.h"
#include "runtime/Screen.h"
#include "support/Input.h"

namespace veyra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Two controls on one host, and a third on another.
class Routing : public ProbeTest {
protected:
    // Sends the message without moving the real cursor; PutCursor is for code that looks at where
    // the cursor is.
    static bool Move(HWND host, Point point) { return ReachesHost(host, WM_MOUSEMOVE, 0, PackPoint(point)); }
    static void PutCursor(HWND host, Point point) {
        const Point screen = ToScreen(host, point);
        SetCursorPos(screen.x, screen.y);
    }
    static HWND NewChild(HWND parent, const wchar_t* kind, const Rect& at) {
        return CreateWindowW(kind, L"", WS_CHILD | WS_VISIBLE, at.left, at.top, at.Width(), at.Height(), parent,
                             nullptr, nullptr, nullptr);
    }
    bool WaitToHear(const std::string& line) {
        // Only looks at the journal, so a later Heard still returns the line and everything around
        // it.
        return WaitUntil([&] { return std::ranges::count(m_Journal, line) > 0; });
    }
    // Lets several polls go by.
    void PumpPolls() {
        // The flag serves as a clock: it is raised here, and the wait pumps messages until it has
        // fallen again after the timer's start.
        m_State->Menus().SetJustClosed(true);
        m_State->Timers().Start(SlotTimerId::stMenuClosed, 100);
        ASSERT_TRUE(WaitUntil([&] { return !m_State->Menus().JustClosed(); }));
    }
    void Activate(HWND window) {
        SetForegroundWindow(window);
        Settle();
        // Drops whatever the activation itself caused, so a test starts from an empty journal.
        Heard();
    }

    // Hosts are declared before the probes that attach to them. The order a, b, c is also the
    // order of attachment, which the expected lists rely on.
    HWND host = NewHost(), other = NewHost();
    Ref<Probe> a = NewProbe("a", host), b = NewProbe("b", host), c = NewProbe("c", other);
};

TEST_F(Routing, WithoutAHotControlEverybodyHearsAndNobodyConsumes) {
    // An empty prefix makes a claim every line, yet b still hears the moves and the host still
    // gets them.
    a->takes = "";
    EXPECT_TRUE(Move(host, {5, 6}));
    EXPECT_TRUE(Move(host, {5, 6}));
    EXPECT_TRUE(ReachesHost(host, WM_MBUTTONUP, 0, PackPoint({5, 6})));
    Move(host, {5, 6});
    Move(other, {5, 6});
    EXPECT_THAT(Heard(), ElementsAre("a Move 5,6", "b Move 5,6", "a Button4 5,6", "b Button4 5,6", "a Move 5,6",
                                     "b Move 5,6", "c Move 5,6"));
}

TEST_F(Routing, TheHotControlComesFirstAndHidesThePointUnlessItIsTransparent) {
    // The first hit wins: b stays hot although a reports the same point right after it.
    m_State->NoteHitTest(b->Link(), {1, 1});
    m_State->NoteHitTest(a->Link(), {1, 1});
    // From a hot control the claim does count, so the host no longer sees the move.
    b->takes = "";
    EXPECT_FALSE(Move(host, {1, 1}));
    // A transparent hot control lets a hear the true point instead of -1,-1.
    b->transparent = true;
    Move(host, {2, 2});
    // b gives up being hot while it is being told of the move. Its transparency then no longer
    // helps, and a gets -1,-1 again.
    b->onCall = [&] { m_State->SetHotControl({}); };
    Move(host, {3, 3});
    EXPECT_THAT(Heard(),
                ElementsAre("b Move 1,1", "a Move -1,-1", "b Move 2,2", "a Move 2,2", "b Move 3,3", "a Move -1,-1"));
}

TEST_F(Routing, OnlyTheMenuOwnerHearsTheMouseOfAnotherHost) {
    // Being hot on one host means nothing on the other, so c hears this move alone and with its
    // true point.
    m_State->SetHotControl(a->Link());
    Move(other, {1, 1});
    // The menu owner comes before the controls of the host under the mouse, which then get -1,-1.
    m_State->SetMenuOwnerControl(b->Link());
    Move(other, {2, 2});
    PutCursor(host, {7, 8});
    // In a menu the position is read from the cursor on each idle message. The second one finds it
    // unmoved and adds no line.
    for (int idle = 0; idle < 2; ++idle) SendMessageW(host, WM_ENTERIDLE, MSGF_MENU, 0);
    EXPECT_THAT(Heard(), ElementsAre("c Move 1,1", "b Move 2,2", "c Move -1,-1", "b Move 7,8", "a Move -1,-1"));
}

TEST_F(Routing, HandlersMayFailRemoveControlsAndDestroyTheHost) {
    // The exception stops neither the round nor the message: b still hears the move and so does
    // the host.
    a->onCall = [] { throw AutomationError(kErrInvalidCall); };
    EXPECT_TRUE(Move(host, {1, 1}));
    // A control that is detached during a round is skipped in that same round.
    a->onCall = [&] { b->Detach(); };
    Move(host, {2, 2});
    EXPECT_THAT(Heard(), ElementsAre("a Move 1,1", "b Move 1,1", "a Move 2,2"));

    b->Attach(host);
    // Once the host is gone, neither b nor the host's procedure may get the move. The journal also
    // holds lines about the destruction, so only the absence of one line is checked.
    a->onCall = [&] { DestroyWindow(host); };
    EXPECT_FALSE(Move(host, {3, 3}));
    EXPECT_THAT(Heard(), Not(Contains("b Move 3,3")));
}

TEST_F(Routing, TheWheelGoesToTheFocusControlAndAFrameClickToTheDropDown) {
    // With no focus control nobody is told, and the wheel passes through to the host.
    EXPECT_TRUE(ReachesHost(host, WM_MOUSEWHEEL));
    m_State->SetFocusControl(c->Link());
    m_State->SetDropDownControl(b->Link());
    c->takes = "Wheel";
    // The wheel is sent to one host but goes to c on the other, because c has the focus role.
    EXPECT_FALSE(ReachesHost(host, WM_MOUSEWHEEL, 0, PackPoint({9, 10})));
    // The click falls on the frame of another host than b's, still closes b's drop-down, and is
    // not consumed.
    EXPECT_TRUE(ReachesHost(other, WM_NCMBUTTONDOWN));
    EXPECT_THAT(Heard(), ElementsAre("c Wheel 9,10", "b CloseDropDown"));
}

TEST_F(Routing, ABroadcastGoesBackwardsUntilSomebodyAnswers) {
    // Nobody answers, so b and then a are asked and the message goes on to the host.
    EXPECT_TRUE(ReachesHost(host, RegisterWindowMessageA("WM_OXU_HIDE_COMBO")));
    b->takes = "HostMessage";
    // b is asked first and answers, so a is not asked, and the sender gets 42 instead of the
    // default result.
    EXPECT_EQ(SendMessageW(host, WM_NOTIFYFORMAT, 0, NF_QUERY), Probe::kAnswer);
    EXPECT_THAT(Heard(), ElementsAre("b HostMessage", "a HostMessage", "b HostMessage"));
}

TEST_F(Routing, PanelsHearOfTheClockAndOfANewDescription) {
    // The clock concerns only panels on the host that got the message, while a description goes to
    // all three.
    SendMessageW(other, WM_TIMECHANGE, 0, 0);
    SetStatusDescription(L"Saves");
    // The same text again notifies nobody, so each probe has a single line for it.
    SetStatusDescription(L"Saves");
    EXPECT_THAT(Heard(), ElementsAre("c Panels 7", "c Panels 6", "a Panels 1", "b Panels 1", "c Panels 1"));
}

TEST_F(Routing, AnyControlsSizeGripSizesTheWindow) {
    // The grip lies outside b's bounds of 100 by 100 and on the second control, so the answer
    // depends on neither.
    b->sizeGrip = {180, 180, 200, 200};
    for (const auto& [point, code] : {std::pair(Point{190, 190}, HTBOTTOMRIGHT), {{10, 10}, HTCLIENT}}) {
        PutCursor(host, point);
        EXPECT_EQ(SendMessageW(host, WM_NCHITTEST, 0, PackPoint(CursorPosition())), code);
    }
}

TEST_F(Routing, ARestingMouseHoversOnceAndLeavesOnce) {
    PutCursor(other, {20, 30});
    ASSERT_TRUE(WaitToHear("c Hover 20,30"));
    // Leaves time for a second hover, which the exact list below would reveal.
    PumpFor(std::chrono::milliseconds(600));
    // This is what takes the mouse off the host.
    ResetInput();
    ASSERT_TRUE(WaitToHear("c Leave -1,-1"));
    PumpPolls();
    EXPECT_THAT(Heard(), ElementsAre("c Move 20,30", "c Hover 20,30", "c Leave -1,-1"));
}

TEST_F(Routing, GoingToAnotherHostLeavesOnlyTheFirst) {
    PutCursor(host, {20, 30});
    ASSERT_TRUE(WaitToHear("b Move 20,30"));
    Heard();
    PutCursor(other, {40, 50});
    ASSERT_TRUE(WaitToHear("c Hover 40,50"));
    // The new host hears its move before the old one is told of the leaving. Both controls of the
    // old host are told, and c is not.
    EXPECT_THAT(Heard(), ElementsAre("c Move 40,50", "a Leave -1,-1", "b Leave -1,-1", "c Hover 40,50"));
}

TEST_F(Routing, AChildAndTheTrackTipAreInsideButAGrandchildIsNot) {
    // The grandchild's 50,50 counts from the child's corner, so it covers 150 to 200 on the host.
    // Thus 110,110 is on the child and 190,190 on the grandchild.
    NewChild(NewChild(other, L"BUTTON", {100, 100, 200, 200}), L"BUTTON", {50, 50, 100, 100});
    const HWND tip = NewHost();
    // This window belongs to no probe, yet while it is the track tip the mouse may rest on it
    // without leaving c.
    m_State->Hover().SetTrackTipWindow(tip);
    PutCursor(other, {10, 10});
    ASSERT_TRUE(WaitToHear("c Move 10,10"));
    for (const auto& [window, point] : {std::pair(other, Point{110, 110}), {tip, {10, 10}}}) {
        PutCursor(window, point);
        PumpPolls();
    }
    EXPECT_THAT(Heard(), Not(Contains("c Leave -1,-1")));
    PutCursor(other, {190, 190});
    EXPECT_TRUE(WaitToHear("c Leave -1,-1"));
}

TEST_F(Routing, TheScreenPointerShowsOverAControlAndAForeignChildEndsItsHotness) {
    const HWND child = NewChild(host, L"BUTTON", {50, 50, 100, 100});
    const HCURSOR cross = LoadCursorW(nullptr, IDC_CROSS);
    const auto pointerAt = [&](HWND window, Point point) {
        PutCursor(host, point);
        // A button's default handling passes this message to its parent, so the host hears of it
        // with the child in wParam.
        SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return GetCursor();
    };
    m_State->SetHotControl(a->Link());
    SetScreenPointer(cross);
    EXPECT_EQ(pointerAt(host, {10, 10}), cross);
    // Showing the pointer over the hot control tells nobody anything.
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_NE(pointerAt(child, {60, 60}), cross);
    // This point is on the host itself but beyond the probes' bounds, so the pointer goes and a
    // second Leave comes.
    EXPECT_NE(pointerAt(host, {150, 150}), cross);
    EXPECT_THAT(Heard(), ElementsAre("a Leave -1,-1", "a Leave -1,-1"));
    SetScreenPointer(nullptr);
}

TEST_F(Routing, AKeyIsOfferedForTheDropDownThenAsAShortcutThenForNavigation) {
    m_State->SetFocusControl(b->Link());
    Activate(host);
    // The focus control comes first, then each control on the host for the shortcut, then the
    // focus control again with key 83, which is S, and the shift state.
    PressKey('S', kCtrlKey);
    EXPECT_THAT(Heard(),
                ElementsAre("b DropDownKey CTRL+S", "a Shortcut CTRL+S", "b Shortcut CTRL+S", "b Navigation 83 2"));
    // A plain letter skips the first two offers and goes straight to navigation.
    PressKey('S');
    EXPECT_THAT(Heard(), ElementsAre("b Navigation 83 0"));

    // Taking a shortcut does not keep b from hearing it, but it does cancel the navigation.
    a->takes = "Shortcut";
    PressKey(VK_NEXT);
    EXPECT_THAT(Heard(), ElementsAre("b DropDownKey PAGE DOWN", "a Shortcut PAGE DOWN", "b Shortcut PAGE DOWN"));
    // A key taken for the drop-down goes no further.
    b->takes = "DropDownKey";
    PressKey(VK_F4);
    EXPECT_THAT(Heard(), ElementsAre("b DropDownKey F4"));
}

TEST_F(Routing, OnlyAKeyThatNobodyTakesReachesItsWindow) {
    const HWND edit = NewChild(host, L"EDIT", {0, 0, 100, 20});
    m_State->SetFocusControl(a->Link());
    Activate(host);
    // Comes after Activate, since activating a window puts the focus on that window.
    SetFocus(edit);
    // 66 is the key code of B. The taken key never becomes a character, so "abc" arrives as "ac".
    a->takes = "Navigation 66";
    Type(L"abc");
    EXPECT_EQ(ReadWindowText(edit), L"ac");
}

TEST_F(Routing, NavigationGoesToTheDropDownOrTheMenuOrTheFocusInTheForeground) {
    m_State->SetFocusControl(a->Link());
    // The focus control sits on a host in the background, so the A is lost.
    Activate(other);
    PressKey('A');
    // The menu owner gets keys whichever host is in front, and the drop-down control below goes
    // before it.
    m_State->SetMenuOwnerControl(b->Link());
    PressKey('B');
    m_State->SetDropDownControl(c->Link());
    PressKey('C');
    EXPECT_THAT(Heard(), ElementsAre("b Navigation 66 0", "c Navigation 67 0"));

    // Makes the foreground window count as a popup of a's host, but not of itself.
    a->customDropDown = other;
    EXPECT_TRUE(IsForegroundHostPopup(host));
    EXPECT_FALSE(IsForegroundHostPopup(other));
}

TEST_F(Routing, KeysAreLeftAloneDuringAMenuLoopAndLockKeysReachEveryPanel) {
    Activate(other);
    // Sent to one host while the other is active, so the menu loop silences keys for both.
    SendMessageW(host, WM_ENTERMENULOOP, 0, 0);
    PressKey(VK_INSERT);
    EXPECT_THAT(Heard(), IsEmpty());
    SendMessageW(host, WM_EXITMENULOOP, 0, 0);
    PressKey(VK_INSERT);
    // Panels on both hosts hear of the key. Without a focus control only the shortcut offer is
    // left.
    EXPECT_THAT(Heard(), ElementsAre("a Panels 4", "b Panels 4", "c Panels 4", "c Shortcut INSERT"));
}

TEST_F(Routing, AChildsNotificationGoesToItsOwnerOrElseSyncsTheFocus) {
    const HWND button = NewChild(host, L"BUTTON", {0, 0, 50, 20});
    m_State->SetFocusControl(a->Link());
    Activate(host);
    // Makes the button b's own window, which is how the notification finds b although a has the
    // focus role.
    b->edit = button;
    EXPECT_EQ(SendMessageW(host, WM_CTLCOLOREDIT, 0, reinterpret_cast<LPARAM>(button)), Probe::kAnswer);
    SetFocus(button);
    for (int notification = 0; notification < 2; ++notification) {
        // No child is named in lParam, so there is no owner to tell and the message goes on to the
        // host. The two rounds together give a one timer line.
        EXPECT_TRUE(ReachesHost(host, WM_COMMAND));
        PumpPolls();
    }
    EXPECT_THAT(Heard(), ElementsAre("b EditNotification", "a Timer 4"));
}

TEST_F(Routing, TheOwnerOfAnEditMayChangeOrSwallowItsKeysAndDestroyIt) {
    Window edit(NewChild(host, L"EDIT", {0, 0, 100, 20}));
    // The subclass reports to b, although a is the focus control.
    std::optional<EditSubclass> subclass(std::in_place, edit, b->Link());
    m_State->SetFocusControl(a->Link());
    SendMessageW(edit, WM_CHAR, L'한', 0);
    b->replacementKey = 'x';
    SendMessageW(edit, WM_CHAR, 'a', 0);
    // A key changed to 0 is swallowed: b is not typed, and HOME does not move the caret. It
    // therefore stays behind the two characters, at 2,2 rather than 0,0.
    b->replacementKey = 0;
    SendMessageW(edit, WM_CHAR, 'b', 0);
    SendMessageW(edit, WM_KEYDOWN, VK_HOME, 0);
    EXPECT_EQ(ReadWindowText(edit), L"한x");
    EXPECT_EQ(SendMessageW(edit, EM_GETSEL, 0, 0), MAKELRESULT(2, 2));

    SendMessageW(edit, WM_IME_STARTCOMPOSITION, 0, 0);
    EXPECT_TRUE(subclass->IsImeComposing());
    SendMessageW(edit, WM_IME_ENDCOMPOSITION, 0, 0);
    EXPECT_FALSE(subclass->IsImeComposing());

    Heard();
    b->takes = "EditContextMenu";
    SendMessageW(edit, WM_CONTEXTMENU, 0, 0);
    SendMessageW(edit, WM_KILLFOCUS, 0, 0);
    // Runs inside EditClicked, so subclass and window vanish during their own callback. The
    // subclass goes first, while its window still exists.
    b->onCall = [&] {
        subclass.reset();
        edit.Reset();
    };
    SendMessageW(edit, WM_LBUTTONUP, 0, 0);
    EXPECT_THAT(Heard(), ElementsAre("b EditContextMenu", "b EditLostFocus", "b EditClicked"));
}

}  // namespace
}  // namespace veyra
