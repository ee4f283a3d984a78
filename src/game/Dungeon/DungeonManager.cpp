/*
 * Runs an expedition as a loop of commands and reports: a button makes the manager command an
 * actor, the actor reports back through TaskStarted, TaskFinished or OnActorDeath, and those
 * reports open the room, start its result routine or end its fight, all leading to OnRoomClear.
 * mCurrentRoom drives room type, limits and spawn places, so it has to change before a room is
 * filled or the party is sent on. mRoomCleared and mResultPending keep a room from paying out
 * twice, and InitiateCurrentRoom resets both. Dead members are remembered by their index in the
 * slot's worker list until DoDungeonExit writes everything back.
 */
#include "game/Dungeon/DungeonManager.h"

#include <algorithm>

#include "engine/Animation/Animator.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/TweenManager.h"
#include "game/Characters/AI.h"
#include "game/Core/AIInterface.h"
#include "game/Audio/WorldMusic.h"
#include "game/Characters/PlayerStateManager.h"
#include "game/Dungeon/DungeonHud.h"
#include "game/Dungeon/DungeonInventory.h"
#include "game/Dungeon/DungeonRooms.h"
#include "game/Dungeon/InitializeDungeon.h"
#include "game/Services/GameCenter.h"
#include "game/Core/GameServiceIds.h"
#include "game/UI/Village/MessagesUI.h"
#include "game/World/SaveLoadUtility.h"

