/*
 * Turns a noted request into a PNG on disk. TakePending, run after the frame, uses up the static
 * flag set by Request, gets a target in sFolder from NextFreeName and has the renderer draw into a
 * side file that becomes the target only on success. A failure ends in a warning and an empty
 * result, so OnSaved listeners hear only of finished pictures.
 */
#include "engine/Render/ScreenCapture.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "engine/Core/Log.h"
#include "engine/Render/Renderer.h"

namespace engine {

namespace {
// Past this many the folder is full of pictures; the player clears it.
constexpr int kMostPictures = 9999;
}  // namespace

std::filesystem::path ScreenCapture::NextFreeName(const std::filesystem::path& folder) {
    for (int number = 1; number <= kMostPictures; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "screenshot-%04d.png", number);
        // Errors land in fault instead of being thrown. A candidate whose state cannot be read
        // does not count as not_found, so it is passed over like a taken name.
        std::error_code fault;
        const std::filesystem::path candidate = folder / name;
        // A name held by anything (a file, a folder, a dangling link) is taken.
        if (std::filesystem::symlink_status(candidate, fault).type() == std::filesystem::file_type::not_found) {
            return candidate;
        }
    }
    return {};
}

std::optional<std::filesystem::path> ScreenCapture::TakePending(Renderer& renderer, const SceneManager& scenes,
                                                                PixelSize size) {
    if (!sPending) return std::nullopt;
    // Cleared before anything can fail, so a failed picture is not tried again on every later
    // frame.
    sPending = false;
    if (sFolder.empty()) {
        Log::Warning("screenshot: the game has no data folder to keep it in");
        return std::nullopt;
    }
    const std::filesystem::path target = NextFreeName(sFolder);
    if (target.empty()) {
        Log::Warning("screenshot: ", kMostPictures, " pictures already fill '", sFolder.string(), "'");
        return std::nullopt;
    }
    std::filesystem::path drawing = target;
    drawing += ".drawing";
    std::error_code fault;
    std::filesystem::remove(drawing, fault);
    bool written = renderer.SaveScreenshot(scenes, drawing, size);
    if (written) {
        // The rename is part of the success: when it fails, written turns false and the side file
        // is removed below.
        std::filesystem::rename(drawing, target, fault);
        written = !fault;
    }
    if (!written) {
        std::filesystem::remove(drawing, fault);
        Log::Warning("screenshot: could not write '", target.string(), "'");
        return std::nullopt;
    }
    Log::Info("screenshot saved as '", target.string(), "'");
    OnSaved.Raise(target);
    return target;
}

}  // namespace engine
