/*
 * Renders the control onto canvases of its own and compares pixels, events and device context
 * state with what is expected. FillRichly sets up a crowded control for tests that hold whatever
 * is drawn, and AddOutline with LineOfLevel turns tree lines into short strings that can be
 * compared. The rest change one property at a time and look at chosen pixels or at the area that
 * has been inked. The last test lets a handler change, clear or remove the control while it is
 * being painted.
 */
#include "runtime/Pictures.h"
#include "support/Render.h"

namespace veyra {
namespace {

constexpr OleColor kRed = 0x0000FF;
constexpr OleColor kGreen = 0x00FF00;

class PaintingTest : public ControlTest {
protected:
    // Something of everything that the control draws itself, and more than fits.
    void FillRichly() {
        Put("Caption", "Caption").Put("PlusMinusStyle", pmButtonFlat).Put("FontSource", fsUseSystemMenuFont);
        Put("OuterSpaceLeft", 3).Put("OuterSpaceBottom", 5).Put("BackStyle", bkSemiTransparent);
        const int kinds[] = {ListItemFullRow, CheckDefault, PropertyCombo, ToolDefault, Progress, TabFlat};
        for (int i = 0; i < 30; ++i)
            Add("A caption that is too long for the row that it is in", kinds[i % 6]).Put("Indent", i % 3);
        // Starts the page at the second item, which the test of handlers relies on to have that
        // item painted.
        Put("TopIndex", 2);
    }

