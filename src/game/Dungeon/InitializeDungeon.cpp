/*
 * Runs the entry as one guarded routine: StartDungeonProcess reads the save and marks its own
 * object to outlive the village, then Enter waits for the load and hands the result to the new
 * scene's DungeonManager. The static mEntering flag turns a second request away while the load is
 * under way.
 */
#include "game/Dungeon/InitializeDungeon.h"

#include "engine/Core/Log.h"
#include "engine/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/SceneManager.h"
#include "game/Dungeon/DungeonManager.h"
#include "game/World/SaveLoadUtility.h"

namespace game {

void InitializeDungeon::Awake() { mInstance = this; }

void InitializeDungeon::OnDestroy() {
    // A newer instance may have registered itself since, and its pointer must stay.
    if (mInstance == this) mInstance = nullptr;
}

void InitializeDungeon::StartDungeonProcess() {
    if (mEntering) {
        engine::Log::Warning("the expedition is already on its way to the dungeon");
        return;
    }
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    // Without a current save slot the temple counts as not captured.
    const bool capturedTemple = slot != nullptr && slot->isAreaCaptured(GameArea::Temple);
    // The village goes with the load; this object must see the dungeon open.
    engine::Engine::Get().scenes().DontDestroyOnLoad(gameObject());
    mEntering = true;
    StartRoutine(Enter(capturedTemple));
}

engine::Routine InitializeDungeon::Enter(bool capturedTemple) {
    const std::shared_ptr<const engine::SceneLoadOperation> loading =
        engine::Engine::Get().scenes().LoadSceneAsync("dungeon");
    while (loading != nullptr && !loading->isDone) co_await engine::NextFrame{};
    // Cleared before the outcome is checked, so a failed load does not block later requests.
    mEntering = false;
    DungeonManager* manager = DungeonManager::GetInstance();
    if (loading == nullptr || manager == nullptr) {
        engine::Log::Error("the dungeon did not open: the expedition cannot start");
    } else {
        // The set-up runs on the manager because this object is destroyed just below.
        manager->StartRoutine(manager->InitiateDungeonMarkII(capturedTemple));
    }
    gameObject().Destroy();
}

}  // namespace game