namespace game {
namespace {

void Say(MessageNames message) {
    if (MessagesUI* messages = MessagesUI::GetInstance()) messages->ShowMessage(message);
}

bool IsLivingAlchemist(const AI* member) {
    return member != nullptr && member->IsAlive() && member->myType == Job::Alchemist;
}

}  // namespace

void DungeonManager::Awake() { mInstance = this; }

void DungeonManager::Start() {
    // When the village started the expedition, InitializeDungeon runs the set-up itself, so
    // starting it here as well would build a second party. Without a slot the temple counts as not
    // captured.
    if (InitializeDungeon::IsEntering() || mSetUpBegun) return;
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    StartRoutine(InitiateDungeonMarkII(slot != nullptr && slot->isAreaCaptured(GameArea::Temple)));
}

void DungeonManager::Update() {
    if (mHealers.empty()) return;
    // A healer leaves the list as soon as its state is no longer Heal, whatever ended it. With two
    // healers at work, the first to finish changes nothing; the code below runs once, in the frame
    // the list becomes empty.
    std::erase_if(mHealers, [](const AI* healer) { return healer->GetCurrentState() != CharacterState::Heal; });
    if (!mHealers.empty()) return;
    // The last heal is over, finished or cut short: the patient stands up
    // and the buttons are offered again.
    if (player != nullptr && player->GetCurrentState() == CharacterState::Revive) {
        player->OnIdle();
    } else {
        ResetActions();
    }
}

void DungeonManager::OnDestroy() {
    if (mCameraTween.IsValid()) engine::TweenManager::Get().Kill(mCameraTween);
    // A newer manager may already have registered itself in Awake, so only the registered instance
    // clears the pointer.
    if (mInstance == this) mInstance = nullptr;
}

// ---- Set-up --------------------------------------------------------------------

engine::Routine DungeonManager::InitiateDungeonMarkII(bool capturedTemple) {
    if (mSetUpBegun) {
        engine::Log::Warning("the dungeon is set up once");
        co_return;
    }
    // Set before the first wait, because the set-up spans several frames and a second call in that
    // time must be turned away. mSetUp follows only at the end, once the player has spawned.
    mSetUpBegun = true;
    // The count is rolled before the team spawns and the room types after it. Spawning draws
    // random offsets too, so reordering these steps would give the same seed a different run.
    const int numberOfRooms = authoredSequence.empty() ? DungeonRooms::RollNumberOfRooms(capturedTemple)
                                                       : static_cast<int>(authoredSequence.size());
    co_await engine::WaitForRoutine{StartRoutine(InstantiateTeam())};
    dungeonSequence =
        authoredSequence.empty() ? DungeonRooms::InstantiateRooms(numberOfRooms, capturedTemple) : authoredSequence;
    if (hud != nullptr) hud->Show(numberOfRooms);
    InstantiateBG(numberOfRooms);
    // The room index has to be settled before the room is filled and before the player spawns, as
    // both take their positions or limits from it.
    mCurrentRoom = 0;
    InitiateCurrentRoom();
    if (player == nullptr) {
        engine::Log::Error("the dungeon has no player character: the expedition cannot start");
        co_return;
    }
    player->OnSpawn(this, Hunger::WellFed, true, GetLeftMostXPoint(), GetRightMostXPoint());
    if (hud != nullptr) hud->ScreenFadeFromBlack();
    mSetUp = true;
    SendPartyToMarker();
}

engine::Routine DungeonManager::InstantiateTeam() {
    warriorIndices.clear();
    deadWarriorIndices.clear();
    warriorsList.clear();
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    if (slot == nullptr) {
        engine::Log::Warning("no current save slot: the player character goes into the dungeon alone");
        co_return;
    }
    // Copies: spawning may not touch the slot, but the lists are walked while
    // members are made.
    const std::vector<WorkerData> warriors = slot->dungeonWarriorData;
    const std::vector<WorkerData> alchemists = slot->dungeonAlchemistData;
    const std::vector<WorkerData>& saved = slot->workerSaveData;
    for (const std::vector<WorkerData>* list : {&warriors, &alchemists}) {
        for (const WorkerData& record : *list) {
            // The first equal record not taken yet: two look-alikes are two workers.
            int found = -1;
            // Matching is by value, and indices already in warriorIndices are passed over. If
            // saved holds A, B, A and the party has two records equal to A, the first gets index 0
            // and the second index 2, so one death later removes one worker.
            for (std::size_t i = 0; i < saved.size() && found < 0; ++i) {
                const bool taken = std::find(warriorIndices.begin(), warriorIndices.end(), static_cast<int>(i)) !=
                                   warriorIndices.end();
                if (!taken && saved[i] == record) found = static_cast<int>(i);
            }
            if (found < 0) {
                // A damaged or hand-edited slot: the member has no worker record
                // to remove or keep, so it stays at home.
                engine::Log::Warning("the expedition's ", EnumName(record.mJob), " '", record.mName,
                                     "' is not among the saved workers and stays behind");
                continue;
            }
            SpawnMember(record, found);
        }
    }
    co_await engine::NextFrame{};
}

// Adds to warriorsList and warriorIndices together or not at all: entry i of one belongs to entry
// i of the other, and OnActorDeath relies on that. Members appear within 0.2 units of the player's
// x, so they don't all stand on one spot.
void DungeonManager::SpawnMember(const WorkerData& record, int savedIndex) {
    if (!worker) {
        engine::Log::Error("the dungeon has no party member template");
        return;
    }
    const engine::Vector3 at = PlayerPoint();
    engine::GameObject& member = worker(scene(), {at.x + engine::Random::Range(-0.2f, 0.2f), at.y, at.z});
    AI* ai = member.GetComponent<AI>();
    if (ai == nullptr) return;
    ai->InitFromLoadedData(record, this, GetLeftMostXPoint(), GetRightMostXPoint(), true);
    warriorsList.push_back(ai);
    warriorIndices.push_back(savedIndex);
}

void DungeonManager::InstantiateBG(int numberOfRooms) {
    // Each layer is dressed separately. Room 0 shows exactly one of the scene's own props, and
    // every later room gets a clone of a randomly picked one. The integer range excludes its upper
    // end, so three props give index 0, 1 or 2; an empty layer is skipped, since it has no index
    // to draw.
    for (std::vector<engine::GameObject*>* props : {&backgroundProps, &groundProps1, &groundProps2}) {
        if (props->empty()) continue;
        const int chosen = engine::Random::Range(0, static_cast<int>(props->size()));
        for (int i = 0; i < static_cast<int>(props->size()); ++i) (*props)[static_cast<std::size_t>(i)]->SetActive(i == chosen);
        for (int room = 1; room < numberOfRooms && propTemplate; ++room) {
            engine::GameObject& original = *(*props)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(props->size())))];
            engine::GameObject& clone = propTemplate(original, {DungeonRooms::Centre(room), 0.0f, 0.0f});
            // The original may be one of the props just switched off for room 0, so the clone is
            // switched on explicitly.
            clone.SetActive(true);
        }
    }
}

