/*
 * Stages a still picture of a busy village in a scene that already has its buildings and managers.
 * PopulateVillageShowcase first switches off the managers and the player, then sets the building
 * flags and areas, and last places villagers and monsters whose brains are off and whose poses are
 * set by hand. Looks, gear and places follow from each actor's index and the options, with no
 * random draw here. The building flags are written into the current save slot itself, so that slot
 * shows the staged village afterwards.
 */
#include "game/Scenes/VillageShowcase.h"

#include <array>
#include <string>

#include "engine/Animation/Animator.h"
#include "engine/Physics/TriggerBox2D.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Characters/AI.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterItems.h"
#include "game/Characters/CharacterOutfits.h"
#include "game/Characters/CharacterResources.h"
#include "game/Characters/EnemyAI.h"
#include "game/Characters/EnemyManager.h"
#include "game/Characters/NPCManager.h"
#include "game/Characters/PlayerStateManager.h"
#include "game/Characters/WorkerManager.h"
#include "game/Scenes/MonsterTemplates.h"
#include "game/Scenes/VillagerTemplate.h"
#include "game/World/BuildingClick.h"
#include "game/World/GameAreas.h"
#include "game/World/SaveLoadUtility.h"

namespace game {
namespace {

// What each villager of the showcase is doing, in turn.
struct Work {
    const char* clip;
    // Read only when hasTool is true. A row without a tool still has to name one, as "Cheer" does
    // with a Torch that is never handed out.
    Item tool;
    bool hasTool;
    // Read only when hasLoad is true, in the same way as the tool.
    Resource load;
    bool hasLoad;
    bool faceRight;
};

// Villagers take the rows by index and wrap round, so index 10 chops wood again like index 0.
// Index 2 and index 4 get extra treatment in Villager, so reordering rows changes which pose is
// selected and which is hurt.
constexpr std::array<Work, 10> kWork{{
    {"ChopWood", Item::IronAxe, true, Resource::Wood, false, false},
    {"Walk", Item::Torch, false, Resource::Wood, true, true},
    {"Build", Item::Pickaxe, false, Resource::Wood, false, true},
    {"CollectWood", Item::Sickle, true, Resource::Food, true, false},
    {"Idle", Item::Torch, true, Resource::Wood, false, false},
    {"Cheer", Item::Torch, false, Resource::Wood, false, true},
    {"SpearAttack", Item::WoodenSpear, true, Resource::Wood, false, true},
    {"UseCauldron", Item::Torch, false, Resource::Herbs, true, false},
    {"Walk", Item::Pickaxe, true, Resource::Iron, true, false},
    {"Hello", Item::Torch, false, Resource::Wood, false, true},
}};

// Standing, under way, and not begun.
constexpr std::array<Building, 6> kBuilt{Building::Hearthglow, Building::Shelter,       Building::Farm,
                                         Building::Workshop,   Building::HutByTheWoods, Building::Forge};
constexpr std::array<Building, 2> kUnderWay{Building::Tannery, Building::IronMine};

// Without a save slot nothing is changed, and no building is started either.
void SetBuildings(engine::Scene& scene, bool everything) {
    SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    if (slot == nullptr) return;
    // Every flag is written first, so buildings left from the game being played do not show
    // through. In the mixed case this clears them all, and the next loop sets the six standing
    // ones.
    for (Building building : AllMembers<Building>()) At(slot->isBuilt, building) = everything;
    for (Building building : kBuilt) At(slot->isBuilt, building) = true;
    if (everything) return;
    for (BuildingClick* click : scene.FindObjectsOfType<BuildingClick>(true)) {
        for (Building building : kUnderWay) {
            // Runs after the flags are settled, so the two sites under way begin from not being
            // built.
            if (click->assignedBuilding == building) click->StartBuilding(2.0f);
        }
    }
}

engine::GameObject& Villager(engine::Scene& scene, float x, int index) {
    AI& brain = CreateVillager(scene, {x, 0.0f, 0.0f});
    brain.mName = "Showcase" + std::to_string(index);
    // With the brain off, the clip set below is not replaced by its decisions. The trigger area is
    // switched off too, since touches would still reach the brain.
    brain.SetEnabled(false);
    if (auto* area = brain.gameObject().GetComponent<engine::TriggerBox2D>()) area->SetEnabled(false);
    engine::GameObject& villager = brain.gameObject();
    if (auto* outfits = villager.GetComponent<CharacterOutfits>()) {
        // Each part gets a number from 0 to 3 by its own formula, so neighbours differ. Index 5
        // gives 1, 3 and 0: 5 % 4, (2 + 5) % 4 and 16 % 4.
        outfits->SetOutfits(index % 4, (index / 2 + index) % 4, (index * 3 + 1) % 4);
    }
    const Work& work = kWork[static_cast<std::size_t>(index) % kWork.size()];
    auto* items = villager.GetComponent<CharacterItems>();
    if (items != nullptr && work.hasTool) items->AddItem(work.tool);
    // The extras repeat at different intervals from the ten rows, so villagers sharing a row can
    // still differ. Among the first ten, index 3 gets the bag, 8 the cart, 4 and 9 the armor, and
    // 5 the shield.
    if (items != nullptr && index % 7 == 3) items->AddItem(Item::LeatherBag);
    if (items != nullptr && index % 9 == 8) items->AddItem(Item::Cart);
    if (items != nullptr && index % 5 == 4) items->AddItem(Item::IronArmor);
    if (items != nullptr && index % 6 == 5) items->AddItem(Item::Shield);
    if (auto* resources = villager.GetComponent<CharacterResources>(); resources != nullptr && work.hasLoad) {
        resources->AddResouceToInventory(work.load, 1);
    }
    auto* body = villager.GetComponent<Character>();
    if (body != nullptr) {
        body->ForceFlip(work.faceRight);
        body->SetAnimation(work.clip);
        // Only one villager is hurt, and a showcase of fewer than five has none. The selection
        // below likewise needs at least three.
        if (index == 4) body->ReduceHealth(45);
    }
    if (index == 2) brain.ShowSelection(true);
    return villager;
}

engine::GameObject& Monster(engine::Scene& scene, EnemyType kind, float x, int index) {
    EnemyAI& brain = CreateMonster(scene, kind, {x, 0.0f, 0.0f});
    brain.SetEnabled(false);
    // Touches still reach a switched-off brain: no bodies touch here.
    if (auto* area = brain.gameObject().GetComponent<engine::TriggerBox2D>()) area->SetEnabled(false);
    if (brain.eye != nullptr) brain.eye->SetActive(true);
    auto* body = brain.gameObject().GetComponent<Character>();
    // Indices 0, 3, 6 and so on attack and the others walk, so a single monster is shown
    // attacking.
    if (body != nullptr) body->SetAnimation(index % 3 == 0 ? "Attack" : "Walk");
    return brain.gameObject();
}

// The showcase's people are the only ones: no arrivals, no night waves, and
// the player character stands by as the others do.
void StillTheVillage(engine::Scene& scene) {
    for (WorkerManager* workers : scene.FindObjectsOfType<WorkerManager>(true)) workers->SetEnabled(false);
    for (EnemyManager* enemies : scene.FindObjectsOfType<EnemyManager>(true)) enemies->SetEnabled(false);
    for (NPCManager* visitors : scene.FindObjectsOfType<NPCManager>(true)) visitors->SetEnabled(false);
    for (PlayerStateManager* player : scene.FindObjectsOfType<PlayerStateManager>(true)) {
        player->SetEnabled(false);
        if (auto* area = player->gameObject().GetComponent<engine::TriggerBox2D>()) area->SetEnabled(false);
        if (auto* body = player->gameObject().GetComponent<Character>()) body->SetAnimation("Idle");
    }
}

}  // namespace

Showcase PopulateVillageShowcase(engine::Scene& scene, const ShowcaseOptions& options) {
    Showcase showcase;
    // Comes before any actor is made, so the managers are already off while the village is being
    // filled.
    StillTheVillage(scene);
    SetBuildings(scene, options.everythingBuilt);
    if (GameAreas* areas = GameAreas::GetInstance(); areas != nullptr && options.everythingBuilt) {
        for (GameArea area : AllMembers<GameArea>()) {
            // Reached only for areas still locked, so none is unlocked a second time.
            if (!areas->GetIsUnlocked(area)) areas->UnlockArea(area);
        }
    }
    // A negative count is raised to zero here. The monsters need no such step, as their loop
    // simply does not run.
    const int villagers = std::max(0, options.villagers);
    for (int i = 0; i < villagers; ++i) {
        // Goes from 0 at the left end to 1 at the right, with the middle for a lone villager. The
        // offset added below cycles through -0.35, 0 and 0.35, so with ten villagers and the
        // default ends the first stands at -9.35, a little outside the left end, and the second at
        // about -7.28.
        const float share = villagers > 1 ? static_cast<float>(i) / static_cast<float>(villagers - 1) : 0.5f;
        // A little unevenness, so that they stand in groups rather than a row.
        const float x = options.left + (options.right - options.left) * share + 0.35f * static_cast<float>((i * 7) % 3 - 1);
        showcase.villagers.push_back(&Villager(scene, x, i));
    }
    constexpr std::array<EnemyType, 4> kKinds{EnemyType::Wolf, EnemyType::Chupacabra, EnemyType::Spider, EnemyType::Tribe};
    for (int i = 0; i < options.monsters; ++i) {
        const EnemyType kind = i == 0 ? EnemyType::Wolf : kKinds[static_cast<std::size_t>(i) % kKinds.size()];
        // Among the villagers, monsters keep one unit inside both ends: -8 to 5.5 by default, with
        // a lone one at -8. The max keeps that single monster from dividing by zero. Otherwise
        // they queue to the right at 8, 9.6, 11.2 and onward.
        const float x = options.monstersAmongThem
                            ? options.left + 1.0f + (options.right - options.left - 2.0f) * static_cast<float>(i) /
                                                        static_cast<float>(std::max(1, options.monsters - 1))
                            : options.right + 1.5f + 1.6f * static_cast<float>(i);
        showcase.monsters.push_back(&Monster(scene, kind, x, i));
    }
    return showcase;
}

}  // namespace game
