// In the middle of an event, the host does the worst that it can.
#include <algorithm>
#include <deque>
#include <set>

#include "host/MessagePump.h"
#include "host/Screenshot.h"
#include "platform/Windows.h"
#include "runtime/Module.h"
#include "support/ControlTest.h"
#include "support/ScratchFolder.h"
#include "support/Watchdog.h"
#include "trials/Guest.h"
#include "trials/Heap.h"
#include "trials/Trial.h"

namespace veyra {
namespace {

class Scene;

// Something that a user or a program does, and the events in which it is to be interrupted.
struct Story {
    const char* name;
    // The story has to raise each of these, or the test of the worst deeds fails. A story with
    // none is played by DoesAnythingAtAnyMoment alone, which counts events and does not ask for
    // their names.
    std::vector<std::string> events;
    void (*play)(Scene&);
};

struct Deed {
    const char* name;
    // Runs inside the handler of the event, so whatever it takes away is still in use further up
    // the stack.
    void (*commit)(Scene&, const Event&);
};

// One telling of a story. Whatever it is asked to do to something that the host has taken away, it leaves out.
class Scene : public TestForm {
public:
    Scene(const Story& story, std::wstring templateFile)
        : TestForm({.client = Rect::At({60, 60}, {260, 290})}),
          m_Story(story),
          m_TemplateFile(std::move(templateFile)) {
        // The text box comes first because Furnish needs it. The messages are run before the story
        // starts, since the rows have to be painted before the mouse can be pointed at them.
        Host().AddTextBox(L"Text1", {});
        m_Guest.Furnish();
        Settle();
    }

    // The deed is done in the first event that passes the test. False when there is none.
    bool Play(const Deed& deed, const std::function<bool(const std::string&)>& isDue) {
        bool done = false;
        m_Guest.Listen([&](const Event& event) {
            if (m_DropDown && event.Name() == L"CustomDropDown") event.Set(L"DropDownObject", m_DropDown->Object());
            // Once the deed is done, isDue is not asked again, so a test that counts events stops
            // counting there.
            if (done || !isDue(Narrow(event.Name()))) return;
            // Set before the deed, which may raise events of its own. "Does it all again" replays
            // the story from here, and would otherwise start itself again in the first event that
            // is due.
            done = true;
            EXPECT_NO_THROW(deed.commit(*this, event));
        });
        // Lives as long as the replay, so that a menu opened by the story or by the deed gets the
        // planned keys and is closed after them.
        const MenuUser menuUser([this] { return PressNextMenuKey(); });
        Replay();
        Settle();
        // The handler refers to locals of this call, so the guest is released before they end.
        m_Guest.Release();
        return done;
    }
    void Replay() { m_Story.play(*this); }

    Guest& Victim() { return m_Guest; }
    const std::wstring& TemplateFile() const { return m_TemplateFile; }

    // A careless host calls through a pointer that it has not counted.
    void WithControl(const std::function<void(_VeyraUI*)>& call) const {
        if (m_Guest.Pointer()) call(m_Guest.Pointer());
    }
    void WithItems(const std::function<void(_VeyraItems*)>& call) const {
        if (_VeyraItems* items = HasItems() ? m_Guest.RootItems().Pointer() : nullptr) call(items);
    }
    void WithItem(std::string_view key, const std::function<void(_VeyraItem*)>& call) const {
        if (_VeyraItem* item = Uncounted(key)) call(item);
    }