// ---- Rooms ---------------------------------------------------------------------

float DungeonManager::GetLeftMostXPoint() const { return DungeonRooms::LeftEnd(mCurrentRoom); }
// For room 1 the centre is -12, so the limits run from -15.5 to -8.5.
float DungeonManager::GetRightMostXPoint() const { return DungeonRooms::RightEnd(mCurrentRoom); }

RoomType DungeonManager::CurrentRoomType() const {
    // Before the sequence is filled, or with an index outside it, the answer is EasyEnemy instead
    // of a read past the end.
    if (mCurrentRoom < 0 || mCurrentRoom >= static_cast<int>(dungeonSequence.size())) return RoomType::EasyEnemy;
    return dungeonSequence[static_cast<std::size_t>(mCurrentRoom)];
}

engine::Vector3 DungeonManager::PlayerPoint() const {
    // The player's height and depth place monsters, contents and the marker; without a player they
    // fall back to the origin.
    return player != nullptr ? player->transform().position() : engine::Vector3{};
}

void DungeonManager::InitiateCurrentRoom() {
    if (mCurrentRoom >= static_cast<int>(dungeonSequence.size())) {
        engine::Log::Error("greater index ", mCurrentRoom);
        return;
    }
    // The last room's monsters, content and flags are dropped before anything new is spawned. A
    // mResultPending left over from that room would make TaskStarted refuse this room's content
    // and ResetActions keep the buttons down.
    attackingEnemies.clear();
    sackInstance = nullptr;
    mRoomCleared = false;
    mResultPending = false;
    const engine::Vector3 at = PlayerPoint();
    const float centre = DungeonRooms::Centre(mCurrentRoom);
    auto content = [&](const SpawnTemplate& kind, float height) {
        // A missing template leaves sackInstance null, which is why the result routines test it
        // before use.
        if (kind) sackInstance = &kind(scene(), {centre, height, at.z});
    };
    switch (CurrentRoomType()) {
        case RoomType::Pile: content(pile, -0.4f); break;
        case RoomType::Treasure: content(sack, -0.4f); break;
        case RoomType::StoneScript: content(stonScript, 0.0f); break;
        case RoomType::EasyEnemy:
            // The upper bound is exclusive: one to three wolves here, one or two chupacabras
            // below.
            for (int i = engine::Random::Range(1, 4); i > 0; --i) SpawnMonster(wolf);
            break;
        case RoomType::HardEnemy:
            for (int i = engine::Random::Range(1, 3); i > 0; --i) SpawnMonster(chupacabra);
            break;
        case RoomType::Boss: SpawnMonster(Spider); break;
    }
}

void DungeonManager::SpawnMonster(const SpawnTemplate& kind) {
    if (!kind) {
        engine::Log::Error("the dungeon lacks a monster template for room ", mCurrentRoom);
        return;
    }
    const engine::Vector3 at = PlayerPoint();
    engine::GameObject& monster = kind(scene(), {DungeonRooms::RollMonsterX(mCurrentRoom), at.y, at.z});
    if (AIInterface* brain = monster.GetComponent<AIInterface>()) {
        brain->OnSpawn(this, Hunger::WellFed, true, GetLeftMostXPoint(), GetRightMostXPoint());
    }
    // The room counts as won when this list runs empty, so each spawned monster has to be entered
    // here.
    attackingEnemies.push_back(&monster);
}

