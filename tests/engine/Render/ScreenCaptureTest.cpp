// Screenshots asked for by the game: taken once after the frame, each under
// a name no file of the folder holds, and never leaving a half picture.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Render/RenderTestSupport.h"
#include "engine/Render/ScreenCapture.h"

namespace {

namespace fs = std::filesystem;

class ScreenCaptureTest : public enginetest::RenderTest {
protected:
    ScreenCaptureTest() {
        mShots = mRoot / "data";
        fs::create_directories(mShots);
        engine::ScreenCapture::SetFolder(mShots);
        AddCamera(0.0f, 0.0f, 5.0f);
    }
    ~ScreenCaptureTest() override {
        engine::ScreenCapture::SetFolder({});
        engine::ScreenCapture::Reset();
    }
    std::optional<fs::path> Take() {
        return engine::ScreenCapture::TakePending(*mRenderer, mEngine.scenes(), {64, 32});
    }
    static bool IsPng(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        char head[8] = {};
        in.read(head, 8);
        return in && std::string(head, 8) == "\x89PNG\r\n\x1a\n";
    }
    fs::path mShots;
};

// A name taken by anything at all (a picture, a folder, a link to nowhere)
// is passed over; one asking per frame makes one picture, and none without
// an ask.
TEST_F(ScreenCaptureTest, WritesEachPictureUnderTheFirstFreeName) {
    std::ofstream(mShots / "screenshot-0001.png") << "an older picture";
    fs::create_directory(mShots / "screenshot-0002.png");
    fs::create_symlink(mShots / "nowhere", mShots / "screenshot-0003.png");

    EXPECT_FALSE(Take().has_value()) << "nothing was asked for";
    engine::ScreenCapture::Request();
    engine::ScreenCapture::Request();
    const std::optional<fs::path> first = Take();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->filename(), "screenshot-0004.png");
    EXPECT_TRUE(IsPng(*first));
    EXPECT_FALSE(engine::ScreenCapture::pending());
    EXPECT_FALSE(Take().has_value()) << "two asks in one frame make one picture";

    engine::ScreenCapture::Request();
    const std::optional<fs::path> second = Take();
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->filename(), "screenshot-0005.png");
    std::ifstream older(mShots / "screenshot-0001.png");
    std::string text;
    std::getline(older, text);
    EXPECT_EQ(text, "an older picture") << "no picture is written over";
}

// A folder that cannot take the picture, or none at all: the ask is
// dropped with a diagnostic and no piece of a picture is left behind.
TEST_F(ScreenCaptureTest, AFailedPictureLeavesNothingBehind) {
    const fs::path gone = mShots / "gone";
    for (const fs::path& folder : {gone, fs::path{}}) {
        SCOPED_TRACE(folder.string());
        engine::ScreenCapture::SetFolder(folder);
        engine::ScreenCapture::Request();
        EXPECT_FALSE(Take().has_value());
        EXPECT_FALSE(engine::ScreenCapture::pending());
        EXPECT_TRUE(Logged("screenshot"));
    }
    EXPECT_TRUE(fs::is_empty(mShots));
}

}  // namespace
