/*
 * Produces the names shown in the language list, one for each Languages member in enum order. Load
 * fetches the asset and Read checks it, falling back to the member's own name slot by slot, so
 * callers can index the result without testing for gaps.
 */
#include "game/UI/Menu/LanguageNames.h"

#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"

namespace game {

LanguageNames::Names LanguageNames::Load() {
    const std::optional<nlohmann::json> document = engine::Assets::LoadJson(kAssetPath);
    // An asset that fails to load becomes an empty object and takes the same fallback as a
    // document without names.
    return Read(document.value_or(nlohmann::json::object()), kAssetPath);
}

LanguageNames::Names LanguageNames::Read(const nlohmann::json& document, const std::string& place) {
    Names names;
    const nlohmann::json* table = nullptr;
    if (document.is_object()) {
        if (const auto found = document.find("names"); found != document.end() && found->is_object()) table = &*found;
    }
    if (table == nullptr) engine::Log::Warning(place, ": no \"names\" object; the language list shows member names");
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string member(EnumName(MemberAt<Languages>(i)));
        // The fallback goes in first, and only a non-empty string replaces it.
        names[i] = member;
        if (table == nullptr) continue;
        const auto entry = table->find(member);
        if (entry != table->end() && entry->is_string() && !entry->get<std::string>().empty()) {
            names[i] = entry->get<std::string>();
        } else {
            engine::Log::Warning(place, ": no name for ", member);
        }
    }
    return names;
}

}  // namespace game
