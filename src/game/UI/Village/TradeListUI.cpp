/*
 * Keeps a pool of trade entries in step with the list of known cities. Events about cities and
 * stock lead to UpdateUIList, which grows the pool, then writes entry i from city i, so pool
 * position and city index are the same number. Subscriptions live from OnEnable to OnDisable,
 * while Show and Hide switch just the content and leave updates running.
 */
#include "game/UI/Village/TradeListUI.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "game/Core/PlayerCharacter.h"
#include "game/UI/Village/HudUI.h"
#include "game/UI/Village/TradeButton.h"
#include "game/World/GameController.h"
#include "game/World/ResourceManager.h"
#include "game/World/TradeManager.h"

namespace game {

void TradeListUI::OnEnable() {
    // Dropping old subscriptions first keeps a repeated enable from handling each event twice.
    mSubscriptions.clear();
    mSubscriptions.push_back(TradeManager::OnCityListUpdate.Subscribe([this] {
        UpdateUIList();
        if (HudUI* hud = HudUI::GetInstance()) hud->ShowTabsNotification(BottomUIState::Trade);
    }));
    mSubscriptions.push_back(ResourceManager::OnUpdateResource.Subscribe([this] { UpdateUIList(); }));
    // Catches up with changes made while nothing was subscribed.
    UpdateUIList();
}

void TradeListUI::OnDisable() { mSubscriptions.clear(); }

void TradeListUI::OnDestroy() {
    mSubscriptions.clear();
    // A newer panel may already have registered itself, so the pointer is cleared just when it is
    // still this one.
    if (mInstance == this) mInstance = nullptr;
}

void TradeListUI::Show() {
    labels.Write();
    if (content != nullptr) content->SetActive(true);
}

void TradeListUI::Hide() {
    if (content != nullptr) content->SetActive(false);
}

void TradeListUI::UpdateUIList() {
    const TradeManager* trade = TradeManager::GetInstance();
    const ResourceManager* stock = ResourceManager::GetInstance();
    // Declared outside the conditional so that the reference below stays valid when there is no
    // TradeManager; the list then counts as empty and every entry is hidden.
    const std::vector<CityData> none;
    const std::vector<CityData>& cities = trade != nullptr ? trade->GetCityList() : none;
    while (buttonPool.size() < cities.size() && buttonPrototype && buttonParent != nullptr) {
        buttonPool.push_back(&buttonPrototype(*buttonParent, static_cast<int>(buttonPool.size())));
    }
    for (std::size_t i = 0; i < buttonPool.size(); ++i) {
        TradeButton* button = buttonPool[i];
        if (i >= cities.size()) {
            button->gameObject().SetActive(false);
            continue;
        }
        const CityData& city = cities[i];
        // Holding exactly the price is enough: 5 in store pays a price of 5, while 4 leaves the
        // entry grey.
        const bool affordable = stock != nullptr && TradeManager::IsTradable(city) &&
                                stock->GetResourceQuantity(city.sell) >= city.sellQuantity;
        button->gameObject().SetActive(true);
        button->ShowEnabled(affordable, city.cityName, city.buy, city.buyQuantity, city.sell, city.sellQuantity,
                            static_cast<int>(i));
    }
}

bool TradeListUI::IsCityPressable(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= buttonPool.size()) return false;
    const TradeButton* entry = buttonPool[static_cast<std::size_t>(index)];
    if (entry == nullptr || entry->mButton == nullptr || !entry->gameObject().activeSelf()) return false;
    if (entry->IsTrading() || !entry->mButton->interactable()) return false;
    const HudUI* hud = HudUI::GetInstance();
    if (hud != nullptr && !hud->GetIsBottomStateUnlocked(BottomUIState::Trade)) return false;
    const GameController* controller = GameController::GetInstance();
    return controller == nullptr || controller->mPlayer == nullptr || controller->mPlayer->IsAlive();
}

}  // namespace game
