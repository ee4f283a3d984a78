#pragma once
// A small village for the actor tests: the world rules' managers around a
// fresh game, a fire, a shelter and the workplaces along one line, a few
// trees, item and job data of the tests' own (so that balance changes do not
// move the numbers tested here), a clock held at Day unless a test runs it,
// and a manager that records what its villagers report. Villagers come from
// the real villager template.
//
//   x:  -12 Tannery   -5 Shelter   0 Hearthglow   3 Farm   6 IronMine
//        8 CoalMine   10 Steelworks   12 AlchemistsCauldron   trees at 1.5, 2

#include <string>
#include <vector>

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Physics/TriggerBox2D.h"
#include "engine/Scene/GameObject.h"
#include "game/Characters/AI.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterItems.h"
#include "game/Characters/CharacterResources.h"
#include "game/Core/ICharacterManager.h"
#include "game/Scenes/VillagerTemplate.h"
#include "game/World/BuildingClick.h"
#include "game/World/BuildingsManager.h"
#include "game/World/DayNightController.h"
#include "game/World/ItemsManager.h"
#include "game/World/JobManager.h"
#include "game/World/ResourceManager.h"
#include "game/World/WorldTestSupport.h"

namespace actortest {

using game::CharacterState;

// What a villager told its manager, in order.
class RecordingManager : public game::ICharacterManager {
public:
    struct Report {
        CharacterState state;
        float duration;
        double at;  // game time of the report
        game::AI* ai;
    };

    void OnActorDeath(engine::GameObject* dead) override { deaths.push_back(dead); }
    engine::GameObject* GetPlayerPosition() override { return player; }
    void ShowMessage(game::MessageNames type) override { messages.push_back(type); }
    void TaskStarted(CharacterState action, float time, game::AI* ai) override {
        started.push_back({action, time, engine::Time::time(), ai});
    }
    void TaskFinished(CharacterState action, game::AI* ai) override {
        finished.push_back({action, 0.0f, engine::Time::time(), ai});
    }
    const std::vector<game::AI*>& GetAllWorkers() const override { return workers; }

    int Started(CharacterState state, const game::AI* by = nullptr) const { return Count(started, state, by); }
    int Finished(CharacterState state, const game::AI* by = nullptr) const { return Count(finished, state, by); }

    engine::GameObject* player = nullptr;
    std::vector<game::AI*> workers;
    std::vector<engine::GameObject*> deaths;
    std::vector<game::MessageNames> messages;
    std::vector<Report> started;
    std::vector<Report> finished;

private:
    static int Count(const std::vector<Report>& reports, CharacterState state, const game::AI* by) {
        int n = 0;
        for (const Report& report : reports) n += report.state == state && (!by || report.ai == by) ? 1 : 0;
        return n;
    }
};

// The tests' item data: which slot each tool takes and what it gives.
struct TestItem {
    game::Item item;
    game::ItemSlot slot;
    int effectiveness;
};
inline constexpr TestItem kTestItems[] = {
    {game::Item::LeatherBag, game::ItemSlot::CarryItem, 2}, {game::Item::Cart, game::ItemSlot::CarryItem, 3},
    {game::Item::IronAxe, game::ItemSlot::RightHand, 5},    {game::Item::Sickle, game::ItemSlot::RightHand, 4},
    {game::Item::Pickaxe, game::ItemSlot::RightHand, 6},    {game::Item::Shield, game::ItemSlot::LeftHand, 1},
    {game::Item::IronArmor, game::ItemSlot::Armor, 2},
};

class ActorTest : public worldtest::WorldTest {
protected:
    ActorTest() {
        engine::Random::Seed(11);
        AddReceivers();
        slot = &NewGame();
        for (float x : {1.5f, 2.0f}) Tree(x);
        fire = &Building(game::Building::Hearthglow, 0.0f);
        shelter = &Building(game::Building::Shelter, -5.0f);
        farm = &Building(game::Building::Farm, 3.0f);
        Building(game::Building::IronMine, 6.0f);
        Building(game::Building::CoalMine, 8.0f);
        steelworks = &Building(game::Building::Steelworks, 10.0f);
        Building(game::Building::AlchemistsCauldron, 12.0f);
        Building(game::Building::Tannery, -12.0f);
        buildings = &Add<game::BuildingsManager>("Buildings");
        stock = &Add<game::ResourceManager>("Resources");
        stock->shelterPos = shelter;
        items = &Add<game::ItemsManager>("Items");
        for (const TestItem& entry : kTestItems) {
            game::At(items->ItemsData, entry.item).slotTaken = entry.slot;
            game::At(items->ItemsData, entry.item).effectiveness = entry.effectiveness;
        }
        jobs = &Add<game::JobManager>("Jobs");
        SetJob(game::Job::Farmer, CharacterState::WorkInFarm);
        SetJob(game::Job::WoodGatherer, CharacterState::GatherWood);
        SetJob(game::Job::Herdsman, CharacterState::WorkInPasture);
        SetJob(game::Job::Tanner, CharacterState::WorkInTannery);
        SetJob(game::Job::IronMiner, CharacterState::WorkInIronMine);
        SetJob(game::Job::CoalMiner, CharacterState::WorkInCoalMine);
        SetJob(game::Job::SteelWorker, CharacterState::WorkInSmelter);
        SetJob(game::Job::Alchemist, CharacterState::WorkInCauldron);
        SetJob(game::Job::Guard, CharacterState::Guard);
        SetJob(game::Job::StudyingTexts, CharacterState::Idle);
        clock = &Add<game::DayNightController>("Clock");
        clock->currentPhase = game::DayPhase::Day;
        clock->SetEnabled(false);  // tests that want the real day switch it on
    }
    // The villagers report to the manager while the scene goes, so the scene
    // goes first.
    ~ActorTest() override { mEngine.scenes().LoadSceneNow("Test"); }

