#pragma once
// The store build switch: when on, the store's own features are left out of
// this build (the frame-rate option and the rate-the-game button). The value
// is the build's configuration (assets/services/store.json), taken by the
// instance the main menu places; a screen without one asks the
// configuration itself, so both always agree.

#include "engine/Scene/Component.h"

namespace game {

class TurnOffPlayStore : public engine::Component {
public:
    bool turnOffPlayStoreFeatures = false;

    static TurnOffPlayStore* GetInstance() { return mInstance; }
    // The switch of the instance, or of the configuration when there is none.
    static bool FeaturesTurnedOff();

    void Awake() override;
    void OnDestroy() override;
    bool TurnOffPlayStoreFeatures() const { return turnOffPlayStoreFeatures; }

private:
    static inline TurnOffPlayStore* mInstance = nullptr;
};

}  // namespace game
