/*
 * Exercises the control's image collection through its automation interface: adding from pictures,
 * strips and files, lookup by key or position, removal, errors and saving. Pictures are built from
 * letters, one coloured square each, and Describe turns the collection back into keys and letters,
 * so a whole list is compared as short texts. It also holds the native image list against Count,
 * which catches the two drifting apart. Magenta is the mask colour unless masking is off, so it
 * usually reads back as '.'.
 */
#include "runtime/Files.h"
#include "runtime/Pictures.h"
#include "support/ControlTest.h"
#include "support/ScratchFolder.h"

namespace veyra {
namespace {

using Image = Client<_ListImage>;
using testing::HasSubstr;

constexpr int kSide = 8;
constexpr struct {
    char letter;
    std::uint32_t color;
} kPalette[] = {{'r', 0xFF0000}, {'g', 0x00FF00}, {'b', 0x0000FF}, {'w', 0xFFFFFF}, {'m', 0xFF00FF}, {'k', 0}};

// A square of one colour for each letter.
Pixels Squares(std::string_view letters) {
    Pixels pixels{{kSide * static_cast<int>(letters.size()), kSide}, {}, {}};
    for (int i = 0; i < pixels.size.width * kSide; ++i) {
        // The column divided by the side picks the letter. In "gmb", 24 pixels wide, pixel 33 is
        // in column 9, and 9 / 8 = 1 gives 'm'.
        const char letter = letters[i % pixels.size.width / kSide];
        // The letter must be in the palette, since the result of the search is used without a
        // test.
        pixels.colors.push_back(std::ranges::find(kPalette, letter, [](auto entry) { return entry.letter; })->color);
    }
    return pixels;
}

Variant Strip(std::string_view letters) {
    return Squares(letters).ToPicture().Get();
}

// Its first pixel is transparent.
Variant IconOf(std::string_view letter) {
    Pixels pixels = Squares(letter);
    pixels.transparent.resize(pixels.colors.size());
    pixels.transparent[0] = true;
    // Describe looks a colour up before it asks about transparency, so the hidden pixel needs a
    // palette colour to come out as '.' rather than '?'.
    pixels.colors[0] = 0;
    return pixels.ToPicture().Get();
}

// Each image as its key, and a letter for its first and for its last pixel; '.' is transparent.
std::vector<std::string> Describe(const Client<_VeyraUI>& control) {
    const auto images = control.Object("ListImages");
    const auto list = LateBound(control.Pointer()).TryHandle<HIMAGELIST>(L"hImageList").value();
    // A control without images may have no native list, which counts as 0.
    EXPECT_EQ(list ? ImageList_GetImageCount(list) : 0, images.Long("Count"));
    std::vector<std::string> texts;
    for (int i = 1; i <= images.Long("Count"); ++i) {
        const auto image = images.Object("Item", {i});
        const Pixels pixels = Pixels::OfPicture(image.Get("Picture").Object()).value();
        const auto letter = [&](std::size_t at) {
            for (const auto& entry : kPalette) {
                // The top byte is masked off because the palette holds just the three colour
                // bytes.
                if (entry.color == (pixels.colors[at] & 0xFFFFFF)) return pixels.transparent[at] ? '.' : entry.letter;
            }
            return '?';
        };
        texts.push_back(image.Text("Key") + '=' + letter(0) + letter(pixels.colors.size() - 1));
    }
    return texts;
}

class ListImagesTest : public ControlTest {
protected:
    // An index of 0 appends, as does one beyond the end; any other inserts at that position.
    Image AddImage(const Variant& picture, const wchar_t* key = L"", int index = 0) const {
        return Image(m_Images.Call("Add", {index, key, picture}).Object());
    }
    int ErrorOfAdding(const Variant& picture, const wchar_t* key = L"", int index = 0) const {
        return ErrorThrownBy([&] { AddImage(picture, key, index); });
    }
    std::vector<std::string> Images() const { return Describe(Control()); }

