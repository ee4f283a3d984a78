// Where the village's labels get their words. Every label of the village's
// interface and of the opening story either carries the localization
// component of its key or is marked as written by the game (DynamicText),
// and a keyed label shows its key's text. In Persian the composed lines
// (cost lines, the resource bar's pairs) read from the right, and the
// message line is typed from its end.

#include <string>
#include <vector>

#include "VillageHudTestSupport.h"
#include "engine/Scene/GameObject.h"
#include "engine/Text/TextLayout.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UIText.h"
#include "game/Localization/InterfaceTextLocalization.h"
#include "game/Localization/JobTextLocalization.h"
#include "game/Localization/ResourceTextLocalization.h"
#include "game/Scenes/CutsceneScene.h"
#include "game/UI/Village/BuildButton.h"
#include "game/UI/Village/BuildUI.h"
#include "game/UI/Village/LabelSource.h"
#include "game/UI/Village/FirstDayHints.h"
#include "game/UI/Village/MessagesUI.h"
#include "game/UI/Village/ResourceUI.h"

namespace {

using game::Languages;
using game::Resource;

class VillageLabelsTest : public hudtest::VillageHudTest {
protected:
    VillageLabelsTest() { mEngine.scenes().Register("startCutscene", game::BuildStartCutsceneScene); }

    std::vector<engine::UIText*> Labels() {
        return mEngine.scenes().active()->FindObjectsOfType<engine::UIText>(true);
    }

    // The labels of the active scene, shown or hidden, that name no source.
    std::vector<std::string> LabelsWithoutSource() {
        std::vector<std::string> missing;
        for (engine::UIText* label : Labels()) {
            if (!game::LabelSource::Of(label->gameObject())) missing.push_back(engine::UIInspector::PathOf(label->gameObject()));
        }
        return missing;
    }

    // The keyed labels whose text is not their key's: "<path>: <text>".
    std::vector<std::string> KeyedLabelsShowingOtherText() {
        const game::LocalizationController& words = *game::LocalizationController::GetInstance();
        std::vector<std::string> wrong;
        int keyed = 0;
        for (engine::UIText* label : Labels()) {
            const engine::GameObject& object = label->gameObject();
            std::string expected;
            if (const auto* key = object.GetComponent<game::InterfaceTextLocalization>()) {
                // A wrapped label holds right-to-left text in reading order, set right to left.
                expected = label->style.rightToLeft
                               ? words.interfaceLocalization.GetLocalizedName(key->myType, words.GetCurrentLanguage())
                               : words.GetLocalizedInterface(key->myType);
            } else if (const auto* job = object.GetComponent<game::JobTextLocalization>()) {
                expected = words.GetLocalizedJobName(job->myType);
            } else if (const auto* names = object.GetComponent<game::ResourceTextLocalization>()) {
                expected = words.GetLocalizedResourceName(names->myType.at(0));
            } else {
                continue;
            }
            ++keyed;
            if (label->text() != expected) wrong.push_back(engine::UIInspector::PathOf(object) + ": " + label->text());
        }
        if (keyed < 40) wrong.push_back("only " + std::to_string(keyed) + " keyed labels");
        return wrong;
    }

