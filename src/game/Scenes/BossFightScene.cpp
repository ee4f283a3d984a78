/*
 * Assembles the boss fight from scenes/bossFight.json, falling back to built-in values where the
 * file or a section has none. Camera, stage, fighters, effects and controller are created in that
 * order, because later steps take pointers to earlier ones. Two things are shared throughout: the
 * dragon's animator, which also drives the rider's view, and the BossFightCast, a bundle of
 * pointers filled in along the way and then copied into both timelines' build functions. The fight
 * object stays inactive until the last line, when everything it refers to has been set.
 */
#include "game/Scenes/BossFightScene.h"

#include <optional>
#include <string>

#include "engine/Animation/Animator.h"
#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"
#include "engine/Render/Camera.h"
#include "engine/Render/GradientRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Effects/PartListRenderer.h"
#include "game/Effects/SkyGradient.h"
#include "game/FinalBattle/BattleCamera.h"
#include "game/FinalBattle/BattleEffects.h"
#include "game/FinalBattle/BattleTimeline.h"
#include "game/FinalBattle/FighterView.h"
#include "game/FinalBattle/FinalBattleController.h"
#include "game/Scenes/BossFightInterface.h"
#include "game/Scenes/BossFightSequences.h"
#include "game/Scenes/StageArt.h"
#include "game/Core/JsonReader.h"
#include "game/World/SaveLoadUtility.h"

