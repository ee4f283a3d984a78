#include "game/UI/Village/ShowGameDays.h"

#include "engine/UI/UIText.h"
#include "game/UI/Village/ShowSurvivedForDays.h"

namespace game {

void ShowGameDays::OnEnable() {
    if (days != nullptr) days->SetText(ShowSurvivedForDays::WithDays(InterfaceElements::DAY));
}

}  // namespace game
