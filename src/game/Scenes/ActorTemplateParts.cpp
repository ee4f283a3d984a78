/*
 * Turns an actor's asset entry into settings, and settings into a scene object. Read fills an
 * ActorSettings through the reader, with callbacks for the nested objects that write into the same
 * settings. BuildBody then creates the object tree and copies the settings onto the components it
 * adds, storing pointers to the child objects in the components that show or hide them. Nothing is
 * kept between calls, so one ActorSettings can build many actors.
 */
#include "game/Scenes/ActorTemplateParts.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/Log.h"
#include "engine/Physics/TriggerBox2D.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Slider.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Characters/Character.h"
#include "game/Characters/TriggerLayers.h"
#include "game/Characters/CharacterItems.h"
#include "game/Characters/CharacterResources.h"
#include "game/Core/JsonReader.h"

namespace game {
namespace {

// The damage check compares two fields, so it must stay after both of them are read.
void ReadBody(JsonReader& reader, BodyTuning& body) {
    reader.Float("walkSpeed", body.walkSpeed);
    reader.Float("runSpeed", body.runSpeed);
    reader.Int("mMaxHealth", body.mMaxHealth, 1);
    reader.Int("armor", body.armor, 0);
    reader.Int("minBaseDamage", body.minBaseDamage, 0);
    reader.Int("maxBaseDamage", body.maxBaseDamage, 0);
    reader.Float("attackDuration", body.attackDuration);
    reader.Float("attackRecovery", body.attackRecovery);
    reader.Float("damangeRecovery", body.damangeRecovery);
    reader.Bool("canFlip", body.canFlip);
    // The maximum is never drawn: an empty range would always give the minimum.
    if (body.maxBaseDamage <= body.minBaseDamage) {
        engine::Log::Warning(reader.place(), ": maxBaseDamage ", body.maxBaseDamage, " must exceed minBaseDamage ",
                             body.minBaseDamage, "; it is set to ", body.minBaseDamage + 1);
        // With a minimum and maximum of 5 the maximum becomes 6, and 5 is the one value left to
        // draw.
        body.maxBaseDamage = body.minBaseDamage + 1;
    }
}

void ReadSounds(JsonReader& reader, ActorSounds& sounds) {
    reader.String("hit", sounds.hit);
    reader.String("attack", sounds.attack);
    reader.String("attack2Sound", sounds.attack2Sound);
    reader.String("cheer", sounds.cheer);
    reader.String("attractAttention", sounds.attractAttention);
    reader.String("loot", sounds.loot);
    reader.String("jobChange", sounds.jobChange);
}

}  // namespace

void ActorTemplateParts::Read(JsonReader& reader, ActorSettings& settings) {
    reader.String("name", settings.name);
    // The three numbers of bodyArea land in two fields: width and height in bodySize, offsetY in
    // bodyOffsetY.
    reader.Object("bodyArea", [&](JsonReader& area) {
        area.Float("width", settings.bodySize.x);
        area.Float("height", settings.bodySize.y);
        area.Float("offsetY", settings.bodyOffsetY);
    });
    reader.Object("character", [&](JsonReader& body) { ReadBody(body, settings.body); });
    reader.Float("healthBarHeight", settings.healthBarHeight);
    reader.Object("audio", [&](JsonReader& audio) { ReadSounds(audio, settings.sounds); });
}

engine::GameObject& ActorTemplateParts::Child(engine::Scene& scene, engine::GameObject& parent,
                                              const std::string& name, float y, bool active) {
    engine::GameObject& child = scene.CreateObject(name, &parent);
    child.transform().localPosition = {0.0f, y, 0.0f};
    child.SetActive(active);
    return child;
}

Character& ActorTemplateParts::BuildBody(engine::Scene& scene, const ActorSettings& settings,
                                         engine::Vector3 position, engine::GameObject* parent,
                                         const Dressing& dress) {
    engine::GameObject& actor = scene.CreateObject(settings.name, parent);
    actor.transform().SetPosition(position);
    engine::GameObject& root = Child(scene, actor, "Root");
    engine::GameObject& itemModels = Child(scene, root, "Items");
    engine::GameObject& loads = Child(scene, root, "Loads");
    // The bar hangs from the actor and not from Root, so flipping or hiding Root leaves it as it
    // is.
    engine::GameObject& bar = Child(scene, actor, "HealthBar", settings.healthBarHeight, false);

    // The body itself listens to nothing; a monster's brain widens what it meets.
    auto& box = actor.AddComponent<engine::TriggerBox2D>(settings.bodySize, engine::Vector2{0.0f, settings.bodyOffsetY});
    box.layer = kBodyLayer;
    box.meets = 0;
    actor.AddComponent<engine::Animator>();
    Character& character = actor.AddComponent<Character>();
    // The cast picks the BodyTuning part of the character, so the tuning is overwritten and the
    // component's other fields stay untouched.
    static_cast<BodyTuning&>(character) = settings.body;
    // Comes after the tuning is copied, so that the reset sees this actor's mMaxHealth and not the
    // default one.
    character.ResetHealth();
    character.mRoot = &root;
    character.healthBar = &bar.AddComponent<engine::Slider>();
    character.healthBar->SetInteractable(false);
    character.healthBar->navigable = false;
    character.healthBar->SetValueWithoutNotify(1.0f);

    CharacterResources& resources = actor.AddComponent<CharacterResources>();
    // The slot and the child's name come from the same enum member, so a new Resource gets its
    // load object here without further changes.
    for (Resource type : AllMembers<Resource>()) {
        At(resources.resourceObjects, type) = &Child(scene, loads, std::string(EnumName(type)), 0.0f, false);
    }
    // An empty function tests false, so a template with no pieces of its own skips this step.
    if (dress) dress(actor, root);
    CharacterItems& items = actor.AddComponent<CharacterItems>();
    for (Item type : AllMembers<Item>()) {
        At(items.itemObjects, type) = &Child(scene, itemModels, std::string(EnumName(type)), 0.0f, false);
    }
    ApplySounds(settings.sounds, actor.AddComponent<CharacterAudio>());
    return character;
}

// Copies field by field: a sound added to ActorSounds must be added here and in ReadSounds too, or
// it never reaches the component.
void ActorTemplateParts::ApplySounds(const ActorSounds& from, CharacterAudio& to) {
    to.hit = from.hit;
    to.attack = from.attack;
    to.attack2Sound = from.attack2Sound;
    to.cheer = from.cheer;
    to.attractAttention = from.attractAttention;
    to.loot = from.loot;
    to.jobChange = from.jobChange;
}

}  // namespace game
