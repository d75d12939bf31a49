// Random calls, input and paints, also from inside the events and the menus that they set off.
#include <array>
#include <map>
#include <memory>
#include <set>

#include "control/VeyraUI.h"
#include "host/MessagePump.h"
#include "host/Screenshot.h"
#include "host/TextBox.h"
#include "platform/ImageLists.h"
#include "runtime/Module.h"
#include "runtime/Screen.h"
#include "support/ControlTest.h"
#include "support/ScratchFolder.h"
#include "support/Watchdog.h"
#include "trials/Guest.h"
#include "trials/Trial.h"

namespace veyra {
namespace {

// Enough absurd values make a control that shows nothing, so the monkey gets new ones every so often.
constexpr int kStepsInEpisode = 400;
// Checking walks through all items, so it is done at steps 20, 40 and so on and not after each
// one.
constexpr int kStepsBetweenChecks = 20;
// A budget for the whole of one outer step, however deep the nesting goes, so that events which
// set off steps come to an end.
constexpr int kNestedSteps = 3;
// Counted anew in each step.
constexpr int kQuarrelPaints = 100;
// The ninth object kept pushes out one of the nine.
constexpr std::size_t kMostKept = 8;

struct Member {
    DISPID id;
    WORD flags;
    std::string name;
    std::vector<VARTYPE> parameters;  // VT_DISPATCH for any object.
};

// A pointer to a VT_I4 gives VT_I4, and any other pointer counts as an object. Enumerations stay
// VT_USERDEFINED, which ArgumentFor treats separately.
VARTYPE PlainType(const TYPEDESC& type) {
    if (type.vt != VT_PTR) return type.vt;
    return type.lptdesc->vt == VT_I4 ? VT_I4 : VT_DISPATCH;
}

std::vector<Member> ReadMembers(REFIID id) {
    const ComPtr<ITypeInfo> type = TypeInfoOf(id);
    std::vector<Member> members;
    FUNCDESC* function = nullptr;
    // The loop ends when the index is past the last function. The release sits in the loop's own
    // step, so that it also happens after the continue below.
    for (UINT index = 0; SUCCEEDED(type->GetFuncDesc(index, &function)); ++index, type->ReleaseFuncDesc(function)) {
        // Restricted functions, such as AddRef and Invoke in a dispatch interface, are not for a
        // program to call by name.
        if (function->wFuncFlags & FUNCFLAG_FRESTRICTED) continue;
        BSTR name = nullptr;
        type->GetDocumentation(function->memid, &name, nullptr, nullptr, nullptr);
        Member member{function->memid, static_cast<WORD>(function->invkind), Narrow(View(Bstr(name))), {}};
        for (const ELEMDESC& parameter : std::span(function->lprgelemdescParam, function->cParams)) {
            member.parameters.push_back(PlainType(parameter.tdesc));
        }
        members.push_back(member);
    }
    return members;
}

template <class Interface>
const std::vector<Member>& MembersOf() {
    // Read once for each interface and not changed afterwards, so the pointers to members that
    // Coverage collects stay good through all episodes.
    static const std::vector<Member> members = ReadMembers(__uuidof(Interface));
    return members;
}

// A tag whose end runs the host's code.
class Mortal final : public BareDispatch {
public:
    explicit Mortal(std::function<void()> atEnd) : m_AtEnd(std::move(atEnd)) {}

private:
    HRESULT OnInvoke(DISPID, WORD, std::span<const VARIANT>, Variant&) override { return DISP_E_MEMBERNOTFOUND; }
    // Runs when the last reference to the tag goes, which may be deep inside a call that replaces
    // the tag or destroys its item.
    void FinalRelease() override { m_AtEnd(); }