    // Rows of 20 pixels with these indents.
    void AddOutline(std::string_view indents) {
        MakePlain();
        Put("ScrollBarStyle", sbNone).Put("IndentSize", 16);
        // Clearing first lets a test lay out several outlines in turn.
        RootItems().Call("Clear");
        // Each digit is one row's indent: "012" is a root, its child and its grandchild.
        for (const char indent : indents) Add("").Put("Height", 20).Put("Indent", indent - '0');
    }
    // For each row, whether the level's dotted line passes its upper and its lower half.
    std::string LineOfLevel(int level) const {
        const Canvas picture = Render(*this);
        std::string line;
        for (int y = 0; y < 200; y += 20) {
            // Level 1 is read at x = 8 and level 2 at x = 24, the middle of each 16-pixel indent.
            // Each sample has an even x and an odd y, so all fall alike on the dots of a dotted
            // line.
            const auto passes = [&](int at) { return picture.At({level * 16 - 8, at}) == RgbOf(kButtonShadow); };
            // A bar means that the line passes both halves of the row, L the upper one, r the
            // lower one and a blank neither.
            line += passes(y + 5) ? (passes(y + 15) ? '|' : 'L') : (passes(y + 15) ? 'r' : ' ');
        }
        return line;
    }
};

TEST_F(PaintingTest, ThePictureIsTheSameWhereverTheControlStandsAndWhateverIsInvalid) {
    FillRichly();
    const Canvas reference = Render(*this);
    const Point corner{37, 91};
    const Rect place = Rect::At(corner, kBounds.Extent());
    // The control covers 37 to 277 across and 91 to 291 down. The clips take in all of it, its
    // upper left part and its lower right part.
    for (const Rect& invalid : {Rect{0, 0, 400, 400}, Rect{0, 0, 100, 150}, Rect{250, 200, 400, 400}}) {
        const Canvas canvas({400, 400});
        IntersectClipRect(canvas, invalid.left, invalid.top, invalid.right, invalid.bottom);
        DrawAt(*this, canvas, corner);
        int wrong = 0;
        for (int i = 0; i < 400 * 400; ++i) {
            const Point point{i % 400, i / 400};
            const bool drawn = place.Contains(point) && invalid.Contains(point);
            // Inside both the control and the clip, a pixel must match the one in the reference
            // picture, moved by the corner. Elsewhere the paper must be untouched. Counting gives
            // one failure for each clip instead of thousands.
            wrong += canvas.At(point) != (drawn ? reference.At(point - corner) : Canvas::kPaper);
        }
        EXPECT_EQ(wrong, 0) << testing::PrintToString(invalid);
    }
}

TEST_F(PaintingTest, AbsurdMeasuresDrawNothingOutside) {
    FillRichly();
    const Rect place = Rect::At({50, 50}, kBounds.Extent());
    for (const char* measure :
         {"OuterSpaceLeft", "OuterSpaceBottom", "InnerSpaceTop", "InnerSpaceRight", "IndentSize"}) {
        // The huge values fit in an int, but the sum of two of them does not, so careless
        // arithmetic would overflow. Zero comes last, to put the measure out of the way before the
        // next one is tried.
        for (const int value : {-40, 300, 2'000'000'000, -2'000'000'000, 0}) {
            Guarded([&] { Put(measure, value); });
            // Leaves a margin of 50 pixels on every side of the control, where stray ink would
            // show.
            const Canvas canvas({340, 300});
            DrawAt(*this, canvas, place.TopLeft());
            EXPECT_EQ(canvas.Inked().Intersect(place), canvas.Inked()) << measure << ' ' << value;
            Settle();
        }
    }
}

TEST_F(PaintingTest, TheDeviceContextComesBackAsItWasAndNothingLeaks) {
    FillRichly();
    const Canvas canvas = Render(*this);
    // The context is given settings unlike the usual ones, so that a paint which restores defaults
    // instead of the former state is found out.
    SelectObject(canvas, GetStockObject(GRAY_BRUSH));
    SetBkMode(canvas, OPAQUE);
    SetTextColor(canvas, kRed);
    SetWindowOrgEx(canvas, 3, 4, nullptr);
    IntersectClipRect(canvas, 10, 10, 200, 150);
    const auto state = [&] {
        RECT clip{};
        POINT origin{};
        GetClipBox(canvas, &clip);
        GetWindowOrgEx(canvas, &origin);
        return std::tuple(Rect::From(clip), Point::From(origin), GetBkMode(canvas), GetTextColor(canvas),
                          GetBkColor(canvas), GetCurrentObject(canvas, OBJ_BRUSH), GetCurrentObject(canvas, OBJ_PEN),
                          GetCurrentObject(canvas, OBJ_FONT));
    };
    const auto before = state();
    // Counted after a first render, so objects that are created once and kept are already there. A
    // leak of one object a paint would add 20.
    const int objects = CountGdiObjects();
    for (int paint = 0; paint < 20; ++paint) DrawAt(*this, canvas, {5, 5});
    EXPECT_EQ(state(), before);
    EXPECT_EQ(CountGdiObjects(), objects);
}

TEST_F(PaintingTest, TheBackgroundIsSolidDitheredOrLeftAlone) {
    MakePlain();
    Put("BackColor", kRed);
    // Two neighbouring pixels are enough to tell the styles apart: both are painted, one of them,
    // or neither.
    const std::pair<int, const char*> cases[] = {{bkOpaque, "??"}, {bkSemiTransparent, "?."}, {bkTransparent, ".."}};
    for (const auto& [style, pixels] : cases) {
        Put("BackStyle", style);
        EXPECT_THAT(Render(*this).Sketch({0, 0, 2, 1}), ElementsAre(pixels));
    }
}

TEST_F(PaintingTest, WithoutRedrawNothingIsAskedForOrDrawnButPaintIsRaised) {
    Put("Redraw", false);
    const int requests = RepaintRequests();
    Add("Row");
    ForgetEvents();
    // With Redraw off the control draws nothing, but the host still hears Paint. When the form is
    // hidden, further down, Paint is not raised either.
    EXPECT_TRUE(Render(*this).Inked().IsEmpty());
    EXPECT_THAT(Events({"Paint"}), ElementsAre("Paint"));
    EXPECT_EQ(RepaintRequests(), requests);
    Put("Redraw", true);
    EXPECT_GT(RepaintRequests(), requests);

    ShowWindow(Host().Handle(), SW_HIDE);
    Settle();
    ForgetEvents();
    EXPECT_TRUE(Render(*this).Inked().IsEmpty());
    EXPECT_THAT(Events({"Paint"}), IsEmpty());
}

TEST_F(PaintingTest, TheHotAreaColourFollowsTheMouse) {
    const Item label = Add("Label", MiscLabel).Put("AreaBackColor", kRed).Put("HotAreaBackColor", kGreen);
    // The point is level with the label but far to the right, to read the area's colour and not
    // the caption's.
    const Point inCell{200, CenterOf(label).y};
    EXPECT_EQ(Pixel(inCell), kRed);
    MoveMouse(inCell);
    EXPECT_EQ(Pixel(inCell), kGreen);
    MoveMouse({200, 190});
    EXPECT_EQ(Pixel(inCell), kRed);
}

TEST_F(PaintingTest, AnImageIsFoundByKeyOrNumberAndAnUnknownOneDrawsNothing) {
    const auto images = Control().Object("ListImages");
    // Green is 0x00FF00 with the bytes in either order, so kGreen finds it in the rendered
    // picture.
    for (const auto& [key, color] : {std::pair(L"blue", 0x0000FFU), {L"green", 0x00FF00U}}) {
        images.Call("Add", {0, key, Pixels{{8, 8}, std::vector(64, color), {}}.ToPicture().Get()});
    }
    const Item row = Add("");
    // The second number is the side of the green square found, with 0 for none. Keys match
    // whatever their case, and 1.5 is rounded to 2. Number 1 is the blue picture, so no green
    // shows, and the others match no picture.
    const std::pair<Variant, int> cases[] = {{2, 8}, {L"GREEN", 8}, {1.5, 8},  {1, 0},
                                             {3, 0}, {-1, 0},       {L"x", 0}, {1e30, 0}};
    for (const auto& [image, side] : cases) {
        row.Put("Image", image);
        EXPECT_EQ(Render(*this).BoundsOf(kGreen).Extent(), (Size{side, side})) << testing::PrintToString(image);
    }
}

TEST_F(PaintingTest, TreeLinesJoinEachChildToItsParent) {
    // At level 1 the line runs from row 2 through the two grandchildren to row 5, the last child
    // of the first root. Row 6 is a new root, and row 7 is its only child.
    AddOutline("0122101");
    EXPECT_EQ(LineOfLevel(1), " |||L L   ");
    EXPECT_EQ(LineOfLevel(2), "  |L      ");

    AddOutline("11");
    EXPECT_EQ(LineOfLevel(1), "rL        ") << "nothing rises above the first of all";

    Put("ShowTreeLines", false);
    EXPECT_EQ(LineOfLevel(1), "          ");
}

TEST_F(PaintingTest, TreeLinesRunOffThePageOnlyTowardsASibling) {
    // The next sibling is row 14, below the ten rows that are shown, so the line runs on to the
    // edge.
    AddOutline("01222222222221");
    EXPECT_EQ(LineOfLevel(1), " |||||||||");
    // Row 14 is a root here, so the level 1 item after it has another parent, and the line ends at
    // row 2.
    AddOutline("012222222222201");
    EXPECT_EQ(LineOfLevel(1), " L        ");
    // The page now shows rows 4 to 13. Their parent is row 2, so the line comes in from above, and
    // it ends at row 13, the last child.
    Put("TopIndex", 4);
    EXPECT_EQ(LineOfLevel(2), "|||||||||L") << "from a parent above the page";
}

// A lock-key panel raises Change while it is painted, when its Enabled does not match the key.
TEST_F(PaintingTest, APaintSurvivesWhateverAHandlerDoesInTheMiddleOfIt) {
    // Removing the control comes last, since each round begins by filling it.
    const std::function<void()> deeds[] = {
        [&] { RootItems().Call("Sort"); },
        [&] { RootItems().Call("Clear"); },
        [&] { RootItems().Call("Remove", {2}); },
        [&] { Put("Orientation", orHorizontal).Put("TopIndex", 99); },
        [&] { Render(*this); },
        [&] { RemoveControl(); },
    };
    for (const auto& deed : deeds) {
        FillRichly();
        // The second item is the top of the page, so it is sure to be painted. Settling first lets
        // Enabled take on the state of the key, and turning it over afterwards makes the next
        // paint raise Change.
        const Item panel = RootItems().Object<_VeyraItem>("Item", {2}).Put("ItemType", PanelCaps);
        Settle();
        panel.Put("Enabled", !panel.Flag("Enabled"));
        bool done = false;
        On("Change", [&](const Event&) {
            // The deed may itself cause a paint and with it another Change, so done is set before
            // the deed runs and keeps it from running twice.
            if (!std::exchange(done, true)) deed();
        });
        Settle();
        // The handler refers to done and deed, which end with this round, so it is taken off
        // first.
        On("Change", nullptr);
        // Without this check a round in which Change was not raised would pass without having
        // tested anything.
        EXPECT_TRUE(done) << "deed " << &deed - deeds;
    }
}

}  // namespace
}  // namespace veyra
