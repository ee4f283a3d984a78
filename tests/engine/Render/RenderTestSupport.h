/*
 * Gives each test a fresh asset root in the temporary directory, and takes it down again
 * afterwards. A test writes its art with WriteArt, adds a view with AddCamera, renders the
 * engine's scenes with Draw and checks single pixels through Picture and the channel helpers. The
 * asset root and the SVG library are reached through static calls and outlive a test, so the
 * library is cleared on both sides of it and the root is reset at the end.
 */
#pragma once
// An engine test with an off-screen renderer and an art folder of its own:
// tests write small SVG files, draw a frame and read pixels back.

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <unistd.h>
#include <string>

#include "engine/EngineTestSupport.h"
#include "engine/Art/SvgLibrary.h"
#include "engine/Core/Assets.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Renderer.h"

namespace enginetest {

class RenderTest : public EngineTest {
protected:
    RenderTest() {
        // The process id keeps test programs running side by side apart, the counter the tests
        // within one: the third fixture of process 4242 gets hearthglow-render-4242-2.
        mRoot = std::filesystem::temp_directory_path() /
                ("hearthglow-render-" + std::to_string(::getpid()) + "-" + std::to_string(sCounter++));
        std::filesystem::create_directories(mRoot / "art");
        engine::Assets::SetRoot(mRoot);
        engine::SvgLibrary::Get().Clear();
        mRenderer = engine::Renderer::CreateOffscreen({200, 100});
    }
    ~RenderTest() override {
        mRenderer.reset();
        engine::SvgLibrary::Get().Clear();
        engine::Assets::SetRoot({});
        // With an error code remove_all reports a failure instead of throwing, and an exception
        // leaving a destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(mRoot, ignored);
    }

    void WriteArt(const std::string& path, const std::string& svg) {
        // An ofstream makes no folders, so a path such as ui/icon.svg needs art/ui first.
        std::filesystem::create_directories((mRoot / "art" / path).parent_path());
        std::ofstream(mRoot / "art" / path) << svg;
    }

    // A solid square SVG of that colour ("#ff0000").
    static std::string Square(const std::string& color, const std::string& opacity = "1") {
        return "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10' fill='" +
               color + "' fill-opacity='" + opacity + "'/></svg>";
    }

    engine::Camera& AddCamera(float x, float y, float size) {
        engine::GameObject& object = scene().CreateObject("Camera");
        object.transform().localPosition = {x, y, 0.0f};
        auto& camera = object.AddComponent<engine::Camera>();
        camera.orthographicSize = size;
        camera.backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
        return camera;
    }

    // The frame drawn now, read back as 0xAARRGGBB pixels.
    struct Picture {
        std::optional<engine::Image> image;
        Uint32 At(int x, int y) const { return image->At(x, y); }
    };
    std::unique_ptr<Picture> Draw(engine::PixelSize size = {200, 100}) {
        auto picture = std::make_unique<Picture>();
        picture->image = mRenderer->RenderToImage(mEngine.scenes(), size);
        return picture;
    }

    // For 0xFF804020 the three helpers give 128, 64 and 32.
    static int Red(Uint32 p) { return static_cast<int>((p >> 16) & 0xFF); }
    static int Green(Uint32 p) { return static_cast<int>((p >> 8) & 0xFF); }
    static int Blue(Uint32 p) { return static_cast<int>(p & 0xFF); }

    std::filesystem::path mRoot;
    std::unique_ptr<engine::Renderer> mRenderer;
    static inline int sCounter = 0;
};

}  // namespace enginetest
