// A host may make and drop controls all day long.
#include <filesystem>
#include <future>
#include <mutex>
#include <set>
#include <thread>

#include "host/MessagePump.h"
#include "host/Ocx.h"
#include "platform/Windows.h"
#include "runtime/Module.h"
#include "runtime/Screen.h"
#include "support/ControlTest.h"
#include "support/ScratchFolder.h"
#include "support/Watchdog.h"
#include "trials/Guest.h"
#include "trials/Heap.h"
#include "trials/Trial.h"

namespace veyra {
namespace {

// The controls of both threads live side by side, but act by turns: Wine's menus, and the device context that all its
// font objects share, serve one thread at a time.
void InTurn(const std::function<void()>& act) {
    static std::mutex turn;
    std::this_thread::yield();
    const std::scoped_lock mine(turn);
    act();
}

int CountDesktopProperties() {
    int count = 0;
    const auto add = [](HWND, LPWSTR, HANDLE, ULONG_PTR total)
                         WINAPI -> BOOL { return ++*reinterpret_cast<int*>(total); };
    EnumPropsExW(GetDesktopWindow(), add, reinterpret_cast<LPARAM>(&count));
    return count;
}

int CountMenus() {
    int count = 0;
    for (UINT_PTR handle = 1; handle <= 0xFFFF; ++handle) count += IsMenu(reinterpret_cast<HMENU>(handle));
    return count;
}

int CountTemporaryFiles() {
    const std::filesystem::recursive_directory_iterator files(std::filesystem::temp_directory_path());
    return static_cast<int>(std::ranges::distance(files));
}

using Census = std::map<std::string, long>;

// The system keeps the device contexts of windows for reuse, and how many depends on the timing of the threads.
void FillContextCache() {
    const std::vector<ScreenDC> contexts(100);
}

Census TakeCensus() {
    FillContextCache();
    return {{"COM objects of this program", ModuleLock::Count()},
            {"GDI objects", CountGdiObjects()},
            {"menus", CountMenus()},
            {"desktop properties", CountDesktopProperties()},
            {"temporary files", CountTemporaryFiles()}};
}

// The threads share one cursor, so the input is sent as messages.
class Life {
public:
    Life(Form& form, _VeyraUI* control) : m_Form(form), m_Guest(form, L"Veyra1", control) {
        m_Guest.Listen([this](const Event& event) { m_Heard.insert(Narrow(event.Name())); });
    }

    // It ends with its list, its edit or its tip open, by turns.
    void Live(int number, const std::wstring& file) {
        InTurn([&] { Furnish(number, file); });
        InTurn([&] {
            // The other thread's turn may have moved the foreground, and the news of that may still wait here. A menu
            // that meets it after this thread has had the foreground back closes at once, so it is taken in first.
            PumpMessages();
            Send(WM_MOUSEMOVE, "node");
            Click("option");
            ShowMenu();
        });
        for (int popup = number; popup < number + 3; ++popup) InTurn([&] { Open(popup % 3); });
        InTurn([&] { m_Guest.Release(); });
        EXPECT_THAT(m_Heard, testing::IsSupersetOf(
                                 {"Paint", "MouseOver", "Click", "CustomDropDown", "AfterDropDown", "BeforeEdit"}));
    }

private:
    void Furnish(int number, const std::wstring& file) {
        m_Guest.Furnish();
        m_Guest.Find("last").Put("ItemType", PanelTime).Put("Tag", MakePicture({4, 4}));
        m_Guest.Find("node").Put("Tag", m_Form.Object());
        m_Guest.Control().Put("Caption", "&Access").Put("ScrollBarStyle", sbNormal + number % 3);
        m_Guest.Control().Put("Font", Query<IDispatch>(CreateGuiFont().Get()).Get());
        m_Guest.Control().Object("ListImages").Object("Item", {1}).Get("Picture");
        EXPECT_TRUE(m_Guest.Control().Call("SaveTemplate", {file}).ToBoolean());
        if (number % 2 == 0) {
            EXPECT_TRUE(m_Guest.Control().Call("LoadTemplate", {file}).ToBoolean());
        }
        DeleteFileW(file.c_str());
        PumpMessages();
    }

    void Send(UINT message, std::string_view key, Guest::Spot spot = Guest::kCaption) const {
        SendMessageW(m_Form.Handle(), message, 0, PackPoint(m_Guest.PointOn(key, spot)));
    }

