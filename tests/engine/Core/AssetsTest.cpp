#include "engine/Core/Assets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        mRoot = fs::temp_directory_path() / ("hearthglow-assets-" + std::to_string(::getpid()));
        fs::remove_all(mRoot);
    }
    void TearDown() override {
        Assets::SetExecutableDirectory({});
        fs::remove_all(mRoot);
    }
    static void MakeAssets(const fs::path& folder) {
        fs::create_directories(folder);
        std::ofstream(folder / "marker.json") << R"({"from":")" << folder.string() << R"("})";
    }
    fs::path mRoot;
};

// An installed game keeps its binary in bin/ and its content in
// share/hearthglow/assets; one unpacked into a single folder keeps both
// side by side, which wins. Wherever the prefix was moved, the binary's own
// folder finds them.
TEST_F(AssetsTest, InstalledContentIsFoundFromTheExecutablesFolder) {
    const fs::path installed = mRoot / "usr" / "share" / "hearthglow" / "assets";
    MakeAssets(installed);
    fs::create_directories(mRoot / "usr" / "bin");
    Assets::SetExecutableDirectory((mRoot / "usr" / "bin").string() + "/");
    EXPECT_EQ(Assets::Root(), installed);
    ASSERT_TRUE(Assets::LoadJson("marker.json").has_value());

    const fs::path beside = mRoot / "usr" / "bin" / "assets";
    MakeAssets(beside);
    Assets::SetExecutableDirectory(mRoot / "usr" / "bin");
    EXPECT_EQ(Assets::Root(), beside);
}

// A developer's build folder holds no assets: the source tree serves.
TEST_F(AssetsTest, ABuildFolderFallsBackToTheSourceTree) {
    fs::create_directories(mRoot / "build");
    Assets::SetExecutableDirectory(mRoot / "build");
    EXPECT_EQ(Assets::Root(), fs::path(HEARTHGLOW_SOURCE_ASSETS));
    EXPECT_TRUE(Assets::LoadJson("audio/events.json").has_value());
}

}  // namespace
}  // namespace engine
