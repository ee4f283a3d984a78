/*
 * Redraws the equipment choice for one worker, current, and the slot selected in WorkerUI.
 * OnEnable takes the worker from WorkerUI, ShowForWorker replaces it, and both end in
 * UpdateCraftUI, as do the stock, building and item events; that method asks IsListed about each
 * item that has an entry. Taking an item off and going back are handed to WorkerUI.
 */
#include "game/UI/Village/UpgradeItemUI.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "game/Characters/AI.h"
#include "game/UI/Village/HudUI.h"
#include "game/UI/Village/UpgradeItemButton.h"
#include "game/UI/Village/WorkerPanelText.h"
#include "game/UI/Village/WorkerUI.h"
#include "game/World/BuildingsManager.h"
#include "game/World/ItemsManager.h"
#include "game/World/JobManager.h"
#include "game/World/ResourceManager.h"
#include "game/World/SaveLoadUtility.h"

namespace game {
namespace {

// Read afresh at each use, so a slot changed in WorkerUI counts from the next redraw or press;
// without a panel the right hand stands in.
ItemSlot CurrentSlot() {
    const WorkerUI* panel = WorkerUI::GetInstance();
    return panel != nullptr ? panel->GetCurrentSlot() : ItemSlot::RightHand;
}

}  // namespace

// The two click subscriptions have members of their own because OnDisable empties mSubscriptions,
// while Start does not run again when the screen is shown again.
void UpgradeItemUI::Start() {
    if (unequipButton != nullptr) {
        if (auto* button = unequipButton->GetComponent<engine::Button>()) {
            mUnequipClick = button->onClick.Subscribe([this] {
                workerpanel::PlayButtonSound();
                UnequipItem();
            });
        }
    }
    if (backButton != nullptr) {
        mBackClick = backButton->onClick.Subscribe([this] {
            workerpanel::PlayButtonSound();
            Back();
        });
    }
}

void UpgradeItemUI::OnEnable() {
    // Emptied first so that a repeated enable cannot leave two sets of handlers, which would run
    // Back twice for one press.
    mSubscriptions.clear();
    auto refresh = [this] { UpdateCraftUI(); };
    mSubscriptions.push_back(ResourceManager::OnUpdateResource.Subscribe(refresh));
    mSubscriptions.push_back(BuildingsManager::OnBuildingComplete.Subscribe(refresh));
    mSubscriptions.push_back(ItemsManager::OnItemsUpdate.Subscribe(refresh));
    mSubscriptions.push_back(HudUI::OnBack.Subscribe([this] { Back(); }));
    mSubscriptions.push_back(HudUI::OnAction.Subscribe([this] { UnequipItem(); }));
    const WorkerUI* panel = WorkerUI::GetInstance();
    current = panel != nullptr ? panel->GetCurrentAI() : nullptr;
    UpdateCraftUI();
}

void UpgradeItemUI::OnDisable() { mSubscriptions.clear(); }

void UpgradeItemUI::OnDestroy() {
    mSubscriptions.clear();
    // An instance that has registered since keeps its place.
    if (mInstance == this) mInstance = nullptr;
}

bool UpgradeItemUI::IsListed(const AI& worker, Item item, ItemSlot itemSlot) {
    const JobManager* jobs = JobManager::GetInstance();
    const ItemsManager* items = ItemsManager::GetInstance();
    if (jobs == nullptr || items == nullptr) return false;
    const ItemSlot own = items->GetSlot(item);
    if (own != itemSlot || !jobs->CanAcceptItem(worker.myType, item, own)) return false;
    const SaveData* save = SaveLoadUtility::CurrentSaveSlot();
    // An item once discovered stays listed even when it is not unlocked: with 0 in store its entry
    // is shown, but ShowEnabled disables the button.
    return items->IsUnlocked(item) || (save != nullptr && At(save->hasItemBeenDiscovered, item));
}

void UpgradeItemUI::UpdateCraftUI() {
    const ItemSlot s = CurrentSlot();
    const ItemsManager* items = ItemsManager::GetInstance();
    // Set before the early return, so the button also disappears when there is no worker.
    if (unequipButton != nullptr) unequipButton->SetActive(current != nullptr && current->HasItemInSlot(s));
    if (current == nullptr || items == nullptr) return;
    engine::Log::Debug("equipment of ", current->mName, " for the ", EnumName(s), " slot");
    workerpanel::SetLabel(characterName, current->mName);
    workerpanel::SetLabel(slot, workerpanel::SlotCaption(s));
    for (Item item : AllMembers<Item>()) {
        UpgradeItemButton* button = At(UpgradeItemButtons, item);
        if (button == nullptr) continue;
        const bool listed = IsListed(*current, item, s);
        // Shown again only when hidden, so a shown entry keeps its place and focus.
        if (listed != button->gameObject().activeSelf()) button->gameObject().SetActive(listed);
        if (listed) button->ShowEnabled(items->GetQuantity(item), current->HasItemInSlot(item, s));
    }
}

// A null worker hides the unequip button but leaves the captions and entries as last drawn.
void UpgradeItemUI::ShowForWorker(AI* worker) {
    current = worker;
    UpdateCraftUI();
}

void UpgradeItemUI::Back() {
    if (WorkerUI* panel = WorkerUI::GetInstance()) panel->ShowWorkerMenu(current);
}

void UpgradeItemUI::UnequipItem() {
    // The action button does nothing while there is nothing to take off.
    if (current == nullptr || !current->HasItemInSlot(CurrentSlot())) return;
    if (WorkerUI* panel = WorkerUI::GetInstance()) panel->OnUnequipCurrentSlot();
}

// Lasts only until the next UpdateCraftUI, which shows the entry again if the item is still
// listed.
void UpgradeItemUI::TurnOffButton(Item type) {
    if (UpgradeItemButton* button = At(UpgradeItemButtons, type)) button->gameObject().SetActive(false);
}

}  // namespace game
