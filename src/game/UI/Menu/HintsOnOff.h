#pragma once
// The options screen's switch of the first-day hints ("First-day hints:
// On"), kept in the preference FirstDayHints that the village reads.

#include <string>

#include "engine/Scene/Component.h"

namespace engine {
class Toggle;
class UIText;
}  // namespace engine

namespace game {

class HintsOnOff : public engine::Component {
public:
    engine::Toggle* toggle = nullptr;
    engine::UIText* text = nullptr;
    std::string buttonClick;

    void OnEnable() override { UpdateUI(); }
    void UpdateUI();
    void SetHints(bool on);
};

}  // namespace game