    static bool PersianLetter(char32_t c) { return (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFEFC); }
};

// The walk covers hidden screens and panels too: the pause, quit and
// game-over windows, every panel's cards and the workers tab's screens.
TEST_F(VillageLabelsTest, EveryFixedLabelOfTheVillageAndTheStoryNamesWhereItsTextComesFrom) {
    for (Languages language : {Languages::English, Languages::Persian}) {
        game::LocalizationController::GetInstance()->SetCurrentLanguage(language);
        EnterVillage();
        Seconds(3.0f);  // the tab labels have been typed out
        EXPECT_EQ(LabelsWithoutSource(), std::vector<std::string>{}) << game::EnumName(language);
        EXPECT_EQ(KeyedLabelsShowingOtherText(), std::vector<std::string>{}) << game::EnumName(language);
    }
    mEngine.scenes().LoadScene("startCutscene");
    Frames(2);
    ASSERT_EQ(mEngine.scenes().active()->name(), "startCutscene");
    EXPECT_EQ(LabelsWithoutSource(), std::vector<std::string>{});
}

// "<wood> 3/5" reads from the right: laid out left to right, the figures
// come first and the name after them, and the line hangs from the right
// with the icon (hidden on the build panel) left out of its way.
TEST_F(VillageLabelsTest, PersianCostLinesAndResourcePairsReadFromTheRight) {
    game::LocalizationController::GetInstance()->SetCurrentLanguage(Languages::Persian);
    EnterVillage();
    Give(Resource::Wood, 3);
    Give(Resource::Food, 1);
    Frames(2);

    const game::BuildButton& fire = *game::At(game::BuildUI::GetInstance()->BuildButtons, game::Building::Hearthglow);
    const engine::UIText& costs = *fire.resourcesText;
    EXPECT_TRUE(costs.style.rightToLeft);
    EXPECT_EQ(costs.style.anchor, engine::TextAnchor::UpperRight);
    const engine::LaidText laid = engine::TextLayout::Layout(costs.text(), costs.style, 0.0f);
    ASSERT_FALSE(laid.lines.empty());
    const std::vector<engine::LaidGlyph>& glyphs = laid.lines.front().glyphs;
    ASSERT_GT(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[0].codePoint, U'3') << costs.text();
    EXPECT_EQ(glyphs[1].codePoint, U'/') << costs.text();
    EXPECT_TRUE(PersianLetter(glyphs.back().codePoint)) << costs.text();

    // The bar: the wood pair at the right end, food left of it, each icon
    // right of its figure.
    const game::ResourceUI& bar = *mEngine.scenes().active()->FindObjectsOfType<game::ResourceUI>().at(0);
    const auto rectOf = [](const engine::GameObject& object) {
        return object.GetComponent<engine::RectTransform>()->rect();
    };
    const engine::GameObject& wood = *game::At(bar.resourceQuantity, Resource::Wood);
    const engine::GameObject& food = *game::At(bar.resourceQuantity, Resource::Food);
    EXPECT_GT(rectOf(wood).x, rectOf(food).x);
    const engine::UIText& figure = *game::At(bar.resourceQuantityDisplay, Resource::Wood);
    EXPECT_GT(rectOf(*wood.Find("Icon")).x, rectOf(figure.gameObject()).x);
    EXPECT_EQ(figure.style.anchor, engine::TextAnchor::MiddleRight);

    // The tabs read from the right too: the first tab (the tasks) at the right end.
    const auto tabX = [&](const char* name) {
        const engine::GameObject* tab = mEngine.scenes().active()->Find(std::string("VillageHUD/Hud/SafeArea/BottomMenu/Tabs/") + name);
        return tab != nullptr ? rectOf(*tab).x : -1.0f;
    };
    EXPECT_GT(tabX("Tasks"), tabX("Build"));
}

// A Persian message arrives fixed for display and is typed from its end:
// every step shows a tail of the whole line, one letter longer each time,
// until the whole line stands; it is held, then the line empties.
TEST_F(VillageLabelsTest, APersianMessageIsTypedInReverseAndHeldWhole) {
    game::LocalizationController& words = *game::LocalizationController::GetInstance();
    words.SetCurrentLanguage(Languages::Persian);
    game::FirstDayHints::SetEnabled(false);  // the line is this test's alone
    EnterVillage();
    game::MessagesUI& messages = *game::MessagesUI::GetInstance();
    RunUntil([&] { return !messages.CurrentMessage().has_value(); }, 30.0);
    const std::string line = words.GetLocalizedMessages(game::MessageNames::FarmBuilt);
    messages.ShowMessage(game::MessageNames::FarmBuilt);
    ASSERT_EQ(messages.CurrentMessage(), game::MessageNames::FarmBuilt);
    EXPECT_EQ(messages.outputText->style.anchor, engine::TextAnchor::MiddleRight);
    std::size_t shownBefore = 0;
    int steps = 0;
    while (messages.outputText->text() != line && steps < 400) {
        const std::string shown = messages.outputText->text();
        ASSERT_LE(shown.size(), line.size());
        EXPECT_EQ(line.compare(line.size() - shown.size(), shown.size(), shown), 0) << "step " << steps;
        EXPECT_GE(shown.size(), shownBefore);
        shownBefore = shown.size();
        Frames(1);
        ++steps;
    }
    EXPECT_EQ(messages.outputText->text(), line);
    Seconds(3.5f);
    EXPECT_EQ(messages.outputText->text(), line);
    Seconds(1.0f);
    EXPECT_EQ(messages.CurrentMessage(), std::nullopt);
}

}  // namespace