// One marker object is shared by the whole party and moved from room to room. Limits are set
// before the command because the target lies outside the old ones: going from room 0 to room 1 the
// marker stands at -8.5, while room 0 ends at -3.5. Dead members stay in warriorsList and are
// skipped.
void DungeonManager::SendPartyToMarker() {
    const engine::Vector3 at = PlayerPoint();
    if (movePosition != nullptr) movePosition->transform().SetPosition({DungeonRooms::Entrance(mCurrentRoom), at.y, at.z});
    const float left = GetLeftMostXPoint(), right = GetRightMostXPoint();
    if (player != nullptr) {
        player->SetLeftAndRightMaxX(left, right);
        player->RecieveCommand(CharacterState::GotoPoint, movePosition);
    }
    for (AI* member : warriorsList) {
        if (member == nullptr || !member->IsAlive()) continue;
        member->SetLeftAndRightMaxX(left, right);
        member->RecieveCommand(CharacterState::GotoPoint, movePosition);
    }
}

void DungeonManager::OnRoomEnter() {
    if (hud == nullptr) return;
    if (mCurrentRoom == 0) hud->ShowHud();
    hud->ShowPointHighlight(mCurrentRoom);
    // Rooms with content show their own buttons and return; the three kinds of fight break out of
    // the switch to share the music change, the handing over of enemies and the combat buttons.
    switch (CurrentRoomType()) {
        case RoomType::Pile: hud->ShowPileUI(); return;
        case RoomType::Treasure: hud->ShowTreasureUI(); return;
        case RoomType::StoneScript: hud->ShowStoneScriptUI(); return;
        case RoomType::EasyEnemy: PlayAt(wolfAnnouncement, transform().position()); break;
        case RoomType::HardEnemy: PlayAt(chupacabraAnnouncement, transform().position()); break;
        case RoomType::Boss: PlayAt(spiderAnnouncement, transform().position()); break;
    }
    if (WorldMusic* music = WorldMusic::GetInstance()) music->FadeTransitionValue(183.0f, 1.0f);
    HandEnemies();
    hud->ShowCombatUI();
}

// Called on arrival and again after each monster's death, so that living members and the player
// hear of every change to the list. They are given the address of attackingEnemies itself, which
// lives as long as the manager.
void DungeonManager::HandEnemies() {
    for (AI* member : warriorsList) {
        if (member != nullptr && member->IsAlive()) member->OnEnemyListUpdate(&attackingEnemies);
    }
    if (player != nullptr) player->OnEnemiesListUpdate(&attackingEnemies);
}

void DungeonManager::GoToNextRoom() {
    if (hud != nullptr) hud->HideAllButtons();
    if (mCurrentRoom + 1 >= static_cast<int>(dungeonSequence.size())) {
        engine::Log::Warning("the last room has no room after it");
        return;
    }
    // The index moves first: filling the room, the camera's target and the party's marker are all
    // worked out from it.
    ++mCurrentRoom;
    InitiateCurrentRoom();
    if (dungeonCam != nullptr) {
        engine::GameObject* cam = dungeonCam;
        // A camera still travelling is stopped first, otherwise two tweens would write the same
        // position. The new one starts wherever the camera is now and changes x alone.
        if (mCameraTween.IsValid()) engine::TweenManager::Get().Kill(mCameraTween);
        const engine::Vector3 from = cam->transform().localPosition;
        mCameraTween = engine::TweenManager::Get()
                           .Position(from, {DungeonRooms::Centre(mCurrentRoom), from.y, from.z}, cameraTravel,
                                     [cam](const engine::Vector3& p) { cam->transform().localPosition = p; })
                           .SetOwner(LifetimeToken())
                           .handle();
    }
    SendPartyToMarker();
}

// ---- Reports from the actors ----------------------------------------------------

engine::GameObject* DungeonManager::GetPlayerPosition() { return player != nullptr ? &player->gameObject() : nullptr; }

void DungeonManager::ResetActions() {
    // While a content's result is on its way its buttons stay down: a second
    // search of the same pile would be a second find.
    if (hud != nullptr && !mResultPending) hud->ResetButtons();
}

