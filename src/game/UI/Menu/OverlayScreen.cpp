/*
 * Lays a screen over the one that has the gamepad's buttons, and later undoes that. Open notes in
 * mReturnTo who had the buttons and in mCovered the group it switched off; Close uses both notes
 * and clears them.
 */
#include "game/UI/Menu/OverlayScreen.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/UIGroup.h"
#include "game/Input/ControllerButtonInput.h"
#include "game/Input/InputStack.h"

namespace game {

void OverlayScreen::Open(engine::GameObject& screen) {
    InputStack* router = InputStack::GetInstance();
    mReturnTo = router ? router->currentSelected : nullptr;
    // The screen below stops answering until this one closes.
    if (mReturnTo != nullptr && mReturnTo->canvas != nullptr && mReturnTo->canvas->interactable) {
        mCovered = mReturnTo->canvas;
        mCovered->interactable = false;
    }
    screen.SetActive(true);
    if (router != nullptr) router->Add(screen.GetComponent<ControllerButtonInput>());
}

void OverlayScreen::Close(engine::GameObject* screen) {
    if (screen != nullptr) screen->SetActive(false);
    // mCovered is set only when Open found the group interactable, so a group that was already off
    // stays off.
    if (mCovered != nullptr) mCovered->interactable = true;
    mCovered = nullptr;
    if (InputStack* router = InputStack::GetInstance(); router != nullptr && mReturnTo != nullptr) {
        router->Add(mReturnTo);
    }
    mReturnTo = nullptr;
}

}  // namespace game
