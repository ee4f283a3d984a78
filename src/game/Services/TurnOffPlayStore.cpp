/*
 * Awake registers the newest instance with the configured value; OnDestroy unregisters only that
 * one, so an older instance going late leaves its successor in place.
 */
#include "game/Services/TurnOffPlayStore.h"

#include "game/Services/StoreConfig.h"

namespace game {

bool TurnOffPlayStore::FeaturesTurnedOff() {
    return mInstance != nullptr ? mInstance->TurnOffPlayStoreFeatures() : StoreConfig::Get().turnOffPlayStoreFeatures;
}

void TurnOffPlayStore::Awake() {
    mInstance = this;
    turnOffPlayStoreFeatures = StoreConfig::Get().turnOffPlayStoreFeatures;
}

void TurnOffPlayStore::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

}  // namespace game