    void Select(std::string_view key) const {
        // The result is ignored, since the item may be removed by the host while the call runs.
        WithItem(key, [](_VeyraItem* item) { item->put_Selected(VARIANT_TRUE); });
        Settle();
    }
    bool PointAt(std::string_view key, Guest::Spot spot = Guest::kCaption) const {
        if (!Uncounted(key) || !IsWindow(Host().Handle())) return false;
        // PointOn counts from the corner of the form's client area. If that lies at 60, 60 on the
        // screen, the point 100, 50 becomes 160, 110.
        MoveMouseTo(m_Guest.PointOn(key, spot) + ClientOnScreen(Host().Handle()).TopLeft());
        return true;
    }
    void Click(std::string_view key, Guest::Spot spot = Guest::kCaption, short button = kLeftButton) const {
        // Moving the mouse can itself raise the event in which the item is removed. The click then
        // still goes to where the cursor is, without another look at the item.
        if (PointAt(key, spot)) ClickAt(CursorPosition(), button);
    }
    void Focus() const {
        m_Guest.Extender().SetFocus();
        Settle();
    }
    void OfferDropDown() { m_DropDown = MakeDropDownForm(); }
    void PlanMenuKeys(std::deque<int> keys) { m_MenuKeys = std::move(keys); }

private:
    // The counted reference ends with this statement, so only others keep the item alive during
    // the call that follows.
    _VeyraItem* Uncounted(std::string_view key) const { return HasItems() ? m_Guest.Find(key).Pointer() : nullptr; }
    // Both tests are needed: the control may have been released, or it may be there without a
    // collection after "drops the collections".
    bool HasItems() const { return m_Guest.Pointer() && m_Guest.RootItems(); }

    // Gives one key for each time that the menu waits. With Down and Return planned, two calls
    // post them and the third gives false, which closes the menu.
    bool PressNextMenuKey() {
        if (m_MenuKeys.empty()) return false;
        // Posted and not sent, because a menu takes its input from the message queue of the
        // thread.
        PostMessageW(Host().Handle(), WM_KEYDOWN, m_MenuKeys.front(), 0);
        m_MenuKeys.pop_front();
        return true;
    }

