// A template may come from anywhere.
#include <windows.h>

#include <psapi.h>

#include <cstring>

#include "control/Template.h"
#include "control/VeyraUI.h"
#include "runtime/Files.h"
#include "runtime/PropertyBag.h"
#include "support/Canvas.h"
#include "support/ControlTest.h"
#include "support/ScratchFolder.h"
#include "support/Watchdog.h"
#include "trials/Heap.h"
#include "trials/Trial.h"

namespace veyra {
namespace {

constexpr std::size_t kLargestAllocation = 256 << 10;
// 400 MiB, compared with the growth of the peak working set over a whole test.
constexpr std::size_t kLargestGrowth = 400 << 20;  // With what the system allocates for us, such as huge glyphs.
// The total length stands in the four bytes from here, and the entries begin after kHeadSize
// bytes.
constexpr int kLengthAt = 4;
constexpr int kHeadSize = 10;

// Two letters each.
constexpr std::wstring_view kControlKeys = L"XXYYBABCBOBSCACLCSEEENESFCFOFSILITIRIBOLOTOROBISOIPMSOSSSTTPIWIHLIMCUMLC";
constexpr std::wstring_view kItemKeys = L"ITKECADETTSHVATAIMHISMDIENEXCHVIINSIUWUHWIHEFOABALBKVCHFLKLT";

// The peak never falls, so the difference of two readings shows how far a test pushed it up.
std::size_t PeakMemory() {
    PROCESS_MEMORY_COUNTERS counters{};
    K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PeakWorkingSetSize;
}

// Otherwise the decoder would look no further than the head.
Bytes WithTrueLength(Bytes bytes) {
    const auto length = static_cast<std::uint32_t>(bytes.size());
    // Bytes shorter than the head stay as they are. A longer piece cut to 57 bytes gets 57 written
    // at offsets 4 to 7, the head being part of the count.
    if (length >= kHeadSize) std::memcpy(&bytes[kLengthAt], &length, sizeof length);
    return bytes;
}

// Replaces or adds an entry, and leaves the encoding sound.
void PutEntry(Bytes& bytes, const std::wstring& name, const Variant& value) {
    // A bag with this one entry does the encoding; what follows its head is the entry itself.
    PropertyBag bag;
    bag.WriteProperty(name, value);
    const Bytes single = bag.Contents();
    const auto entry = std::span(single).subspan(kHeadSize);
    // Looks for the four leading bytes together with the name: 10 bytes for a name of three
    // characters.
    const auto former = std::ranges::search(bytes, entry.first(sizeof(std::uint32_t) + name.size() * sizeof(wchar_t)));
    // The last matched byte is the high half of the name's last character, 0 for the plain letters
    // and digits used here. Setting the lowest bit makes it nonzero, so the old name no longer
    // matches.
    if (!former.empty()) former.back() = static_cast<std::uint8_t>(bytes.size() | 1);  // Now a name that nobody reads.
    // The bytes grow here while the length in the head stays behind, so the caller has to restate
    // it with WithTrueLength.
    bytes.insert(bytes.end(), entry.begin(), entry.end());
}

void DamageAnEntry(Bytes& bytes, Dice& dice) {
    const auto keyOf = [&](std::wstring_view keys) {
        // Picks a pair by its index and doubles it, so a key never starts in the middle of
        // another: index 3 takes the letters at 6 and 7.
        return std::wstring(keys.substr(dice.Below(keys.size() / 2) * 2, 2));
    };
    const std::wstring position = std::to_wstring(dice.Between(1, 3));
    switch (dice.Below(6)) {
        case 0: return PutEntry(bytes, L"IT" + position, dice.Pick(AllKinds()));
        case 1: return PutEntry(bytes, L"SI1" + (dice.OneIn(4) ? L"LC" : keyOf(kItemKeys) + L"1"), dice.Value());
        case 2:
        case 3: return PutEntry(bytes, keyOf(kItemKeys) + position, dice.Value());
        // Takes the two values left over, which makes control entries as frequent as the item
        // entries above.
        default: return PutEntry(bytes, keyOf(kControlKeys), dice.OneIn(2) ? dice.Number() : dice.Value());
    }
}

void DamageBytes(Bytes& bytes, Dice& dice) {
    constexpr int kRun = 16;
    // Stays a full run away from the end, so every change below remains inside the bytes. They
    // must be longer than one run.
    const auto place = [&] { return bytes.begin() + dice.Below(std::ssize(bytes) - kRun); };
    const auto at = place();
    const int number = dice.Number();
    switch (dice.Below(5)) {
        case 0: *at ^= 1 << dice.Below(8); break;
        case 1: *at = dice.Below(256); break;
        case 2: std::memcpy(&*at, &number, sizeof number); break;
        case 3: bytes.erase(at, at + dice.Between(1, kRun)); break;
        // The two runs may overlap, which memcpy does not allow.
        default: std::memmove(&*at, &*place(), kRun);
    }
}

// Keeps one control through a whole test and feeds it one template after another, so damage left
// behind by one load would show in a later one. The constructor saves the template before and
// after adding the picture. Try compares a refused load with m_Current, the state after the step
// before, and the destructor checks the memory used.
class DamagedTemplate : public ControlTest {
protected:
    DamagedTemplate() {
        Put("Caption", "")
            .Put("CaptionStyle", csNone)
            .Put("PlusMinusStyle", pmButton3D)
            .Put("ImageWidth", 2)
            .Put("ImageHeight", 2);
        AddSubItem(Add("A", ToolDropDown, "a").Put("Image", "pic"), "B");
        Add("C", PanelProgress).Put("Indent", 1).Put("Value", 40).Put("Height", 12).Put("Tag", 1.5);
        m_WithoutImages = BuildTemplate(Implementation());
        Control().Object("ListImages").Call("Add", {0, L"pic", MakePicture({4, 2})});
        m_Whole = BuildTemplate(Implementation());
        Extender().Move(Rect::At({}, m_Canvas.Bounds().Extent()));
        Paint();
        // Also sets m_Current, which the first refusal in a test is compared with.
        EXPECT_TRUE(Try(m_WithoutImages, "sound"));
    }
    ~DamagedTemplate() override { EXPECT_LT(PeakMemory() - m_PeakBefore, kLargestGrowth); }

