#pragma once
// What the open-gate action needs of the temple gate: where to walk, and
// the call that lowers it. The gate (game/FinalBattle/TempleGate) lives
// among the screens and effects above the actions, so it registers itself
// here while it exists and the action reaches it through this seam.

namespace engine {
class GameObject;
}

namespace game {

class ITempleGate {
public:
    // The scene's gate, or null when it has none.
    static ITempleGate* Get() { return mCurrent; }

    // The place the player character walks to before opening.
    virtual engine::GameObject* GetTempleGatePosition() = 0;
    // Lowers the gate over that many seconds of game time.
    virtual void Open(float duration) = 0;

protected:
    ITempleGate() = default;
    ~ITempleGate() = default;
    ITempleGate(const ITempleGate&) = delete;
    ITempleGate& operator=(const ITempleGate&) = delete;

    static void Register(ITempleGate* gate) { mCurrent = gate; }
    static void Unregister(const ITempleGate* gate) {
        if (mCurrent == gate) mCurrent = nullptr;
    }

private:
    static inline ITempleGate* mCurrent = nullptr;
};

}  // namespace game
