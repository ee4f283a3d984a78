#pragma once
// The rising amounts over the world when the stock changes. For now it records
// the texts it is asked to show (nothing for a quantity of 0); a later change
// draws and animates them.

#include <string>
#include <vector>

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace game {

class FloatingTextManager : public engine::Component {
public:
    void ShowNewFloatingText(const std::string& suffix, const std::string& symbol, int quantity,
                             engine::Vector3 tArg) {
        if (quantity == 0) return;
        shown.push_back({symbol + std::to_string(quantity) + " " + suffix, tArg});
    }

    struct Shown {
        std::string text;
        engine::Vector3 position;
    };
    std::vector<Shown> shown;
};

}  // namespace game