    const Bytes& Whole() const { return m_Whole; }
    // Pictures take most of the time.
    const Bytes& WithoutImages() const { return m_WithoutImages; }

    // Loads and paints. False when the bytes are refused.
    bool Try(const Bytes& bytes, const std::string& step) {
        constexpr int kFileInterval = 64;
        SCOPED_TRACE(step);
        // Restarts the time limit for each step and names the bytes at fault if the program
        // crashes or hangs.
        NoteProgress(step);
        ForgetEvents();
        TakeLargestAllocation();
        // Tries 64, 128 and so on go through a file and the public LoadTemplate call; the others
        // take the quicker direct way.
        const bool loaded = ++m_Tries % kFileInterval == 0 ? LoadFile(bytes) : ApplyTemplate(Implementation(), bytes);
        if (!loaded) {
            EXPECT_THAT(Events(), IsEmpty());
            // A refusal must leave no half-loaded state: the control has to save exactly what it
            // did before.
            EXPECT_TRUE(BuildTemplate(Implementation()) == m_Current);
        }
        // Paints after a refusal too, at the size of the canvas, whatever the template said.
        Implementation().Metrics().SetClientArea(m_Canvas.Bounds());
        Query<IViewObject>(Control().Pointer())
            ->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, m_Canvas, nullptr, nullptr, nullptr, 0);
        EXPECT_THAT(Events({"Paint"}), ElementsAre("Paint"));
        // Taken after painting, so that changes made by the paint are not blamed on the next
        // refused load.
        m_Current = BuildTemplate(Implementation());
        EXPECT_LT(TakeLargestAllocation(), kLargestAllocation);
        return loaded;
    }

private:
    VeyraUI& Implementation() const { return *ImplementationOf<VeyraUI>(Control().Pointer()); }

    bool LoadFile(const Bytes& bytes) const {
        const std::wstring file = m_Folder.Path(L"damaged");
        EXPECT_TRUE(WriteWholeFile(file, bytes));
        return Control().Call("LoadTemplate", {file}).ToBoolean();
    }

    ScratchFolder m_Folder;
    Canvas m_Canvas{{64, 48}};
    // Initialised before the constructor's body runs, so building the templates counts towards the
    // growth.
    std::size_t m_PeakBefore = PeakMemory();
    Bytes m_Whole;
    Bytes m_WithoutImages;
    Bytes m_Current;  // What the control would save.
    int m_Tries = 0;
};

TEST_F(DamagedTemplate, CutAtAnyLengthIsRefusedAndChangesNothing) {
    // Covers each length from 0 to one short of the whole. Stops at the first failure, as the
    // control's state can no longer be relied on.
    for (auto end = Whole().begin(); end != Whole().end() && !HasFailure(); ++end) {
        EXPECT_FALSE(Try({Whole().begin(), end}, "length " + std::to_string(end - Whole().begin())));
    }
    EXPECT_TRUE(Try(Whole(), "whole"));
}

TEST_F(DamagedTemplate, CutAndWithItsLengthRestatedLoadsOnlyWhenWholeEntriesRemain) {
    int loaded = 0;
    for (auto end = Whole().begin(); end != Whole().end() && !HasFailure(); ++end) {
        loaded += Try(WithTrueLength({Whole().begin(), end}), "length " + std::to_string(end - Whole().begin()));
    }
    // Only a cut exactly behind an entry may load. The whole is not tried and a bare head does not
    // count, so 5 entries allow 4 loads.
    EXPECT_EQ(loaded, PropertyBag::FromContents(Whole())->Count() - 1);
}

TEST_F(DamagedTemplate, MutatedIsRefusedOrSafeToPaint) {
    const int rounds = Scaled(10'000);
    int loaded = 0;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        // Seeded with the round, so the number in a failure's trace is enough to repeat the same
        // damage.
        Dice dice(round);
        Bytes bytes = dice.OneIn(12) ? Whole() : WithoutImages();
        const bool encodingStaysSound = dice.OneIn(3);
        // Changes to sound entries may come up to eight at a time; raw byte damage stops at two,
        // since it soon makes the whole unreadable.
        for (int blows = dice.Between(1, encodingStaysSound ? 8 : 2); blows > 0; --blows) {
            encodingStaysSound ? DamageAnEntry(bytes, dice) : DamageBytes(bytes, dice);
        }
        loaded += Try(WithTrueLength(bytes), "mutation " + std::to_string(round));
    }
    // Guards the trial itself: if nearly all were refused or nearly all loaded, it would show
    // little. With 10,000 rounds, more than 3,333 and fewer than 7,500 must load.
    EXPECT_GT(loaded, rounds / 3);
    EXPECT_LT(loaded, rounds * 3 / 4);
}

}  // namespace
}  // namespace veyra