    std::function<void()> m_AtEnd;
};

// Counts afresh what the collection says about itself, and does the same for the sub-items of each
// item.
void ExpectConsistent(VeyraItems& items) {
    std::set<std::wstring> keys;
    int springs = 0;
    // A collection may have no owner; widths are then summed.
    const bool vertical = items.Owner() && items.Owner()->Settings().IsVertical();
    // Wide enough for the sum of many absurd sizes, which could overflow an int.
    std::int64_t length = 0;
    for (int position = 1; position <= items.Count(); ++position) {
        VeyraItem& item = *items.At(position);
        EXPECT_EQ(item.Index(), position);
        EXPECT_EQ(item.GetParentItems(), &items);
        if (!item.Key().empty()) {
            // Keys have to differ in more than case: "leaf" and "LEAF" in one collection fail
            // here.
            EXPECT_TRUE(keys.insert(UpperCase(item.Key())).second) << Narrow(item.Key());
            // A key that PositionInText reads as a position need not lead back to its item.
            EXPECT_TRUE(PositionInText(item.Key()) || items.Find(item.Key()) == &item) << Narrow(item.Key());
        }
        if (const VeyraItem* parent = item.ParentItem()) {
            // A parent stands before its children in the same collection and is indented less, as
            // with a parent at position 2 and indent 0, and a child at 3 and indent 1.
            EXPECT_TRUE(parent->Index() < position && parent->Indent() < item.Indent());
        }
        // Springs go by their Visibility, but the length below by IsShown, so an item can count
        // for one and not for the other.
        springs += item.IsSpring() && item.Visibility() != viHide;
        if (item.IsShown()) length += vertical ? item.Layout().GetHeightPixels() : item.Layout().GetWidthPixels();
        if (item.HasSubItems()) ExpectConsistent(item.SubItems());
    }
    EXPECT_EQ(items.GetSpringCount(), springs);
    EXPECT_EQ(items.Flow(vertical).TotalLength(), length);
}

void ExpectConsistent(const ListImages& images) {
    // The system's image list and the collection are changed together, so a call that fails
    // halfway would show here as a difference.
    EXPECT_EQ(CountImages(images.ImageListHandle()), images.Count());
    for (int position = 1; position <= images.Count(); ++position) {
        const std::wstring& key = images.At(position)->Key();
        EXPECT_EQ(images.At(position)->Index(), position);
        EXPECT_TRUE(key.empty() || PositionInText(key) || images.IndexOf(key) == position) << Narrow(key);
    }
}

// Shared by all episodes, since no single one is expected to reach everything.
struct Coverage {
    std::set<int> kinds;
    std::set<std::wstring> events;
    std::set<const Member*> members;
};

class Monkey : TestForm {
public:
    Monkey(int episode, Coverage& coverage)
        : TestForm({.scaleMode = episode % 5 == 4 ? ScaleMode::Twips : ScaleMode::Pixels,
                    .client = Rect::At({60, 60}, {400, 290}),
                    .window = {WS_POPUP, 0, nullptr, L"VeyraForm"}}),  // No system menu for Alt to open.
          m_Dice(-episode),
          m_Coverage(coverage),
          m_PaintsAtOnce(episode % 16 == 7) {
        // No nested steps are left at this point, so events raised during the setup are recorded
        // but set off nothing.
        for (const int place : {0, 1}) Invite(place);
        m_Guests[0]->Furnish();
        for (int count = 0; count < 12; ++count) AddItem();
        Settle();
    }
    // Tags end along with their items and would start steps while the members are being destroyed.
    // With no steps left, MaybeStep returns at once.
    ~Monkey() { m_NestedStepsLeft = 0; }

    void TakeStep(int number) {
        // Each step starts from its own number, so its throws do not depend on how many were made
        // before. The setup uses zero and negative numbers, which no step has.
        m_Dice = Dice(number);
        m_Step = "step " + std::to_string(number);
        SCOPED_TRACE(m_Step);
        m_NestedStepsLeft = kNestedSteps;
        m_PaintsInStep = 0;
        Step();
        // Running the messages and checking below may raise events too, and these must not change
        // what is being checked.
        m_NestedStepsLeft = 0;
        if (number % kStepsBetweenChecks != 0) return;
        Settle();
        Check();
    }

private:
    void Step() {
        static constexpr struct {
            int weight;
            const char* name;
            void (Monkey::*take)();
        } kSteps[] = {
            {100, "", &Monkey::CallItem},   {24, "", &Monkey::CallControl},    {16, "", &Monkey::CallItems},
            {10, "", &Monkey::CallImages},  {3, "", &Monkey::CallImage},       {16, "add", &Monkey::AddItem},
            {4, "select", &Monkey::Select}, {10, "mouse", &Monkey::UseMouse},  {8, "key", &Monkey::UseKeyboard},
            {4, "paint", &Monkey::Paint},   {3, "keep", &Monkey::KeepObjects}, {2, "form", &Monkey::ActAsForm},
        };
        // The weights add up to 200, and have to, or the search could run past the end. A throw of
        // 130 leaves 30 after CallItem and 6 after CallControl, and falls below zero at CallItems.
        int thrown = m_Dice.Below(200);
        const auto* step = std::ranges::find_if(kSteps, [&](const auto& each) { return (thrown -= each.weight) < 0; });
        // The steps that call a member have an empty name, because they note the member's own name
        // later.
        Note(step->name);
        (this->*step->take)();
    }

