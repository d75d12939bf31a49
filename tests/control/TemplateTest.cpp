/*
 * Checks that a control's whole state can be written as a template and read back, through the
 * container's bag, a stream and a file. FillWithEverything gives one control a wide range of
 * settings, images and items, and DescribeControl turns a control into named values, so that
 * original and copy can be compared in one step. Other tests build small templates by hand with
 * TemplateOf and load them through m_File, to pin down defaults, scaling, refused input and
 * handlers that interfere during a load.
 */
#include "host/Ocx.h"
#include "items/ItemPersistence.h"
#include "runtime/Dispatch.h"
#include "runtime/Files.h"
#include "runtime/Pictures.h"
#include "runtime/PropertyBag.h"
#include "support/ControlTest.h"
#include "support/Properties.h"
#include "support/ScratchFolder.h"

namespace veyra {
namespace {

using testing::ContainerEq;

constexpr Rect kSecondBounds = Rect::At({300, 16}, {240, 200});

// Reads the kinds from the enumeration in the type library, so the tests cover a new kind without
// a list of their own. The loop ends when GetVarDesc fails for the index after the last constant;
// each description has to be released before the next is fetched.
std::vector<int> AllKinds() {
    constexpr GUID kKindsId{0xFD1D3736, 0xB641, 0x4019, {0xA8, 0x11, 0xEA, 0x83, 0x26, 0x43, 0x92, 0xB5}};
    const ComPtr<ITypeInfo> type = TypeInfoOf(kKindsId);
    std::vector<int> kinds;
    VARDESC* constant = nullptr;
    for (UINT index = 0; SUCCEEDED(type->GetVarDesc(index, &constant)); ++index) {
        kinds.push_back(constant->lpvarValue->lVal);
        type->ReleaseVarDesc(constant);
    }
    return kinds;
}

// Red, green and blue squares of 16 pixels, each with a corner in the mask colour.
Picture Strip(std::uint32_t mask) {
    Pixels strip{.size = {48, 16}, .colors = {}, .transparent = {}};
    for (int index = 0; index < 48 * 16; ++index) {
        // The first four rows and the first four columns of each square take the mask colour.
        // Elsewhere the column picks the shift: column 20 is in square 1, so 0xFF0000 moves right
        // by 8 bits and becomes green, 0x00FF00.
        strip.colors.push_back(index % 16 < 4 && index < 48 * 4 ? mask : 0xFF0000 >> index % 48 / 16 * 8);
    }
    return strip.ToPicture();
}

class Template : public ControlTest {
protected:
    void FillWithEverything() {
        Put("BackColor", 0x102030).Put("ForeColor", 0x405060).Put("BorderColor", 0x708090).Put("Caption", "Заголовок");
        Put("BackStyle", bkSemiTransparent).Put("BorderStyle", bsBump).Put("EdgeStyle", edLeft | edTop);
        Put("CaptionStyle", csFrame).Put("CaptionAlignment", alCenter).Put("Orientation", orHorizontal);
        Put("ScrollBarStyle", sbPagerAuto).Put("FontSource", fsUseSystemMenuFont).Put("PlusMinusStyle", pmButton3D);
        Put("ShowFocusRect", false)
            .Put("Enabled", false)
            .Put("EventOnError", true)
            .Put("IndentSize", 21)
            .Put("TabPos", "30%");
        // The eight spaces get the values 1 to 8, so two sides swapped on the way would show up.
        int space = 0;
        for (const std::string kind : {"InnerSpace", "OuterSpace"}) {
            for (const char* side : {"Left", "Top", "Right", "Bottom"}) Put(kind + side, ++space);
        }
        Control().Object("Font").Put("Name", "Tahoma").Put("Size", 11).Put("Italic", true);

        // The image size is set before the strip is added, because it decides how the 48 pixels
        // are cut: into three images of 16. The second one is then changed on its own.
        Put("ImageWidth", 16).Put("ImageHeight", 16);
        const auto images = Control().Object("ListImages").Put("MaskColor", 0xFFFFFF);
        images.Call("Add", {0, L"полоса", Strip(0xFFFFFF).Get()});
        images.Object("Item", {2}).Put("Key", "").Put("Tag", 2.5);

        const std::vector<int> kinds = AllKinds();
        // Guards against a type library that is read short, and has to be raised when a kind is
        // added. A failed assertion leaves only this method; the calling test goes on.
        ASSERT_EQ(kinds.size(), 99U);
        for (const int kind : kinds) Vary(Add("項目 " + std::to_string(kind), kind, "ключ" + std::to_string(kind)));
        // The control shows and hides this one with its size grip.
        RootItems().Object("Item", {L"ключ312"}).Put("Visibility", viHide);
        Item parent = RootItems().Object<_VeyraItem>("Item", {8});
        for (int level = 0; level < 3; ++level) {
            Vary(AddSubItem(parent, "Πρώτο", MenuCheck));
            // The new popup entry becomes the parent for the next round, so the three levels lie
            // inside one another, each with a check entry beside the popup.
            Vary(parent = AddSubItem(parent, "שני", MenuPopup, "level" + std::to_string(level)));
        }
    }

