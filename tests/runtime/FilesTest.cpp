#include "runtime/Files.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/ScratchFolder.h"

namespace veyra {
namespace {

using testing::ElementsAre;

const Bytes kOld{1, 2, 3, 4};
const Bytes kNew{9};

TEST(Files, ReplacesAFileOfAnyName) {
    const ScratchFolder folder;
    const std::wstring path = folder.Path(L"模板 ж.bin");
    EXPECT_FALSE(ReadWholeFile(path));
    for (const Bytes& contents : {kOld, kNew, Bytes()}) {
        EXPECT_TRUE(WriteWholeFile(path, contents));
        EXPECT_EQ(ReadWholeFile(path), contents);
    }
    EXPECT_THAT(folder.Names(), ElementsAre(L"模板 ж.bin"));
}

TEST(Files, TakesANameWithoutAFolder) {
    const ScratchFolder folder;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path(L""));
    EXPECT_TRUE(WriteWholeFile(L"plain", kNew));
    std::filesystem::current_path(previous);
    EXPECT_THAT(folder.Names(), ElementsAre(L"plain"));
}

TEST(Files, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
    const ScratchFolder folder;
    const std::wstring path = folder.Path(L"kept");
    ASSERT_TRUE(WriteWholeFile(path, kOld));
    {
        const std::ifstream inUse{std::filesystem::path(path)};
        EXPECT_FALSE(WriteWholeFile(path, kNew));
    }
    const std::wstring badPaths[] = {L"",
                                     folder.Path(L""),
                                     folder.Path(L"absent\\file"),
                                     folder.Path(L"a?b"),
                                     folder.Path(std::wstring(1000, L'x') + L"\\file"),
                                     path + L'\0' + L".txt"};
    for (const std::wstring& bad : badPaths) {
        EXPECT_FALSE(WriteWholeFile(bad, kNew)) << bad;
        EXPECT_FALSE(ReadWholeFile(bad)) << bad;
    }
    EXPECT_EQ(ReadWholeFile(path), kOld);
    EXPECT_THAT(folder.Names(), ElementsAre(L"kept"));
}

}  // namespace
}  // namespace veyra
