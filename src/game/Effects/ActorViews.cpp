/*
 * Puts renderers and view components on scene objects that lack them, choosing by component, tag
 * or name. LateUpdate compares the scene's object count with the last one seen and calls Refresh
 * when they differ; Refresh passes Characters to Attach and root objects to AttachRemains or
 * AttachShip. Each of these first checks for a look already in place, so going over the same
 * objects again adds nothing twice.
 */
#include "game/Effects/ActorViews.h"

#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Characters/AI.h"
#include "game/Characters/Character.h"
#include "game/Characters/EnemyAI.h"
#include "game/Characters/PlayerStateManager.h"
#include "game/Effects/ArtManifest.h"
#include "game/Effects/BeastView.h"
#include "game/Effects/HealthBarView.h"
#include "game/Effects/HumanoidView.h"
#include "game/Effects/SelectionMarkerView.h"
#include "game/Effects/ShipView.h"
#include "engine/UI/Slider.h"

namespace game {
namespace {

// Draw orders inside the Characters layer: villagers, then monsters, then
// the player character in front of everyone.
constexpr int kVillagers = 0;
constexpr int kMonsters = 3;
constexpr int kPlayer = 6;

// Either view marks an actor as dressed; Attach relies on this to be repeatable.
bool HasLook(const engine::GameObject& actor) {
    return actor.GetComponent<HumanoidView>() != nullptr || actor.GetComponent<BeastView>() != nullptr;
}

}  // namespace

// The order of the tests decides the look: EnemyAI first, then the player's component or tag, and
// a Character with neither becomes a villager. An actor already dressed answers true at once, and
// its health bar and marker are not looked at again.
bool ActorViews::Attach(engine::GameObject& actor) {
    Character* body = actor.GetComponent<Character>();
    if (body == nullptr) return false;
    if (HasLook(actor)) return true;
    if (const EnemyAI* monster = actor.GetComponent<EnemyAI>()) {
        switch (monster->myType) {
            case EnemyType::Wolf: BeastView::Attach(actor, BeastKind::Wolf, kMonsters); break;
            case EnemyType::Chupacabra: BeastView::Attach(actor, BeastKind::Chupacabra, kMonsters); break;
            case EnemyType::Spider: BeastView::Attach(actor, BeastKind::Spider, kMonsters); break;
            case EnemyType::Tribe: HumanoidView::Attach(actor, HumanoidView::Figure::TribalWarrior, kMonsters); break;
        }
    } else if (actor.GetComponent<PlayerStateManager>() != nullptr || actor.CompareTag("Player")) {
        HumanoidView::Attach(actor, HumanoidView::Figure::Player, kPlayer);
    } else {
        HumanoidView::Attach(actor, HumanoidView::Figure::Villager, kVillagers);
    }
    // The view sits on the bar's own object, so the check for an existing one is made there and
    // not on the actor.
    if (body->healthBar != nullptr && body->healthBar->gameObject().GetComponent<HealthBarView>() == nullptr) {
        body->healthBar->gameObject().AddComponent<HealthBarView>();
    }
    if (const AI* villager = actor.GetComponent<AI>()) {
        engine::GameObject* marker = villager->selectionIndicator;
        if (marker != nullptr && marker->GetComponent<SelectionMarkerView>() == nullptr) {
            marker->AddComponent<SelectionMarkerView>();
        }
    }
    return true;
}

bool ActorViews::AttachRemains(engine::GameObject& remains) {
    // The renderer added below doubles as the mark that these remains are done.
    if (!remains.CompareTag("Remains") || remains.GetComponent<engine::SpriteRenderer>() != nullptr) return false;
    // The template names its child after the picture.
    std::string picture = "Remains_monster";
    // A child named "Remains_wolf" gives "scenery/Remains_wolf.svg"; with no such child the
    // default above stands, and with several the last one wins.
    for (const engine::GameObject* child : remains.children()) {
        if (child->name().rfind("Remains_", 0) == 0) picture = child->name();
    }
    const std::string art = "scenery/" + picture + ".svg";
    const ArtInfo& info = ArtManifest::Get().Info(art);
    auto& sprite = remains.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = art;
    sprite.size = info.size;
    sprite.pivot = info.pivot;
    sprite.sortingLayerName = "Default";
    sprite.sortingOrder = 2;
    return true;
}

bool ActorViews::AttachShip(engine::GameObject& ship) {
    // The renderer goes on the child, so the child is also what tells whether the ship was dressed
    // before; this keeps a second ShipView from being added.
    engine::GameObject* picture = ship.Find("Ship_sea");
    if (picture == nullptr || picture->GetComponent<engine::SpriteRenderer>() != nullptr) return false;
    const std::string art = "world/Ship_sea.svg";
    const ArtInfo& info = ArtManifest::Get().Info(art);
    auto& sprite = picture->AddComponent<engine::SpriteRenderer>();
    sprite.sprite = art;
    sprite.size = info.size;
    sprite.pivot = info.pivot;
    sprite.sortingLayerName = "Default";
    sprite.sortingOrder = 1;
    // The flags in front of the sails they fly above.
    const ArtInfo& flag = ArtManifest::Get().Info("world/Ship_pennant.svg");
    for (engine::GameObject* pennant : picture->children()) {
        if (pennant->name() != "Ship_pennant" || pennant->GetComponent<engine::SpriteRenderer>() != nullptr) continue;
        auto& cloth = pennant->AddComponent<engine::SpriteRenderer>();
        cloth.sprite = "world/Ship_pennant.svg";
        cloth.size = flag.size;
        cloth.pivot = flag.pivot;
        cloth.sortingLayerName = "Default";
        cloth.sortingOrder = 2;
    }
    ship.AddComponent<ShipView>().picture = picture;
    return true;
}

void ActorViews::LateUpdate() {
    // Actors arrive as new objects (templates); pooled ones keep their look.
    if (scene().objectCount() == mSeenObjects) return;
    Refresh();
}

void ActorViews::Refresh() {
    // Counted before anything is attached: should a look add objects of its own, the next
    // LateUpdate sees a different count and makes one more pass, which finds these actors dressed.
    mSeenObjects = scene().objectCount();
    // Inactive actors are included so that they already have their look when they are switched on.
    for (Character* body : scene().FindObjectsOfType<Character>(/*includeInactive=*/true)) Attach(body->gameObject());
    // Only roots are examined here, so remains or a ship parented under another object are not
    // picked up.
    for (engine::GameObject* root : scene().roots()) {
        if (root->CompareTag("Remains")) AttachRemains(*root);
        if (root->name() == "Ship") AttachShip(*root);
    }
}

}  // namespace game