void DungeonManager::TaskStarted(CharacterState action, float time, AI* ai) {
    if (hud != nullptr) hud->OnTaskStarted(action, time);
    // Several alchemists may heal at once; each is listed a single time however often it reports,
    // and Update waits for all of them.
    if (action == CharacterState::Heal && ai != nullptr &&
        std::find(mHealers.begin(), mHealers.end(), ai) == mHealers.end()) {
        mHealers.push_back(ai);
    }
    const bool content = action == CharacterState::ReadAncientScript || action == CharacterState::SearchPile ||
                         action == CharacterState::OpenSack;
    if (!content) return;
    // Work on content that is already paying out or has paid out is shown on the interface but
    // starts no second result.
    if (mResultPending || mRoomCleared) {
        engine::Log::Warning("the room's ", EnumName(CurrentRoomType()), " has been dealt with; ", EnumName(action),
                             " finds nothing more");
        return;
    }
    // Raised before the routine starts and lowered by OnRoomClear, so it covers all the routine's
    // waits.
    mResultPending = true;
    switch (action) {
        case CharacterState::ReadAncientScript: StartRoutine(readAncientScriptResult()); break;
        case CharacterState::SearchPile: StartRoutine(searchPileResult()); break;
        // Just three actions get past the content test, so what remains here is OpenSack.
        default: StartRoutine(openSackResult()); break;
    }
}

void DungeonManager::TaskFinished(CharacterState state, AI* ai) {
    // A null ai marks the player's own report. Party members arriving at the marker don't open the
    // room, so it opens once, when the leader gets there.
    if (state == CharacterState::GotoPoint && ai == nullptr) OnRoomEnter();
    if (hud != nullptr) hud->SelectDefaultButton();
}

void DungeonManager::OnActorDeath(engine::GameObject* dead) {
    // After leaving, the slot has been written and the scene is on its way out, so later deaths
    // must not alter the count or the lists.
    if (dead == nullptr || mLeft) return;
    if (player != nullptr && dead == &player->gameObject()) {
        if (hud != nullptr) hud->ShowGameOver();
        if (SaveLoadUtility* saves = SaveLoadUtility::GetInstance()) saves->ResetSaveIfHardcore();
        return;
    }
    for (std::size_t i = 0; i < warriorsList.size(); ++i) {
        if (warriorsList[i] == nullptr || &warriorsList[i]->gameObject() != dead) continue;
        // A repeated report must not count the same worker twice. The index is noted and the
        // record stays in the slot for now: taking out worker 1 at once would shift worker 3 to
        // place 2 and make the remaining indices point at the wrong people.
        if (std::find(deadWarriorIndices.begin(), deadWarriorIndices.end(), warriorIndices[i]) != deadWarriorIndices.end()) {
            return;  // told twice
        }
        if (SaveData* slot = SaveLoadUtility::CurrentSaveSlot()) ++slot->workersDied;
        deadWarriorIndices.push_back(warriorIndices[i]);
        return;
    }
    // A death that matches no listed monster, such as a second report or the pile's snake, ends
    // here. Otherwise the monster is removed first, so the actors get a list without it and the
    // emptiness test below sees the true count.
    const auto monster = std::find(attackingEnemies.begin(), attackingEnemies.end(), dead);
    if (monster == attackingEnemies.end()) return;
    attackingEnemies.erase(monster);
    HandEnemies();
    if (attackingEnemies.empty()) OnRoomClear();
}

// ---- Choices ---------------------------------------------------------------------

void DungeonManager::PlayerAttack() {
    if (player != nullptr) player->RecieveCommand(CharacterState::Attack, nullptr);
}

void DungeonManager::OpenTreasure() {
    if (player != nullptr) player->RecieveCommand(CharacterState::OpenSack, sackInstance);
}

void DungeonManager::SearchPile() {
    if (player != nullptr) player->RecieveCommand(CharacterState::SearchPile, sackInstance);
}

