#include <future>
#include <thread>

#include "Probe.h"
#include "platform/Addressable.h"
#include "support/LiveModeSwitch.h"

namespace veyra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Attachment = ProbeTest;

std::string PropertyName(const std::string& key) {
    return "VeyraUI." + DecimalText(ModuleInstance()) + "." + key;
}

const void* Published(const std::string& key) {
    return GetPropA(GetDesktopWindow(), PropertyName(key).c_str());
}

size_t PublishedCount(const std::string& key) {
    return reinterpret_cast<size_t>(Published(key));
}

const void* ProcedureOf(HWND window) {
    const auto get = IsWindowUnicode(window) ? GetWindowLongPtrW : GetWindowLongPtrA;
    return reinterpret_cast<const void*>(get(window, GWLP_WNDPROC));
}

// Somebody else's subclass, in the classic manner.
WNDPROC g_BelowStranger = nullptr;

LRESULT CALLBACK StrangerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(g_BelowStranger, window, message, wParam, lParam);
}

WNDPROC SetProcedure(HWND window, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

TEST_F(Attachment, TheDesktopListsTheControlsWithoutGapsAndIsCleanAfterwards) {
    const HWND host = NewHost(), other = NewHost();
    const std::string name = DecimalText(host);
    const void* const own = ProcedureOf(host);
    const auto a = NewProbe("a", host), b = NewProbe("b", host), c = NewProbe("c", host), d = NewProbe("d", other);
    EXPECT_NE(ProcedureOf(host), own);
    EXPECT_EQ(Published(name), own);
    EXPECT_EQ(PublishedCount("G"), 4u);
    EXPECT_EQ(Published(name + "#3"), c->Address());

    a->Detach();
    EXPECT_EQ(PublishedCount("C" + name), 2u);
    EXPECT_EQ(Published(name + "#1"), b->Address());
    EXPECT_EQ(Published(name + "#2"), c->Address());
    EXPECT_EQ(Published(name + "#3"), nullptr);

    b->Detach();
    c->Detach();
    EXPECT_EQ(ProcedureOf(host), own);
    for (const auto& key : {name, "C" + name, name + "#1"}) EXPECT_EQ(Published(key), nullptr) << key;
    EXPECT_EQ(PublishedCount("G"), 1u);

    const auto hook = static_cast<HHOOK>(const_cast<void*>(Published("K")));
    ASSERT_NE(hook, nullptr);
    d->Detach();
    EXPECT_EQ(Published("G"), nullptr);
    EXPECT_EQ(Published("K"), nullptr);
    EXPECT_FALSE(UnhookWindowsHookEx(hook));
}

TEST_F(Attachment, ForgedPropertiesAreNeverBelieved) {
    const HWND host = NewHost();
    const std::string name = DecimalText(host);
    const void* const own = ProcedureOf(host);
    const auto forge = [&] {
        for (const auto& key : {name, "C" + name, name + "#1", std::string("K"), std::string("G")}) {
            SetPropA(GetDesktopWindow(), PropertyName(key).c_str(), reinterpret_cast<HANDLE>(7));
        }
    };
    forge();
    const auto a = NewProbe("a", host);
    EXPECT_EQ(PublishedCount("G"), 1u);
    forge();
    EXPECT_TRUE(ReachesHost(host, WM_MOUSEMOVE, 0, PackPoint({1, 2})));
    EXPECT_THAT(Heard(), ElementsAre("a Move 1,2"));
    a->Detach();
    EXPECT_EQ(ProcedureOf(host), own);
    EXPECT_EQ(Published("G"), nullptr);
}

TEST_F(Attachment, AHostKeepsItsCharacterSet) {
    for (const bool wide : {true, false}) {
        const HWND host = NewHost(wide);
        const void* const own = ProcedureOf(host);
        const auto a = NewProbe("a", host);
        const std::wstring text = wide ? L"Ωμέγα 漢字" : L"Omega";
        WriteWindowText(host, text);
        EXPECT_EQ(ReadWindowText(host), text);
        EXPECT_EQ(IsWindowUnicode(host) != FALSE, wide);
        a->Detach();
        EXPECT_EQ(IsWindowUnicode(host) != FALSE, wide);
        EXPECT_EQ(ProcedureOf(host), own);
    }
}

TEST_F(Attachment, ALaterSubclassStaysInTheChainAndKeepsTheModuleLoaded) {
    const HWND host = NewHost();
    const void* const own = ProcedureOf(host);
    const auto a = Make<Probe>("a", m_Journal);
    const long locks = ModuleLock::Count();
    a->Attach(host);
    g_BelowStranger = SetProcedure(host, StrangerProc);

    a->Detach();
    EXPECT_EQ(ProcedureOf(host), StrangerProc);
    EXPECT_TRUE(ReachesHost(host, WM_MOUSEMOVE));
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_GT(ModuleLock::Count(), locks);

    a->Attach(host);
    EXPECT_TRUE(ReachesHost(host, WM_MOUSEMOVE, 0, PackPoint({3, 4})));
    EXPECT_THAT(Heard(), ElementsAre("a Move 3,4"));
    a->Detach();

    SetProcedure(host, g_BelowStranger);
    EXPECT_TRUE(ReachesHost(host, WM_USER));
    EXPECT_EQ(ProcedureOf(host), own);
    EXPECT_EQ(ModuleLock::Count(), locks);
}

TEST_F(Attachment, TheEndOfAHostDetachesItsControlsEvenBelowAnotherSubclass) {
    const HWND host = NewHost();
    const auto a = Make<Probe>("a", m_Journal), b = Make<Probe>("b", m_Journal);
    const long locks = ModuleLock::Count();
    a->Attach(host);
    b->Attach(host);
    g_BelowStranger = SetProcedure(host, StrangerProc);
    DestroyWindow(host);
    EXPECT_THAT(Heard(), testing::IsSupersetOf({"a HostDestroyed", "b HostDestroyed"}));
    EXPECT_FALSE(IsAnyControlAttached());
    EXPECT_EQ(ModuleLock::Count(), locks);
}

TEST_F(Attachment, AMessageInFlightStillReachesTheHostWhenTheLastControlGoes) {
    for (const UINT message : {WM_MOUSEMOVE, WM_NCDESTROY}) {
        const HWND host = NewHost();
        auto a = NewProbe("a", host);
        m_State.reset();
        a->onCall = [&] {
            a->Detach();
            a = nullptr;
        };
        EXPECT_TRUE(ReachesHost(host, message));
        EXPECT_FALSE(a);
        EXPECT_EQ(ModuleState::Current(), nullptr);
    }
}

TEST_F(Attachment, DetachingStopsAControlsTimersAndTheLastOneClearsTheRoles) {
    const HWND host = NewHost();
    const auto a = NewProbe("a", host), b = NewProbe("b", host);
    m_State->SetFocusControl(a->Link());
    m_State->Timers().Start(SlotTimerId::stOpenPopup, 1, a->Link());
    m_State->Timers().Start(SlotTimerId::stFocusSync, 1, b->Link());
    m_State->Timers().Start(SlotTimerId::stDropDownWatch, 30, b->Link());
    a->Detach();
    ASSERT_TRUE(WaitUntil([&] { return m_Journal.size() >= 3; }));
    EXPECT_THAT(Heard(), testing::UnorderedElementsAre("b Timer 4", "b Timer 7", "b Timer 7"));

    b->Detach();
    EXPECT_FALSE(m_State->GetFocusControl());
}

TEST_F(Attachment, AnotherThreadsControlsLeaveOurHookAlone) {
    const HWND host = NewHost();
    const auto a = NewProbe("a", host);
    Journal theirs;
    std::thread([&] {
        const Window window(CreateWindowW(L"STATIC", L"", 0, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr));
        EXPECT_FALSE(IsAnyControlAttached());
        const auto b = Make<Probe>("b", theirs);
        b->Attach(window);
        SetStatusDescription(L"Theirs");
    }).join();
    EXPECT_THAT(theirs, ElementsAre("b Panels 1"));
    EXPECT_EQ(GetStatusDescription(), L"");

    SetForegroundWindow(host);
    Heard();
    PressKey(VK_F5);
    EXPECT_THAT(Heard(), ElementsAre("a Shortcut F5"));
}

struct Landmark final : Addressable {
    explicit Landmark(Kind kind, LPARAM address) : Addressable(kind, reinterpret_cast<const void*>(address)) {}
    LRESULT AnswerQuestion(WPARAM question) const override { return 100 + question; }
};

TEST_F(Attachment, OnlyTheAddressOfALivingObjectOfThisThreadIsAnswered) {
    const HWND host = NewHost();
    const auto a = NewProbe("a", host);
    const UINT control = RegisterWindowMessageA("WM_OXU_VEYRAUI"), item = RegisterWindowMessageA("WM_OXU_VEYRAITEM");
    const Landmark first(Addressable::Kind::Control, 8);
    std::optional<Landmark> middle(std::in_place, Addressable::Kind::Item, 16), foreign;
    const Landmark high(Addressable::Kind::Item, -24);
    std::thread([&] { foreign.emplace(Addressable::Kind::Item, 32); }).join();

    EXPECT_EQ(SendMessageW(host, item, 2, 16), 102);
    EXPECT_EQ(SendMessageW(host, item, 1, -24), 101);
    EXPECT_EQ(SendMessageW(host, control, 1, 16), 0);
    EXPECT_EQ(SendMessageW(host, item, 1, 32), 0);
    middle.reset();
    EXPECT_EQ(SendMessageW(host, item, 2, 16), 0);
    EXPECT_EQ(SendMessageW(host, control, 1, 8), 101);

    EXPECT_FALSE(ReachesHost(host, item, 1, 16));
    EXPECT_TRUE(ReachesHost(host, item, 1, 0));
    EXPECT_TRUE(ReachesHost(host, control, 1, -8));
}

TEST(Environment, OnlyAPlainZeroInTheRegistryTurnsTheLiveModeOff) {
    const LiveModeSwitch live;
    const auto onNewThread = [] { return std::async(std::launch::async, IsWysiwyg).get(); };
    for (const std::string text : {"0", "00", " 0", "", "1"}) {
        ASSERT_TRUE(live.Set(text));
        EXPECT_EQ(onNewThread(), text != "0") << text;
    }
    live.Remove();
    EXPECT_TRUE(onNewThread());
}

}  // namespace
}  // namespace veyra