    const Client<_ListImages> m_Images = Control().Object<_ListImages>("ListImages");
};

TEST_F(ListImagesTest, TheFirstPictureSetsTheSizeAndAStripGivesSeveralImages) {
    AddImage(Strip("r"));
    EXPECT_EQ(Control().Long("ImageWidth"), kSide);
    EXPECT_EQ(Control().Long("ImageHeight"), kSide);

    const int requests = RepaintRequests();
    const Variant strip = Strip("gmb");
    // At an image width of 8 the strip of 24 gives three images. The call returns the first, and
    // the later ones get its key with 2 and 3 appended.
    EXPECT_EQ(AddImage(strip, L"tb").Long("Index"), 2);
    EXPECT_THAT(Images(), ElementsAre("=rr", "tb=gg", "tb2=..", "tb3=bb"));
    EXPECT_GT(RepaintRequests(), requests);
    EXPECT_EQ(Pixels::OfPicture(strip.Object()), Squares("gmb")) << "masking must not spoil the host's picture";
}

TEST_F(ListImagesTest, InsertsAndRemovesAnywhereWithoutTouchingTheOthers) {
    const Image icon = AddImage(IconOf("m"), L"icon", 1);
    AddImage(Strip("r"), L"end", 9);
    AddImage(Strip("gb"), L"mid", 2);
    AddImage(Strip("w"), L"front", 1);
    EXPECT_THAT(Images(), ElementsAre("front=ww", "icon=.m", "mid=gg", "mid2=bb", "end=rr"));

    // Keys are matched without regard to case, and just the one image of the strip goes. After
    // front has gone too, the handle to icon follows its image to position 1.
    m_Images.Call("Remove", {L"MID"});
    m_Images.Call("Remove", {1});
    EXPECT_THAT(Images(), ElementsAre("icon=.m", "mid2=bb", "end=rr"));
    EXPECT_EQ(icon.Long("Index"), 1);
}

TEST_F(ListImagesTest, LoadsBitmapAndIconFiles) {
    const ScratchFolder folder;
    // The header, a palette of black and a colour, 8 rows of that colour; an icon has 8 rows of mask after them.
    const auto dib = [](int height, std::uint8_t red, std::uint8_t blue) {
        const BITMAPINFOHEADER header{sizeof header, kSide, height, 1, 1, BI_RGB, 0, 0, 0, 2, 0};
        Bytes bytes(reinterpret_cast<const std::uint8_t*>(&header), reinterpret_cast<const std::uint8_t*>(&header + 1));
        bytes.insert(bytes.end(), {0, 0, 0, 0, blue, 0, red, 0});
        // At one bit per pixel a row of 8 takes one byte, padded to 4. Set bits select the second
        // palette entry, the colour given.
        bytes.insert(bytes.end(), 4 * kSide, 0xFF);
        // An icon states twice its height in the header, so 16 adds 8 rows of mask, where zero
        // means opaque. A bitmap of height 8 adds nothing.
        bytes.insert(bytes.end(), 4 * (height - kSide), 0);
        return bytes;
    };
    const auto write = [&](const wchar_t* name, Bytes head, const Bytes& body) {
        head.insert(head.end(), body.begin(), body.end());
        EXPECT_TRUE(WriteWholeFile(folder.Path(name), head));
        return folder.Path(name);
    };
    // The sizes in the head must match the body: pixels start at 14 + 40 + 8 = 62, and the file
    // ends 32 bytes later, at 94.
    AddImage(write(L"赤.bmp", {'B', 'M', 94, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0}, dib(kSide, 255, 0)));
    // The image data takes 40 + 8 + 32 + 32 = 112 bytes and starts after 6 + 16 = 22.
    AddImage(write(L"blue.ico", {0, 0, 1, 0, 1, 0, kSide, kSide, 2, 0, 1, 0, 1, 0, 112, 0, 0, 0, 22, 0, 0, 0},
                   dib(2 * kSide, 0, 255)));
    EXPECT_EQ(ErrorOfAdding(write(L"text.bmp", {}, Bytes(100, 'x'))), kErrPictureFile);
    EXPECT_EQ(ErrorOfAdding(write(L"empty.bmp", {}, {})), kErrPictureFile);
    EXPECT_THAT(Images(), ElementsAre("=rr", "=bb"));
}

TEST_F(ListImagesTest, WhatIsRefusedChangesNothing) {
    AddImage(Strip("r"), L"tb3");
    const Variant narrow = Pixels{{1, 1}, {0}, {}}.ToPicture().Get();
    EXPECT_EQ(ErrorOfAdding(Variant::Missing()), kErrPictureFile);
    EXPECT_EQ(ErrorOfAdding(Control()), kErrPictureFile);
    EXPECT_EQ(ErrorOfAdding(narrow, L"", 1), kErrInvalidPicture);
    EXPECT_EQ(ErrorOfAdding(Strip("g"), L"TB3"), kErrDuplicateKey);
    // The strip would need tb, tb2 and tb3. The last is taken, so the first two must not stay
    // behind either.
    EXPECT_EQ(ErrorOfAdding(Strip("gbw"), L"tb", 1), kErrDuplicateKey);
    EXPECT_EQ(ErrorThrownBy([&] { m_Images.Put("MaskColor", 0); }), kErrImagesPresent);
    EXPECT_EQ(ErrorThrownBy([&] { m_Images.Put("UseMaskColor", false); }), kErrImagesPresent);
    // Putting the values already in force is accepted even with images present.
    m_Images.Put("MaskColor", kMagenta).Put("UseMaskColor", true);

    AddImage(Strip("m"));
    EXPECT_THAT(Images(), ElementsAre("tb3=rr", "=.."));
}

TEST_F(ListImagesTest, AHugeImageSizeFailsCleanly) {
    Put("ImageWidth", 100000).Put("ImageHeight", 100000);
    EXPECT_EQ(ErrorOfAdding(IconOf("r")), kErrInvalidPicture);
    EXPECT_THAT(Images(), IsEmpty());
}

// Item and Exists read "2" as a position when no key matches, while "02" finds the key. Remove
// takes a string as a key alone, hence the first error below.
TEST_F(ListImagesTest, DigitsArePositionsExceptForRemoveAndErrorsNameWhatIsMissing) {
    AddImage(Strip("r"), L"02");
    const Image second = AddImage(Strip("g"));
    EXPECT_EQ(m_Images.Object<_ListImage>("Item", {L"2"}), second);
    EXPECT_EQ(m_Images.Object("Item", {L"02"}).Long("Index"), 1);
    EXPECT_TRUE(m_Images.Call("Exists", {L"2"}).ToBoolean());
    EXPECT_FALSE(m_Images.Call("Exists", {L"3"}).ToBoolean());

    ComPtr<_ListImage> none;
    EXPECT_EQ(ErrorOf(m_Images->Remove(Variant(L"2"))).description, "Element \"2\" not found in Veyra1.ListImages");
    EXPECT_EQ(ErrorOf(m_Images->get_Item(Variant(3), none.GetAddressOf())).description,
              "Element 3 not found in Veyra1.ListImages (Count = 2)");
    EXPECT_THAT(ErrorOf(m_Images->Add(0, nullptr, Variant(L"absent.bmp"), none.GetAddressOf())).description,
                HasSubstr("\"absent.bmp\""));
}

TEST_F(ListImagesTest, AKeyChangesOnlyToAFreeOne) {
    const Image image = AddImage(Strip("r"), L"a");
    AddImage(Strip("g"), L"taken");
    image.Put("Key", "b").Put("Key", "b");
    EXPECT_EQ(ErrorThrownBy([&] { image.Put("Key", "Taken"); }), kErrDuplicateKey);
    // Even a change of case in an image's own key counts as a duplicate.
    EXPECT_EQ(ErrorThrownBy([&] { image.Put("Key", "B"); }), kErrDuplicateKey);
    // The renaming above has set "a" free again.
    AddImage(Strip("b"), L"a");
    EXPECT_THAT(Images(), ElementsAre("b=rr", "taken=gg", "a=bb"));
}

TEST_F(ListImagesTest, AnImageThatHasLeftNeverActsOnAnother) {
    const Image old = AddImage(Strip("r"), L"old");
    m_Images.Call("Clear");
    const Image current = AddImage(Strip("g"), L"new");
    // The new image stands where the old one stood, so a handle that went by position would rename
    // the wrong one.
    old.Put("Key", "renamed");
    EXPECT_EQ(old.Long("Index"), 0);
    EXPECT_FALSE(old.Object("Picture"));
    EXPECT_THAT(Images(), ElementsAre("new=gg"));

    RemoveControl();
    EXPECT_EQ(current.Put("Key", "late").Long("Index"), 0);
    // Without a control, adding gives nothing back and removing does nothing, both without raising
    // an error.
    EXPECT_FALSE(AddImage(Strip("b")));
    m_Images.Call("Remove", {1});
    EXPECT_EQ(m_Images.Long("Count"), 0);
}

TEST_F(ListImagesTest, TheErrorHandlerMayClearTheImages) {
    AddImage(Strip("r"), L"a2");
    Put("EventOnError", true);
    On("Error", [&](const Event&) { m_Images.Call("Clear"); });
    // The second image would be a2, which is taken. The error goes to the handler, which empties
    // the collection in the middle of the call, and no part of the strip may remain.
    EXPECT_FALSE(AddImage(Strip("gb"), L"a"));
    EXPECT_THAT(Images(), IsEmpty());
}

TEST_F(ListImagesTest, ImagesKeysAndTagsSurviveATemplateWhateverTheMask) {
    for (const bool useMask : {true, false}) {
        // The mask setting is refused while images are present, so the list is emptied first.
        m_Images.Call("Clear");
        m_Images.Put("UseMaskColor", useMask);
        AddImage(IconOf("m"), L"значок").Put("Tag", 0);
        AddImage(Strip("mk"));
        AddImage(Strip("b"), L"c");
        const auto before = Images();
        // The icon brings its own transparency, so its magenta stays visible under either setting,
        // unlike the magenta of the strip.
        EXPECT_THAT(before, ElementsAre("значок=.m", useMask ? "=.." : "=mm", "=kk", "c=bb"));

        const TestControl copy(Host(), L"Copy", kBounds, Save().Get());
        EXPECT_EQ(Describe(copy.Control()), before);
        EXPECT_EQ(copy.Control().Object("ListImages").Object("Item", {1}).Get("Tag").vt, VT_I4);
    }
}

}  // namespace
}  // namespace veyra
