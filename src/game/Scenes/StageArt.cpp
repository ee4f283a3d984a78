/*
 * Turns a JSON description into scene objects: Build takes the sky, the stars and then the lists
 * of pieces, figures and sparks, and passes each entry to its builder with a place string that
 * names it in warnings. Pieces and figure parts end in StageArt::Place, which takes size, pivot
 * and light picture from the art manifest. The manifest is read once, at the first look-up, and
 * shared by ShapeOf and Joint. The builders hang their objects under the given root, so a stage
 * can be shown or hidden as a whole. Looping effects are tweens owned by the object they change;
 * travel is left to StageMotion.
 */
#include "game/Scenes/StageArt.h"

#include <array>
#include <map>
#include <optional>

#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/GradientRenderer.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/TweenManager.h"
#include "game/Scenes/StageMotion.h"
#include "game/World/WorldLayout.h"

namespace game {
namespace {

using engine::Vector2;

// Both maps stay empty when the manifest cannot be loaded; look-ups then fall back to a 1 x 1
// shape and to a joint at (0, 0), so a stage is still built.
struct Manifest {
    std::map<std::string, StageArt::Shape, std::less<>> files;
    std::map<std::string, Vector2, std::less<>> joints;  // the humanoid rig, from the feet
};

// Accepts exactly two numbers. The array and size tests come first because the elements may only
// be indexed once they are known to exist.
std::optional<Vector2> Pair(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return std::nullopt;
    return Vector2{value[0].get<float>(), value[1].get<float>()};
}

// The static is filled by the lambda on the first call and kept until the program ends, so callers
// may hold references into it. A changed manifest file is not seen before the next start.
const Manifest& TheManifest() {
    static const Manifest manifest = [] {
        Manifest read;
        const std::optional<nlohmann::json> document = engine::Assets::LoadJson("art/manifest.json");
        if (!document || !document->is_object()) return read;
        if (const auto files = document->find("files"); files != document->end() && files->is_array()) {
            for (const nlohmann::json& file : *files) {
                // A const json object must not be indexed with a key it lacks, which is why
                // contains is asked before the brackets here and below.
                if (!file.is_object() || !file.contains("path") || !file["path"].is_string()) continue;
                StageArt::Shape shape;
                const auto number = [&file](const char* key, float fallback) {
                    return file.contains(key) && file[key].is_number() ? file[key].get<float>() : fallback;
                };
                shape.size = {number("worldWidth", 1.0f), number("worldHeight", 1.0f)};
                // A pivot that is not a pair of numbers leaves the default of (0.5, 0) in place.
                if (file.contains("pivot")) shape.pivot = Pair(file["pivot"]).value_or(shape.pivot);
                if (file.contains("emissive") && file["emissive"].is_string()) shape.emissive = file["emissive"].get<std::string>();
                shape.known = true;
                // A path listed twice keeps its last entry.
                read.files[file["path"].get<std::string>()] = shape;
            }
        }
        // value returns a copy, or the empty object when the key is absent; binding it to a const
        // reference keeps that temporary alive to the end of the lambda.
        const nlohmann::json& rigs = document->value("rigs", nlohmann::json::object());
        if (rigs.contains("humanoid") && rigs["humanoid"].is_object() && rigs["humanoid"].contains("joints")) {
            for (const auto& [name, joint] : rigs["humanoid"]["joints"].items()) {
                if (std::optional<Vector2> at = Pair(joint)) read.joints[name] = *at;
            }
        }
        return read;
    }();
    return manifest;
}

// An unknown joint gives (0, 0), the figure's own origin, so a part with a missing joint is drawn
// there instead of stopping the build.
Vector2 Joint(const std::string& name) {
    const Manifest& manifest = TheManifest();
    auto found = manifest.joints.find(name);
    return found == manifest.joints.end() ? Vector2{} : found->second;
}

// A value of an entry, or the fallback with a diagnostic when it has the wrong type.
template <typename T>
T Read(const nlohmann::json& entry, const char* key, T fallback, const std::string& place) {
    // An absent key is normal and stays silent; only a value of the wrong type is reported.
    if (!entry.contains(key)) return fallback;
    const nlohmann::json& value = entry[key];
    // The type to read follows from the fallback: 0.0f asks for a float, 0 for an int, false for a
    // bool. Strings name the type at the call, since a plain "" would deduce a character pointer.
    if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean()) return value.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_string()) return value.get<std::string>();
    } else if constexpr (std::is_same_v<T, int>) {
        // Whole numbers only: an order of 2.5 is reported and the default used, while a float
        // value may be written as 2 in the file.
        if (value.is_number_integer()) return value.get<int>();
    } else {
        if (value.is_number()) return value.get<T>();
    }
    engine::Log::Warning(place, ".", key, " has the wrong type; ", "the default is used");
    return fallback;
}