// Goes by party order, so the same alchemist is picked until that one dies.
AI* DungeonManager::FirstLivingAlchemist() const {
    for (AI* member : warriorsList) {
        if (IsLivingAlchemist(member)) return member;
    }
    return nullptr;
}

void DungeonManager::DoExamine() {
    // An alchemist is preferred as reader. Without one the leader still goes to the stone, and
    // readAncientScriptResult then reports that the script can't be read.
    if (AI* reader = FirstLivingAlchemist()) {
        reader->RecieveCommand(CharacterState::ReadAncientScript, sackInstance);
    } else if (player != nullptr) {
        player->RecieveCommand(CharacterState::ReadAncientScript, sackInstance);
    }
}

bool DungeonManager::IsHealerPresent() const { return FirstLivingAlchemist() != nullptr; }

bool DungeonManager::IsHealAvailable() const {
    for (AI* member : warriorsList) {
        // Stricter than IsHealerPresent: an alchemist may be alive and still unable to heal at the
        // moment.
        if (IsLivingAlchemist(member) && member->CanHeal()) return true;
    }
    return false;
}

void DungeonManager::DoHeal() {
    for (AI* member : warriorsList) {
        // Every alchemist able to heal is sent, each to the target it names itself.
        if (IsLivingAlchemist(member) && member->CanHeal()) member->RecieveCommand(CharacterState::Heal, member->GetTarget());
    }
}

void DungeonManager::OnRoomClear() {
    // Clearing twice would count the dungeon and post its achievement twice.
    if (mRoomCleared) return;
    mRoomCleared = true;
    // Lowered before the interface changes, since ResetActions leaves the buttons alone while a
    // result is pending.
    mResultPending = false;
    // With six rooms the last index is 5. An empty sequence gives -1, which no room index matches.
    const bool last = mCurrentRoom == static_cast<int>(dungeonSequence.size()) - 1;
    WorldMusic* music = WorldMusic::GetInstance();
    if (last) {
        if (music != nullptr) music->SetTransitionValue(207.0f);
        if (GameCenter* games = GameCenter::GetInstance()) {
            games->PostAchievement(std::string(GameServiceIds::clearDungeon), 100.0, 1);
        }
        if (SaveData* slot = SaveLoadUtility::CurrentSaveSlot()) ++slot->dungonesCleared;
        if (hud != nullptr) hud->ShowDungeonClearUI();
    } else {
        if (music != nullptr) music->FadeTransitionValue(180.0f, 5.0f);
        if (hud != nullptr) hud->ShowRoomClearUI();
    }
}

// ---- Room results ----------------------------------------------------------------

engine::Routine DungeonManager::openSackResult() {
    // The sack is cleared 1.1 seconds after work on it starts: the search sound at 0.5, the
    // treasure at 0.8, the buttons at 1.1.
    co_await engine::WaitForSeconds{0.5f};
    if (sackInstance != nullptr) PlayAt(searchSound, sackInstance->transform().position());
    co_await engine::WaitForSeconds{0.3f};
    const float r = engine::Random::Range(1.0f, 100.0f);
    // Five to nine pieces, with shards and gems about equally likely. Both draws happen before the
    // inventory is looked up, so its absence doesn't shift later random numbers.
    const int quantity = engine::Random::Range(5, 10);
    if (DungeonInventory* loot = DungeonInventory::GetInstance()) {
        loot->AddResource(r >= 50.0f ? Resource::MeteorShards : Resource::Gems, quantity, PlayerPoint());
    }
    co_await engine::WaitForSeconds{0.3f};
    OnRoomClear();
}

