#include "runtime/PropertyBag.h"

#include <gmock/gmock.h>

#include <cstring>
#include <random>

#include "runtime/ComObject.h"
#include "runtime/LateBound.h"
#include "runtime/Pictures.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

const Pixels kBitmap{{3, 2}, {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0}, {}};
const Pixels kIcon{{2, 2}, {0xFF00FF, 0, 0, 0x654321}, {false, true, true, false}};

Variant NewFont(double points = 11.25) {
    const LateBound font = LateBound::Create(L"StdFont");
    font.Put(L"Name", L"Courier New");
    font.Put(L"Size", points);
    font.Put(L"Bold", true);
    font.Put(L"Charset", 204);
    font.Put(L"Italic", true);
    font.Put(L"Strikethrough", true);
    return font.Object();
}

Variant NewArray(VARTYPE type, int lowerBound) {
    Variant array;
    array.parray = SafeArrayCreateVector(type, lowerBound, 3);
    array.vt = VT_ARRAY | type;
    return array;
}

Variant Nothing() {
    return static_cast<IDispatch*>(nullptr);
}

Variant SentThroughBytes(const Variant& value) {
    PropertyBag bag;
    bag.WriteProperty(L"Ключ", value);
    return PropertyBag::FromContents(bag.Contents()).value().ReadProperty(L"Ключ", L"absent");
}

Bytes ContentsOfEveryForm() {
    PropertyBag bag;
    int name = 0;
    for (const Variant& value :
         {Variant(1), Variant(L"text"), Variant(1.5).To(VT_DECIMAL), NewFont(), Nothing(),
          Variant(kBitmap.ToPicture().Get()), Variant(kIcon.ToPicture().Get()), NewArray(VT_UI1, 0), Variant(true)}) {
        bag.WriteProperty(std::to_wstring(++name), value);
    }
    return bag.Contents();
}

TEST(PropertyBag, LeavesOutOnlyWhatTheDefaultStandsFor) {
    const struct {
        Variant value;
        Variant defaultValue;
        bool stored;
    } cases[] = {
        {0, short{0}, false},
        {15.0F, short{15}, false},
        {L"", L"", false},
        {true, true, false},
        {Nothing(), Nothing(), false},
        {1, short{0}, true},
        {L"a", L"A", true},
        {false, true, true},
        {0, L"", true},
        {false, L"", true},
        {{}, L"", true},
        {false, 0, true},
        {L"0", 0, true},
        {NewFont(), Nothing(), true},
    };
    for (const auto& test : cases) {
        PropertyBag bag;
        bag.WriteProperty(L"A", test.value, test.defaultValue);
        EXPECT_EQ(bag.Find(L"A") != nullptr, test.stored) << "case " << &test - cases;
        EXPECT_EQ(bag.ReadProperty(L"A", test.defaultValue).vt, (test.stored ? test.value : test.defaultValue).vt);
    }
}

// Files that users have saved depend on exactly these bytes.
TEST(PropertyBag, EncodesInTheOrderOfWriting) {
    PropertyBag bag;
    bag.WriteProperty(L"B", L"replaced");
    bag.WriteProperty(L"A", L"é");
    bag.WriteProperty(L"B", 0x01020304);
    EXPECT_EQ(bag.Count(), 2);
    EXPECT_THAT(bag.Contents(), ElementsAre('O', 'x', 'u', 'B', 34, 0, 0, 0, 1, 0,  //
                                            1, 0, 0, 0, 'B', 0, VT_I4, 4, 3, 2, 1,  //
                                            1, 0, 0, 0, 'A', 0, VT_BSTR, 1, 0, 0, 0, 0xE9, 0));
}

TEST(PropertyBag, KeepsTheTypeAndValueOfScalars) {
    for (const VARTYPE type : {VT_I1, VT_UI1, VT_I2, VT_UI2, VT_I4, VT_UI4, VT_INT, VT_UINT, VT_I8, VT_UI8, VT_R4,
                               VT_R8, VT_CY, VT_DATE, VT_DECIMAL, VT_BOOL, VT_BSTR, VT_EMPTY, VT_NULL}) {
        const Variant value = Variant(101.25).To(type);
        const Variant read = SentThroughBytes(value);
        EXPECT_EQ(read.vt, type);
        EXPECT_EQ(read.TextOrEmpty(), value.TextOrEmpty()) << type;
    }
    for (const VARTYPE type : {VT_I8, VT_DECIMAL, VT_BSTR}) {
        EXPECT_EQ(SentThroughBytes(Variant(L"-123456789012345").To(type)).ToText(), L"-123456789012345");
    }
    EXPECT_EQ(SentThroughBytes(L"a\0\xD83D"sv).ToText(), L"a\0\xD83D"sv);
    EXPECT_TRUE(SentThroughBytes(Variant::Missing()).IsMissing());
    EXPECT_TRUE(SentThroughBytes(Nothing()) == Nothing());
}

