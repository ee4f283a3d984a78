#pragma once
// Takes the expedition from the village into the dungeon: it notes whether
// the temple's area is held, loads the "dungeon" scene in the background and,
// once it is there, starts the dungeon's set-up with that fact. It lives in
// the village and goes along into the new scene for the hand-over (its object
// is kept across the load), then removes itself.

#include <memory>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"

namespace engine {
struct SceneLoadOperation;
}

namespace game {

class InitializeDungeon : public engine::Component {
public:
    static InitializeDungeon* GetInstance() { return mInstance; }
    // True from the start of an entry until the dungeon's set-up has begun.
    static bool IsEntering() { return mEntering; }

    void Awake() override;
    void OnDestroy() override;

    void StartDungeonProcess();

private:
    engine::Routine Enter(bool capturedTemple);

    static inline InitializeDungeon* mInstance = nullptr;
    static inline bool mEntering = false;
};

}  // namespace game