engine::Color ReadColor(const nlohmann::json& entry, const char* key, engine::Color fallback, const std::string& place) {
    engine::Color colour = fallback;
    const std::string text = Read<std::string>(entry, key, "", place);
    // An empty text counts as no colour given. On a failed parse the fallback is returned and not
    // colour, so nothing half written by the parser gets through.
    if (!text.empty() && !WorldLayout::ParseColor(text, colour)) {
        engine::Log::Warning(place, ".", key, " is not a colour (#RRGGBB or #RRGGBBAA): ", text);
        return fallback;
    }
    return colour;
}

// A slow yoyo on a float, tied to the object's life: flames, glows, drift.
void Loop(engine::GameObject& owner, float from, float to, float seconds, std::function<void(float)> setter) {
    // The setters capture their object, or a component on it, by pointer or reference. The owner
    // passed in must be that same object, so that the tween ends with it and does not write to a
    // destroyed one.
    engine::TweenManager::Get()
        .Float(from, to, seconds, std::move(setter))
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetOwner(owner.LifetimeToken());
}

// "moveTo": [x, y], "moveSeconds", "moveDelay": the object travels while its stage is shown.
void AddMotion(engine::GameObject& object, const nlohmann::json& entry, Vector2 at, float bob, const std::string& place) {
    // Without the key no component is added, and the object stays where its builder put it.
    if (!entry.contains("moveTo")) return;
    const std::optional<Vector2> to = Pair(entry["moveTo"]);
    if (!to) {
        engine::Log::Warning(place, ".moveTo is not a pair of numbers; the object stays");
        return;
    }
    auto& motion = object.AddComponent<StageMotion>();
    motion.from = at;
    motion.to = *to;
    motion.seconds = Read(entry, "moveSeconds", 4.0f, place);
    motion.delay = Read(entry, "moveDelay", 0.0f, place);
    motion.bobHeight = bob;
}

// An empty sky object still gives a full gradient: 60 by 16 units at height 3, in the default
// colours.
void BuildSky(engine::Scene& scene, engine::GameObject& root, const nlohmann::json& sky, const std::string& place) {
    engine::GameObject& object = scene.CreateObject("Sky", &root);
    object.transform().localPosition = {0.0f, Read(sky, "y", 3.0f, place), 0.0f};
    auto& gradient = object.AddComponent<engine::GradientRenderer>();
    gradient.size = {Read(sky, "width", 60.0f, place), Read(sky, "height", 16.0f, place)};
    gradient.sortingLayerName = "Sky";
    gradient.material.SetColor("_ColorTop", ReadColor(sky, "top", {0.1f, 0.1f, 0.2f, 1.0f}, place));
    gradient.material.SetColor("_ColorMid", ReadColor(sky, "mid", {0.4f, 0.3f, 0.4f, 1.0f}, place));
    gradient.material.SetColor("_ColorBot", ReadColor(sky, "bot", {0.9f, 0.6f, 0.4f, 1.0f}, place));
    gradient.material.SetFloat("_Middle", Read(sky, "middle", 0.5f, place));
}

