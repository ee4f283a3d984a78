/*
 * Passes the configured class and method names, possibly both empty, to the Android bridge and
 * returns its answer unchanged.
 */
#include "game/Services/RateUsAction.h"

#include "engine/Platform/AndroidStaticCall.h"
#include "game/Services/StoreConfig.h"

namespace game {

bool RateUsAction() {
    const StoreConfig& config = StoreConfig::Get();
    return engine::AndroidStaticCall::CallWithActivity(config.alternativeStoreClass, config.alternativeStoreMethod);
}

}  // namespace game
