#pragma once
// The player character was hit: the screen flashes
// (PlayerTakesDamageIndicator).

namespace game {

class DamageFlashNotice {
public:
    virtual void ShowFlash() = 0;

protected:
    ~DamageFlashNotice() = default;
};

}  // namespace game
