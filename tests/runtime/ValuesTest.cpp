// Numbers, texts, variants, weak links and late binding.
#include <gmock/gmock.h>

#include <cfenv>
#include <cmath>

#include "host/ScriptObject.h"
#include "runtime/Error.h"
#include "runtime/LateBound.h"
#include "runtime/Numbers.h"
#include "runtime/Strings.h"
#include "runtime/Weak.h"
#include "support/Observe.h"

namespace veyra {
namespace {

TEST(Numbers, HalvesGoToTheEvenNeighbourInAnyRoundingMode) {
    const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},      {2.5, 2},        {-0.5, 0},        {-1.5, -2},
                                            {-2.5, -2}, {2.500001, 3}, {1e30, INT_MAX}, {-1e30, INT_MIN}, {NAN, 0}};
    for (const int mode : {FE_UPWARD, FE_TONEAREST}) {
        std::fesetround(mode);
        for (const auto& [value, whole] : cases) EXPECT_EQ(Round(value), whole) << value;
    }
    for (int value = -9; value <= 9; ++value) EXPECT_EQ(RoundHalf(value), Round(value / 2.0)) << value;
}

TEST(Numbers, ATextGivesItsLeadingNumber) {
    const std::pair<const wchar_t*, double> cases[] = {
        {L"50%", 50},   {L" -1 2.5px", -12.5},          {L"+3", 3},    {L"2)", 2}, {L"1e2", 100},   {L".5", 0.5},
        {L"&HFF", 255}, {L"&H80000005", -2147483643.0}, {L"&O17", 15}, {L"", 0},   {L"about 5", 0}, {L"1,5", 1},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(Val(text), number) << Narrow(text);
}

TEST(Variants, CompareAsAScriptDoes) {
    const auto object = Make<ScriptObject>(), other = Make<ScriptObject>();
    Variant null;
    null.vt = VT_NULL;
    const std::tuple<Variant, Variant, bool> cases[] = {
        {Variant(), 0, true},
        {Variant(), L"", true},
        {0, L"", false},
        {1, L"1", false},
        {short{2}, 2.0, true},
        {true, -1, true},
        {L"a", L"A", false},
        {std::wstring(L"a\0b", 3), std::wstring(L"a\0c", 3), false},
        {null, null, false},
        {object.Get(), object.Get(), true},
        {object.Get(), other.Get(), false},
        {object.Get(), Variant(), false},
    };
    for (const auto& [left, right, equal] : cases) {
        EXPECT_EQ(left == right, equal) << testing::PrintToString(left) << " and " << testing::PrintToString(right);
        EXPECT_EQ(right == left, equal);
    }
}

TEST(Variants, ConversionsFailWithTheRuntimesNumbers) {
    EXPECT_EQ(Variant(2.5).ToLong(), 2);
    EXPECT_EQ(ErrorThrownBy([] { Variant(L"many").ToLong(); }), kErrTypeMismatch);
    EXPECT_EQ(ErrorThrownBy([] { Variant(1e10).ToLong(); }), kErrOverflow);
}

TEST(WeakLinks, KeepTheirTargetOnlyWhileLocked) {
    struct Target : ComRoot {
        WeakSource<Target> links{*this, *this};
    };
    auto target = Make<Target>();
    const Weak<Target> link = target->links.Link();
    {
        const Held<Target> held = link.Lock();
        target = nullptr;
        EXPECT_TRUE(link.Names(held.Get()));
    }
    EXPECT_FALSE(link.IsAlive());
    EXPECT_FALSE(link.Lock());
}

TEST(LateBinding, PassesArgumentsInOrderAndTellsFailuresApart) {
    const auto object = Make<ScriptObject>();
    std::vector<Variant> received;
    object->AddVariable(L"Width", L"12");
    object->AddMethod(L"Move", [&](const auto& arguments) { received = arguments; });
    object->AddMethod(L"Fail", [](const auto&) { throw AutomationError(kErrDuplicateKey); });
    const LateBound bound(object.Get());

    bound.Call(L"move", {1, L"two"});
    EXPECT_THAT(received, testing::ElementsAre(Variant(1), Variant(L"two")));
    EXPECT_EQ(bound.TryLong(L"Width"), 12);
    bound.Put(L"Width", L"wide");
    EXPECT_EQ(bound.TryLong(L"Width"), std::nullopt);
    EXPECT_FALSE(bound.TryPut(L"Height", 1));

    EXPECT_EQ(ErrorThrownBy([&] { bound.Call(L"Fail"); }), kErrDuplicateKey);
    EXPECT_EQ(ErrorThrownBy([&] { bound.Get(L"Height"); }), kErrNoSuchMember);
    EXPECT_EQ(ErrorThrownBy([] { LateBound().Get(L"Width"); }), kErrObjectNotSet);
    EXPECT_EQ(ErrorThrownBy([] { LateBound::Create(L"No.Such.Class"); }), kErrCannotCreateObject);
}

}  // namespace
}  // namespace veyra
