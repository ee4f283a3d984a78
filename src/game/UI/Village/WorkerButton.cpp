/*
 * Fills one row of the worker list and opens its worker when the row is pressed. Show stores the
 * worker together with its lifetime token and writes name, trait and slot icons once; Update then
 * rewrites only hunger and energy. Both the refresh and the click fetch the worker through
 * GetAssignedWorker, so a row whose worker has gone keeps its last texts and opens nothing.
 */
#include "game/UI/Village/WorkerButton.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/UIImage.h"
#include "game/Characters/AI.h"
#include "game/UI/Village/WorkerUI.h"
#include "game/World/ItemsManager.h"

namespace game {

void WorkerButton::Start() {
    mHighlight.Bind(myButton, selection);
    if (myButton != nullptr) mClick = myButton->onClick.Subscribe([this] { OnClick(); });
}

// An empty token counts as expired too, so a row that was given no worker also returns null here.
AI* WorkerButton::GetAssignedWorker() const { return mWorkerAlive.expired() ? nullptr : mAssignedWorker; }

engine::UIImage* WorkerButton::Icon(ItemSlot slot) const {
    switch (slot) {
        case ItemSlot::RightHand: return rightHandIcon;
        case ItemSlot::LeftHand: return leftHandIcon;
        case ItemSlot::CarryItem: return carryIcon;
        case ItemSlot::Armor: return armorIcon;
    }
    return nullptr;
}

void WorkerButton::Show(AI* worker, bool isEnabled) {
    if (myButton != nullptr) myButton->SetInteractable(isEnabled);
    mAssignedWorker = worker;
    // Pointer and token must change together, since the token alone decides whether the pointer
    // may be used.
    mWorkerAlive = worker != nullptr ? worker->LifetimeToken() : std::weak_ptr<void>{};
    if (highlight != nullptr) highlight->SetActive(false);
    // With no worker the labels and icons keep their previous contents; only the button state, the
    // highlight and the stored worker have changed by now.
    if (worker == nullptr) return;
    workerpanel::SetLabel(myName, worker->mName);
    workerpanel::SetLabel(myTrait, workerpanel::TraitName(worker->characterTrait));
    const ItemsManager* items = ItemsManager::GetInstance();
    for (ItemSlot slot : AllMembers<ItemSlot>()) {
        engine::UIImage* icon = Icon(slot);
        if (icon == nullptr) continue;
        // Without an items manager every slot counts as empty, which hides its icon and keeps
        // GetIcon below from being reached through a null pointer.
        const std::optional<Item> held = items != nullptr ? worker->GetItemInSlot(slot) : std::nullopt;
        icon->gameObject().SetActive(held.has_value());
        if (held) icon->sprite = items->GetIcon(*held);
    }
    // Needs the worker and token stored above; calling it here fills both labels without waiting
    // for the next Update.
    UpdateNeeds();
}

// Hunger and energy change while the list is open (a night passes, a worker
// tires), so the row keeps them current.
void WorkerButton::Update() { UpdateNeeds(); }

void WorkerButton::UpdateNeeds() {
    const AI* worker = GetAssignedWorker();
    if (worker == nullptr) return;
    workerpanel::SetLabel(myHungerStatus, workerpanel::HungerName(worker->mHungerState));
    workerpanel::SetLabel(myEnergyLevel, workerpanel::EnergyName(worker->mEnergyLevel));
}

void WorkerButton::OnClick() {
    workerpanel::PlayButtonSound();
    AI* worker = GetAssignedWorker();
    WorkerUI* panel = WorkerUI::GetInstance();
    if (worker == nullptr || panel == nullptr) return;
    if (worker->myType == Job::Wanderer) {
        panel->ShowJobList(worker);
    } else {
        panel->ShowWorkerMenu(worker);
    }
}

}  // namespace game
