#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/Input/Input.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/UIGroup.h"
#include "engine/UI/UIImage.h"
#include "game/UI/Village/AnimateCanvasGroupWhenShown.h"
#include "game/UI/Village/FloatingText.h"
#include "game/UI/Village/FloatingTextManager.h"
#include "game/UI/Village/PlayerTakesDamageIndicator.h"

namespace game {
namespace {

constexpr float kFrame = enginetest::kFrame;

class HudWidgetsTest : public enginetest::EngineTest {
protected:
};

// Finished texts are kept and shown again: a burst of changes makes no more
// texts than are on screen at once.
TEST_F(HudWidgetsTest, FloatingTextsRiseFadeAndAreReused) {
    auto& manager = scene().CreateObject("FloatingTexts").AddComponent<FloatingTextManager>();
    manager.ShowNewFloatingText("Wood", "+", 0, {});
    // A change of zero shows nothing, so no text is made for it.
    EXPECT_EQ(manager.createdTexts(), 0);

    // All three are asked for in the same frame, when none has finished, so each needs a text of
    // its own.
    for (int i = 0; i < 3; ++i) manager.ShowNewFloatingText("Wood", "+", 5, {2.0f, 1.0f, 0.0f});
    std::vector<FloatingText*> texts = scene().FindObjectsOfType<FloatingText>();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]->txt, "+5 Wood");
    EXPECT_FLOAT_EQ(texts[0]->transform().position().y, 2.0f);
    EXPECT_FLOAT_EQ(texts[0]->transform().localScale.x, 0.01f);
    Seconds(1.5f);
    EXPECT_GT(texts[0]->transform().position().y, 2.0f);
    EXPECT_LT(texts[0]->color.a, 1.0f);
    // 3.1 s in all: by now each text has finished and moved to the recycled list. The objects are
    // hidden and not destroyed, so the pointers in texts stay good for the checks below.
    Seconds(1.6f);
    EXPECT_EQ(manager.recycledList.size(), 3u);
    EXPECT_TRUE(scene().FindObjectsOfType<FloatingText>().empty());  // all hidden

    for (int i = 0; i < 10; ++i) manager.ShowNewFloatingText("Iron", "-", 2, {});
    // The count runs over the manager's whole life: the three recycled texts serve again and seven
    // new ones are made, 3 + 7 = 10.
    EXPECT_EQ(manager.createdTexts(), 10);
    EXPECT_TRUE(manager.recycledList.empty());
    // This text had faded out in its first use, so reuse has to restore the opacity as well as
    // replace the words.
    EXPECT_FLOAT_EQ(texts[0]->color.a, 1.0f);
    EXPECT_EQ(texts[0]->txt, "-2 Iron");
}

// Two changes at one spot ("+1 Wood" then "+1 Food" where a worker
// unloads) stack upwards instead of covering each other; a change elsewhere,
// or after the earlier text has risen clear, starts at its own spot.
TEST_F(HudWidgetsTest, FloatingTextsOfOneSpotStackUpwards) {
    auto& manager = scene().CreateObject("FloatingTexts").AddComponent<FloatingTextManager>();
    auto yOf = [&](const std::string& text) {
        for (FloatingText* shown : scene().FindObjectsOfType<FloatingText>()) {
            if (shown->txt == text) return shown->transform().position().y;
        }
        ADD_FAILURE() << text << " is not shown";
        return 0.0f;
    };
    const float line = FloatingText::kDefaultFontSize * FloatingTextManager::kStartScale;
    manager.ShowNewFloatingText("Wood", "+", 1, {0.0f, 0.0f, 0.0f});
    manager.ShowNewFloatingText("Food", "+", 1, {0.2f, 0.0f, 0.0f});
    manager.ShowNewFloatingText("Iron", "+", 1, {0.1f, 0.0f, 0.0f});
    manager.ShowNewFloatingText("Coal", "+", 1, {8.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(yOf("+1 Wood"), 1.0f);
    EXPECT_GE(yOf("+1 Food"), yOf("+1 Wood") + line);
    EXPECT_GE(yOf("+1 Iron"), yOf("+1 Food") + line);
    EXPECT_FLOAT_EQ(yOf("+1 Coal"), 1.0f) << "another spot has a stack of its own";
    Seconds(3.2f);  // all risen and put away
    manager.ShowNewFloatingText("Wood", "+", 2, {0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(yOf("+2 Wood"), 1.0f);
}

// A second hit within the flash restarts it from where it is: the flash
// never passes a quarter opacity, and fades out 0.4 s after the last hit.
TEST_F(HudWidgetsTest, ADamageFlashRestartsInsteadOfStacking) {
    engine::GameObject& object = scene().CreateObject("DamageFlash");
    auto& image = object.AddComponent<engine::UIImage>();
    image.color.a = 0.0f;
    auto& indicator = object.AddComponent<PlayerTakesDamageIndicator>();
    indicator.flash = &image;
    float highest = 0.0f;
    indicator.ShowFlash();
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1);
        highest = std::max(highest, image.color.a);
    }
    indicator.ShowFlash();
    // 23 frames are 0.383 s after the second hit, so a trace of the flash must be left; three more
    // make 0.433 s, past the 0.4 s fade.
    for (int frame = 0; frame < 23; ++frame) {
        Frames(1);
        highest = std::max(highest, image.color.a);
    }
    EXPECT_NEAR(highest, PlayerTakesDamageIndicator::kPeakAlpha, 1e-4);
    EXPECT_GT(image.color.a, 0.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(image.color.a, 0.0f);
}

// A panel that grows in takes a press at once: the tap made the frame it
// shows lands, while the panel still fades and grows; it ends whole.
TEST_F(HudWidgetsTest, AGrowingPanelTakesAPressAtOnce) {
    engine::Canvas::SetScreenMetrics({{1920, 1080}, 0.0f, {}});
    engine::Canvas& canvas = engine::UIBuilder::CreateCanvas(scene(), "Canvas");
    engine::UIImage& panel = engine::UIBuilder::CreatePanel(canvas.gameObject(), "Window");
    panel.gameObject().GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {}, {600.0f, 400.0f});
    engine::Button& button = engine::UIBuilder::CreateButton(panel.gameObject(), "Ok", "Ok");
    int pressed = 0;
    const auto keep = button.onClick.Subscribe([&pressed] { ++pressed; });
    panel.gameObject().SetActive(false);
    panel.gameObject().AddComponent<AnimateCanvasGroupWhenShown>();

    panel.gameObject().SetActive(true);
    const auto* rect = panel.gameObject().GetComponent<engine::RectTransform>();
    const auto* group = panel.gameObject().GetComponent<engine::UIGroup>();
    EXPECT_TRUE(button.IsInteractable());
    engine::Canvas::RebuildAllLayouts();
    const engine::Vector2 point = engine::RectCenter(button.gameObject().GetComponent<engine::RectTransform>()->screenRect());
    engine::Input::PointerDown(point);
    Frames(1);
    engine::Input::PointerUp(point);
    Frames(1);
    EXPECT_EQ(pressed, 1) << "the press made as the panel shows lands";
    EXPECT_LT(group->alpha, 0.5f) << "while it is still fading in";
    Frames(7);  // 0.15 s
    EXPECT_GT(rect->sizeDelta.x, 480.0f);
    EXPECT_LT(rect->sizeDelta.x, 600.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, 600.0f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(button.IsInteractable());
    engine::Canvas::ClearScreenMetrics();
}

}  // namespace
}  // namespace game
