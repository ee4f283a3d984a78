#pragma once
// The Persian edition's rate button on the options screen: shown only while
// the language is Persian (refreshed when the screen opens and when the
// language changes). When the ordinary rate button shows too, the two stand
// side by side; alone, each stands in the middle.

#include "engine/Scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class RateUsEnable : public engine::Component {
public:
    engine::GameObject* target = nullptr;  // the Persian edition's rate button
    engine::GameObject* beside = nullptr;  // the ordinary rate button
    float apart = 225.0f;                  // each one's distance from the middle when both show

    void OnEnable() override { Refresh(); }
    void Refresh();
};

}  // namespace game