namespace game {
namespace {

// Also the prefix of each warning's place, so a bad dragon value is reported under
// "scenes/bossFight.json.fighters.dragon".
constexpr const char* kSceneFile = "scenes/bossFight.json";

// The object under key, or an empty one (readers keep a reference to it).
const nlohmann::json& Section(const nlohmann::json& document, const char* key) {
    // Static because the function returns a reference: an empty object local to the call would be
    // gone before the reader used it.
    static const nlohmann::json kEmpty = nlohmann::json::object();
    const auto found = document.find(key);
    return found != document.end() && found->is_object() ? *found : kEmpty;
}

struct Placement {
    float x = 0.0f;
    float y = 0.0f;
    float scale = 1.0f;
};

// The fallback is passed by value and doubles as the result: the reader writes over its fields and
// the rest stay. With only "x": 3 under "dragon", the result is x 3 with the caller's y and scale.
Placement ReadPlacement(const nlohmann::json& fighters, const char* key, Placement fallback) {
    JsonReader reader(Section(fighters, key), std::string(kSceneFile) + ".fighters." + key, JsonReader::Rules::Content);
    reader.Float("x", fallback.x);
    reader.Float("y", fallback.y);
    reader.Float("scale", fallback.scale);
    return fallback;
}

engine::Vector3 ReadView(const nlohmann::json& value, engine::Vector3 fallback, const std::string& place) {
    // The size is tested before the elements are indexed; && stops there for a shorter array,
    // which must not be read past its end.
    if (value.is_array() && value.size() == 3 && value[0].is_number() && value[1].is_number() && value[2].is_number()) {
        return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
    }
    // Null is what the callers pass for an absent key, so leaving a view out is silent and only a
    // malformed one is reported.
    if (!value.is_null()) engine::Log::Warning(place, " is not [x, y, size]; kept as it was");
    return fallback;
}

// Writes straight into the controller's public fields, so what the controller was constructed with
// serves as the default for the scene file's values.
void ReadFight(const nlohmann::json& document, FinalBattleController& fight) {
    JsonReader values(Section(document, "fight"), std::string(kSceneFile) + ".fight", JsonReader::Rules::Content);
    values.Float("titanHealth", fight.titanHealth);
    values.Float("dragonHealth", fight.dragonHealth);
    values.Float("dragonInitialHealth", fight.dragonInitialHealth);
    values.Float("dragonDamage", fight.dragonDamage);
    values.Float("dragonFinalHealth", fight.dragonFinalHealth);
    // Written as a negated "above 0" so that NaN is caught along with zero and negative values;
    // "<= 0" would let NaN through.
    if (!(fight.dragonInitialHealth > 0.0f)) {
        engine::Log::Warning(kSceneFile, ".fight.dragonInitialHealth must be above 0; 2 is used");
        fight.dragonInitialHealth = 2.0f;
    }
    // Keys match the field names letter for letter, capitals included, so the scene file has to
    // use exactly these spellings.
    JsonReader sounds(Section(document, "sounds"), std::string(kSceneFile) + ".sounds", JsonReader::Rules::Content);
    sounds.String("buttonClickSound", fight.buttonClickSound);
    sounds.String("titanAttackHighSound", fight.titanAttackHighSound);
    sounds.String("titanDashSound", fight.titanDashSound);
    sounds.String("titanBlockSound", fight.titanBlockSound);
    sounds.String("DragonAttackHighSound", fight.DragonAttackHighSound);
    sounds.String("DargonDashSound", fight.DargonDashSound);
    sounds.String("DragonBlockSound", fight.DragonBlockSound);
    sounds.String("DragonGotHitSound", fight.DragonGotHitSound);
    sounds.String("TitanGotHitSound", fight.TitanGotHitSound);
    sounds.String("DragonChargesLaserSound", fight.DragonChargesLaserSound);
    sounds.String("DragonShootsLaserSound", fight.DragonShootsLaserSound);
    sounds.String("TitanLandsOnDragonSound", fight.TitanLandsOnDragonSound);
    sounds.String("TitanStabsDragonSound", fight.TitanStabsDragonSound);
    sounds.String("TitanDeath", fight.TitanDeath);
    sounds.String("DragonDeath", fight.DragonDeath);
}

engine::GameObject& Fighter(engine::Scene& scene, const char* name, Placement at, bool faceRight) {
    engine::GameObject& object = scene.CreateObject(name);
    object.transform().localPosition = {at.x, at.y, 0.0f};
    // The art is drawn facing left, so facing right means mirroring with a negative x scale: the
    // titan at scale 0.5 gets {-0.5, 0.5}, the dragon at 1 keeps {1, 1}.
    object.transform().localScale = {faceRight ? -at.scale : at.scale, at.scale};
    return object;
}

}  // namespace

void BuildBossFightScene(engine::Scene& scene) {
    const std::optional<nlohmann::json> loaded = engine::Assets::LoadJson(kSceneFile);
    if (!loaded || !loaded->is_object()) engine::Log::Warning(kSceneFile, " is missing or not an object; the fight uses its defaults");
    // Kept as a local for the whole build, since the sections taken below are references into it.
    // Anything but an object is replaced by an empty one, so lookups by key remain valid.
    const nlohmann::json document = loaded && loaded->is_object() ? *loaded : nlohmann::json::object();

    // The camera and its framings.
    engine::GameObject& view = scene.CreateObject("BattleCamera");
    auto& camera = view.AddComponent<engine::Camera>();
    camera.backgroundColor = {0.1f, 0.07f, 0.12f, 1.0f};
    auto& framing = view.AddComponent<BattleCamera>();
    framing.camera = &camera;
    const nlohmann::json& views = Section(document, "camera");
    const std::string viewPlace = std::string(kSceneFile) + ".camera";
    framing.rest = ReadView(views.value("rest", nlohmann::json()), framing.rest, viewPlace + ".rest");
    // The focus starts at the resting view just read, so this has to follow the line above; the
    // sequences move the focus and leave rest alone.
    framing.focus = framing.rest;
    BossFightCast cast;
    cast.laserView = ReadView(views.value("laser", nlohmann::json()), cast.laserView, viewPlace + ".laser");
    cast.finisherView = ReadView(views.value("finisher", nlohmann::json()), cast.finisherView, viewPlace + ".finisher");
    cast.camera = &framing;

    engine::GameObject& stage = scene.CreateObject("Battlefield");
    StageArt::Build(scene, stage, Section(document, "stage"), std::string(kSceneFile) + ".stage");
    // The sky is drawn a row at a time from the stage's gradient: a software
    // renderer fills a gradient quad many times slower.
    for (engine::GradientRenderer* quad : scene.FindObjectsOfType<engine::GradientRenderer>(true)) {
        auto& sky = quad->gameObject().AddComponent<SkyGradient>();
        // Points into the quad's own material, which is why the quad is only disabled below:
        // destroying it would leave this pointer dangling.
        sky.source = &quad->material;
        // The bottom edge: the centre's height less half the quad's. A quad 10 high centred at y 3
        // gives -2.
        sky.low = quad->transform().position().y - quad->size.y * 0.5f;
        sky.sortingLayerName = quad->sortingLayerName;
        sky.sortingOrder = quad->sortingOrder;
        quad->SetEnabled(false);
    }

    // The fighters. The titan's art follows the slot's upgrade levels, as
    // the fight's first frame reads them.
    const nlohmann::json& fighters = Section(document, "fighters");
    // There may be no current slot; both upgrade levels then count as 0.
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    const int swordLevel = slot != nullptr ? slot->titanSwordUpgradeLevel : 0;
    const int armourLevel = slot != nullptr ? slot->titanArmorUpgradeLevel : 0;

    engine::GameObject& dragonObject = Fighter(scene, "Dragon", ReadPlacement(fighters, "dragon", {4.6f, 0.0f, 1.0f}), false);
    auto& dragonAnimator = dragonObject.AddComponent<engine::Animator>();
    FighterView& dragon = FighterView::Attach(dragonObject, FighterView::Kind::Dragon, dragonAnimator, 10);
    engine::GameObject& fire = scene.CreateObject("DragonFire", &dragonObject);
    dragon.fire = &fire;

    engine::GameObject& titanObject = Fighter(scene, "Titan", ReadPlacement(fighters, "titan", {-5.0f, 0.0f, 0.5f}), true);
    auto& titanAnimator = titanObject.AddComponent<engine::Animator>();
    FighterView& titan = FighterView::Attach(titanObject, FighterView::Kind::Titan, titanAnimator, 20);
    titan.swordTier = FighterView::SwordTier(swordLevel);
    titan.armourTier = FighterView::ArmourTier(armourLevel);

    const Placement riderAt = ReadPlacement(fighters, "rider", {0.0f, 0.0f, 0.34f});
    engine::GameObject& riderObject = Fighter(scene, "TitanRider", riderAt, true);
    // The rider is attached with the dragon's animator instead of one of its own, so it follows
    // the state of the dragon it stands on.
    FighterView& rider = FighterView::Attach(riderObject, FighterView::Kind::Rider, dragonAnimator, 30);
    rider.mount = &dragon;
    // Copied once from the titan, so both tiers must already be set there for the two figures to
    // carry the same gear.
    rider.swordTier = titan.swordTier;
    rider.armourTier = titan.armourTier;
    // Hidden until the finisher sequence shows it through cast.rider.
    riderObject.SetActive(false);

    engine::GameObject& effectsObject = scene.CreateObject("HitEffects");
    auto& sparks = effectsObject.AddComponent<PartListRenderer>();
    sparks.unlit = true;
    sparks.sortingLayerName = "Effects";
    auto& effects = effectsObject.AddComponent<BattleEffects>();
    effects.titan = &titan;
    effects.dragon = &dragon;
    effects.camera = &framing;
    effects.sparks = &sparks;

    // The fight itself, its timelines and its screens.
    engine::GameObject& fightObject = scene.CreateObject("FinalBattle");
    // Held inactive while its fields, child timelines and screens are put in place, so the fight
    // cannot start half wired.
    fightObject.SetActive(false);
    auto& fight = fightObject.AddComponent<FinalBattleController>();
    ReadFight(document, fight);
    fight.titan = &titanAnimator;
    fight.dragon = &dragonAnimator;
    fight.dragonFire = &fire;
    auto& quickTime = scene.CreateObject("QuickTimeTimeline", &fightObject).AddComponent<BattleTimeline>();
    auto& finisher = scene.CreateObject("ButtonMashTimeline", &fightObject).AddComponent<BattleTimeline>();
    fight.quickTimeTimeline = &quickTime;
    fight.buttonMashTimeTimeline = &finisher;

    // Comes before the cast is completed: the two button pointers are read back from the fight,
    // and the move buttons and bars from the returned screens.
    const BossFightScreens screens = AttachBossFightInterface(scene, fight);
    cast.dragon = &dragonAnimator;
    cast.quickTime = fight.quicktimeButton;
    cast.attack = fight.attackButton;
    cast.moves = screens.moves;
    cast.exchangeBars = screens.exchangeBars;
    cast.finalBars = screens.finalBars;
    cast.rider = &riderObject;
    cast.quickTimeline = &quickTime;
    // The cast is captured by value because the local one ends with this function. Its fields must
    // be complete by this point; a later change to the local would not reach either timeline.
    quickTime.build = [cast] { return BossFightSequences::QuickTime(cast); };
    finisher.build = [cast] { return BossFightSequences::Finisher(cast); };
    fightObject.SetActive(true);
}

}  // namespace game
