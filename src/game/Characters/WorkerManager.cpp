/*
 * Keeps the village's population by moving each villager between lists: at home, on the hunt,
 * thieves or insane, with separate lists for live and dead objects. The day's phases drive it: one
 * starts arrivals and explorers' results, another stops them, dusk settles the hunt and dawn puts
 * the dead away. Villagers report tasks, deaths and job changes, which move them from list to
 * list, and listeners are then told. Messages about arrivals and returning hunters are prepared
 * early and held until someone actually reaches the village.
 */
#include "game/Characters/WorkerManager.h"

#include <algorithm>

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/TweenManager.h"
#include "game/Characters/AI.h"
#include "game/Characters/CharacterOutfits.h"
#include "game/Characters/CharacterItems.h"
#include "game/Core/AIInterface.h"
#include "game/Core/GamesServiceNotice.h"
#include "game/Core/GameServiceIds.h"
#include "game/Core/HudNotice.h"
#include "game/Core/MessageNotice.h"
#include "game/Core/TaskNotice.h"
#include "game/World/DayNightController.h"
#include "game/World/GameController.h"
#include "game/World/SaveLoadUtility.h"
#include "game/World/TradeManager.h"

namespace game {

namespace {

// Copies a villager into a record that no longer depends on the object. Items and outfit are
// optional components; without them those fields keep the record's defaults.
WorkerData SnapshotOf(const AI& ai) {
    WorkerData data;
    data.mName = ai.mName;
    data.mJob = ai.myType;
    data.mHunger = ai.mHungerState;
    data.mEnergy = ai.mEnergyLevel;
    data.mTrait = ai.characterTrait;
    const engine::Vector3 position = ai.transform().position();
    data.xPos = position.x;
    data.yPos = position.y;
    if (const auto* items = ai.gameObject().GetComponent<CharacterItems>()) {
        data.hasSlotItems = items->hasSlotItems;
        data.slotItems = items->slotItems;
    }
    if (const auto* outfits = ai.gameObject().GetComponent<CharacterOutfits>()) {
        data.mHatIndex = outfits->mHatIndex;
        data.mBodyIndex = outfits->mBodyIndex;
        data.mShoulderIndex = outfits->mShoulderIndex;
    }
    return data;
}

}  // namespace
namespace {

template <typename T>
bool Contains(const std::vector<T*>& list, const T* member) {
    return std::find(list.begin(), list.end(), member) != list.end();
}

// The answer tells whether the member was there, and callers use it to learn which list a villager
// belonged to.
template <typename T>
bool Remove(std::vector<T*>& list, const T* member) {
    return std::erase(list, member) > 0;
}

void Achieve(std::string_view id) {
    if (GamesServiceNotice* games = GamesServiceNotice::Find("WorkerManager")) games->PostAchievement(std::string(id), 100.0, 1);
}

// No save slot counts as not standing, so the first family keeps waiting.
bool HearthglowStands() {
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    return slot != nullptr && At(slot->isBuilt, Building::Hearthglow);
}

}  // namespace

// ---- Lifecycle -----------------------------------------------------------

void WorkerManager::Start() {
    const DayNightController* clock = DayNightController::GetInstance();
    minSpawnDelay = 1.0f;
    if (clock != nullptr) {
        // A cycle of 300 seconds would give delays of up to 100.
        maxSpawnDelay = clock->dayCycleLength / 3.0f;
    } else {
        engine::Log::Warning("WorkerManager finds no day-night clock (DayNightController); wanderers keep a spawn delay of up to ",
                             maxSpawnDelay, " s");
    }
    if (const SaveData* slot = SaveLoadUtility::CurrentSaveSlot()) {
        // A copy: the slot's list is rewritten at the next save.
        const std::vector<WorkerData> saved = slot->workerSaveData;
        for (const WorkerData& data : saved) SpawnLoadedWorker(data);
    }
    // The loop fills workersList directly, so the restored population is announced here, once it
    // is complete.
    OnWorkerListUpdate.Raise();
}

void WorkerManager::OnEnable() {
    mDayPhaseSubscription =
        DayNightController::OnDayPhaseChange.Subscribe([this](DayPhase phase) { OnDayPhaseChange(phase); });
}

void WorkerManager::OnDisable() { mDayPhaseSubscription.Reset(); }

void WorkerManager::OnDestroy() {
    // Cleared only by the instance that holds it, so destroying another manager does not
    // unregister the current one.
    if (mInstance == this) mInstance = nullptr;
    BuildingBuiltNotice::StopListening();
    WorkerRoster::StopListening();
}

// ---- Counts ----------------------------------------------------------------

int WorkerManager::GetMaxWorkers() const {
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    // Ten places exist without any hut; three huts make 40.
    return 10 + 10 * (slot != nullptr ? slot->GetHutsBuilt() : 0);
}

// Hunters who are away still take up housing. Thieves, the insane and wanderers who have not yet
// said hello do not.
int WorkerManager::GetTotalWorkers() const {
    return static_cast<int>(workersList.size() + huntersOnHuntList.size());
}

// Counts those at home only: a scout on the hunt is not included.
int WorkerManager::GetNumberOfWorkersOfJobType(Job type) const {
    return static_cast<int>(
        std::count_if(workersList.begin(), workersList.end(), [type](const AI* ai) { return ai->myType == type; }));
}

// ---- Spawning ----------------------------------------------------------------

void WorkerManager::SpawnLoadedWorker(const WorkerData& data) {
    if (!villagerTemplate) {
        engine::Log::Error("no villager template: saved worker '", data.mName, "' is not rebuilt");
        return;
    }
    // The record holds only x and y, so the depth comes from the spawn point.
    engine::GameObject& object = villagerTemplate(scene(), {data.xPos, data.yPos, SpawnPosition().z});
    AI* ai = object.GetComponent<AI>();
    if (ai == nullptr) {
        engine::Log::Error("the villager template has no villager brain: '", data.mName, "' is not rebuilt");
        return;
    }
    ai->InitFromLoadedData(data, this, GetLeftMostXPoint(), GetRightMostXPoint(), false);
    // A restored villager belongs to the village at once, whereas a wanderer enters workersList
    // only through TaskFinished.
    liveActorsList.push_back(&object);
    workersList.push_back(ai);
}

void WorkerManager::Spawn(Hunger status) {
    if (!villagerTemplate) {
        engine::Log::Error("no villager template: a wanderer cannot come");
        return;
    }
    // Wanderers come in at the arrival point when the scene has one, otherwise at the spawn point.
    const engine::Vector3 from = arrivalPoint != nullptr ? arrivalPoint->transform().position() : SpawnPosition();
    engine::GameObject& object = villagerTemplate(scene(), from);
    liveActorsList.push_back(&object);
    AIInterface* brain = object.GetComponent<AIInterface>();
    if (brain == nullptr) {
        engine::Log::Error("no ai interface found on isntantiated object");
        return;
    }
    // The newcomer is given its manager and walking limits here; it joins workersList when its
    // greeting is reported.
    brain->OnSpawn(this, status, false, GetLeftMostXPoint(), GetRightMostXPoint());
}

// Brings one group of wanderers, with maxAllowed as the number of free places. Before the
// Hearthglow stands it checks every frame and then brings two well-fed villagers without the
// random delay; afterwards the delay, the size and the hunger are drawn.
engine::Routine WorkerManager::generateWorkers(int maxAllowed) {
    int count = 2;
    Hunger hunger = Hunger::WellFed;
    if (!HearthglowStands()) {
        // The first family of a game comes as soon as the fire is lit.
        while (!HearthglowStands()) co_await engine::NextFrame{};
    } else {
        const float delay = engine::Random::Range(minSpawnDelay, maxSpawnDelay);
        co_await engine::WaitForSeconds{delay};
        // With housing for 20 and 17 living here, 3 places are free and a single wanderer comes.
        count = maxAllowed < 4 ? 1 : engine::Random::Range(1, 3);
        hunger = MemberAt<Hunger>(static_cast<std::size_t>(engine::Random::Range(0, 3)));
    }
    // Only prepared here: TaskFinished shows it when the first of the group has said hello.
    mWandererMessage = count == 1 ? MessageNames::WandererArrived : MessageNames::FamilyArrived;
    showMessageOnWandererEnter = true;
    for (int i = 0; i < count; ++i) {
        const auto pause = static_cast<float>(engine::Random::Range(1, 3));
        // A pause before each one spreads the group out, so they do not appear on top of each
        // other.
        co_await engine::WaitForSeconds{pause};
        Spawn(hunger);
    }
}

// ---- The day -----------------------------------------------------------------

void WorkerManager::OnDayPhaseChange(DayPhase newPhase) {
    if (newPhase == startSpawning) {
        const int total = GetTotalWorkers();
        const int limit = GetMaxWorkers();
        engine::Log::Info("housing for ", limit, " villagers, ", total, " live here");
        if (total < limit) StartRoutine(generateWorkers(limit - total));
        if (SaveData* slot = SaveLoadUtility::CurrentSaveSlot()) {
            std::vector<int>& returns = slot->dayExplorerReturnsList;
            // Runs backwards so that erasing an entry does not shift those still to be visited.
            // Two explorers due on the same day each get their own result.
            for (std::size_t i = returns.size(); i-- > 0;) {
                if (returns[i] != slot->gameDays) continue;
                returns.erase(returns.begin() + static_cast<long>(i));
                StartRoutine(ExplorationResult());
            }
        }
    } else if (newPhase == stopSpawning) {
        // Arrivals still waiting are cut short; the next starting phase counts the free places
        // afresh.
        StopAllRoutines();
    }
    // Tested apart from the spawning phases, so the dusk work is done even if one of those is set
    // to dusk too.
    if (newPhase == DayPhase::Dusk) {
        // Must come before the hunters' fate: RecycleActor leaves new remains for the hunters who
        // die, and these are to stay until the next dusk.
        mRemains.Clear();
        if (!huntersOnHuntList.empty()) DecideHuntersFate();
    }
    // The loop ends because RecycleActor takes the object out of deadActorsList.
    if (newPhase == DayPhase::Dawn) {
        while (!deadActorsList.empty()) RecycleActor(*deadActorsList.back());
    }
}

// A percentage. Steel is tested first, so the better armour decides.
float WorkerManager::SurvivalChance(const AI& hunter) {
    if (hunter.HasItemInSlot(Item::SteelArmor, ItemSlot::Armor)) return 90.0f;
    if (hunter.HasItemInSlot(Item::IronArmor, ItemSlot::Armor)) return 75.0f;
    return 60.0f;
}

// Draws for each hunter, picks the message for the outcome and then brings the survivors home. The
// message has to be chosen while huntersOnHuntList still holds the survivors.
void WorkerManager::DecideHuntersFate() {
    // Taken before any hunter is struck off, to tell later whether all came back.
    const std::size_t away = huntersOnHuntList.size();
    for (std::size_t i = huntersOnHuntList.size(); i-- > 0;) {
        AI* hunter = huntersOnHuntList[i];
        // A draw of 70 spares a hunter in iron armour (75) but not one without armour (60).
        if (engine::Random::Range(0.0f, 100.0f) < SurvivalChance(*hunter)) continue;
        huntersOnHuntList.erase(huntersOnHuntList.begin() + static_cast<long>(i));
        if (SaveData* slot = SaveLoadUtility::CurrentSaveSlot()) ++slot->workersDied;
        RecycleActor(hunter->gameObject());
    }
    if (huntersOnHuntList.empty()) {
        didFindDungeonYesterday = false;
        ShowMessage(MessageNames::AllHuntersDied);
    } else {
        // The temple stories come with a full return, and seldom twice running.
        const bool allBack = huntersOnHuntList.size() == away;
        // After an evening with stories, a further full return tells them again in about 60
        // percent of cases. A miss clears the flag, so the next full return is certain to bring
        // them.
        if (allBack && (!didFindDungeonYesterday || engine::Random::Range(0.0f, 100.0f) < 60.0f)) {
            mNextScheduledMessage = MessageNames::HuntersReturnWithStoriesOfTemple;
            didFindDungeonYesterday = true;
        } else {
            mNextScheduledMessage = MessageNames::SomeHuntersReturned;
            didFindDungeonYesterday = false;
        }
        // The message waits until a scout crosses into the settlement.
        showMessageOnScoutEnter = true;
    }
    for (std::size_t i = huntersOnHuntList.size(); i-- > 0;) workersList.push_back(huntersOnHuntList[i]);
    huntersOnHuntList.clear();
    // Each death has already raised this through RecycleActor, but with the survivors still away;
    // this one shows them at home.
    OnWorkerListUpdate.Raise();
}

engine::Routine WorkerManager::ExplorationResult() {
    const float delay = engine::Random::Range(minSpawnDelay, maxSpawnDelay);
    co_await engine::WaitForSeconds{delay};
    SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    // No known city, or no save slot, counts as a first voyage and succeeds whatever the draw.
    // Otherwise a draw of 40 or more succeeds, about six times in ten.
    const bool firstVoyage = slot == nullptr || slot->discoveredCities.empty();
    // The first voyage of a game always finds a city.
    if (engine::Random::Range(1, 100) >= 40 || firstVoyage) {
        Achieve(GameServiceIds::discoverCity);
        if (TradeManager* trade = TradeManager::GetInstance()) {
            trade->GenerateNewCity();
        } else {
            engine::Log::Warning("an explorer found a trade route, but there is no trade to add it to");
        }
        if (HudNotice* hud = HudNotice::Find("WorkerManager")) hud->OnNewCityDiscovered();
        ShowMessage(MessageNames::ExplorerDiscoveredTradeRoute);
        // The news comes home by ship: it sails in from where the explorer
        // went and ties up at the harbour.
        if (shipTemplate && shipSpawnPoint != nullptr && shipDestinationPoint != nullptr) {
            // The reverse of SetSail, at the same height: with the spawn point at x 10 and the
            // destination at x 50, explorers leave from 10 to 50 and the news comes from 50 to 10.
            engine::Vector3 from = shipSpawnPoint->transform().position();
            from.x = shipDestinationPoint->transform().position().x;
            Voyage(from, shipSpawnPoint->transform().position().x);
        }
    } else {
        // The explorer left workersList at departure, so the loss is counted here and not in
        // OnActorDeath.
        if (slot != nullptr) ++slot->workersDied;
        ShowMessage(MessageNames::ExplorerDied);
    }
}

// ---- Reports of the villagers ------------------------------------------------

void WorkerManager::TaskFinished(CharacterState action, AI* ai) {
    // A finished greeting is what makes a wanderer a villager. One who is already listed is passed
    // over, so a second greeting cannot enter it twice.
    if (action != CharacterState::SayHello || ai == nullptr || Contains(workersList, ai)) return;
    workersList.push_back(ai);
    if (HudNotice* hud = HudNotice::Find("WorkerManager")) {
        hud->OnWanderersArrive();
        hud->ShowTabsNotification(BottomUIState::Workers);
    }
    if (showMessageOnWandererEnter) {
        // Cleared by the first to arrive, so a family is announced once.
        showMessageOnWandererEnter = false;
        ShowMessage(mWandererMessage);
    }
    OnWorkerListUpdate.Raise();
}

// Two tasks take a villager out of the village: an explorer is put away and leaves only a return
// day behind, while a raider stays in huntersOnHuntList until dusk.
void WorkerManager::TaskStarted(CharacterState action, float /*time*/, AI* ai) {
    if (ai == nullptr) return;
    if (action == CharacterState::Exploration) {
        ShowMessage(MessageNames::ExplorerLeftOnExpedition);
        Remove(workersList, ai);
        RecycleActor(ai->gameObject());
        if (SaveData* slot = SaveLoadUtility::CurrentSaveSlot()) {
            // An explorer who leaves on day 5 is due on day 7.
            slot->dayExplorerReturnsList.push_back(slot->gameDays + 2);
        }
        // RecycleActor hides the object without destroying it, so the explorer can still be read
        // here.
        SetSail(*ai);
        OnWorkerListUpdate.Raise();
    } else if (action == CharacterState::Raid) {
        if (!Remove(workersList, ai)) return;  // already away
        huntersOnHuntList.push_back(ai);
        OnWorkerListUpdate.Raise();
    }
}

void WorkerManager::SetSail(AI& explorer) {
    if (!shipTemplate || shipSpawnPoint == nullptr || shipDestinationPoint == nullptr) {
        engine::Log::Warning("'", explorer.mName, "' sails without a ship to be seen: the village has no harbour");
        return;
    }
    const engine::Vector3 from = shipSpawnPoint->transform().position();
    if (!explorerLeavingOnShipSound.empty()) engine::AudioSystem::Get().PlayOneShot(explorerLeavingOnShipSound, from);
    Voyage(from, shipDestinationPoint->transform().position().x);
}

// Callers must check shipTemplate first, as calling an empty one throws. The ship lives for one
// crossing and is destroyed at its end.
void WorkerManager::Voyage(engine::Vector3 from, float toX) {
    engine::GameObject& ship = shipTemplate(scene(), from);
    // Only x changes, so the ship keeps its height and depth.
    const engine::Vector3 to{toX, from.y, from.z};
    engine::Transform* hull = &ship.transform();
    // The callbacks hold a bare pointer and a reference to the ship, so the tween is tied to the
    // ship's lifetime.
    engine::TweenManager::Get()
        .Position(from, to, kVoyageSeconds, [hull](const engine::Vector3& at) { hull->SetPosition(at); })
        .SetEase(engine::Ease::Linear)
        .SetOwner(ship.LifetimeToken())
        .OnComplete([&ship] { ship.Destroy(); });
}

void WorkerManager::OnActorDeath(engine::GameObject* dead) {
    if (dead == nullptr) return;
    Remove(liveActorsList, dead);
    // The body stays where it fell until dawn; the test keeps a repeated report from listing it
    // twice.
    if (!Contains(deadActorsList, dead)) deadActorsList.push_back(dead);
    AI* ai = dead->GetComponent<AI>();
    if (ai == nullptr) {
        engine::Log::Error("cannot get ai component in dead worker");
        return;
    }
    // The first list that held the villager decides what follows. Only the loss of a villager from
    // workersList counts in workersDied; a thief or an insane one just updates its own list.
    if (Remove(workersList, ai)) {
        Achieve(GameServiceIds::loseWorker);
        if (SaveData* slot = SaveLoadUtility::CurrentSaveSlot()) ++slot->workersDied;
        OnWorkerListUpdate.Raise();
    } else if (Remove(thievesList, ai)) {
        OnThievesListUpdate.Raise(&thievesList);
    } else if (Remove(insaneList, ai)) {
        OnInsaneListUpdate.Raise(&insaneList);
    }
}

// Puts an object away by hiding it, so pointers to it stay valid. It takes itself out of both
// object lists and tells the listeners, which lets callers pass living or dead alike.
void WorkerManager::RecycleActor(engine::GameObject& dead) {
    Remove(liveActorsList, &dead);
    Remove(deadActorsList, &dead);
    dead.transform().SetPosition(SpawnPosition());
    dead.SetActive(false);
    mRemains.Leave(scene(), dead.transform().position(), remainsTemplate);
    OnWorkerListUpdate.Raise();
}

// ---- Jobs, buildings and the settlement ---------------------------------------

void WorkerManager::OnChangeJob(AI& worker, Job type) {
    switch (type) {
        case Job::Scout:
            if (TaskNotice* tasks = TaskNotice::Find("WorkerManager")) tasks->OnAssignScout();
            break;
        case Job::Alchemist: Achieve(GameServiceIds::assignAlchemist); break;
        case Job::Thief:
            Achieve(GameServiceIds::thiefAppears);
            // A thief no longer counts as a villager, which frees its place in the housing.
            Remove(workersList, &worker);
            if (!Contains(thievesList, &worker)) thievesList.push_back(&worker);
            OnThievesListUpdate.Raise(&thievesList);
            break;
        case Job::Insane:
            Achieve(GameServiceIds::workerGoesInsane);
            Remove(workersList, &worker);
            if (!Contains(insaneList, &worker)) insaneList.push_back(&worker);
            OnInsaneListUpdate.Raise(&insaneList);
            break;
        default: break;
    }
    // Raised for every change, including jobs without a case above, since the counts by job shift
    // as well.
    OnWorkerListUpdate.Raise();
}

void WorkerManager::OnBuildingBuit(Building building) {
    if (building != Building::AlchemistsCauldron) return;
    const std::vector<AI*> workers = workersList;  // re-deciding may change the list
    for (AI* worker : workers) {
        if (worker->myType == Job::Alchemist) worker->OnIdle();
    }
}

void WorkerManager::OnWorkerEnterSettlement(AI& otherAI) {
    if (!isActiveAndEnabled() || otherAI.myType != Job::Scout || !showMessageOnScoutEnter) return;
    // The stories of the temple also report the dungeon as discovered, so that happens when a
    // scout gets home and not at dusk.
    if (mNextScheduledMessage == MessageNames::HuntersReturnWithStoriesOfTemple) {
        if (TaskNotice* tasks = TaskNotice::Find("WorkerManager")) tasks->OnDiscoverDungeon();
    }
    ShowMessage(mNextScheduledMessage);
    // Only the first scout to enter brings the news.
    showMessageOnScoutEnter = false;
}

void WorkerManager::OnWorkerExitSettlement(AI& otherAI) {
    // While the scene is taken down, bodies leave without anyone to tell.
    if (!isActiveAndEnabled() || otherAI.myType != Job::Thief) return;
    // An escaped thief drops off the list that listeners receive, but its object stays in
    // liveActorsList.
    if (Remove(thievesList, &otherAI)) OnThievesListUpdate.Raise(&thievesList);
}

// ---- The manager contract ------------------------------------------------------

engine::GameObject* WorkerManager::GetPlayerPosition() {
    GameController* controller = GameController::GetInstance();
    return controller != nullptr ? controller->GetPlayerPosition() : nullptr;
}

void WorkerManager::ShowMessage(MessageNames type) {
    if (MessageNotice* messages = MessageNotice::Find("WorkerManager")) messages->ShowMessage(type);
}

float WorkerManager::GetLeftMostXPoint() const {
    return leftEdge != nullptr ? leftEdge->transform().position().x : 0.0f;
}

// The spawn point doubles as the right end of the villagers' range.
float WorkerManager::GetRightMostXPoint() const { return SpawnPosition().x; }

engine::Vector3 WorkerManager::SpawnPosition() const {
    return spawnPoint != nullptr ? spawnPoint->transform().position() : engine::Vector3{};
}

std::vector<WorkerData> WorkerManager::SnapshotLivingWorkers() const {
    std::vector<WorkerData> workers;
    for (const AI* ai : GetAllWorkers()) {
        // The dead are left out, since loading rebuilds a villager for each record.
        if (ai != nullptr && ai->IsAlive()) workers.push_back(SnapshotOf(*ai));
    }
    return workers;
}

}  // namespace game
