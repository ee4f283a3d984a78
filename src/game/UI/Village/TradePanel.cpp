// The trade panel's builder: the strip of city cards behind the fifth tab.
// A card reads, under the city's name, what the city sells and what it
// asks, one line each with its resource's icon at the side where the line
// begins (the right in Persian). Cards are named by the city's place in the
// list, under the row "Trade", for the console ("Trade/0").

#include <string>

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "game/UI/Village/ComposedText.h"
#include "game/UI/Village/TradeButton.h"
#include "game/UI/Village/TradeListUI.h"
#include "game/UI/Village/VillageLabels.h"
#include "game/UI/Village/VillagePanels.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;

struct OfferLine {
    engine::UIText* text = nullptr;
    engine::UIImage* icon = nullptr;
};

// Line `line` (0 the goods, 1 the price) of the plate's two halves.
OfferLine BuildOfferLine(GameObject& plate, const std::string& name, int line) {
    const float gap = PanelGap();
    const float half = CardPlateHeight() * 0.5f;
    const float top = half * static_cast<float>(line);
    const float size = half * 0.62f;
    const bool fromRight = ComposedText::RightToLeft();
    OfferLine widgets;
    GameObject& icon = engine::UIBuilder::CreateElement(plate, name + "Icon").gameObject();
    icon.GetComponent<RectTransform>()->Place({fromRight ? 1.0f : 0.0f, 0.0f},
                                              {fromRight ? -2.0f * gap : 2.0f * gap, top + (half - size) * 0.5f},
                                              {size, size});
    widgets.icon = &icon.AddComponent<engine::UIImage>();
    widgets.icon->preserveAspect = true;
    widgets.icon->raycastTarget = false;
    widgets.text = &BuildPlateLine(plate, name);
    VillageLabels::Aligned(*widgets.text, engine::TextAnchor::MiddleLeft, engine::TextAnchor::MiddleRight);
    widgets.text->shrinkToFit = true;
    const float iconRoom = 3.0f * gap + size;
    widgets.text->gameObject().GetComponent<RectTransform>()->Stretch(
        {fromRight ? 2.0f * gap : iconRoom, top, fromRight ? iconRoom : 2.0f * gap, half - top});
    return widgets;
}

TradeButton& BuildTradeCard(GameObject& row, int index, PanelLabels& labels) {
    engine::Button& card = BuildEntryCard(row, std::to_string(index));
    auto& button = card.gameObject().AddComponent<TradeButton>();
    button.Bind(card);
    button.mIndex = index;
    button.nameText = card.gameObject().Find("Label")->GetComponent<engine::UIText>();
    GameObject& plate = BuildCardPlate(card);
    const OfferLine goods = BuildOfferLine(plate, "Buy", 0);
    const OfferLine price = BuildOfferLine(plate, "Sell", 1);
    button.buyText = goods.text;
    button.buyIcon = goods.icon;
    button.sellText = price.text;
    button.sellIcon = price.icon;
    button.progressBar = &BuildCardBar(card);
    for (engine::UIText* text : {button.nameText, button.buyText, button.sellText}) {
        labels.Add(VillageLabels::Written(*text, "TradeButton"));
    }
    labels.Write();
    return button;
}

}  // namespace

TradeListUI& BuildTradePanel(engine::GameObject& parent) {
    const PanelStrip strip = BuildPanelStrip(parent, "TradePanel", "Trade");
    auto& panel = strip.panel->AddComponent<TradeListUI>();
    panel.content = strip.content;
    panel.buttonParent = strip.row;
    panel.buttonPrototype = [&panel](GameObject& row, int index) -> TradeButton& {
        return BuildTradeCard(row, index, panel.labels);
    };
    // The prototype itself is the pool's first entry, shown once a city is known.
    TradeButton& prototype = panel.buttonPrototype(*strip.row, 0);
    prototype.gameObject().SetActive(false);
    panel.buttonPool.push_back(&prototype);
    return panel;
}

}  // namespace game