    void MaybeStep(int chances) {
        // With no steps left the dice are not thrown.
        if (m_NestedStepsLeft == 0 || !m_Dice.OneIn(chances)) return;
        // Taken off before the step, so that steps nested within it draw on what remains.
        --m_NestedStepsLeft;
        Note("and within that");
        Step();
    }

    void Note(std::string_view words) {
        if (!words.empty()) NoteProgress(m_Step.append(" ").append(words));
    }

    void Check() const {
        for (const auto& guest : m_Guests) {
            const auto control = ImplementationOf<VeyraUI>(guest->Pointer());
            ExpectConsistent(*control->Items());
            // A control may have been left without images by a call to its ListImages.
            if (const auto images = control->Images().Collection()) ExpectConsistent(*images);
        }
        for (const Ref<VeyraItem>& item : m_KeptItems) {
            const VeyraItems* holder = item->GetParentItems();
            // A kept item is either found in its collection at the position that it claims, or
            // belongs to none and has position 0.
            EXPECT_TRUE(holder ? holder->At(item->Index()) == item.Get() : item->Index() == 0);
        }
    }

    // Targets. They are not counted, so a handler may release one in the middle of its own method.

    Guest& AnyGuest() { return *m_Guests[m_Dice.OneIn(3)]; }
    VeyraUI* AnyControl() { return ImplementationOf<VeyraUI>(AnyGuest().Pointer()).Get(); }

    VeyraItems* AnyItems() {
        if (!m_KeptItems.empty() && m_Dice.OneIn(20)) return &m_Dice.Pick(m_KeptItems)->SubItems();
        // The walk down to sub-items can end in an empty collection, to which AddItem then adds
        // the first item of a new level.
        VeyraItems* items = AnyControl()->Items().Get();
        while (items->Count() > 0 && m_Dice.OneIn(4)) items = &items->At(m_Dice.Between(1, items->Count()))->SubItems();
        return items;
    }

    // Items keep their own layout, so two controls that show the same ones never stop repainting.
    VeyraItems* UnshownItems() {
        VeyraItems* items = AnyItems();
        const auto shows = [&](const auto& guest) { return guest->RootItems().Pointer() == items; };
        // Null is a result that the callers pass on, so a control is also given no collection at
        // all.
        return std::ranges::any_of(m_Guests, shows) ? nullptr : items;
    }

    VeyraItem* AnyItem() {
        if (!m_KeptItems.empty() && m_Dice.OneIn(12)) return m_Dice.Pick(m_KeptItems).Get();
        if (const auto selected = AnyControl()->Selector().SelectedItem(); selected && m_Dice.OneIn(6))
            return selected.Get();
        const VeyraItems* items = AnyItems();
        // Null when the collection picked is empty, so each caller has to test for it.
        return items->Count() > 0 ? items->At(m_Dice.Between(1, items->Count())) : nullptr;
    }

    ListImages* AnyImages() {
        if (!m_KeptImages.empty() && m_Dice.OneIn(8)) return m_Dice.Pick(m_KeptImages).Get();
        return AnyControl()->Images().Collection().Get();
    }

    // Calls.

    void CallControl() { CallAnyMember<_VeyraUI>(AnyControl()); }
    void CallItem() { CallAnyMember<_VeyraItem>(AnyItem()); }
    void CallItems() { CallAnyMember<_VeyraItems>(AnyItems()); }
    void CallImages() { CallAnyMember<_ListImages>(AnyImages()); }
    void CallImage() {
        if (const ListImages* images = AnyImages()) CallAnyMember<_ListImage>(images->At(m_Dice.Between(1, 2)));
    }

