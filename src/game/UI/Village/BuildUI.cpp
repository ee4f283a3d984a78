/*
 * Keeps the entries in step with the stock, the unlocked buildings and what the player character
 * is doing. Events and a check in every frame all lead to UpdateBuildUI, which goes through the
 * whole list rather than one entry. mRefreshed tells whether that has succeeded yet, and
 * mConstructing holds the answer the last redraw used, so that Update can tell when it has gone
 * stale.
 */
#include "game/UI/Village/BuildUI.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "game/Core/PlayerCharacter.h"
#include "game/UI/Village/BuildButton.h"
#include "game/UI/Village/HudUI.h"
#include "game/World/BuildingsManager.h"
#include "game/World/GameAreas.h"
#include "game/World/GameController.h"
#include "game/World/ResourceManager.h"

namespace game {
namespace {

bool PlayerIsConstructing() {
    const GameController* controller = GameController::GetInstance();
    return controller != nullptr && controller->GetPlayerAction() == CharacterState::ConstructBuilding;
}

}  // namespace

void BuildUI::Start() { labels.Write(); }

void BuildUI::OnEnable() {
    // Dropping the old subscriptions first keeps one event from refreshing the panel twice, should
    // it be enabled again without a disable in between.
    mSubscriptions.clear();
    mSubscriptions.push_back(ResourceManager::OnUpdateResource.Subscribe([this] { UpdateBuildUI(); }));
    mSubscriptions.push_back(BuildingsManager::OnBuildingComplete.Subscribe([this] { UpdateBuildUI(); }));
    mSubscriptions.push_back(GameAreas::OnAreaUnlock.Subscribe([this] { UpdateBuildUI(); }));
}

void BuildUI::OnDisable() { mSubscriptions.clear(); }

void BuildUI::OnDestroy() {
    mSubscriptions.clear();
    // Only its own registration is taken back: a panel that woke later has already put itself
    // there and must stay reachable.
    if (mInstance == this) mInstance = nullptr;
    StopListening();
}

void BuildUI::Show() {
    labels.Write();
    if (contentParent != nullptr) contentParent->SetActive(true);
    // A game just continued may open the tab before its stock first changes.
    if (!mRefreshed) UpdateBuildUI();
}

void BuildUI::Hide() {
    if (contentParent != nullptr) contentParent->SetActive(false);
}

void BuildUI::UpdateBuildUI() {
    engine::Log::Debug("the build panel refreshes");
    // An empty first slot is taken to mean that the entries are not set up. This return and the
    // one for missing managers come before mRefreshed is set, so the next Show tries again.
    if (BuildButtons[0] == nullptr) return;
    const BuildingsManager* buildings = BuildingsManager::GetInstance();
    const ResourceManager* resources = ResourceManager::GetInstance();
    if (buildings == nullptr || resources == nullptr) return;
    mRefreshed = true;
    // While the player character builds, no other order can be carried out.
    const bool constructing = PlayerIsConstructing();
    mConstructing = constructing;
    int affordable = 0;
    for (Building building : AllMembers<Building>()) {
        BuildButton* button = At(BuildButtons, building);
        if (button == nullptr) continue;
        if (!buildings->IsConstructionUnlocked(building)) {
            button->gameObject().SetActive(false);
            continue;
        }
        button->gameObject().SetActive(true);
        const Buildings& data = At(buildings->BuildingsData, building);
        const bool enough = buildings->HaveEnoughResourcesToBuild(building);
        button->ShowEnabled(enough && !constructing, data.numberOfResourcesRequired, data.buildingResource1,
                            data.quantity1, resources->GetResourceQuantity(data.buildingResource1),
                            data.buildingResource2, data.quantity2,
                            resources->GetResourceQuantity(data.buildingResource2), data.buildingResource3,
                            data.quantity3, resources->GetResourceQuantity(data.buildingResource3));
        // Counted by stock alone, not by whether the button can be pressed. With two affordable
        // buildings, the start of a construction greys both, yet the count stays 2 and no badge is
        // asked for; if the stock then covers only one, 2 becomes 1 and the badge is.
        if (enough) ++affordable;
    }
    // A change either way is news: something new can be built, or something
    // that could is out of reach now.
    if (affordable != mPreviousBuildingsCount) {
        if (HudUI* hud = HudUI::GetInstance()) hud->ShowTabsNotification(BottomUIState::Build);
        mPreviousBuildingsCount = affordable;
    }
}

void BuildUI::Update() {
    // The redraw stores the new answer in mConstructing, so the start and the end of a
    // construction cause one refresh each, not one per frame.
    if (mRefreshed && PlayerIsConstructing() != mConstructing) UpdateBuildUI();
}

bool BuildUI::IsBuildingPressable(Building building) const {
    const BuildButton* entry = At(BuildButtons, building);
    if (entry == nullptr || entry->myButton == nullptr || !entry->gameObject().activeSelf()) return false;
    // The construction is asked for itself too: an order given this very frame
    // has not refreshed the entries yet.
    if (!entry->myButton->interactable() || PlayerIsConstructing()) return false;
    const HudUI* hud = HudUI::GetInstance();
    // A missing HUD or controller does not forbid the press, whereas a missing entry or button
    // does.
    if (hud != nullptr && !hud->GetIsBottomStateUnlocked(BottomUIState::Build)) return false;
    const GameController* controller = GameController::GetInstance();
    return controller == nullptr || controller->mPlayer == nullptr || controller->mPlayer->IsAlive();
}

void BuildUI::StartBuilding(Building type, float duration) {
    // Recorded before the entry is looked up, so a building without a button is in the list too.
    constructions.push_back({type, duration});
    if (BuildButton* button = At(BuildButtons, type)) {
        button->Activate(duration);
    } else {
        engine::Log::Warning("the build panel has no entry for ", EnumName(type));
    }
}

}  // namespace game