TEST(PropertyBag, KeepsFontsPicturesAndByteArrays) {
    const LateBound font(NewFont().Object());
    const LateBound copy(SentThroughBytes(font.Object()).Object());
    for (const wchar_t* field : {L"Name", L"Size", L"Weight", L"Charset", L"Italic", L"Underline", L"Strikethrough"}) {
        EXPECT_EQ(copy.Get(field).ToText(), font.Get(field).ToText()) << field;
    }
    EXPECT_LE(LateBound(SentThroughBytes(NewFont(5000)).Object()).Get(L"Size").ToDouble(), 2160);

    for (const Pixels& pixels : {kBitmap, kIcon}) {
        EXPECT_EQ(Pixels::OfPicture(SentThroughBytes(pixels.ToPicture().Get()).Object()), pixels);
    }

    const Variant array = NewArray(VT_UI1, 5);
    static_cast<std::uint8_t*>(array.parray->pvData)[2] = 42;
    const Variant read = SentThroughBytes(array);
    LONG index = 7;
    std::uint8_t element = 0;
    ASSERT_EQ(read.vt, array.vt);
    EXPECT_EQ(SafeArrayGetElement(read.parray, &index, &element), S_OK);
    EXPECT_EQ(element, 42);
}

TEST(PropertyBag, HoldsWhatItCannotEncodeButLeavesItOutOfItsContents) {
    const Variant object = LateBound::Create(L"Scripting.Dictionary").Object();
    PropertyBag bag;
    bag.WriteProperty(L"Object", object);
    bag.WriteProperty(L"Array", NewArray(VT_VARIANT, 0));
    bag.WriteProperty(L"Number", 7);
    EXPECT_TRUE(bag.ReadProperty(L"Object") == object);

    const PropertyBag read = PropertyBag::FromContents(bag.Contents()).value();
    EXPECT_EQ(read.Count(), 1);
    EXPECT_EQ(read.ReadProperty(L"Number").ToLong(), 7);
}

Bytes WithTrueLength(Bytes contents) {
    const auto length = static_cast<std::uint32_t>(contents.size());
    std::memcpy(&contents[PropertyBag::kHeaderSize - sizeof length], &length, sizeof length);
    return contents;
}

TEST(PropertyBag, RefusesContentsCutAtAnyLengthOrExtended) {
    Bytes contents = ContentsOfEveryForm();
    ASSERT_EQ(PropertyBag::FromContents(contents).value().Contents(), contents);
    for (std::size_t length = 0; length < contents.size(); ++length) {
        EXPECT_FALSE(PropertyBag::FromContents(std::span(contents).first(length))) << length;
        if (length < PropertyBag::kHeaderSize) continue;
        // With a header that owns up to the cut, only whole entries pass.
        const Bytes cut = WithTrueLength({contents.data(), contents.data() + length});
        const auto bag = PropertyBag::FromContents(cut);
        EXPECT_TRUE(!bag || bag->Contents() == cut) << length;
    }
    contents.push_back(0);
    EXPECT_FALSE(PropertyBag::FromContents(contents));
}

TEST(PropertyBag, RefusesMalformedEntries) {
    const auto accepts = [](Bytes value, std::uint8_t version = 1) {
        const Bytes head{'O', 'x', 'u', 'B', 0, 0, 0, 0, version, 0, 0, 0, 0, 0};
        value.insert(value.begin(), head.begin(), head.end());
        return PropertyBag::FromContents(WithTrueLength(value)).has_value();
    };
    EXPECT_TRUE(accepts({VT_EMPTY}));
    EXPECT_FALSE(accepts({VT_EMPTY}, 2)) << "a later version";
    EXPECT_FALSE(accepts({VT_EMPTY, 0, 0, 0, 0, VT_EMPTY})) << "a name twice";
    EXPECT_FALSE(accepts({VT_UNKNOWN, 1, 2, 3, 4, 5, 6, 7, 8})) << "an address";
    EXPECT_FALSE(accepts({VT_BSTR, 0, 0, 0, 0x80})) << "a length that doubles to 0";
    EXPECT_FALSE(accepts({0x81, 0, 0, 1, 0, 0, 0, 1, 0})) << "an area that wraps to 0";
    EXPECT_FALSE(accepts({0x81, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0})) << "-1 by -1 pixels";
    EXPECT_FALSE(accepts({VT_DECIMAL, 29, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})) << "too many decimals";
}

TEST(PropertyBag, WhateverItAcceptsOfDamagedContentsIsAWholeBag) {
    const Bytes sound = ContentsOfEveryForm();
    std::mt19937 random(1);
    for (int trial = 0; trial < 3000; ++trial) {
        Bytes damaged = sound;
        for (int hit = 0; hit <= trial % 3; ++hit) damaged[random() % damaged.size()] = random();
        if (const auto bag = PropertyBag::FromContents(damaged)) {
            EXPECT_EQ(PropertyBag::FromContents(bag->Contents()).value().Count(), bag->Count());
        }
    }
}

}  // namespace
}  // namespace veyra
