/*
 * Sets the door from the save slot when the scene starts and lowers it once on request. Open
 * starts a tween that moves the door through SetDoorY and ends in Opened, which unlocks the area;
 * mOpening and mOpen keep that path from running twice.
 */
#include "game/FinalBattle/TempleGate.h"

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/TweenManager.h"
#include "game/Services/GameCenter.h"
#include "game/Core/GameServiceIds.h"
#include "game/UI/Village/MessagesUI.h"
#include "game/World/GameAreas.h"
#include "game/World/SaveLoadUtility.h"

namespace game {

void TempleGate::Awake() {
    mInstance = this;
    Register(this);
}

void TempleGate::OnDestroy() {
    // The tween's callbacks hold this object, so it must stop before the gate is gone.
    engine::TweenManager::Get().Kill(mTween);
    if (mInstance == this) mInstance = nullptr;
    Unregister(this);
}

// The slot says whether the temple was won; nothing plays.
void TempleGate::Start() {
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    // Without a save slot the gate counts as shut.
    mOpen = slot != nullptr && At(slot->capturedAreas, GameArea::Temple);
    SetDoorY(mOpen ? downY : upY);
    if (hideIfUnlocked != nullptr) hideIfUnlocked->SetActive(!mOpen);
}

engine::GameObject* TempleGate::GetTempleGatePosition() { return &gameObject(); }

void TempleGate::Open(float duration) {
    if (mOpening || mOpen) {
        engine::Log::Info("the temple gate is already ", mOpen ? "open" : "opening");
        return;
    }
    // Set before the tween exists, so a repeated call is refused from the first moment. The
    // achievement is posted now, not when the door is down.
    mOpening = true;
    if (GameCenter* games = GameCenter::GetInstance()) {
        games->PostAchievement(std::string(GameServiceIds::openTempleGate), 100.0, 1);
    }
    const engine::Vector3 at = gateTransform != nullptr ? gateTransform->transform().position() : transform().position();
    if (!openGateSound.empty()) engine::AudioSystem::Get().PlayOneShot(openGateSound, at);
    // Starts from where the door stands, so it does not jump. With no door object the tween still
    // runs for the full duration, and Opened still unlocks the temple.
    const float from = gateTransform != nullptr ? gateTransform->transform().localPosition.y : upY;
    mTween = engine::TweenManager::Get()
                 .Float(from, downY, duration, [this](float y) { SetDoorY(y); })
                 .SetOwner(LifetimeToken())
                 .OnComplete([this] { Opened(); })
                 .handle();
}

void TempleGate::Opened() {
    mOpening = false;
    mOpen = true;
    if (hideIfUnlocked != nullptr) hideIfUnlocked->SetActive(false);
    if (MessagesUI* messages = MessagesUI::GetInstance()) messages->ShowMessage(MessageNames::TempleAreaUnlocked);
    if (GameAreas* areas = GameAreas::GetInstance()) {
        areas->UnlockArea(GameArea::Temple);
    } else {
        engine::Log::Warning("the temple gate is open, but there are no settlement areas to unlock the temple in");
    }
}

void TempleGate::SetDoorY(float y) {
    if (gateTransform != nullptr) gateTransform->transform().localPosition.y = y;
}

}  // namespace game
