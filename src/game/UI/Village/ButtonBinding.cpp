/*
 * Ties an entry's press and the hiding of its highlight to one toolkit button.
 */
#include "game/UI/Village/ButtonBinding.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"

namespace game {

void ButtonBinding::Bind(engine::Button& button, std::function<void()> press, engine::GameObject* const& selection) {
    mClick = button.onClick.Subscribe(std::move(press));
    // The field is captured by reference, so it must live as long as this subscription.
    mDeselect = button.onDeselect.Subscribe([&selection] {
        if (selection != nullptr) selection->SetActive(false);
    });
}

}  // namespace game
