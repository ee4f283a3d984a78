#pragma once
// What the actor templates share: the body's tuning
// values and sounds as an asset file gives them (checked as they are read),
// and the pieces every actor object is made of. A template builds, in this
// order, so that each component finds the ones before it:
//
//   <Actor>        TriggerBox2D, Animator, Character, CharacterResources,
//                  CharacterItems, CharacterAudio, then its brain
//     Root         the visual root (flipped to face, hidden)
//       Items/<Item>      one model per item, shown while held
//       Loads/<Resource>  one load per resource, shown while carried
//     HealthBar    a 0..1 bar, shown after a hit
//
// Models, loads and parts are named after their members, like their pictures;
// the art layer hangs the pictures under these objects and finds them by name.

#include <functional>
#include <string>

#include "engine/Core/Math.h"
#include "game/Characters/BodyTuning.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class Character;
class CharacterAudio;
class JsonReader;

// The event path of each of the actor's sounds.
struct ActorSounds {
    std::string hit, attack, attack2Sound, cheer, attractAttention, loot, jobChange;
};

// The shape shared by every actor template's settings.
struct ActorSettings {
    std::string name;
    engine::Vector2 bodySize{0.6f, 1.7f};
    float bodyOffsetY = 0.85f;
    BodyTuning body;
    float healthBarHeight = 2.2f;
    ActorSounds sounds;
};

class ActorTemplateParts {
public:
    // Reads name, bodyArea, character, healthBarHeight and audio; the base
    // damage range must hold at least one value (max > min).
    static void Read(JsonReader& reader, ActorSettings& settings);

    // A template's own pieces, added while the body is built: after the
    // body's resources and before its items, so that what it adds (a
    // villager's outfits) is there when CharacterItems looks for it.
    using Dressing = std::function<void(engine::GameObject& actor, engine::GameObject& root)>;

    // The actor's root object with its body area, animator, body and the
    // Root, Items, Loads and HealthBar children; the brain is the caller's.
    static Character& BuildBody(engine::Scene& scene, const ActorSettings& settings, engine::Vector3 position,
                                engine::GameObject* parent = nullptr, const Dressing& dress = nullptr);
    static void ApplySounds(const ActorSounds& from, CharacterAudio& to);

    static engine::GameObject& Child(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                     float y = 0.0f, bool active = true);
};

}  // namespace game
