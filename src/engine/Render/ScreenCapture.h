#pragma once
// Screenshots the game asks for (the player's screenshot key): the request
// is only noted during the frame, and the runner takes the picture once the
// frame is over, so it shows a whole frame and never one half updated. Each
// picture is a PNG in the data folder under the first free name
// "screenshot-0001.png", "screenshot-0002.png"..., so none is written over;
// it is drawn beside its name and renamed into place, so a failed write
// leaves no half picture behind.

#include <filesystem>
#include <optional>

#include "engine/Core/Event.h"
#include "engine/Render/RenderTypes.h"

namespace engine {

class Renderer;
class SceneManager;

class ScreenCapture {
public:
    // Where pictures go (the data folder); none set: requests are refused.
    static void SetFolder(const std::filesystem::path& folder) { sFolder = folder; }
    static const std::filesystem::path& folder() { return sFolder; }

    // Takes a picture after this frame; several asks in one frame make one.
    static void Request() { sPending = true; }
    static bool pending() { return sPending; }

    // Runner side, after the frame: writes the picture asked for at that
    // size and answers where it went (nothing, with a diagnostic, when it
    // could not be written). Clears the request either way.
    static std::optional<std::filesystem::path> TakePending(Renderer& renderer, const SceneManager& scenes, PixelSize size);

    // The first "screenshot-NNNN.png" of the folder that no file holds.
    static std::filesystem::path NextFreeName(const std::filesystem::path& folder);

    // Every picture written, with its path (the game tells the player).
    static inline Event<const std::filesystem::path&> OnSaved;

    static void Reset() { sPending = false; }

private:
    static inline std::filesystem::path sFolder;
    static inline bool sPending = false;
};

}  // namespace engine
