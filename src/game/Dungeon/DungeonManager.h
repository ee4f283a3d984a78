#pragma once
// The dungeon scene's controller and the manager of every actor in it: the
// player character, the party (every warrior and alchemist of the village,
// from the save slot) and each room's monsters. It lays out the rooms, walks
// the party from room to room, fills each room as the party sets out for it,
// hears of the actors' work, blows and deaths, produces what the room's
// content yields (the sack's treasure, the pile's find or snake, the stone
// script's reading), and brings the party home with its loot.
//
//   set-up      rooms rolled, party spawned, map shown, decorations placed,
//               room 0 filled, the party walks in from the right
//   arrival     the room's buttons (a fight announces itself and hands its
//               monsters to the party)
//   cleared     retreat, heal, move on; after the last room: finish
//   exit        loot and losses into the slot, the slot stored, the village
//   leader dies game over; nothing is stored (a hardcore slot is deleted)
//
// Party members who die are counted in the slot at once (workersDied) and
// their records are removed from the slot's workers only on the way home.

#include <string>
#include <vector>

#include "engine/Core/Math.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Tween/Tween.h"
#include "game/Core/ICharacterManager.h"
#include "game/Characters/SpawnTemplate.h"
#include "game/Core/RoomType.h"

namespace game {

class AI;
class DungeonHud;
class PlayerStateManager;
struct WorkerData;

class DungeonManager : public engine::Component, public ICharacterManager {
public:
    static DungeonManager* GetInstance() { return mInstance; }

    // Scene values.
    DungeonHud* hud = nullptr;
    PlayerStateManager* player = nullptr;
    std::vector<engine::GameObject*> backgroundProps, groundProps1, groundProps2;
    // Clones one decoration (an element of the arrays above) for a later room.
    std::function<engine::GameObject&(engine::GameObject& original, engine::Vector3 position)> propTemplate;
    SpawnTemplate sack, pile, stonScript;
    SpawnTemplate wolf, chupacabra, Spider;
    SpawnTemplate worker;
    SpawnTemplate snake;
    engine::GameObject* dungeonCam = nullptr;
    engine::GameObject* movePosition = nullptr;
    std::string searchSound, snakeSound, wolfAnnouncement, chupacabraAnnouncement, spiderAnnouncement;
    float cameraTravel = 8.0f;  // seconds the camera takes to the next room
    // A level may fix its rooms (a tutorial, a test level); empty: rolled.
    std::vector<RoomType> authoredSequence;

    // Run-time state.
    std::vector<RoomType> dungeonSequence;
    int mCurrentRoom = 0;
    engine::GameObject* sackInstance = nullptr;
    std::vector<engine::GameObject*> attackingEnemies;
    std::vector<AI*> warriorsList;
    std::vector<int> warriorIndices;
    std::vector<int> deadWarriorIndices;

    void Awake() override;
    // A dungeon opened on its own (not by an expedition from the village)
    // sets itself up for the current slot.
    void Start() override;
    // Watches the healers: a heal cut short (the healer hit, fled or dead)
    // frees its patient and the buttons it held.
    void Update() override;
    void OnDestroy() override;

    // The set-up, started by InitializeDungeon once the scene is loaded.
    engine::Routine InitiateDungeonMarkII(bool capturedTemple);

    // The actor contract's manager side.
    void OnActorDeath(engine::GameObject* dead) override;
    engine::GameObject* GetPlayerPosition() override;
    void ShowMessage(MessageNames) override {}
    void ResetActions() override;
    void TaskStarted(CharacterState action, float time, AI* ai) override;
    void TaskFinished(CharacterState state, AI* ai) override;
    const std::vector<AI*>& GetAllWorkers() const override { return warriorsList; }

    // The player's choices, from the interface.
    void PlayerAttack();
    void GoToNextRoom();
    void OpenTreasure();
    void SearchPile();
    void DoExamine();
    void DoHeal();
    bool IsHealerPresent() const;
    bool IsHealAvailable() const;
    void OnRoomClear();
    void DoRetreat() { DoDungeonExit(); }
    void DoDungeonExit();

    // Fills the current room (monsters, or its content) and, on arrival,
    // offers its buttons.
    void InitiateCurrentRoom();
    void OnRoomEnter();

    float GetLeftMostXPoint() const;
    float GetRightMostXPoint() const;
    RoomType CurrentRoomType() const;
    bool IsSetUp() const { return mSetUp; }
    bool HasLeft() const { return mLeft; }
    bool IsRoomCleared() const { return mRoomCleared; }

private:
    engine::Routine InstantiateTeam();
    void SpawnMember(const WorkerData& record, int savedIndex);
    void InstantiateBG(int numberOfRooms);
    void SpawnMonster(const SpawnTemplate& kind);
    void SendPartyToMarker();
    void HandEnemies();
    engine::Vector3 PlayerPoint() const;
    void PlayAt(const std::string& event, engine::Vector3 where) const;
    AI* FirstLivingAlchemist() const;

    engine::Routine openSackResult();
    engine::Routine searchPileResult();
    engine::Routine readAncientScriptResult();

    static inline DungeonManager* mInstance = nullptr;
    engine::TweenHandle mCameraTween;
    bool mSetUpBegun = false;
    bool mSetUp = false;
    bool mLeft = false;
    bool mRoomCleared = false;
    // The room's content is being worked: its result is on its way.
    bool mResultPending = false;
    std::vector<AI*> mHealers;
};

}  // namespace game