void BuildPiece(engine::Scene& scene, engine::GameObject& root, const nlohmann::json& entry, const std::string& place) {
    const std::string art = Read<std::string>(entry, "art", "", place);
    // Without a file name there is nothing to size or to name the object after, so the entry ends
    // here, before anything is created.
    if (art.empty()) {
        engine::Log::Warning(place, " names no art; left out");
        return;
    }
    const Vector2 at{Read(entry, "x", 0.0f, place), Read(entry, "y", 0.0f, place)};
    const float scale = Read(entry, "scale", 1.0f, place);
    engine::SpriteRenderer& sprite = StageArt::Place(scene, root, art, at, scale, Read<std::string>(entry, "layer", "Background", place),
                                                     Read(entry, "order", 0, place));
    engine::GameObject& object = sprite.gameObject();
    // Mirrors by a negative x scale. The light is a child of the piece, so it is mirrored with it.
    if (Read(entry, "flip", false, place)) object.transform().localScale.x = -scale;
    sprite.color = ReadColor(entry, "tint", sprite.color, place);
    // Read after the tint, so an alpha in the entry replaces the tint's own: tint #FF000080 with
    // alpha 1 is opaque, and without an alpha it stays at about 0.5.
    sprite.color.a = Read(entry, "alpha", sprite.color.a, place);
    sprite.unlit = Read(entry, "unlit", false, place);
    if (Read(entry, "flicker", false, place)) {
        // The flames lick up and down a little, about their base.
        for (engine::GameObject* light : object.children()) {
            // The children are the lights made by Place; a piece without an emissive picture has
            // none, and flicker and pulse then do nothing. The factor works on top of the parent's
            // scale: at scale 2 the flame's height swings between 1.88 and 2.12.
            Loop(*light, 0.94f, 1.06f, 0.45f, [light, scale](float y) { light->transform().localScale.y = y; });
        }
    }
    if (Read(entry, "pulse", false, place)) {
        for (engine::GameObject* light : object.children()) {
            // Place gives its light child a SpriteRenderer, so the pointer can be used without a
            // test.
            auto* glow = light->GetComponent<engine::SpriteRenderer>();
            Loop(*light, 0.45f, 1.0f, 1.6f, [glow](float a) { glow->color.a = a; });
        }
    }
    AddMotion(object, entry, at, 0.0f, place);
    // The time grows with the distance, so the average speed is the same for any drift: 3 units
    // take 18 s one way, -2 units take 12 s the other way. Zero is skipped, as it would make a
    // tween of no length.
    if (const float drift = Read(entry, "drift", 0.0f, place); drift != 0.0f) {
        Loop(object, at.x, at.x + drift, std::abs(drift) * 6.0f,
             [&object](float x) { object.transform().localPosition.x = x; });
    }
}

// The parts of a figure, back to front, each hung at its rig joint.
struct Part {
    std::string art;
    const char* joint;
};

// Any kind other than "player" is built as a villager. The parts are listed from back to front,
// and their place in the list becomes their drawing order.
void BuildFigure(engine::Scene& scene, engine::GameObject& root, const nlohmann::json& entry, const std::string& place) {
    const std::string kind = Read<std::string>(entry, "kind", "villager", place);
    std::vector<Part> parts;
    // Kept out of the list until the end, because the front arm has to be drawn over what the hand
    // holds.
    std::string armFront = "characters/Player_armFront.svg";
    if (kind == "player") {
        parts = {{"characters/Player_cape.svg", "shoulderLine"},   {"characters/Player_armBack.svg", "shoulderBack"},
                 {"characters/Player_legBack.svg", "legBack"},     {"characters/Player_legFront.svg", "legFront"},
                 {"characters/Player_body.svg", "hip"},            {"characters/Player_head.svg", "neck"}};
    } else {
        std::array<int, 4> look{1, 1, 1, 1};  // hat, body, shoulders, head
        if (entry.contains("look") && entry["look"].is_array() && entry["look"].size() == 4) {
            for (std::size_t i = 0; i < 4; ++i) {
                // Keeps the numbers within the 1 to 4 used in the file names: 0 becomes 1 and 7
                // becomes 4. An entry that is not a whole number leaves that part at 1, and a list
                // of another length leaves the whole look at 1.
                if (entry["look"][i].is_number_integer()) look[i] = std::clamp(entry["look"][i].get<int>(), 1, 4);
            }
        }
        const std::string body = "characters/Villager_body_" + std::to_string(look[1]);
        // The arms follow the body's number, so they match it: body 3 takes
        // Villager_body_3_armFront.svg.
        armFront = body + "_armFront.svg";
        parts = {{body + "_armBack.svg", "shoulderBack"},
                 {"characters/Villager_legBack.svg", "legBack"},
                 {"characters/Villager_legFront.svg", "legFront"},
                 {body + ".svg", "hip"},
                 {"characters/Villager_shoulders_" + std::to_string(look[2]) + ".svg", "shoulderLine"},
                 {"characters/Villager_head_" + std::to_string(look[3]) + ".svg", "neck"},
                 {"characters/Villager_hat_" + std::to_string(look[0]) + ".svg", "headTop"}};
    }
    const std::string held = Read<std::string>(entry, "hold", "", place);
    // Pushed before the front arm, so the item lies over the body and under the arm.
    if (!held.empty()) parts.push_back({"items/" + held + ".svg", "handFront"});
    parts.push_back({armFront, "shoulderFront"});

    engine::GameObject& figure = scene.CreateObject(kind == "player" ? "Player" : "Villager", &root);
    const float scale = Read(entry, "scale", 1.0f, place);
    figure.transform().localPosition = {Read(entry, "x", 0.0f, place), Read(entry, "y", 0.0f, place), 0.0f};
    // Facing right is the mirrored case. The sign goes on the figure, so parts and joints turn
    // over together.
    figure.transform().localScale = {Read(entry, "faceRight", false, place) ? -scale : scale, scale};
    // The bob is scaled with the figure: 0.05 units at scale 1, 0.1 at scale 2.
    AddMotion(figure, entry, {figure.transform().localPosition.x, figure.transform().localPosition.y}, 0.05f * scale, place);
    // Leaves 20 drawing orders to each figure so that the parts of two figures do not mix. A
    // villager with an item has nine parts: order 1 uses 20 to 28, and order 2 starts at 40.
    const int order = Read(entry, "order", 0, place) * 20;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Parts are placed at scale 1 because the figure's transform already carries the scale,
        // which also stretches the distances between the joints.
        StageArt::Place(scene, figure, parts[i].art, Joint(parts[i].joint), 1.0f, "Characters", order + static_cast<int>(i));
    }
}