    template <class Interface>
    void CallAnyMember(Interface* object) {
        if (!object) return;
        const Member* member = &m_Dice.Pick(MembersOf<Interface>());
        // Each getter, and each Clear, is kept only one time in five. Most calls thus change
        // something, and the items are not cleared away too often.
        while ((member->flags == DISPATCH_PROPERTYGET || member->name == "Clear") && !m_Dice.OneIn(5)) {
            member = &m_Dice.Pick(MembersOf<Interface>());
        }
        m_Coverage.members.insert(member);
        Note(member->name);

        std::vector<Variant> lastFirst;
        for (const VARTYPE type : member->parameters) {
            // Invoke expects the arguments in reverse, so each goes to the front: for a, b, c the
            // array holds c, b, a.
            lastFirst.insert(lastFirst.begin(), ArgumentFor(member->name, type));
            Note(Narrow(lastFirst.front().TextOrEmpty().substr(0, 12)));
        }
        DISPID newValue = DISPID_PROPERTYPUT;
        // Holds for both kinds of assignment, whose flags are 4 and 8, while methods have 1 and
        // getters 2. An assignment has to name its value with DISPID_PROPERTYPUT, and so has one
        // named argument; the others have none.
        const bool isPut = member->flags >= DISPATCH_PROPERTYPUT;
        DISPPARAMS arguments{lastFirst.data(), &newValue, static_cast<UINT>(lastFirst.size()), isPut};
        Variant result;
        // Absurd arguments may be refused with any other error. The object may be gone once this
        // returns, so it is not used again.
        EXPECT_NE(object->Invoke(member->id, IID_NULL, 0, member->flags, &arguments, &result, nullptr, nullptr),
                  E_UNEXPECTED)
            << m_Step;
    }

    // The name of the member goes before the type, so that some calls get values with which they
    // can succeed.
    Variant ArgumentFor(const std::string& member, VARTYPE type) {
        // Saving and loading share the file "a", so a load can find what an earlier step saved.
        // The other path is for failures.
        if (member.ends_with("Template")) return m_Folder.Path(m_Dice.OneIn(4) ? L"missing\\b" : L"a");
        // The end of this tag takes a step whenever any are left, in the middle of whatever call
        // lets go of it.
        if (member == "Tag" && m_Dice.OneIn(2)) return Make<Mortal>([this] { MaybeStep(1); }).Get();
        // A value of whatever type, to try the conversion of arguments.
        if (m_Dice.OneIn(20)) return m_Dice.Value();
        switch (type) {
            case VT_BSTR: return m_Dice.Text();
            // These two are turned off less often than others, so that input and paints mostly
            // reach a control that responds.
            case VT_BOOL: return !m_Dice.OneIn(member == "Enabled" || member == "Redraw" ? 4 : 2);
            case VT_DISPATCH: return ObjectFor(member);
            case VT_VARIANT:
                return member == "Add" && m_Dice.OneIn(2) ? MakePicture({m_Dice.Between(1, 3) * 8, 8}) : m_Dice.Value();
            case VT_USERDEFINED: return member == "ItemType" || member == "Add" ? AnyKind() : m_Dice.Number();
            default: return m_Dice.Number();
        }
    }

    Variant ObjectFor(const std::string& member) {
        if (member == "VeyraItems") return static_cast<_VeyraItems*>(UnshownItems());
        if (member == "ListImages") return static_cast<_ListImages*>(AnyImages());
        // An object that is no image list, but has members of its own that can be asked for.
        if (member == "ExternalImageList") return AnyControl()->DefaultInterface();
        if (member != "Font") return static_cast<_VeyraItem*>(AnyItem());
        const LateBound font(CreateGuiFont().Get());
        font.TryPut(L"Size", m_Dice.OneIn(4) ? m_Dice.Number() : m_Dice.Between(1, 60));
        return font.Object();
    }

    int AnyKind() { return m_Dice.OneIn(20) ? m_Dice.Between(-100, 1700) : m_Dice.Pick(AllKinds()); }

    void AddItem() {
        const std::wstring key = m_Dice.OneIn(2) ? m_Dice.Text() : L"";
        // A refused addition gives an empty variant, and then no kind is recorded below.
        const Variant added = LateBound(AnyItems()->DefaultInterface())
                                  .TryGet(L"Add", VT_DISPATCH, {m_Dice.Below(4), key, m_Dice.Text(), AnyKind()})
                                  .value_or(Variant());
        // Records the kind that the item reports, which need not be the one asked for.
        if (const auto item = ImplementationOf<VeyraItem>(added.Object())) m_Coverage.kinds.insert(item->ItemType());
    }

    void Select() {
        if (VeyraItem* item = AnyItem()) item->put_Selected(VARIANT_TRUE);
    }

