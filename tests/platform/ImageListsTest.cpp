#include "platform/ImageLists.h"

#include <gmock/gmock.h>

#include "runtime/Color.h"
#include "support/Observe.h"

namespace veyra {
namespace {

using testing::ElementsAre;

// Colours that a list of 16 bits a pixel keeps exactly.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kCyan = 0x00FFFF;

TEST(ImageLists, RefusesAbsurdSizes) {
    for (const Size size : {Size{0, 16}, {16, -1}, {INT_MAX, 1}, {65536, 65536}, {30000, 30000}}) {
        EXPECT_FALSE(CreateImageList(size)) << testing::PrintToString(size);
    }
    EXPECT_EQ(ImageSizeOf(CreateImageList({300, 2})), (Size{300, 2}));
}

TEST(ImageLists, MaskingByHandGivesWhatTheSystemGives) {
    Pixels bitmap{{4, 2}, {kRed, kCyan, kGreen, 0, kCyan, kCyan, kRed, 0xFFFF00}, {}};
    const ImageList bySystem = CreateImageList({2, 2});
    ASSERT_TRUE(AddPictureToImageList(bySystem, bitmap, RGB(0, 255, 255)));

    const ImageList byHand = CreateImageList({2, 2});
    MaskOutColor(bitmap, RGB(0, 255, 255));
    ASSERT_TRUE(AddPixelsToImageList(byHand, bitmap));

    EXPECT_THAT(bitmap.transparent, ElementsAre(false, true, false, false, true, true, false, false));
    EXPECT_EQ(ReadImageStrip(bySystem), bitmap);
    EXPECT_EQ(ReadImageStrip(byHand), bitmap);
}

TEST(ImageLists, MovedImagesTakeTheirMasksAlong) {
    const ImageList list = CreateImageList({1, 1});
    AddPixelsToImageList(list,
                         {{6, 1}, {kRed, 0, kGreen, kWhite, kCyan, 0}, {false, true, false, false, false, false}});
    ASSERT_TRUE(MoveLastImages(list, 4, 1));
    EXPECT_EQ(ReadImageStrip(list),
              (Pixels{{6, 1}, {kRed, kCyan, 0, 0, kGreen, kWhite}, {false, false, false, true, false, false}}));
}

}  // namespace
}  // namespace veyra