engine::Routine DungeonManager::searchPileResult() {
    co_await engine::WaitForSeconds{0.5f};
    if (sackInstance != nullptr) {
        PlayAt(searchSound, sackInstance->transform().position());
        if (engine::Animator* animator = sackInstance->GetComponent<engine::Animator>()) animator->SetTrigger("Search");
    }
    co_await engine::WaitForSeconds{0.3f};
    // About 30 in 100 searches find an item, 40 find nothing and 30 wake the snake. The second
    // roll splits the finds roughly 30 shield, 40 sword, 30 armor. For example, r = 85 and r2 = 50
    // give a steel sword, while r = 50 gives just the message.
    const float r = engine::Random::Range(1.0f, 100.0f);
    if (r > 70.0f) {
        const float r2 = engine::Random::Range(1.0f, 100.0f);
        const Item find = r2 > 70.0f ? Item::Shield : r2 > 30.0f ? Item::SteelSword : Item::IronArmor;
        if (DungeonInventory* loot = DungeonInventory::GetInstance()) loot->AddItem(find, 1, PlayerPoint());
    } else if (r > 30.0f) {
        Say(MessageNames::SearchingPileRevealedNothing);
    } else if (snake) {
        const engine::Vector3 at = PlayerPoint();
        const engine::Vector3 where{DungeonRooms::Centre(mCurrentRoom), at.y, at.z};
        // The snake isn't entered in attackingEnemies, so the room is cleared by this routine and
        // not by the snake's death.
        snake(scene(), where);
        PlayAt(snakeSound, where);
    }
    co_await engine::WaitForSeconds{0.5f};
    // The leader may have died during the wait. Clearing then would put the room-clear buttons
    // over the game over screen.
    if (player != nullptr && player->IsAlive()) OnRoomClear();
}

engine::Routine DungeonManager::readAncientScriptResult() {
    co_await engine::WaitForSeconds{0.5f};
    // Asked again after the wait, and of the whole party: if the reader has died meanwhile, any
    // other living alchemist is enough. With none left, the room is cleared without opening the
    // gate task.
    if (FirstLivingAlchemist() == nullptr) {
        Say(MessageNames::CannotReadScript);
        co_await engine::WaitForSeconds{1.0f};
        OnRoomClear();
        co_return;
    }
    Say(MessageNames::AlchemistDeciphersAncientScript);
    // The reading takes 16.5 seconds in all, and mResultPending keeps the buttons down throughout.
    co_await engine::WaitForSeconds{5.0f};
    Say(MessageNames::AncientScriptText1);
    co_await engine::WaitForSeconds{5.0f};
    Say(MessageNames::AncientScriptText2);
    co_await engine::WaitForSeconds{5.0f};
    Say(MessageNames::TempleGatesCanBeOpened);
    if (SaveData* slot = SaveLoadUtility::CurrentSaveSlot()) At(slot->taskButtonAvailable, Tasks::OpenTempleGate) = true;
    co_await engine::WaitForSeconds{1.0f};
    OnRoomClear();
}

// ---- Leaving -----------------------------------------------------------------------

void DungeonManager::DoDungeonExit() {
    // Retreating and finishing both end here. A second press before the scene changes would add
    // the loot to the slot again.
    if (mLeft) return;
    if (hud != nullptr) hud->HideAllButtons();
    SaveLoadUtility* saves = SaveLoadUtility::GetInstance();
    SaveData* slot = saves != nullptr ? saves->GetCurrentSaveSlot() : nullptr;
    if (slot == nullptr) {
        // The party still goes home without a slot; it just brings nothing into it.
        engine::Log::Error("no current save slot: the expedition's loot and losses cannot be kept");
    } else {
        if (const DungeonInventory* loot = DungeonInventory::GetInstance()) {
            loot->CopyResources(*slot);
            loot->CopyItems(*slot);
        }
        saves->UpdateNightEnergy();
        // All the dead go in one call, with indices that refer to the worker list as it was when
        // the party spawned. Saving comes last so that loot, energy and losses are stored
        // together.
        saves->RemoveWorkersWithIndex(deadWarriorIndices);
        saves->SaveCurrentSlot();
    }
    mLeft = true;
    engine::Engine::Get().scenes().LoadScene("world");
}

void DungeonManager::PlayAt(const std::string& event, engine::Vector3 where) const {
    // An empty event name means the scene has set no sound, and nothing is played.
    if (!event.empty()) engine::AudioSystem::Get().PlayOneShot(event, where);
}

}  // namespace game