    // Changes a third of the properties: another third for each item.
    void Vary(const Item& item) {
        // These are left alone: the tests set or look up some of them by name, and changing the
        // others would disturb the tree or what it is compared by.
        const std::set<std::string> fixed{"ItemType", "Index", "Key", "Caption", "Selected", "Width", "Height"};
        int turn = ++m_Varied;
        for (const Property& property : ListProperties(item.Pointer())) {
            // The turn moves on only for properties that may be changed. The first item starts at
            // 1 and changes the second, fifth and so on; the next item changes the first and
            // fourth, the one after it the third and sixth. Three items in a row with the same
            // properties thus cover them all.
            if (!property.writable || fixed.contains(property.name) || ++turn % 3 != 0) continue;
            const Variant old = item.Get(property.name);
            if (property.name == "Shortcut") {
                item.Put(property.name, "Ctrl+F5");
            } else {
                // A flag is inverted, so it surely differs from what it was. Other values become 1
                // or 2, in turn from item to item.
                item.Put(property.name, old.vt == VT_BOOL ? Variant(!old.ToBoolean()) : Variant(1 + m_Varied % 2));
            }
        }
    }

    // Flattens the control, its item tree, its font and its images into one set of named values.
    // Anything that is not put in here can get lost in a template without a test noticing.
    static Description DescribeControl(const Client<_VeyraUI>& control) {
        Description all = Describe(control.Pointer(), {"hImageList", "TopIndex"});
        all.merge(DescribeTree(control.Object<_VeyraItems>("VeyraItems")));
        for (const char* name : {"Name", "Size", "Bold", "Italic"})
            all[std::string("Font") + name] = control.Object("Font").Text(name);
        const auto images = control.Object("ListImages");
        all.merge(Describe(images.Pointer()));
        for (int position = 1; position <= images.Long("Count"); ++position) {
            const auto image = images.Object("Item", {position});
            // A few pixels stand for the whole picture: the first lies in the masked corner, the
            // last in the plain colour. Together they show whether colour and transparency came
            // through. An unreadable picture throws here.
            const Pixels pixels = Pixels::OfPicture(image.Get("Picture").Object()).value();
            all["Image" + std::to_string(position)] = testing::PrintToString(std::tuple(
                Describe(image.Pointer()), pixels.colors.back(), pixels.transparent.at(0), pixels.transparent.back()));
        }
        return all;
    }

    bool SaveTo(const std::wstring& path) const { return Control().Call("SaveTemplate", {path}).ToBoolean(); }
    bool Load(const std::wstring& path) const { return Control().Call("LoadTemplate", {path}).ToBoolean(); }
    // Overwrites m_File each time. False can also mean that the file could not be written, so a
    // test that expects a refusal for a certain content does better to write the file in a step of
    // its own.
    bool LoadBytes(const Bytes& bytes) const { return WriteWholeFile(m_File, bytes) && Load(m_File); }
    static Bytes TemplateOf(std::initializer_list<std::pair<const wchar_t*, Variant>> values) {
        PropertyBag bag;
        // The mark without which a file is not taken for a template. It is written first, so a
        // test can name VeyraUI again among its values to write another one after it.
        bag.WriteProperty(L"VeyraUI", Variant(short{1}));
        for (const auto& [name, value] : values) bag.WriteProperty(name, value);
        return bag.Contents();
    }

