/*
 * Loads the theme file into four name-to-value tables and answers lookups from them. The one
 * shared Theme is built on the first Get and replaced as a whole by Reload. Bad data never stops
 * loading: a faulty entry is logged and left out, and a later lookup of its name yields a default.
 */
#include "engine/UI/Theme.h"

#include <memory>

#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"

namespace engine {

namespace {

constexpr const char* kThemeFile = "ui/theme.json";
constexpr float kDefaultFontSize = 32.0f;

// A function-local static is created on first use, so other static objects can ask for the theme
// during start-up.
std::unique_ptr<Theme>& Instance() {
    static std::unique_ptr<Theme> theme;
    return theme;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA"; nullopt for anything else.
std::optional<Color> ParseColor(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    const std::string text = value.get<std::string>();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    // Each step reads one byte from two digits after the '#': \"#FF8000\" gives 255, 128, 0 at i =
    // 0, 2, 4, and alpha keeps its preset 255.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// The read function returns an empty optional for a value it rejects, which costs only that entry.
// An absent table is accepted silently, while one that is not an object is logged and skipped.
template <typename Map, typename Read>
void ReadTable(const nlohmann::json& document, const char* key, Map& into, Read read) {
    const auto table = document.find(key);
    if (table == document.end()) return;
    if (!table->is_object()) {
        Log::Warning("theme: \"", key, "\" must be an object");
        return;
    }
    for (const auto& [name, value] : table->items()) {
        if (auto parsed = read(value)) {
            into[name] = *parsed;
        } else {
            Log::Warning("theme: ", key, " \"", name, "\" has a value of the wrong kind");
        }
    }
}

std::optional<float> ReadNumber(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    return value.get<float>();
}

// One malformed field rejects the whole look, so no half-read look enters the table. Absent fields
// keep the ThemeLook defaults.
std::optional<ThemeLook> ReadLook(const nlohmann::json& value) {
    if (!value.is_object()) return std::nullopt;
    ThemeLook look;
    if (auto sprite = value.find("sprite"); sprite != value.end()) {
        if (!sprite->is_string()) return std::nullopt;
        look.sprite = Theme::UiArtPath(sprite->get<std::string>());
    }
    if (auto border = value.find("border"); border != value.end()) {
        if (!border->is_array() || border->size() != 4) return std::nullopt;
        for (const auto& edge : *border) {
            if (!edge.is_number()) return std::nullopt;
        }
        // Having a border is what makes a look sliced; there is no separate key for it.
        look.sliced = true;
        look.border = {(*border)[0].get<float>(), (*border)[1].get<float>(), (*border)[2].get<float>(),
                       (*border)[3].get<float>()};
    }
    if (auto scale = value.find("sliceScale"); scale != value.end()) {
        if (!scale->is_number()) return std::nullopt;
        look.sliceScale = scale->get<float>();
    }
    if (auto color = value.find("color"); color != value.end()) {
        const std::optional<Color> parsed = ParseColor(*color);
        if (!parsed) return std::nullopt;
        look.color = *parsed;
    }
    return look;
}

}  // namespace

const Theme& Theme::Get() {
    if (!Instance()) Reload();
    return *Instance();
}

// A missing or unusable file becomes an empty object, so there is still a Theme to return and each
// lookup gives its default. The old Theme is destroyed here: references taken from Get or look
// before a reload must not be used after it.
void Theme::Reload() {
    const std::optional<nlohmann::json> document = Assets::LoadJson(kThemeFile);
    if (!document || !document->is_object()) Log::Warning("theme: ", kThemeFile, " is missing or not an object; plain defaults are used");
    Instance() = std::make_unique<Theme>(FromJson(document && document->is_object() ? *document : nlohmann::json::object()));
}

Theme Theme::FromJson(const nlohmann::json& document) {
    Theme theme;
    ReadTable(document, "colors", theme.mColors, ParseColor);
    ReadTable(document, "fontSizes", theme.mFontSizes, ReadNumber);
    ReadTable(document, "metrics", theme.mMetrics, ReadNumber);
    ReadTable(document, "looks", theme.mLooks, ReadLook);
    return theme;
}

// \"panel.svg\" becomes \"../ui/panel.svg\", which leads from assets/art to assets/ui/panel.svg.
std::string Theme::UiArtPath(std::string_view file) {
    // The renderer's art paths start in assets/art; the interface's own SVGs
    // live beside the theme in assets/ui.
    return "../ui/" + std::string(file);
}

// The kind is part of the key, so a colour and a metric sharing a missing name are reported
// separately. The set belongs to the Theme, so after a reload a name still missing is logged
// again.
void Theme::ReportMissing(std::string_view kind, std::string_view name) const {
    const std::string key = std::string(kind) + ":" + std::string(name);
    if (mReported.insert(key).second) Log::Warning("theme: no ", kind, " named \"", name, "\"; a default is used");
}

Color Theme::color(std::string_view name) const {
    if (auto found = mColors.find(name); found != mColors.end()) return found->second;
    ReportMissing("colour", name);
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

float Theme::fontSize(std::string_view role) const {
    if (auto found = mFontSizes.find(role); found != mFontSizes.end()) return found->second;
    ReportMissing("font size", role);
    return kDefaultFontSize;
}

float Theme::metric(std::string_view name) const {
    if (auto found = mMetrics.find(name); found != mMetrics.end()) return found->second;
    ReportMissing("metric", name);
    return 0.0f;
}

// Returns a reference into this Theme, with the member default standing in for an unknown name so
// the reference never points at a temporary.
const ThemeLook& Theme::look(std::string_view name) const {
    if (auto found = mLooks.find(name); found != mLooks.end()) return found->second;
    ReportMissing("look", name);
    return mDefaultLook;
}

}  // namespace engine