    // Not a copy, so the story has to outlive the scene; those in kStories do.
    const Story& m_Story;
    std::wstring m_TemplateFile;
    // Null unless the story offers one, and then CustomDropDown is left unanswered.
    Ref<Form> m_DropDown;
    // The form belongs to the base class, so it is there before the guest is made and goes after
    // it.
    Guest m_Guest{Host(), L"Veyra1", CreateControl().Get()};
    std::deque<int> m_MenuKeys;
};

// A timer opens a menu of the bar.
void ClickMenu(Scene& scene, std::string_view key) {
    scene.Click(key, Guest::kMiddle);
    PumpFor(std::chrono::milliseconds(30));
}

const Story kStories[] = {
    {"pointing",
     {"MouseOver", "MouseMove", "MouseOut", "Change"},
     [](Scene& scene) {
         // Three rows, so that the mouse also leaves some of them, as MouseOut requires.
         for (const char* key : {"node", "leaf", "status"}) scene.PointAt(key);
     }},
    {"clicking an option", {"MouseDown", "Change", "Click", "MouseUp"}, [](Scene& scene) { scene.Click("option"); }},
    {"double-clicking",
     {"DblClick"},
     [](Scene& scene) {
         if (scene.PointAt("leaf")) DoubleClickAt(CursorPosition());
     }},
    {"folding by keys",
     {"BeforeCollapse", "Collapse", "BeforeExpand", "Expand"},
     [](Scene& scene) {
         scene.Focus();
         scene.Select("node");
         // The left key has to come first: it folds the node, and the right key can then unfold
         // it, so that one telling raises all four events.
         for (const int key : {VK_LEFT, VK_RIGHT}) PressKey(key);
     }},
    {"keys on a row",
     {"KeyDown", "KeyPress", "KeyUp", "Scroll"},
     [](Scene& scene) {
         scene.Focus();
         scene.Select("node");
         // KeyPress needs a key that makes a character, which the period does and End does not.
         for (const int key : {VK_OEM_PERIOD, VK_END}) PressKey(key);
     }},
    {"editing",
     {"BeforeEdit", "KeyPress", "Change", "BeforeContextMenu", "AfterEdit"},
     [](Scene& scene) {
         scene.Click("edit", Guest::kValue);
         PressKey('X');
         // This story plans no menu keys, so the context menu closes the first time that it waits
         // for input.
         scene.Click("edit", Guest::kValue, kRightButton);
         // Selecting another item ends the edit, which AfterEdit waits for.
         scene.Select("hosted");
     }},
    {"choosing from a list",
     {"BeforeDropDown", "CustomDropDown", "Change", "AfterDropDown"},
     [](Scene& scene) {
         scene.Select("combo");
         scene.Click("combo", Guest::kButton);
         for (const int key : {VK_DOWN, VK_RETURN}) PressKey(key);
     }},
    {"a drop-down of the host's",
     {"AfterDropDown"},
     [](Scene& scene) {
         scene.OfferDropDown();
         scene.Select("combo");
         scene.Click("combo", Guest::kButton);
         // The click on another row ends the drop-down, and so leads to AfterDropDown.
         scene.Click("node");
     }},
    {"browsing",
     {"Browse"},
     [](Scene& scene) {
         scene.Select("browse");
         scene.Click("browse", Guest::kButton);
     }},
    {"choosing from a menu",
     {"BeforeDropDown", "MouseOver", "Click", "AfterDropDown"},
     [](Scene& scene) {
         // Planned before the call, as the keys have to be ready when the menu first waits.
         scene.PlanMenuKeys({VK_DOWN, VK_RETURN});
         scene.WithItem("menu", [](_VeyraItem* item) { item->PopupMenu(10, 10); });
     }},
    {"a menu of the host's", {"DropDown"}, [](Scene& scene) { ClickMenu(scene, "bare"); }},
    {"the menu bar",
     {},
     [](Scene& scene) {
         scene.PlanMenuKeys({VK_DOWN, VK_DOWN, VK_RIGHT, VK_LEFT, VK_UP, VK_RETURN});
         ClickMenu(scene, "menu");
     }},
    {"a shortcut", {}, [](Scene&) { PressKey(VK_F5); }},
    {"refreshing", {"Paint"}, [](Scene& scene) { scene.WithControl([](_VeyraUI* control) { control->Refresh(); }); }},
    {"refused values",
     {"Error"},
     [](Scene& scene) {
         scene.WithControl([](_VeyraUI* control) { control->put_BorderStyle(static_cast<BorderStyleConstants>(9)); });
         // The temporary Variant owns the string until the end of the whole expression, and so
         // until the call has returned.
         scene.WithItem("node", [](_VeyraItem* item) { item->put_Shortcut(Variant(L"Ctrl+").bstrVal); });
         // Refused because another item has this key.
         scene.WithItem("node", [](_VeyraItem* item) { item->put_Key(Variant(L"leaf").bstrVal); });
     }},
    {"a program at work",
     {},
     [](Scene& scene) {
         scene.Select("leaf");
         scene.WithItem("node", [](_VeyraItem* item) { item->put_Expanded(VARIANT_FALSE); });
         scene.Select("leaf");
         scene.WithItem("option", [](_VeyraItem* item) { item->put_Checked(VARIANT_TRUE); });
         scene.WithItem("status", [](_VeyraItem* item) { item->put_ItemType(PanelCaps); });
         scene.WithControl([](_VeyraUI* control) { control->put_TopIndex(4); });
         scene.WithItems([](_VeyraItems* items) {
             // Takes over the reference to the new item and drops it at the end, even if the host
             // has cleared the items in the meantime.
             ComPtr<_VeyraItem> added;
             items->Add(1, nullptr, nullptr, PropertyEdit, Variant(1), added.GetAddressOf());
         });
     }},
    {"loading",
     {},
     [](Scene& scene) {
         // Opens an edit, so that the template replaces the items while one of them is being
         // edited.
         scene.Click("edit", Guest::kValue);
         VARIANT_BOOL loaded = VARIANT_FALSE;
         scene.WithControl(
             [&](_VeyraUI* control) { control->LoadTemplate(Variant(scene.TemplateFile()).bstrVal, &loaded); });
     }},
};

// The first item stands in for that of an event without one; a sub-item goes with all that hold it.
void RemoveItem(Scene& scene, const Event& event) {
    int position = 1;
    // A read that fails leaves the position at 1.
    Guarded([&] { position = event.Item().TextOrEmpty(L"Key").empty() ? 1 : event.Item().Get(L"Index").ToLong(); });
    scene.Victim().RootItems().Call("Remove", {position});
}

// Each is tried in every event that a story lists. The first also fills the place of a deed in
// DoesAnythingAtAnyMoment while the events are counted, where it is not carried out.
const Deed kWorstDeeds[] = {
    {"clears the items", [](Scene& scene, const Event&) { scene.Victim().RootItems().Call("Clear"); }},
    {"removes the item", RemoveItem},
    {"loads a template",
     [](Scene& scene, const Event&) {
         // Loading has to succeed even in the middle of an event, and not merely do no harm.
         EXPECT_TRUE(scene.Victim().Control().Call("LoadTemplate", {scene.TemplateFile()}).ToBoolean());
     }},
    {"releases the control", [](Scene& scene, const Event&) { scene.Victim().Release(); }},
    {"destroys the window", [](Scene& scene, const Event&) { DestroyWindow(scene.Host().Handle()); }},
};

// Tried at random moments only, by DoesAnythingAtAnyMoment.
const Deed kFurtherDeeds[] = {
    {"does it all again", [](Scene& scene, const Event&) { scene.Replay(); }},
    {"clears and paints",
     [](Scene& scene, const Event&) {
         scene.Victim().RootItems().Call("Clear");
         // Sends the paint message now, so that the control paints without its items before the
         // event has returned.
         UpdateWindow(scene.Host().Handle());
     }},
    {"runs the messages",
     [](Scene& scene, const Event&) {
         scene.Host().Refresh();
         // Lets timers and posted messages arrive while the control is still waiting for its
         // handler.
         PumpFor(std::chrono::milliseconds(30));
     }},
    {"paints at once from then on", [](Scene& scene, const Event&) { scene.Victim().Extender().PaintAtOnce(); }},
    {"takes the focus", [](Scene& scene, const Event&) { scene.Host().Controls().back()->SetFocus(); }},
    {"hides the control", [](Scene& scene, const Event&) { scene.Victim().Extender().SetVisible(false); }},
    {"drops the collections",
     [](Scene& scene, const Event&) {
         scene.Victim().Pointer()->putref_VeyraItems(nullptr);
         scene.Victim().Pointer()->putref_ListImages(nullptr);
     }},
    {"unloads the form",
     [](Scene& scene, const Event&) {
         // The form goes first, so the control loses it while the host still holds the control.
         scene.Host().Unload();
         scene.Victim().Release();
     }},
};

class HostileHost : public testing::Test {
protected:
    HostileHost() {
        Scene scene(kStories[0], {});
        // A furnished control writes the template that the later scenes load. This scene needs
        // none itself, so its own path stays empty.
        EXPECT_TRUE(scene.Victim().Control().Call("SaveTemplate", {m_TemplateFile}).ToBoolean());
    }

