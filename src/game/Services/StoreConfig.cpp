/*
 * Turns a JSON document into a StoreConfig and keeps one copy for the whole run. Get loads the
 * file and hands it to Read, which starts from the defaults and lets the document replace them, so
 * callers get a usable value even when loading fails.
 */
#include "game/Services/StoreConfig.h"

#include <algorithm>

#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"
#include "game/Core/JsonReader.h"

namespace game {
namespace {

constexpr const char* kFile = "services/store.json";
constexpr std::size_t kMaximumNameBytes = 256;

// A Java name: letters, digits, '_', '$' and the separators '.' or '/'.
bool IsJavaName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
               c == '.' || c == '/';
    });
}

}  // namespace

StoreConfig StoreConfig::Read(const nlohmann::json& document, const std::string& place) {
    StoreConfig config;
    if (!document.is_object()) {
        engine::Log::Warning(place, " is not an object; the store features stay on and there is no rating call");
        return config;
    }
    JsonReader reader(document, place, JsonReader::Rules::Content);
    reader.Bool("turnOffPlayStoreFeatures", config.turnOffPlayStoreFeatures);
    reader.String("alternativeStoreClass", config.alternativeStoreClass, kMaximumNameBytes);
    reader.String("alternativeStoreMethod", config.alternativeStoreMethod, kMaximumNameBytes);
    // The two names stand or fall together: a class given with an empty method fails the check,
    // since an empty text is no Java name, and both are cleared. With both empty there is nothing
    // to warn about.
    if (!config.alternativeStoreClass.empty() || !config.alternativeStoreMethod.empty()) {
        if (!IsJavaName(config.alternativeStoreClass) || !IsJavaName(config.alternativeStoreMethod)) {
            engine::Log::Warning(place, ": the alternative store's class or method is no Java name; there is no rating call");
            config.alternativeStoreClass.clear();
            config.alternativeStoreMethod.clear();
        }
    }
    return config;
}

// The static is filled on the first call only, so later changes to the file go unseen until the
// next start.
const StoreConfig& StoreConfig::Get() {
    static const StoreConfig config = [] {
        const std::optional<nlohmann::json> document = engine::Assets::LoadJson(kFile);
        if (!document) {
            engine::Log::Warning(kFile, " is missing; the store features stay on and there is no rating call");
            return StoreConfig{};
        }
        return Read(*document, kFile);
    }();
    return config;
}

}  // namespace game
