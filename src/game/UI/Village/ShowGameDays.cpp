/*
 * Writes the current slot's day count into a text label each time the component is enabled.
 */
#include "game/UI/Village/ShowGameDays.h"

#include "engine/UI/UIText.h"
#include "game/UI/Village/ComposedText.h"
#include "game/UI/Village/ShowSurvivedForDays.h"

namespace game {

void ShowGameDays::OnEnable() {
    if (days != nullptr) ComposedText::Show(*days, ShowSurvivedForDays::WithDays(InterfaceElements::DAY));
}

}  // namespace game