    // What the host holds on to may leave its collection, and outlive its control.
    void KeepObjects() {
        // Counted references, unlike the targets above, so these objects stay even when their
        // collection is cleared.
        if (VeyraItem* item = AnyItem()) m_KeptItems.emplace_back(item);
        if (ListImages* images = AnyImages()) m_KeptImages.emplace_back(images);
        DropOneIfMany(m_KeptItems);
        DropOneIfMany(m_KeptImages);
    }

    template <class T>
    void DropOneIfMany(std::vector<Ref<T>>& kept) {
        if (kept.size() <= kMostKept) return;
        // Holds the object until the vector is in order again. Its end may run a tag's code, which
        // may take a step that changes the same vector.
        const Ref<T> dropped = std::exchange(m_Dice.Pick(kept), kept.back());
        kept.pop_back();
    }

    // The user and the form.

    void UseMouse() {
        const Rect bounds = AnyGuest().Extender().Bounds();
        // One time in three the mouse goes to the rightmost 36 pixels; otherwise it may miss the
        // control by up to 4 on either side.
        const int x =
            m_Dice.OneIn(3) ? bounds.right - m_Dice.Below(36) : m_Dice.Between(bounds.left - 4, bounds.right + 4);
        // Keeps the mouse within the form's client area of 400 by 290. The second control ends at
        // 390, so a point at 394 is brought back to 390.
        const Point inForm{std::min(x, 390), std::min(m_Dice.Between(bounds.top - 4, bounds.bottom + 4), 280)};
        const Point point = inForm + ClientOnScreen(Host().Handle()).TopLeft();
        switch (m_Dice.Below(10)) {
            case 0: return DoubleClickAt(point);
            case 1: return ClickAt(point, m_Dice.OneIn(4) ? kMiddleButton : kRightButton);
            case 2: return TurnWheel(m_Dice.Between(-2, 2));
            // Pressing and releasing are separate steps, so a drag can last over the steps in
            // between.
            case 3: return IsKeyDown(VK_LBUTTON) ? ReleaseButton() : PressButton();
            case 4:
            case 5: return MoveMouseTo(point);
            default: return ClickAt(point);
        }
    }

    void UseKeyboard() {
        static constexpr int kKeys[] = {VK_UP,     VK_DOWN, VK_DOWN, VK_LEFT,   VK_RIGHT, VK_HOME, VK_END,
                                        VK_PRIOR,  VK_NEXT, VK_TAB,  VK_RETURN, VK_SPACE, VK_ADD,  VK_SUBTRACT,
                                        VK_ESCAPE, VK_BACK, VK_F4,   VK_F5,     'A',      'F'};
        const int key = m_Dice.Pick(kKeys);
        // Alt goes with F alone, because Alt+F4 would close the window.
        const short modifier = key == 'F' ? kAltKey : m_Dice.OneIn(2) ? kShiftKey : kCtrlKey;
        PressKey(key, m_Dice.OneIn(4) ? modifier : 0);
    }

    bool UseMenu() {
        static constexpr int kKeys[] = {VK_DOWN, VK_DOWN, VK_UP, VK_LEFT, VK_RIGHT, VK_RETURN};
        PostMessageW(Host().Handle(), WM_KEYDOWN, m_Dice.Pick(kKeys), 0);
        MaybeStep(2);
        // Closes the menu one time in four, so that it ends even if no key chooses anything.
        return !m_Dice.OneIn(4);
    }

    void Paint() {
        Host().Refresh();
        // Paints within this step, so that what the Paint event sets off is noted under it.
        UpdateWindow(Host().Handle());
    }

    void ActAsForm() {
        // Counted, because an event raised by the call may invite a new control in place of this
        // one.
        const Ref extender(&AnyGuest().Extender());
        switch (m_Dice.Below(8)) {
            case 0: return Invite(m_Dice.Below(2));
            // A hidden control is always shown again, and a visible one is hidden half the time,
            // so it is mostly there to be used. The user mode below works the same way.
            case 1: return extender->SetVisible(!extender->IsVisible() || !m_Dice.OneIn(2));
            case 2:
                return extender->Move(Rect::At(extender->Bounds().TopLeft(), {m_Dice.Below(220), m_Dice.Below(280)}));
            case 3: return Host().SetUserMode(!Host().UserMode() || !m_Dice.OneIn(3));
            case 4: return static_cast<void>(SendMessageW(Host().Handle(), WM_SETTINGCHANGE, 0, 0));
            case 5: return m_TextBox->SetFocus();
            default: return extender->SetFocus();
        }
    }

