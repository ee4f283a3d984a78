#pragma once
// The interface's look as data: assets/ui/theme.json names the colours, the
// font sizes of each text role, the spacing metrics and the "looks" (an SVG
// under assets/ui drawn as a nine-slice, with its fixed edges and a colour)
// of panels, buttons, tabs, bars, badges and the focus ring. Every screen
// builds its controls from these names (UIBuilder), so the game has one
// consistent look and a restyle is an edit of data.
//
// A name the file does not define answers a plain default and is reported
// once, so a typo shows in the log rather than as a crash.

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "engine/Core/Math.h"
#include "engine/Render/RenderTypes.h"

namespace engine {

struct ThemeLook {
    std::string sprite;  // art path for UIImage ("" : a flat colour)
    bool sliced = false; // drawn as a nine-slice (it has a border); else whole, keeping its aspect
    NineSliceBorders border{};
    float sliceScale = 1.0f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

class Theme {
public:
    // The theme of assets/ui/theme.json, read on first use.
    static const Theme& Get();
    // Reads the file again (a content reload, tests).
    static void Reload();
    static Theme FromJson(const nlohmann::json& document);

    Color color(std::string_view name) const;
    float fontSize(std::string_view role) const;
    float metric(std::string_view name) const;
    const ThemeLook& look(std::string_view name) const;
    // For optional looks (a control's pressed or disabled picture).
    bool hasLook(std::string_view name) const { return mLooks.find(name) != mLooks.end(); }

    // The art path the renderer takes for a file of assets/ui.
    static std::string UiArtPath(std::string_view file);

private:
    void ReportMissing(std::string_view kind, std::string_view name) const;

    std::map<std::string, Color, std::less<>> mColors;
    std::map<std::string, float, std::less<>> mFontSizes;
    std::map<std::string, float, std::less<>> mMetrics;
    std::map<std::string, ThemeLook, std::less<>> mLooks;
    ThemeLook mDefaultLook;
    mutable std::set<std::string, std::less<>> mReported;
};

}  // namespace engine
