/*
 * Builds the temple gate and the titan from one tuning record, read from the JSON asset at each
 * call and laid over built-in defaults. Pictures take their size and pivot from the art manifest,
 * and the finished parts are then wired to the components that drive them: the door and vines to
 * TempleGate, the eye glow to the game controllers already in the scene.
 */
#include "game/Scenes/TempleGrounds.h"

#include <optional>
#include <string>

#include "engine/Core/Assets.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Effects/ArtManifest.h"
#include "game/Effects/GroundClippedSprite.h"
#include "game/Effects/TitanView.h"
#include "game/FinalBattle/TempleGate.h"
#include "game/World/GameController.h"
#include "game/Core/JsonReader.h"

namespace game {
namespace {

constexpr const char* kTempleAsset = "scenes/temple.json";

// The values here are the fallbacks: a missing document or section leaves them as they stand.
struct TempleTuning {
    float gateX = 50.0f;
    float upY = 0.0f;
    float downY = -3.56f;
    std::string openGateSound;
    float titanX = 58.2f;
    int titanOrder = -1;
    std::string upgradeSound;
};

TempleTuning LoadTuning() {
    TempleTuning tuning;
    const std::optional<nlohmann::json> document = engine::Assets::LoadJson(kTempleAsset);
    if (!document || !document->is_object()) return tuning;  // reported by the loader; defaults serve
    // Each section is optional by itself, so a document with only a titan still tunes the titan
    // while the gate keeps its defaults.
    if (const auto gate = document->find("gate"); gate != document->end() && gate->is_object()) {
        JsonReader reader(*gate, std::string(kTempleAsset) + ".gate", JsonReader::Rules::Content);
        reader.Float("x", tuning.gateX);
        reader.Float("upY", tuning.upY);
        reader.Float("downY", tuning.downY);
        reader.String("openGateSound", tuning.openGateSound);
    }
    if (const auto titan = document->find("titan"); titan != document->end() && titan->is_object()) {
        JsonReader reader(*titan, std::string(kTempleAsset) + ".titan", JsonReader::Rules::Content);
        reader.Float("x", tuning.titanX);
        reader.Int("sortingOrder", tuning.titanOrder);
        reader.String("upgradeSound", tuning.upgradeSound);
    }
    return tuning;
}

// Adds a sprite component of the chosen type and fills it from the manifest, returning it so that
// the caller can set what only that type or that picture needs, such as clipY or unlit.
template <typename Sprite>
Sprite& Picture(engine::GameObject& object, const char* art, int order) {
    const ArtInfo& info = ArtManifest::Get().Info(art);
    auto& sprite = object.AddComponent<Sprite>();
    sprite.sprite = art;
    sprite.size = info.size;
    sprite.pivot = info.pivot;
    sprite.sortingLayerName = "Default";
    sprite.sortingOrder = order;
    return sprite;
}

void BuildGate(engine::Scene& scene, const TempleTuning& tuning) {
    engine::GameObject& object = scene.CreateObject("TempleGate");
    object.transform().localPosition = {tuning.gateX, 0.0f, 0.0f};
    engine::GameObject& door = scene.CreateObject("Door", &object);
    // The door starts raised at upY. By default it has 3.56 units to sink, from 0 to -3.56, with
    // its clip line fixed at 0.
    door.transform().localPosition = {0.0f, tuning.upY, 0.0f};
    // The door sinks behind the frame's sill and out of sight below the path.
    Picture<GroundClippedSprite>(door, "world/TempleGate_door.svg", -23).clipY = 0.0f;
    Picture<engine::SpriteRenderer>(object, "world/TempleGate_frame.svg", -22);
    engine::GameObject& vines = scene.CreateObject("Vines", &object);
    // The orders -23, -22 and -21 stack door, frame and vines from back to front.
    Picture<engine::SpriteRenderer>(vines, "world/TempleGate_blocker.svg", -21);
    auto& gate = object.AddComponent<TempleGate>();
    gate.gateTransform = &door;
    gate.hideIfUnlocked = &vines;
    gate.upY = tuning.upY;
    gate.downY = tuning.downY;
    gate.openGateSound = tuning.openGateSound;
}

void BuildTitan(engine::Scene& scene, const TempleTuning& tuning) {
    engine::GameObject& titan = scene.CreateObject("Titan");
    titan.transform().localPosition = {tuning.titanX, 0.0f, 0.0f};
    TitanView::Attach(titan, tuning.titanOrder).upgradeSound = tuning.upgradeSound;
    engine::GameObject& glow = scene.CreateObject("TitanEyeGlow", &titan);
    // Unlit, so the eyes keep their brightness when the scene's light is low.
    Picture<engine::SpriteRenderer>(glow, "world/Titan_dormant_eyes.svg", tuning.titanOrder).unlit = true;
    // This looks through the scene once, so the controllers must exist before the grounds are
    // attached; one created later gets no glow from here.
    for (GameController* controller : scene.FindObjectsOfType<GameController>(true)) controller->titanEyeGlow = &glow;
}

}  // namespace

void AttachTempleGrounds(engine::Scene& scene) {
    const TempleTuning tuning = LoadTuning();
    BuildGate(scene, tuning);
    BuildTitan(scene, tuning);
}

}  // namespace game
