#include <gmock/gmock.h>

#include <cstring>
#include <vector>

#include "host/Ocx.h"
#include "runtime/ComObject.h"
#include "runtime/LateBound.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

constexpr WORD kRead = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

template <class Number>
requires std::is_arithmetic_v<Number> VARIANT Typed(VARTYPE type, Number number) {
    VARIANT value{};
    value.vt = type;
    std::memcpy(&value.llVal, &number, sizeof(Number));
    return value;
}

VARIANT Typed(VARTYPE type, void* variable) {
    return Typed(type, reinterpret_cast<UINT_PTR>(variable));
}

// A raw Invoke: the arguments go in as they are, the last first. `names` is the member, then the named arguments.
struct RawCall {
    RawCall(const LateBound& object, std::vector<const wchar_t*> names, WORD flags, std::vector<VARIANT> lastFirst) {
        std::vector<DISPID> ids(names.size());
        Check(
            object.Object()->GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(names.data()), names.size(), 0, ids.data()));
        if (!(flags & kRead)) ids.push_back(DISPID_PROPERTYPUT);
        DISPPARAMS arguments{lastFirst.data(), ids.data() + 1, static_cast<UINT>(lastFirst.size()),
                             static_cast<UINT>(ids.size() - 1)};
        outcome = object.Object()->Invoke(ids[0], IID_NULL, 0, flags, &arguments, &value, &exception, nullptr);
    }

    HRESULT outcome;
    Variant value;
    EXCEPINFO exception{};
};

HRESULT Let(const LateBound& object, const wchar_t* name, const VARIANT& value) {
    return RawCall(object, {name}, DISPATCH_PROPERTYPUT, {value}).outcome;
}

std::wstring CaptionOf(const Variant& item) {
    return LateBound(item.Object()).TextOrEmpty(L"Caption");
}

class LateBinding : public testing::Test {
protected:
    void TearDown() override {
        items = control = {};
        EXPECT_TRUE(ocx.CanUnload()) << "a call kept a reference";
    }

    LateBound Add(const LateBound& to, const wchar_t* key) {
        return LateBound(to.Call(L"Add", {0, key, key, int{MenuDefault}}).Object());
    }

    Ocx ocx;
    LateBound control{ocx.CreateControl().Get()};
    LateBound items = control.ObjectOrNothing(L"VeyraItems");
};

