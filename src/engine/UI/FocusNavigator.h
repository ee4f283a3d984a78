#pragma once
// Chooses where gamepad and keyboard focus goes. From the focused control,
// a direction picks the candidate whose centre lies ahead in that direction
// with the smallest cost: the distance ahead plus twice the distance off to
// the side, so focus keeps to its row or column and only then jumps across.
// Nothing ahead: the focus stays where it is (no wrapping).

#include <vector>

#include "engine/Core/Math.h"
#include "engine/UI/Selectable.h"

namespace engine {

class GameObject;

class FocusNavigator {
public:
    // The controls focus may move to now: interactable, navigable, drawn
    // with some opacity, in the loaded scenes.
    static std::vector<Selectable*> Candidates();
    static Selectable* FindNext(const Selectable& from, MoveDirection direction,
                                const std::vector<Selectable*>& candidates);
    // Where focus starts when nothing has it: the top-left-most candidate of
    // the top-most canvas that has any.
    static Selectable* FindFirst(const std::vector<Selectable*>& candidates);
    // The first control in reading order (top row first, then leftmost)
    // under root that focus may go to: shown, navigable, interactable. A
    // screen still fading in counts: it is where the focus starts.
    static Selectable* FindFirstUnder(const GameObject& root);
    static Vector2 ScreenCenter(const Selectable& selectable);
};

}  // namespace engine
