/*
 * Fills one city entry and turns a press on it into a trade. ShowEnabled writes the offer and
 * stores the list index; OnClick runs the bar, whose completion hands that stored index to
 * TradeManager. The running state of mBar is what ties the two together: while it runs, a refresh
 * leaves the button and the bar alone and a further click returns at once. Bind has to be called
 * before clicks can arrive.
 */
#include "game/UI/Village/TradeButton.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "game/UI/Village/ComposedText.h"
#include "game/UI/Village/GameUI.h"
#include "game/World/ResourceManager.h"
#include "game/World/TradeManager.h"

namespace game {
namespace {

constexpr const char* kPlaceholder = "...";

// Puts the name where the localized title has its "...", so each language decides the position: a
// title "City of ..." with the name "Arta" gives "City of Arta". A title without the dots gets the
// name after a space.
std::string CityTitle(const std::string& name) {
    std::string title = ComposedText::Interface(InterfaceElements::CityOf);
    const std::size_t at = title.find(kPlaceholder);
    if (at == std::string::npos) return title + " " + name;
    return title.replace(at, std::char_traits<char>::length(kPlaceholder), name);
}

void ShowIcon(engine::UIImage* icon, Resource resource) {
    const ResourceManager* stock = ResourceManager::GetInstance();
    if (icon == nullptr || stock == nullptr) return;
    const std::string& sprite = stock->GetIcon(resource);
    if (icon->sprite != sprite) icon->sprite = sprite;
}

}  // namespace

std::string TradeButton::OfferLine(Resource resource, int quantity) {
    return ComposedText::ResourceName(resource) + " x " + std::to_string(quantity);
}

void TradeButton::Bind(engine::Button& button) {
    mButton = &button;
    mBinding.Bind(button, [this] { OnClick(); }, selection);
}

void TradeButton::OnDestroy() { mBar.Stop(); }

void TradeButton::ShowEnabled(bool isEnabled, const std::string& name, Resource buy, int buyQuantity, Resource sell,
                              int sellQunatity, int index) {
    if (selection != nullptr) selection->SetActive(false);
    // A refresh while the bar runs leaves the press to finish.
    if (!IsTrading()) {
        if (mButton != nullptr) mButton->SetInteractable(isEnabled);
        BarRun::Show(progressBar, false);
    }
    if (nameText != nullptr) ComposedText::Show(*nameText, CityTitle(name));
    if (buyText != nullptr) ComposedText::Show(*buyText, OfferLine(buy, buyQuantity));
    // A price the store cannot pay is drawn in the shortfall colour.
    if (sellText != nullptr) {
        const std::string price = OfferLine(sell, sellQunatity);
        ComposedText::Show(*sellText, isEnabled ? price : ComposedText::Shortfall(price));
    }
    ShowIcon(buyIcon, buy);
    ShowIcon(sellIcon, sell);
    // Stored even while the bar runs, and read when it ends, so the trade goes to the place this
    // entry was last shown for.
    mIndex = index;
}

void TradeButton::OnClick() {
    if (IsTrading()) return;
    if (GameUI* ui = GameUI::GetInstance()) ui->PlayMenuButtonSound();
    if (mButton != nullptr) mButton->SetInteractable(false);
    mBar.Run(progressBar, 0.0f, kTradeSeconds, LifetimeToken(), engine::kDefaultEase, [this] {
        if (mButton != nullptr) mButton->SetInteractable(true);
        // The stock change that follows refreshes the whole list, which may
        // grey this entry again.
        if (TradeManager* trade = TradeManager::GetInstance()) trade->MakeTrade(mIndex);
    });
}

}  // namespace game