    // A new control takes the place of the one that was there.
    void Invite(int place) {
        // The first control ends at 24 + 200 = 224, so the second, from 230 on, does not overlap
        // it until one is moved.
        const Rect bounds = place == 0 ? Guest::kBounds : Rect::At({230, 16}, {160, 120});
        auto guest = std::make_unique<Guest>(Host(), place == 0 ? L"Veyra1" : L"Veyra2", CreateControl().Get(), bounds);
        guest->Listen([this](const Event& event) { Hear(event); });
        if (m_PaintsAtOnce) guest->Extender().PaintAtOnce();
        // The new control takes its place before the old one is destroyed at the end of this
        // method, so an event raised by that end still finds two guests.
        guest.swap(m_Guests[place]);
    }

    void Hear(const Event& event) {
        m_Coverage.events.insert(event.Name());
        // Two controls that both claim the text box would move it to and fro for ever.
        if (event.Name() == L"Paint" && ++m_PaintsInStep == kQuarrelPaints) Host().RemoveControl(*m_TextBox);
        if (m_NestedStepsLeft == 0) return;
        if (event.Name().starts_with(L"Before") && m_Dice.OneIn(4)) Answer(event);
        if (event.Name() == L"CustomDropDown" && m_Dice.OneIn(3)) event.Set(L"DropDownObject", m_DropDown->Object());
        // The event's name stays in the text only if a step was taken inside it. An unchanged
        // budget means that none was, and the text is cut back to this length.
        const std::size_t length = m_Step.size();
        m_Step.append(" in ").append(Narrow(event.Name()));
        const int left = m_NestedStepsLeft;
        // Paint comes so often that it would use up the nested steps if it had the chances of the
        // others.
        MaybeStep(event.Name() == L"Paint" ? 20 : 4);
        if (m_NestedStepsLeft == left) m_Step.resize(length);
    }

    void Answer(const Event& event) {
        if (m_Dice.OneIn(2)) return event.Set(L"Item", static_cast<_VeyraItem*>(AnyItem()));
        // BeforeEdit is not cancelled here, but gets arbitrary numbers for its arguments below.
        if (event.Name() != L"BeforeEdit") return event.Set(L"Cancel", true);
        for (const wchar_t* argument : {L"SelStart", L"SelLength", L"MaxLength", L"Locked"})
            event.Set(argument, m_Dice.Number());
    }

    Dice m_Dice;
    Coverage& m_Coverage;
    bool m_PaintsAtOnce;
    Ref<TextBox> m_TextBox = Host().AddTextBox(L"Text1", {});
    int m_PaintsInStep = 0;
    Ref<Form> m_DropDown = MakeDropDownForm();
    std::string m_Step;
    int m_NestedStepsLeft = 0;
    ScratchFolder m_Folder;
    MenuUser m_MenuUser{[this] { return UseMenu(); }};
    // Destroyed after the guests, so at the end of an episode the kept items outlive their
    // controls.
    std::vector<Ref<VeyraItem>> m_KeptItems;
    std::vector<Ref<ListImages>> m_KeptImages;
    // Declared last and so destroyed first: the end of a guest may still raise events, and Hear
    // uses the members above.
    std::array<std::unique_ptr<Guest>, 2> m_Guests;
};

TEST(Monkey, LeavesKeysPositionsAndImagesConsistent) {
    Coverage coverage;
    const long objects = ModuleLock::Count();
    for (int episode = 0; episode < Scaled(20'000) / kStepsInEpisode && !HasFailure(); ++episode) {
        {
            // Ends with the inner block, so that the objects are counted after everything it held
            // is gone.
            Monkey monkey(episode, coverage);
            for (int step = 1; step <= kStepsInEpisode && !HasFailure(); ++step)
                monkey.TakeStep(episode * kStepsInEpisode + step);
        }
        EXPECT_EQ(ModuleLock::Count(), objects) << "after episode " << episode;
    }
    // Both ranges have to be in ascending order for this. The set is, and AllKinds must be too.
    EXPECT_TRUE(std::ranges::includes(coverage.kinds, AllKinds()));
    EXPECT_GE(coverage.events.size(), 22U);
    EXPECT_GE(coverage.members.size(), 200U);
}

}  // namespace
}  // namespace veyra
