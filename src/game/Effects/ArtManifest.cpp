/*
 * Reads the picture manifest into lookup tables once and answers queries from them for the rest of
 * the program. The constructor takes each entry on its own, skipping or defaulting malformed parts
 * so that one bad entry does not cost the others. Pictures absent from the file are measured from
 * their SVG on first request and kept in a second table. Entries are not erased from either table,
 * which is what lets callers hold the references and views they are given.
 */
#include "game/Effects/ArtManifest.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Art/SvgLibrary.h"
#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"

namespace game {
namespace {

constexpr const char* kFile = "art/manifest.json";

// Leaves out untouched on failure; ReadFile relies on this to keep the default centre pivot when
// the value is malformed.
bool ReadPair(const nlohmann::json& value, engine::Vector2& out) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return false;
    out = {value[0].get<float>(), value[1].get<float>()};
    return true;
}

ArtInfo ReadFile(const nlohmann::json& entry, const std::string& path) {
    ArtInfo info;
    const float width = entry.value("worldWidth", 1.0f), height = entry.value("worldHeight", 1.0f);
    // Both sides must be positive or neither is taken: a width of 2 with a height of 0 leaves the
    // size at 1 by 1.
    if (width > 0.0f && height > 0.0f) info.size = {width, height};
    if (const auto pivot = entry.find("pivot"); pivot == entry.end() || !ReadPair(*pivot, info.pivot)) {
        engine::Log::Warning(kFile, ": '", path, "' has no pivot [x, y]; its centre is used");
    }
    if (const auto anchors = entry.find("anchors"); anchors != entry.end() && anchors->is_object()) {
        for (const auto& [name, value] : anchors->items()) {
            engine::Vector2 point;
            if (ReadPair(value, point)) info.anchors.emplace(name, point);
        }
    }
    if (const auto emissive = entry.find("emissive"); emissive != entry.end() && emissive->is_string()) {
        info.emissive = emissive->get<std::string>();
    }
    return info;
}

}  // namespace

engine::Vector2 ArtInfo::Anchor(std::string_view name, engine::Vector2 fallback) const {
    const auto found = anchors.find(name);
    return found == anchors.end() ? fallback : found->second;
}

const ArtManifest& ArtManifest::Get() {
    // Built on the first call, so the manifest is loaded when a view first needs it.
    static const ArtManifest manifest;
    return manifest;
}

ArtManifest::ArtManifest() {
    const std::optional<nlohmann::json> document = engine::Assets::LoadJson(kFile);
    // The tables stay empty then, and each picture is answered through the unlisted path in Info.
    if (!document || !document->is_object()) return;  // reported by the loader
    if (const auto files = document->find("files"); files != document->end() && files->is_array()) {
        for (const nlohmann::json& entry : *files) {
            if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string()) continue;
            const std::string path = entry["path"].get<std::string>();
            // emplace does not overwrite, so the first entry wins when a path is listed twice.
            mFiles.emplace(path, ReadFile(entry, path));
        }
    }
    if (const auto rigs = document->find("rigs"); rigs != document->end() && rigs->is_object()) {
        for (const auto& [rig, data] : rigs->items()) {
            if (const auto order = data.find("drawOrder"); order != data.end() && order->is_array()) {
                for (const nlohmann::json& part : *order) {
                    // The rig's list is created with its first valid part, so a rig with no usable
                    // names has no entry and DrawOrder answers the shared empty list.
                    if (part.is_string()) mOrders[rig].push_back(part.get<std::string>());
                }
            }
            const auto joints = data.find("joints");
            // A rig without joints keeps the draw order already read above.
            if (joints == data.end() || !joints->is_object()) continue;
            for (const auto& [joint, value] : joints->items()) {
                engine::Vector2 point;
                if (ReadPair(value, point)) mJoints[rig].emplace(joint, point);
            }
        }
    }
}

const ArtInfo& ArtManifest::Info(std::string_view artPath) const {
    if (const auto found = mFiles.find(artPath); found != mFiles.end()) return found->second;
    if (const auto known = mUnlisted.find(artPath); known != mUnlisted.end()) return known->second;
    engine::Log::Warning(kFile, " does not list '", artPath, "'; it is drawn at its own size");
    ArtInfo info;
    const engine::Vector2 natural = engine::SvgLibrary::Get().NaturalSize(artPath);
    // An SVG of 250 by 100 units becomes 2.5 by 1 world units.
    info.size = {natural.x / 100.0f, natural.y / 100.0f};
    // Storing the answer is what limits the warning to once per path. References to elements of an
    // unordered_map survive rehashing, so earlier answers stay valid as the table grows.
    return mUnlisted.emplace(std::string(artPath), std::move(info)).first->second;
}

const std::vector<std::string>& ArtManifest::DrawOrder(std::string_view rig) const {
    // Static because a reference to it is returned.
    static const std::vector<std::string> none;
    const auto found = mOrders.find(rig);
    return found == mOrders.end() ? none : found->second;
}

std::string_view ArtManifest::Stable(std::string_view artPath) const {
    if (const auto found = mFiles.find(artPath); found != mFiles.end()) return found->first;
    // Called for its side effect: afterwards the path is certain to be in mUnlisted, so the find
    // below can be dereferenced unchecked. The view returned points at the map's key, not at the
    // caller's string.
    Info(artPath);  // remembers it among the unlisted
    return mUnlisted.find(artPath)->first;
}

engine::Vector2 ArtManifest::Joint(std::string_view rig, std::string_view joint) const {
    if (const auto found = mJoints.find(rig); found != mJoints.end()) {
        if (const auto point = found->second.find(joint); point != found->second.end()) return point->second;
    }
    // Failed joint lookups are not remembered, unlike unlisted pictures, so each failing call logs
    // again.
    engine::Log::Warning(kFile, ": rig '", rig, "' has no joint '", joint, "'");
    return {};
}

}  // namespace game
