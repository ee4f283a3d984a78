#pragma once
// A stock changed at a place in the world: the floating texts
// (FloatingTextManager) rise there.

#include <string>

#include "engine/Core/Math.h"
#include "game/Core/Resource.h"

namespace game {

class FloatingTextNotice {
public:
    virtual void ShowNewFloatingText(const std::string& suffix, const std::string& symbol, int quantity,
                                     engine::Vector3 tArg) = 0;
    // A stock change named by its resource: the screen side puts it in the
    // player's language, so the rules never reach the language tables.
    virtual void ShowResourceChange(Resource type, const std::string& symbol, int quantity, engine::Vector3 tArg) = 0;

protected:
    ~FloatingTextNotice() = default;
};

}  // namespace game
