/*
 * Decides whether a screen's button callback runs: without a group the object's own active state
 * counts; with one, its flag, AllowsInteraction and its object's active state must all agree.
 */
#include "game/UI/Menu/MenuScreenInput.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/UIGroup.h"

namespace game {

void MenuScreenInput::Invoke(const std::function<void()>& callback) {
    const bool open = canvas == nullptr ? gameObject().activeInHierarchy()
                                        : canvas->interactable && engine::UIGroup::AllowsInteraction(canvas->gameObject()) &&
                                              canvas->gameObject().activeInHierarchy();
    if (open && callback) callback();
}

}  // namespace game
