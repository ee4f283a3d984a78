#pragma once
// A label that types itself out again every time it is shown (the way the
// current language reads). Labels on the pause and game-over screens type on
// the real clock, since those screens stop the game's.

#include <string>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "game/UI/Village/Typewriter.h"

namespace engine {
class UIText;
}

namespace game {

class AnimateTextWhenShown : public engine::Component {
public:
    engine::UIText* output = nullptr;
    EffectClock clock = EffectClock::Game;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::RoutineHandle mTyping;
    std::string mWhole;  // the text being typed, put back whole if hidden halfway
};

}  // namespace game