    // Must stay above m_File, whose initializer uses it: members are initialized in the order of
    // their declaration.
    ScratchFolder m_Folder;
    const std::wstring m_File = m_Folder.Path(L"шаблон.template");
    int m_Varied = 0;
};

TEST_F(Template, EverythingSurvivesTheContainersBag) {
    FillWithEverything();
    const Ref saved = Save();
    // The container sees a single value, an array of bytes, and none of the properties by
    // themselves.
    EXPECT_THAT(saved->Values(),
                ElementsAre(testing::Pair(L"Template", testing::Field(&Variant::vt, VT_ARRAY | VT_UI1))));
    const TestControl copy(Host(), L"Copy", kSecondBounds, saved.Get());
    EXPECT_THAT(DescribeControl(copy.Control()), ContainerEq(DescribeControl(Control())));
}

TEST_F(Template, EverythingSurvivesAStream) {
    FillWithEverything();
    ComPtr<IStream> stream;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
    ASSERT_EQ(Query<IPersistStreamInit>(Control().Pointer())->Save(stream.Get(), TRUE), S_OK);
    // Saving leaves the position at the end, where a load would find nothing to read.
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    const Client<_VeyraUI> copy(CreateControl().Get());
    ASSERT_EQ(Query<IPersistStreamInit>(copy.Pointer())->Load(stream.Get()), S_OK);
    EXPECT_THAT(DescribeControl(copy), ContainerEq(DescribeControl(Control())));
}

TEST_F(Template, EverythingSurvivesAFileAndReplacesWhatWasThere) {
    FillWithEverything();
    ASSERT_TRUE(SaveTo(m_File));
    const TestControl copy(Host(), L"Copy", kSecondBounds);
    // The item and the image give the load something to replace. If either stayed, the two
    // descriptions would differ.
    copy.Add("Old");
    copy.Control().Object("ListImages").Call("Add", {0, L"old", Strip(0).Get()});
    ASSERT_TRUE(copy.Control().Call("LoadTemplate", {m_File}).ToBoolean());
    EXPECT_THAT(DescribeControl(copy.Control()), ContainerEq(DescribeControl(Control())));
    EXPECT_THAT(copy.Events({"Error"}), IsEmpty());
}

TEST_F(Template, AbsentKeysTakeTheReadersDefaultsAndAreNotWritten) {
    ASSERT_TRUE(LoadBytes(TemplateOf({})));
    EXPECT_EQ(Control().Long("BackStyle"), bkTransparent);
    EXPECT_EQ(Control().Long("IndentSize"), 18);
    EXPECT_FALSE(Control().Flag("ShowTreeLines"));
    // Both texts are checked at once: the caption is empty and the tab position is 50%.
    EXPECT_EQ(Control().Text("Caption") + Control().Text("TabPos"), "50%");

    ASSERT_TRUE(SaveTo(m_File));
    const PropertyBag bag = PropertyBag::FromContents(ReadWholeFile(m_File).value()).value();
    // Besides the two values read below, only the mark is left to make three. Whatever equals its
    // default must stay out of the file.
    EXPECT_EQ(bag.Count(), 3);
    EXPECT_EQ(bag.ReadProperty(L"Version"), L"1.1");
    EXPECT_TRUE(bag.ReadProperty(L"FO").Object());
}

TEST_F(Template, SpacesAreScaledToThisScreenAndImagesAreNot) {
    // The expected numbers amount to a factor of 1.25 across and 2 down. The absent indent starts
    // from its default: 18 becomes 22.5 and ends as 22. The left space goes from 3 to 3.75 and
    // ends as 4, the top space from 3 to 6, the item height from 10 to 20. The image height stays
    // 16.
    ASSERT_TRUE(LoadBytes(TemplateOf({{L"XX", 18.75F},
                                      {L"YY", 30.0F},
                                      {L"IL", 3},
                                      {L"OT", 3},
                                      {L"IH", 16},
                                      {L"LC", 1},
                                      {L"UH1", false},
                                      {L"HE1", 10}})));
    const std::pair<const char*, int> expected[] = {
        {"IndentSize", 22}, {"InnerSpaceLeft", 4}, {"OuterSpaceTop", 6}, {"ImageHeight", 16}};
    for (const auto& [name, pixels] : expected) EXPECT_EQ(Control().Long(name), pixels) << name;
    EXPECT_EQ(RootItems().Object("Item", {1}).Long("Height"), 20);
}

TEST_F(Template, ARefusedValueIsReportedAndReadingGoesOn) {
    ASSERT_TRUE(LoadBytes(TemplateOf({{L"EE", true},
                                      {L"FS", 9},
                                      {L"BC", L"text"},
                                      {L"BS", INT32_MAX},
                                      {L"CS", -7},
                                      {L"OI", 9},
                                      {L"LI", 1},
                                      {L"FO", 1},
                                      {L"SO", true},
                                      {L"LC", 2},
                                      {L"CA1", L"b"},
                                      {L"CA2", L"a"}})));
    // Painting comes before the checks, so that the odd numbers which were accepted also go
    // through drawing. BorderStyle, for one, keeps INT32_MAX.
    Paint();
    EXPECT_THAT(EventsInFull({"Error"}), ElementsAre("Error 380 VeyraUI Invalid property value"));
    EXPECT_EQ(Control().Long("FontSource"), fsUseControlFont);
    EXPECT_EQ(Control().Long("BorderStyle"), INT32_MAX);
    // The file lists b before a, so this order shows that the values after the refused ones were
    // still read and applied.
    EXPECT_THAT(Captions(RootItems()), ElementsAre("a", "b"));
}

TEST_F(Template, WhatIsNoTemplateChangesNothing) {
    Put("Caption", "Mine");
    AddSubItem(Add("Root"), "Below");
    Control().Object("ListImages").Call("Add", {0, L"image", Strip(0xFF00FF).Get()});
    const Description before = DescribeControl(Control());
    // Nothing has been written yet, so this is the case of a file that does not exist.
    EXPECT_FALSE(Load(m_File));

    Bytes cut = TemplateOf({{L"CA", L"Theirs"}});
    cut.pop_back();
    // In order: no bytes, one byte, a template short of its last byte, a bag without the mark, one
    // with another mark, and one that announces INT32_MAX items. The last has a good caption,
    // which must not be applied before the count is refused.
    const Bytes refused[] = {{},
                             {1},
                             cut,
                             PropertyBag().Contents(),
                             TemplateOf({{L"VeyraUI", 2}}),
                             TemplateOf({{L"CA", L"Theirs"}, {L"LC", INT32_MAX}})};
    for (const Bytes& bytes : refused) {
        // Written apart from the load, so that a refusal can only come from reading.
        ASSERT_TRUE(WriteWholeFile(m_File, bytes));
        EXPECT_FALSE(Load(m_File)) << bytes.size() << " bytes";
    }
    EXPECT_THAT(DescribeControl(Control()), ContainerEq(before));
}

TEST_F(Template, AFailedSaveLeavesTheOldFileAndNothingElse) {
    ASSERT_TRUE(SaveTo(m_File));
    const Bytes old = ReadWholeFile(m_File).value();
    EXPECT_FALSE(SaveTo(m_Folder.Path(L"missing/new.template")));

    Item bottom = Add("Top");
    // This handle shares the file for reading only, so it can be neither written nor replaced
    // until it is closed.
    HANDLE reader = CreateFileW(m_File.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_FALSE(SaveTo(m_File));
    CloseHandle(reader);

    // Runs once more than kMaxSavedNesting, so the lowest item is one level too deep. Both ways of
    // saving have to refuse that: the file with false, the bag with an exception.
    for (int level = 0; level <= kMaxSavedNesting; ++level) bottom = AddSubItem(bottom, "Below");
    EXPECT_FALSE(SaveTo(m_File));
    EXPECT_THROW(Save(), AutomationError);
    EXPECT_EQ(ReadWholeFile(m_File), old);
    // A single name in the folder means that no partly written file stays behind.
    EXPECT_EQ(m_Folder.Names().size(), 1U);

    // With the deep branch gone the save works again, so the nesting alone was the obstacle. The
    // file differs from the old one because it now holds the item Top.
    RootItems().Object("Item", {1}).Object("SubItems").Call("Clear");
    EXPECT_TRUE(SaveTo(m_File));
    EXPECT_NE(ReadWholeFile(m_File), old);
}

TEST_F(Template, ATagThatCannotBeSavedIsLeftOut) {
    Add("Row")->putref_Tag(Variant(Host().Object()));
    // Loading replaces the items with those from the file, so the tag read below is what was saved
    // and not the object still in memory.
    ASSERT_TRUE(SaveTo(m_File) && Load(m_File));
    EXPECT_TRUE(RootItems().Object("Item", {1}).Get("Tag").IsEmpty());
}

TEST_F(Template, LoadingLeavesRedrawAsItWas) {
    for (const bool redraw : {false, true}) {
        Put("Redraw", redraw);
        EXPECT_TRUE(LoadBytes(TemplateOf({})));
        // A refused load must restore the setting just as a successful one does.
        EXPECT_FALSE(LoadBytes({}));
        EXPECT_EQ(Control().Flag("Redraw"), redraw);
    }
}

TEST_F(Template, AHandlerMayLoadAnotherOrRemoveTheControlMeanwhile) {
    // The checked first item raises Click while the load is still under way. The handler loads
    // another template inside it, whose item has no check and so raises no further Click. The
    // outer load then goes on with its second item, which is why Inner and Outer stand side by
    // side.
    const Bytes clicking = TemplateOf({{L"LC", 2}, {L"IT1", CheckDefault}, {L"CH1", true}, {L"CA2", L"Outer"}});
    On("Click", [&](const Event&) { EXPECT_TRUE(LoadBytes(TemplateOf({{L"LC", 1}, {L"CA1", L"Inner"}}))); });
    EXPECT_TRUE(LoadBytes(clicking));
    EXPECT_THAT(Captions(RootItems()), ElementsAre("Inner", "Outer"));
    EXPECT_TRUE(Control().Flag("Redraw"));

    On("Click", [&](const Event&) { RemoveControl(); });
    // The handler above loaded its own template through the same file, so the clicking one has to
    // be written again.
    ASSERT_TRUE(WriteWholeFile(m_File, clicking));
    VARIANT_BOOL loaded = VARIANT_FALSE;
    // Called on the interface itself, to see both the result code and the flag after the handler
    // has removed the control in the middle of the call. The temporary Variant keeps the path
    // alive until the call returns.
    EXPECT_EQ(Control()->LoadTemplate(Variant(m_File).bstrVal, &loaded), S_OK);
    EXPECT_EQ(loaded, VARIANT_TRUE);
}

// Hosts keep templates for years. This file is never to be written again.
TEST_F(Template, TheFirstVersionsFileStillLoads) {
    ASSERT_TRUE(Load(BesideProgram(L"Version1.template")));
    EXPECT_EQ(Control().Text("Caption"), "Меню");
    EXPECT_EQ(Control().Long("Orientation"), orHorizontal);
    EXPECT_EQ(Control().Object("Font").Text("Name"), "Tahoma");
    EXPECT_THAT(Captions(RootItems()), ElementsAre("&File", "太字"));

    const auto open = RootItems().Object("Item", {L"open"}), bold = RootItems().Object("Item", {2});
    EXPECT_EQ(open.Text("Shortcut") + " " + open.Text("Image"), "Ctrl+O tool2");
    EXPECT_TRUE(bold.Flag("Checked"));
    EXPECT_EQ(bold.Long("Width"), 60);
    EXPECT_EQ(bold.Get("Tag"), 2.5);

    const auto green =
        Pixels::OfPicture(Control().Object("ListImages").Object("Item", {L"tool2"}).Get("Picture").Object());
    // The top byte is masked off, as only red, green and blue count here.
    EXPECT_EQ(green.value().colors.back() & 0xFFFFFF, 0x00FF00U);
    EXPECT_TRUE(green.value().transparent.at(0));
}

}  // namespace
}  // namespace veyra