TEST_F(LateBinding, ArgumentsMayBeLeftOutSkippedOrNamed) {
    const Variant caption(L"Named"), key(L"key");
    Variant missing = Variant::Missing();
    items.Call(L"Add");
    items.Call(L"add", {missing, missing, L"Skipped"});
    EXPECT_EQ(RawCall(items, {L"Add", L"Caption", L"Key"}, DISPATCH_METHOD, {caption, key, Variant(1)}).outcome, S_OK);

    EXPECT_EQ(items.TryLong(L"Count"), 3);
    EXPECT_EQ(CaptionOf(items.Get(L"Item", {1})), L"Named");
    EXPECT_EQ(CaptionOf(items.Get(L"Item", {key})), L"Named");
    EXPECT_EQ(CaptionOf(items.Get(L"Item", {3})), L"Skipped");
    EXPECT_EQ(RawCall(items, {L"Clear"}, DISPATCH_METHOD, {key}).outcome, DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(RawCall(items, {L"Clear"}, DISPATCH_PROPERTYGET, {}).outcome, DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(items.TryLong(L"Count"), 3);
}

TEST_F(LateBinding, AnArgumentAfterACollectionGoesToItsItem) {
    const LateBound file = Add(items, L"File");
    Add(file.ObjectOrNothing(L"SubItems"), L"Open");
    Variant position(1);

    EXPECT_EQ(CaptionOf(control.Get(DISPID{DISPID_VALUE}, {1})), L"File");
    EXPECT_EQ(CaptionOf(control.Call(L"VeyraItems", {L"Open"})), L"Open");
    EXPECT_EQ(
        CaptionOf(RawCall(file, {L"SubItems"}, DISPATCH_PROPERTYGET, {Typed(VT_BYREF | VT_VARIANT, &position)}).value),
        L"Open");
    EXPECT_EQ(RawCall(file, {L"Caption"}, kRead, {position}).outcome, DISP_E_BADPARAMCOUNT);

    control.Put(L"VeyraItems", static_cast<IDispatch*>(nullptr));
    EXPECT_EQ(RawCall(control, {L"VeyraItems"}, kRead, {position}).outcome, AutomationError(kErrObjectNotSet).Result());
}

TEST_F(LateBinding, TheEnumeratorIsGivenAsAMethodOrAsAProperty) {
    for (const WORD flags : {DISPATCH_METHOD, DISPATCH_PROPERTYGET}) {
        EXPECT_TRUE(Query<IEnumVARIANT>(RawCall(items, {L"NewEnum"}, flags, {}).value.Object()).Get()) << flags;
    }
}

TEST_F(LateBinding, AColourTakesAnyNumberAndReadsAsASignedLong) {
    const LateBound item = Add(items, L"Item");
    Variant referenced(short{-2});
    const std::pair<VARIANT, LONG> cases[] = {
        {Typed(VT_I2, short{-1}), -1},
        {Typed(VT_UI2, 0xFFFF), 0xFFFF},
        {Typed(VT_I1, -3), -3},
        {Typed(VT_I4, 0x8000000F), 0x8000000F},
        {Typed(VT_UI4, 0x80000005), 0x80000005},
        {Typed(VT_I8, -4LL), -4},
        {Typed(VT_R8, 2147483656.0), 0x80000008},
        {Typed(VT_BYREF | VT_VARIANT, &referenced), -2},
    };
    for (const auto& [given, expected] : cases) {
        SCOPED_TRACE(given.vt);
        EXPECT_EQ(Let(item, L"BackColor", given), S_OK);
        const Variant read = item.Get(L"BackColor");
        EXPECT_EQ(read.vt, VT_I4);
        EXPECT_EQ(read.lVal, expected);
    }
    EXPECT_EQ(Let(item, L"BackColor", Typed(VT_I8, 1LL << 32)), DISP_E_OVERFLOW);
    EXPECT_EQ(Let(item, L"BackColor", Variant(L"red")), DISP_E_TYPEMISMATCH);

    EXPECT_EQ(Let(item, L"Tag", Typed(VT_UI4, 0x80000005)), S_OK);
    EXPECT_EQ(item.Get(L"Tag").vt, VT_UI4);
    EXPECT_EQ(control.Get(L"hImageList").vt, sizeof(void*) == 8 ? VT_I8 : VT_I4);
}

TEST_F(LateBinding, ASpaceTakesAValueOrAVariableAndLeavesPixelsInTheVariable) {
    EXPECT_EQ(Let(control, L"InnerSpaceLeft", Variant(short{3})), S_OK);
    EXPECT_EQ(control.TryLong(L"InnerSpaceLeft"), 3);

    double number = 4.2;
    EXPECT_EQ(Let(control, L"InnerSpaceTop", Typed(VT_BYREF | VT_R8, &number)), S_OK);
    EXPECT_EQ(number, 4);

    Variant variable(L"5");
    EXPECT_EQ(Let(control, L"OuterSpaceRight", Typed(VT_BYREF | VT_VARIANT, &variable)), S_OK);
    EXPECT_EQ(variable, Variant(5));
    EXPECT_EQ(control.TryLong(L"OuterSpaceRight"), 5);
}

TEST_F(LateBinding, AnObjectIsAssignedWithOrWithoutSet) {
    for (const auto& [flags, key] : {std::pair{DISPATCH_PROPERTYPUT, L"Let"}, {DISPATCH_PROPERTYPUTREF, L"Set"}}) {
        const Variant item(Add(items, key).Object());
        EXPECT_EQ(RawCall(control, {L"SelectedItem"}, flags, {item}).outcome, S_OK);
        EXPECT_EQ(CaptionOf(control.Get(L"SelectedItem")), key);
    }
    EXPECT_EQ(Let(control, L"NewItem", items.Get(L"Item", {1})), DISP_E_MEMBERNOTFOUND);
}

TEST_F(LateBinding, FontsPassAsTheStandardLibrarysType) {
    Check(Query<IPersistStreamInit>(control.Object())->InitNew());
    const LateBound font = LateBound::Create(L"StdFont");
    font.Put(L"Italic", true);
    control.Put(L"Font", font.Object());
    EXPECT_EQ(control.ObjectOrNothing(L"Font").TryBoolean(L"Italic"), true);
}

TEST_F(LateBinding, AnErrorComesWithItsNumberSourceTextAndHelp) {
    const RawCall call(Add(items, L"Item"), {L"Shortcut"}, DISPATCH_PROPERTYPUT, {Variant(L"No such key")});
    const Bstr source(call.exception.bstrSource), text(call.exception.bstrDescription),
        help(call.exception.bstrHelpFile);

    EXPECT_EQ(call.outcome, DISP_E_EXCEPTION);
    EXPECT_EQ(call.exception.scode, CUSTOM_CTL_SCODE(30006));
    EXPECT_STREQ(source, L"VeyraUI.VeyraUI");
    EXPECT_STREQ(text, L"Shortcut is invalid");
    EXPECT_STREQ(help, L"VeyraUI.chm");
    EXPECT_EQ(call.exception.dwHelpContext, 30006u);
}

}  // namespace
}  // namespace veyra