    void Click(std::string_view key, Guest::Spot spot = Guest::kCaption) const {
        for (const UINT message : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}) Send(message, key, spot);
    }

    void Open(int popup) const {
        if (popup == 0) Click("edit", Guest::kValue);
        if (popup == 1) Send(WM_MOUSEMOVE, "leaf");
        if (popup == 2) {
            Click("combo");
            UpdateWindow(m_Form.Handle());
            Click("combo", Guest::kButton);
        }
        PumpMessages();
    }

    void ShowMenu() const {
        bool shown = false;
        const MenuUser user([&] { return !(shown = true); });
        m_Guest.Find("menu").Call("PopupMenu", {10, 10});
        EXPECT_TRUE(shown);
    }

    Form& m_Form;
    std::set<std::string> m_Heard;
    Guest m_Guest;
};

using Factory = std::function<ComPtr<_VeyraUI>()>;

void LiveOnThisThread(const Factory& create, int lives, int left, const std::wstring& file) {
    Ref<Form> form;
    InTurn([&] { form = Make<Form>(FormOptions{.client = Rect::At({left, 60}, {260, 290})}); });
    form->AddTextBox(L"Text1", {});
    ShowWindow(form->Handle(), SW_SHOWNA);
    std::size_t windows = 0;
    for (int number = 0; number < lives && !testing::Test::HasFailure(); ++number) {
        NoteProgress("");
        std::optional<Life> life;
        InTurn([&] { life.emplace(*form, create().Get()); });
        life->Live(number, file);
        // The system makes a window or two of its own for a thread, when they are first needed.
        if (number == 0) windows = ThreadWindows().size();
    }
    EXPECT_EQ(ThreadWindows().size(), windows);
    form->Unload();
}

void LiveOnTwoThreads(const Factory& create, int lives) {
    const ScratchFolder folder;
    const auto inApartment = [&](int left) {
        OleInitialize(nullptr);
        EXPECT_NO_THROW(LiveOnThisThread(create, lives / 2, left, folder.Path(std::to_wstring(left))));
        OleUninitialize();
    };
    { const std::jthread first(inApartment, 60), second(inApartment, 400); }
    EXPECT_THAT(folder.Names(), IsEmpty());
}

// The first lives fill the system's caches.
constexpr int kFirstLives = 14;

TEST(NothingLeft, OfTheShippedControl) {
    ResetInput();
    {
        const Ocx ocx;
        const Factory create = [&] { return ocx.CreateControl(); };
        LiveOnTwoThreads(create, kFirstLives);
        const Census before = TakeCensus();
        LiveOnTwoThreads(create, Scaled(200));
        EXPECT_EQ(TakeCensus(), before);
        EXPECT_TRUE(ocx.CanUnload());
    }
    EXPECT_EQ(GetModuleHandleW(L"VeyraUI.ocx"), nullptr);
}

// The filter belongs to the process, and one that stayed would point into a module that may be gone.
TEST(NothingLeft, OfTheExceptionFilterWhenTheEventsOfTwoThreadsOverlap) {
    const auto inEvent = [](const std::function<void()>& act) {
        const Ref<Form> form = Make<Form>();
        Guest guest(*form, L"Veyra1", CreateControl().Get());
        guest.Listen([&](const Event&) { act(); });
        guest.Control().Put("EventOnError", true).Put("BorderStyle", -1);
    };
    const auto hostsFilter = SetUnhandledExceptionFilter(nullptr);
    std::promise<void> secondBegan, firstEnded;
    std::thread second;
    inEvent([&] {
        second = std::thread(inEvent, [&] {
            secondBegan.set_value();
            firstEnded.get_future().wait();
        });
        secondBegan.get_future().wait();
    });
    firstEnded.set_value();
    second.join();
    EXPECT_EQ(SetUnhandledExceptionFilter(hostsFilter), nullptr);
}

// Only the copy that is linked into this program can have its memory counted.
TEST(NothingLeft, OnTheHeap) {
    LiveOnTwoThreads(CreateControl, 2);
    const std::size_t before = LiveAllocations();
    LiveOnTwoThreads(CreateControl, Scaled(6));
    EXPECT_EQ(LiveAllocations(), before);
}

}  // namespace
}  // namespace veyra
