#pragma once
// The player character nearly dead: the screen pulses red, like
// a heartbeat, for as long as her health stays at or under a share of its
// most, and a heartbeat sounds as it falls there (again if she was healed
// above it and falls back). A death needs no warning any more; a fight
// that goes badly does.

#include <string>

#include "engine/Scene/Component.h"

namespace engine {
class UIImage;
}

namespace game {

class PlayerStateManager;

class LowHealthWarning : public engine::Component {
public:
    engine::UIImage* pulse = nullptr;  // a full-screen red image
    std::string sound = "event:/UI/LowHealth";
    float share = 0.3f;          // of the most health: "low"
    float peakAlpha = 0.18f;
    float beatSeconds = 1.1f;

    // Whether a health figure is low for its most.
    static bool IsLow(int health, int maxHealth, float share);

    void Update() override;

    bool warning() const { return mWarning; }
    int cues() const { return mCues; }

private:
    PlayerStateManager* mPlayer = nullptr;
    bool mWarning = false;
    float mBeat = 0.0f;
    int mCues = 0;
};

}  // namespace game
