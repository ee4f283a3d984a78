#pragma once
// The player's choice of renderer in the video settings, kept in the
// preference store as text ("auto", "accelerated", "software") and taken at
// the next start: the device's own choice (RendererChoice), the
// accelerated renderer whatever its OpenGL runs on, or the software one.

#include <optional>
#include <string_view>

namespace engine {

enum class RendererSetting { Automatic, Accelerated, Software };

inline std::string_view RendererSettingName(RendererSetting setting) {
    switch (setting) {
        case RendererSetting::Accelerated: return "accelerated";
        case RendererSetting::Software: return "software";
        case RendererSetting::Automatic: break;
    }
    return "auto";
}

// The setting a stored text names; nothing for any other text.
inline std::optional<RendererSetting> ParseRendererSetting(std::string_view text) {
    for (RendererSetting setting : {RendererSetting::Automatic, RendererSetting::Accelerated, RendererSetting::Software}) {
        if (text == RendererSettingName(setting)) return setting;
    }
    return std::nullopt;
}

}  // namespace engine