    engine::GameObject& Tree(float x) {
        engine::GameObject& tree = scene().CreateObject("Tree");
        tree.SetTag("Tree");
        tree.transform().localPosition = {x, 0.0f, 0.0f};
        return tree;
    }
    game::BuildingClick& Building(game::Building type, float x) {
        engine::GameObject& object = scene().CreateObject(std::string(game::EnumName(type)));
        object.transform().localPosition = {x, 0.0f, 0.0f};
        auto& click = object.AddComponent<game::BuildingClick>();
        click.assignedBuilding = type;
        return click;
    }
    // Workers of the job work at Dawn and Day and rest at Dusk and Night.
    void SetJob(game::Job job, CharacterState work) {
        game::JobData& data = game::At(jobs->mJobData, job);
        data.defaultAction = work;
        data.canWork = {false, true, true, false};  // Night, Dawn, Day, Dusk
    }

    struct Recruit {
        game::Job job = game::Job::WoodGatherer;
        float x = 0.0f;
        std::vector<game::Item> held{};
        game::Traits trait = game::Traits::Honest;
        game::Hunger hunger = game::Hunger::WellFed;
        game::Energy energy = game::Energy::WellRested;
    };
    // A saved worker brought back into the scene, starting what its job and
    // the phase tell it to.
    game::AI& Villager(const Recruit& recruit) {
        game::AI& ai = game::CreateVillager(scene(), {recruit.x, 0.0f, 0.0f});
        ai.InitFromLoadedData(Data(recruit), &manager, -20.0f, 20.0f, false);
        return ai;
    }
    static game::WorkerData Data(const Recruit& recruit) {
        game::WorkerData data;
        data.mName = "Tester";
        data.mJob = recruit.job;
        data.mTrait = recruit.trait;
        data.mHunger = recruit.hunger;
        data.mEnergy = recruit.energy;
        for (game::Item item : recruit.held) {
            for (const TestItem& entry : kTestItems) {
                if (entry.item != item) continue;
                game::At(data.hasSlotItems, entry.slot) = true;
                game::At(data.slotItems, entry.slot) = item;
            }
        }
        return data;
    }

    // Steps frames until the condition holds or the time runs out; answers
    // the game time it took, or a negative number when it never held.
    template <typename Condition>
    double RunUntil(Condition condition, double seconds) {
        const double start = engine::Time::time();
        while (!condition()) {
            if (engine::Time::time() - start > seconds) return -1.0;
            mEngine.Frame(enginetest::kFrame);
        }
        return engine::Time::time() - start;
    }
    void RunFor(double seconds) {
        RunUntil([] { return false; }, seconds);
    }

    int Stock(game::Resource type) const { return stock->GetResourceQuantity(type); }
    void SetStock(game::Resource type, int quantity) { game::At(slot->resourceQuantity, type) = quantity; }
    static float X(const game::AI& ai) { return ai.transform().position().x; }
    static bool Hidden(const game::AI& ai) { return !ai.mCharacter->mRoot->activeSelf(); }

    RecordingManager manager;
    game::SaveData* slot = nullptr;
    game::BuildingClick* fire = nullptr;
    game::BuildingClick* shelter = nullptr;
    game::BuildingClick* farm = nullptr;
    game::BuildingClick* steelworks = nullptr;
    game::BuildingsManager* buildings = nullptr;
    game::ResourceManager* stock = nullptr;
    game::ItemsManager* items = nullptr;
    game::JobManager* jobs = nullptr;
    game::DayNightController* clock = nullptr;
};

}  // namespace actortest
