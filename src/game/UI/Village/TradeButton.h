#pragma once
// One city of the trade panel: its name, what it sells and what it asks,
// each with its resource's icon, and a short progress bar when pressed.
// Pressing runs the bar for 0.3 s and then makes the trade (which happens
// only if the store still holds the price); the button cannot be pressed
// again while its bar runs, so a quick double press trades once.

#include <string>

#include "engine/Scene/Component.h"
#include "game/Core/Resource.h"
#include "game/UI/Village/BarRun.h"
#include "game/UI/Village/ButtonBinding.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class TradeButton : public engine::Component {
public:
    static constexpr float kTradeSeconds = 0.3f;

    // Scene values.
    engine::UIText* nameText = nullptr;
    engine::UIText* buyText = nullptr;
    engine::UIText* sellText = nullptr;
    engine::Button* mButton = nullptr;  // set by Bind
    engine::UIImage* buyIcon = nullptr;
    engine::UIImage* sellIcon = nullptr;
    engine::Slider* progressBar = nullptr;
    engine::GameObject* selection = nullptr;  // may be absent (the toolkit's focus ring serves)

    // The city's place in the list of discovered cities.
    int mIndex = 0;

    void Bind(engine::Button& button);
    void OnDestroy() override;

    void ShowEnabled(bool isEnabled, const std::string& name, Resource buy, int buyQuantity, Resource sell,
                     int sellQunatity, int index);
    void OnClick();

    bool IsTrading() const { return mBar.IsRunning(); }
    // How far the bar has run, 0..1 (0 when no trade is under way).
    float Progress() const { return mBar.Progress(); }

    // "<name> x <quantity>", as the lines of the entry read.
    static std::string OfferLine(Resource resource, int quantity);

private:
    BarRun mBar;
    ButtonBinding mBinding;
};

}  // namespace game
