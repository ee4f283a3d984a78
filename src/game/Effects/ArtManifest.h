#pragma once
// What the views need to know about each picture under assets/art, read
// once from assets/art/manifest.json: its size in world units, its pivot
// (0..1 from the bottom-left), its named anchors (world units from the
// pivot, y up, in the art's left-facing orientation) and the glow part
// drawn over it unlit. Also the joints of the rigs (world units from the
// feet). A picture the manifest does not list answers its SVG size at 100
// units per world unit with a centre pivot, and is reported once.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Core/Math.h"

namespace game {

struct ArtInfo {
    engine::Vector2 size{1.0f, 1.0f};    // world units
    engine::Vector2 pivot{0.5f, 0.5f};   // 0..1 from the bottom-left
    std::map<std::string, engine::Vector2, std::less<>> anchors;
    std::string emissive;                // the glow part, or empty

    // The anchor, or fallback when the picture has none of that name.
    engine::Vector2 Anchor(std::string_view name, engine::Vector2 fallback = {}) const;
};

class ArtManifest {
public:
    static const ArtManifest& Get();

    const ArtInfo& Info(std::string_view artPath) const;
    bool Has(std::string_view artPath) const { return mFiles.contains(artPath); }
    // The same path as a view that lives as long as the program, for draw
    // lists that keep it from one frame to the next.
    std::string_view Stable(std::string_view artPath) const;
    // A joint of a rig ("humanoid", "wolf"...); {0, 0} with a diagnostic when unknown.
    engine::Vector2 Joint(std::string_view rig, std::string_view joint) const;
    // The rig's parts back to front; empty for an unknown rig.
    const std::vector<std::string>& DrawOrder(std::string_view rig) const;

private:
    ArtManifest();

    // Every picture drawn in a frame is looked up here by its path: hashed,
    // by a view of the path, without making a string.
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
    };
    using ByPath = std::unordered_map<std::string, ArtInfo, PathHash, std::equal_to<>>;

    ByPath mFiles;
    std::map<std::string, std::map<std::string, engine::Vector2, std::less<>>, std::less<>> mJoints;
    std::map<std::string, std::vector<std::string>, std::less<>> mOrders;
    mutable ByPath mUnlisted;
};

}  // namespace game
