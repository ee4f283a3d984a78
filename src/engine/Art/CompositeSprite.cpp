/*
 * Turns a JSON parts list into a small object tree. Build creates the root first, then passes each
 * array entry to AddPart, which checks the entry before it creates a child. Because the root
 * exists before the file is read, the caller gets a usable object even when loading fails, only
 * without children.
 */
#include "engine/Art/CompositeSprite.h"

#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

// False means the key is present but malformed. An absent key returns true and leaves out
// untouched, so the caller's initial value acts as the default.
bool ReadPair(const nlohmann::json& part, const char* key, Vector2& out) {
    auto found = part.find(key);
    if (found == part.end()) return true;  // optional
    if (!found->is_array() || found->size() != 2 || !(*found)[0].is_number() || !(*found)[1].is_number()) return false;
    out = {(*found)[0].get<float>(), (*found)[1].get<float>()};
    return true;
}

void AddPart(Scene& scene, GameObject& root, const nlohmann::json& part, const std::string& file,
             const std::string& layer, int baseOrder) {
    if (!part.is_object() || !part.contains("sprite") || !part["sprite"].is_string()) {
        Log::Warning("composition '", file, "': a part without \"sprite\" is skipped");
        return;
    }
    Vector2 offset{}, size{1.0f, 1.0f};
    // Both pairs are checked before CreateObject, so a rejected part leaves no half-built child in
    // the scene.
    if (!ReadPair(part, "offset", offset) || !ReadPair(part, "size", size)) {
        Log::Warning("composition '", file, "': part offset and size must be [x, y]; the part is skipped");
        return;
    }
    // A part without a name is found under its sprite path instead.
    const std::string name = part.value("name", part["sprite"].get<std::string>());
    GameObject& child = scene.CreateObject(name, &root);
    child.transform().localPosition = {offset.x, offset.y, 0.0f};
    auto& sprite = child.AddComponent<SpriteRenderer>();
    sprite.sprite = part["sprite"].get<std::string>();
    sprite.size = size;
    sprite.sortingLayerName = layer;
    // A missing or non-integer order counts as 0: with baseOrder 10, order 2 gives 12 and order
    // 1.5 gives 10.
    sprite.sortingOrder = baseOrder + (part.contains("order") && part["order"].is_number_integer() ? part["order"].get<int>() : 0);
}

}  // namespace

GameObject& CompositeSprite::Build(Scene& scene, const std::string& compositionPath, const std::string& name,
                                   GameObject* parent, const std::string& sortingLayer, int baseOrder) {
    GameObject& root = scene.CreateObject(name, parent);
    const std::optional<nlohmann::json> document = Assets::LoadJson("art/" + compositionPath);
    if (!document) return root;
    auto parts = document->find("parts");
    if (parts == document->end() || !parts->is_array()) {
        Log::Warning("composition '", compositionPath, "' has no \"parts\" list");
        return root;
    }
    for (const auto& part : *parts) AddPart(scene, root, part, compositionPath, sortingLayer, baseOrder);
    return root;
}

}  // namespace engine