void BuildSparks(engine::Scene& scene, engine::GameObject& root, const nlohmann::json& entry, const std::string& place) {
    engine::GameObject& object = scene.CreateObject("Sparks", &root);
    object.transform().localPosition = {Read(entry, "x", 0.0f, place), Read(entry, "y", 0.0f, place), 0.0f};
    auto& sparks = object.AddComponent<engine::ParticleSystem>();
    sparks.sortingLayerName = "Effects";
    sparks.unlit = true;
    sparks.emitterSize = {0.6f, 0.1f};
    sparks.emissionRate = 26.0f;
    // At 26 sparks a second and at most 2 s of life, about 52 are alive together, so the cap is
    // not reached.
    sparks.maxParticles = 160;
    sparks.lifetime = {0.9f, 2.0f};
    sparks.speed = {0.7f, 1.6f};
    sparks.spread = 22.0f;
    sparks.gravity = {0.12f, 0.15f};
    sparks.startSize = {0.04f, 0.08f};
    sparks.endSizeScale = 0.3f;
    sparks.startColor = engine::Color::FromBytes(255, 214, 120);
    // The end colour has no alpha, so a spark fades out and does not vanish at once.
    sparks.endColor = engine::Color::FromBytes(255, 80, 20, 0);
    sparks.seed = 3;
}

void BuildStars(engine::Scene& scene, engine::GameObject& root, const nlohmann::json& entry, const std::string& place) {
    engine::GameObject& object = scene.CreateObject("Stars", &root);
    object.transform().localPosition = {Read(entry, "x", 0.0f, place), Read(entry, "y", 5.0f, place), 0.0f};
    auto& stars = object.AddComponent<engine::ParticleSystem>();
    stars.sortingLayerName = "Sky";
    stars.sortingOrder = 2;
    stars.emitterSize = {Read(entry, "width", 30.0f, place), Read(entry, "height", 5.0f, place)};
    // A negative count would make a negative rate and cap; it is taken as no stars.
    const int count = std::max(0, Read(entry, "count", 80, place));
    // Stars fade in and out slowly: they are emitted for ever at the rate
    // that keeps the field full.
    stars.lifetime = {5.0f, 9.0f};
    // 7 s is the middle of the 5 to 9 s lifetime. With 70 stars, 10 are born each second, and 10
    // times 7 s keeps about 70 in the sky.
    stars.emissionRate = static_cast<float>(count) / 7.0f;
    stars.maxParticles = count * 2;
    stars.speed = {0.0f, 0.01f};
    stars.startSize = {0.03f, 0.07f};
    stars.startColor = {1.0f, 0.97f, 0.88f, Read(entry, "alpha", 0.9f, place)};
    stars.endColor = {1.0f, 0.97f, 0.88f, 0.0f};
    stars.seed = 7;
    // Starts with a full field; the emission rate alone would need several seconds to fill it.
    stars.Emit(count);
}

