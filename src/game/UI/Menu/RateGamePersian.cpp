/*
 * Plays the click, if one is set, at this component's position and then hands over to
 * RateUsAction.
 */
#include "game/UI/Menu/RateGamePersian.h"

#include "engine/Audio/AudioSystem.h"
#include "engine/Scene/GameObject.h"
#include "game/Services/RateUsAction.h"

namespace game {

void RateGamePersian::OnRateUsClicked() {
    if (!buttonClick.empty()) engine::AudioSystem::Get().PlayOneShot(buttonClick, transform().position());
    RateUsAction();
}

}  // namespace game