    bool Play(const Story& story, const Deed& deed, const std::string& when,
              const std::function<bool(const std::string&)>& isDue) const {
        const std::string step = std::string(story.name) + ": in " + when + " the host " + deed.name;
        SCOPED_TRACE(step);
        NoteProgress(step);
        const long objects = ModuleLock::Count();
        // The scene is a temporary and is gone by the end of this statement. The count of objects
        // can therefore be compared on the next line, and any difference is a reference that was
        // not given back.
        const bool done = Scene(story, m_TemplateFile).Play(deed, isDue);
        EXPECT_EQ(ModuleLock::Count(), objects);
        return done;
    }

private:
    ScratchFolder m_Folder;
    std::wstring m_TemplateFile = m_Folder.Path(L"template");
};

TEST_F(HostileHost, DoesEachOfItsWorstDeedsInEachEvent) {
    // A set, because some events, such as Change, belong to several stories and are to count once.
    std::set<std::string> interrupted;
    for (const Story& story : kStories) {
        for (const std::string& event : story.events) {
            for (const Deed& deed : kWorstDeeds) {
                EXPECT_TRUE(Play(story, deed, event, [&](const std::string& name) { return name == event; }))
                    << story.name << " raises no " << event;
            }
            interrupted.insert(event);
        }
    }
    EXPECT_EQ(interrupted.size(), 26U);
}

TEST_F(HostileHost, ReleasesTheControlWhenItsImageListIsAsked) {
    Scene scene(kStories[0], {});
    const auto list = Make<ScriptObject>();
    list->AddVariable(L"hImageList", 0);
    scene.Victim().Pointer()->putref_ExternalImageList(list.Get());
    // Added after the control has got the list, so that the release waits for get_ImageWidth even
    // if taking the list asks for the width.
    list->AddProperty(L"ImageWidth", [&] {
        scene.Victim().Release();
        return 5;
    });
    LONG width = 0;
    // The control loses the host's reference in the middle of this method, and still has to finish
    // it and hand over the 5.
    EXPECT_EQ(scene.Victim().Pointer()->get_ImageWidth(&width), S_OK);
    EXPECT_EQ(width, 5);
    // Finds a write to the freed control now, when this test can still be blamed for it.
    CheckFreedMemory();
}

TEST_F(HostileHost, EndsAnEditWhileTheUserTypes) {
    for (const bool withItsWindow : {false, true}) {
        Scene scene(kStories[0], {});
        scene.Click("edit", Guest::kValue);
        // The click has opened the edit and given it the focus, which is how its window is found.
        const HWND edit = GetFocus();
        scene.Victim().Listen([&](const Event& event) {
            if (event.Name() != L"Change") return;
            if (withItsWindow) {
                // Takes away the window that holds the edit, where the other round takes away the
                // control. Either happens while the edit is still handling the key.
                DestroyWindow(GetParent(edit));
            } else {
                scene.Victim().Release();
            }
        });
        PressKey('X');
        EXPECT_FALSE(IsWindow(edit));
    }
}

TEST_F(HostileHost, EndsAnEditThatIsShowingItsMenu) {
    Scene scene(kStories[0], {});
    scene.Click("edit", Guest::kValue);
    const HWND edit = GetFocus();
    const MenuUser user([&] {
        // The action may run more than once before the menu closes, and the control is gone after
        // the first time.
        if (scene.Victim().Control()) scene.Victim().Release();
        // The edit is still inside its own message, so its window has to outlive the control until
        // the menu closes, but hidden.
        EXPECT_TRUE(IsWindow(edit) && !IsWindowVisible(edit));
        return false;
    });
    // The -1 is what Windows sends when the menu is asked for by key. The call returns after the
    // menu has closed, and by then the window has to be gone.
    SendMessageW(edit, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit), -1);
    EXPECT_FALSE(IsWindow(edit));
}

TEST_F(HostileHost, DoesAnythingAtAnyMoment) {
    std::vector<int> lengths;
    for (const Story& story : kStories) {
        // The reference holds for this pass only, as the next emplace_back may move the numbers.
        int& events = lengths.emplace_back();
        // The test counts the events and is never true, so the story runs undisturbed and its
        // length is known.
        Play(story, kWorstDeeds[0], "no event", [&](const std::string&) { return ++events < 0; });
        ASSERT_GT(events, 0) << story.name;
    }
    for (int round = 0; round < Scaled(40); ++round) {
        // The round number sets the dice, so a round makes its choices independently of the dice
        // thrown in earlier ones.
        Dice dice(round);
        const int story = dice.Below(std::ssize(kStories));
        const Deed& deed = dice.OneIn(3) ? dice.Pick(kWorstDeeds) : dice.Pick(kFurtherDeeds);
        int left = dice.Between(1, lengths[story]);
        // With left at 5, the fifth event brings it to 0 and is the one interrupted. The result is
        // not checked, since a replay may raise fewer events than the first count.
        Play(kStories[story], deed, "event " + std::to_string(left), [&](const std::string&) { return --left == 0; });
    }
}

}  // namespace
}  // namespace veyra