// Calls build for the objects in the list under key. A missing list is fine, a value that is not a
// list is reported once, and a faulty element is passed over so the ones after it are still built.
template <typename Builder>
void EachEntry(engine::Scene& scene, engine::GameObject& root, const nlohmann::json& stage, const char* key,
               const std::string& place, Builder build) {
    if (!stage.contains(key)) return;
    if (!stage[key].is_array()) {
        engine::Log::Warning(place, ".", key, " is not a list; left out");
        return;
    }
    for (std::size_t i = 0; i < stage[key].size(); ++i) {
        // The third piece of a stage called "menu" is reported as menu.pieces[2].
        const std::string where = place + "." + key + "[" + std::to_string(i) + "]";
        if (!stage[key][i].is_object()) {
            engine::Log::Warning(where, " is not an object; left out");
            continue;
        }
        build(scene, root, stage[key][i], where);
    }
}

}  // namespace

// Returns a copy, so callers may change it. For art the manifest does not list, the copy holds the
// defaults and known stays false.
StageArt::Shape StageArt::ShapeOf(const std::string& art) {
    const Manifest& manifest = TheManifest();
    auto found = manifest.files.find(art);
    if (found != manifest.files.end()) return found->second;
    // Lives as long as the program, so each missing picture is reported once, however often stages
    // are rebuilt.
    static std::map<std::string, bool, std::less<>> reported;
    if (!reported[art]) engine::Log::Warning("art '", art, "' is not in the art manifest; drawn 1 x 1 units");
    reported[art] = true;
    return {};
}

engine::SpriteRenderer& StageArt::Place(engine::Scene& scene, engine::GameObject& parent, const std::string& art,
                                        Vector2 at, float scale, const std::string& layer, int order) {
    const Shape shape = ShapeOf(art);
    const std::size_t slash = art.find_last_of('/');
    // Names the object after the file, without folder and extension: the 5 stands for the slash
    // and a four-character extension such as .svg. "buildings/Hearthglow_built.svg" has 30
    // characters and its slash at 9, which leaves 16, "Hearthglow_built". Without a slash, npos
    // wraps round to the same result: "Ember.svg" gives "Ember".
    engine::GameObject& object = scene.CreateObject(art.substr(slash + 1, art.size() - slash - 5), &parent);
    object.transform().localPosition = {at.x, at.y, 0.0f};
    object.transform().localScale = {scale, scale};
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = art;
    sprite.size = shape.size;
    sprite.pivot = shape.pivot;
    sprite.sortingLayerName = layer;
    sprite.sortingOrder = order;
    // The light hangs under the picture, so it takes on its scale, mirroring and movement without
    // any code of its own.
    if (!shape.emissive.empty()) {
        // Lights share the picture's box and pivot, so they sit at the same place.
        engine::GameObject& light = scene.CreateObject("Light", &object);
        auto& glow = light.AddComponent<engine::SpriteRenderer>();
        glow.sprite = shape.emissive;
        glow.size = shape.size;
        glow.pivot = shape.pivot;
        glow.sortingLayerName = layer;
        glow.sortingOrder = order;
        glow.unlit = true;
    }
    return sprite;
}

// May be given any JSON value; one that is not an object is reported and adds nothing to root. The
// place string is the start of the names used in the warnings of the entries below it.
void StageArt::Build(engine::Scene& scene, engine::GameObject& root, const nlohmann::json& stage, const std::string& place) {
    if (!stage.is_object()) {
        engine::Log::Warning(place, " is not an object; the stage stays empty");
        return;
    }
    if (stage.contains("sky") && stage["sky"].is_object()) BuildSky(scene, root, stage["sky"], place + ".sky");
    if (stage.contains("stars") && stage["stars"].is_object()) BuildStars(scene, root, stage["stars"], place + ".stars");
    EachEntry(scene, root, stage, "pieces", place, BuildPiece);
    EachEntry(scene, root, stage, "figures", place, BuildFigure);
    EachEntry(scene, root, stage, "sparks", place, BuildSparks);
}

}  // namespace game
