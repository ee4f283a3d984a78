/*
 * Builds the final battle's interface in code and ties it to FinalBattleController in both
 * directions: buttons call the controller's methods, and pointers to bars, figures, buttons and
 * screens are written into its fields. AttachBossFightInterface makes one canvas and keeps it
 * inactive while the two health panels, the move buttons and the pause, defeat and victory screens
 * are added, then turns it on. The small helpers settle fonts, sizes and anchors for the builders
 * after them. The click handlers hold a reference to the controller, so it must stay alive as long
 * as they can be called.
 */
#include "game/Scenes/BossFightInterface.h"

#include <functional>
#include <utility>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Theme.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "game/FinalBattle/DefeatChoices.h"
#include "game/FinalBattle/FinalBattleButton.h"
#include "game/FinalBattle/FinalBattleController.h"
#include "game/FinalBattle/VictoryUI.h"
#include "game/Localization/LocalizationController.h"
#include "game/Scenes/CompactBattleHud.h"
#include "game/UI/Village/ShowHardcoreUI.h"
#include "game/UI/Village/VillageLabels.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::UIBuilder;
using Labels = VillageLabels;
using Actions = FinalBattleController::FinalBattleActions;

// Keeps the buttons' click subscriptions for as long as the interface lives.
class BattleBindings : public engine::Component {
public:
    // Binding the same button again adds a second subscription beside the first; it does not
    // replace it.
    void Bind(engine::Button& button, std::function<void()> action) {
        mKept.push_back(button.onClick.Subscribe(std::move(action)));
    }

private:
    std::vector<engine::Subscription> mKept;
};

constexpr float kMargin = 24.0f;
constexpr float kPanelWidth = 620.0f;
constexpr float kBarHeight = 34.0f;
constexpr float kActionWidth = 330.0f;
constexpr float kActionHeight = 120.0f;
constexpr float kActionGap = 40.0f;

// Dereferences without a check, so the object must already have a RectTransform.
RectTransform& RectOf(GameObject& object) { return *object.GetComponent<RectTransform>(); }

// Font and line spacing are taken from the current language once, at the time of building; without
// a controller the text keeps the style it had. The same text is returned so that calls can be
// nested.
engine::UIText& InLanguage(engine::UIText& text) {
    if (const LocalizationController* localization = LocalizationController::GetInstance()) {
        text.style.font = localization->GetAppropriateFont();
        text.style.lineSpacing = localization->GetAppropriateLineSpacing();
    }
    return text;
}

// Depends on the button having a child named Label that carries a UIText; neither is checked.
engine::UIText& LabelOf(engine::Button& button) {
    return *button.gameObject().Find("Label")->GetComponent<engine::UIText>();
}

// Finds the parts by name, Track and then Fill inside it, and skips a part that is not there. The
// track keeps its own colour and changes only in alpha, while the fill's colour is replaced.
void Tint(engine::Slider& bar, engine::Color fill, float backAlpha) {
    if (GameObject* track = bar.gameObject().Find("Track")) {
        track->GetComponent<engine::UIImage>()->color.a = backAlpha;
        if (GameObject* inner = track->Find("Fill")) inner->GetComponent<engine::UIImage>()->color = fill;
    }
}

// A health bar: the trailing bar behind, the health over it, both at 1.
std::pair<engine::Slider*, engine::Slider*> HealthBar(GameObject& parent, std::string name, engine::Color fill) {
    GameObject& frame = UIBuilder::CreateElement(parent, std::move(name)).gameObject();
    RectOf(frame).sizeDelta = {kPanelWidth - 40.0f, kBarHeight};
    engine::Slider& trail = UIBuilder::CreateSlider(frame, "Trail", false);
    engine::Slider& health = UIBuilder::CreateSlider(frame, "Health", false);
    for (engine::Slider* bar : {&trail, &health}) {
        RectOf(bar->gameObject()).Stretch();
        bar->SetValueWithoutNotify(1.0f);
    }
    // The trail's track is opaque and serves as the background of both bars. The health's track
    // has alpha 0, so the trail can be seen through it where the health has dropped.
    Tint(trail, {1.0f, 0.93f, 0.78f, 0.9f}, 1.0f);
    Tint(health, fill, 0.0f);
    // Health comes first in the pair although the trail is created first; callers unpack by
    // position, so swapping the two would swap the controller's bars.
    return {&health, &trail};
}

// The text starts empty and gets its words from a key or from the controller. Its box is one and a
// half times the font size high: 40 gives 60, 34 gives 51.
engine::UIText& Text(GameObject& parent, std::string name, float size, std::string_view role = "body",
                     engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
    engine::UIText& label = InLanguage(UIBuilder::CreateText(parent, std::move(name), "", role, anchor));
    label.style.fontSize = size;
    label.shrinkToFit = true;
    RectOf(label.gameObject()).sizeDelta = {kPanelWidth - 40.0f, size * 1.5f};
    return label;
}

// A plate along the top, in the screen's left or right half: as wide as
// kPanelWidth where there is room, and narrower on a narrow screen (a phone
// held upright), where the two halves would otherwise overlap. `reserved`
// is the room the half keeps clear at its outer edge, `inner` at the middle.
GameObject& Column(GameObject& parent, std::string name, bool right, float reserved, float inner) {
    engine::UIImage& plate = UIBuilder::CreatePanel(parent, std::move(name));
    plate.raycastTarget = false;
    GameObject& column = plate.gameObject();
    RectTransform& rect = RectOf(column);
    // For the right half side is 1, so the anchors run from 0.5 to 1 and the pivot is the plate's
    // right edge; for the left half it is 0, and they run from 0 to 0.5 with the pivot on the
    // left. A vertical anchor of 0 is the top of the screen, so kMargin moves the plate down.
    const float side = right ? 1.0f : 0.0f;
    rect.anchorMin = {side * 0.5f, 0.0f};
    rect.anchorMax = {0.5f + side * 0.5f, 0.0f};
    rect.pivot = {side, 0.0f};
    rect.anchoredPosition = {right ? -reserved : reserved, kMargin};
    // The width is half the parent less both clear strips. In a parent 1000 wide, the titan's
    // plate gets 500 - (24 + 12) = 464 and the dragon's 500 - (144 + 12) = 344; on a wide screen
    // maxSize stops both at 620.
    rect.sizeDelta = {-(reserved + inner), 100.0f};
    rect.maxSize = {kPanelWidth, 0.0f};
    auto& stack = column.AddComponent<engine::VerticalLayoutGroup>();
    stack.padding = engine::Insets::All(16.0f);
    stack.spacing = 8.0f;
    stack.childAlignment = engine::TextAnchor::UpperCenter;
    stack.controlChildWidth = true;
    stack.childForceExpandWidth = true;
    stack.fitHeight = true;
    return column;
}

void BuildTitanPanel(GameObject& safe, FinalBattleController& fight) {
    GameObject& panel = Column(safe, "TitanPanel", false, kMargin, kMargin * 0.5f);
    Labels::Keyed(Text(panel, "Name", 40.0f, "heading"), InterfaceElements::Titan);
    auto [health, trail] = HealthBar(panel, "TitanHealth", {0.42f, 0.78f, 0.86f, 1.0f});
    fight.titanHealthBar = health;
    fight.titanHealthBarBg = trail;
    GameObject& levels = UIBuilder::CreateElement(panel, "Levels").gameObject();
    RectOf(levels).sizeDelta = {kPanelWidth - 40.0f, 48.0f};
    // The figure member holds the address of one of the controller's pointers, so the loop can
    // fill armorText and weaponText with the same code.
    struct Level {
        const char* name;
        InterfaceElements key;
        engine::UIText** figure;
        float side;
    };
    for (const Level level : {Level{"Armor", InterfaceElements::ARMOR, &fight.armorText, 0.0f},
                              Level{"Weapon", InterfaceElements::WEAPON, &fight.weaponText, 0.5f}}) {
        GameObject& half = UIBuilder::CreateElement(levels, level.name).gameObject();
        RectTransform& rect = RectOf(half);
        // A side of 0 gives the left half of the row and 0.5 the right half, so the two levels
        // share it evenly at any panel width.
        rect.anchorMin = {level.side, 0.0f};
        rect.anchorMax = {level.side + 0.5f, 1.0f};
        rect.sizeDelta = {0.0f, 0.0f};
        engine::UIText& name = Labels::Keyed(Text(half, "Label", 30.0f, "small", engine::TextAnchor::MiddleRight),
                                             level.key);
        // Keeps 110 units clear for the figure, which is 100 wide and sits at the right end of the
        // half.
        RectOf(name.gameObject()).Stretch({0.0f, 0.0f, 110.0f, 0.0f});
        // The figure has no key, since it is not a translated word; the string names who writes
        // it.
        engine::UIText& figure =
            Labels::Written(Text(half, "Level", 34.0f, "body", engine::TextAnchor::MiddleLeft), "FinalBattleController");
        figure.color = engine::Theme::Get().color("title");
        RectOf(figure.gameObject()).Place({1.0f, 0.5f}, {0.0f, 0.0f}, {100.0f, 48.0f});
        *level.figure = &figure;
    }
}

void BuildDragonPanel(GameObject& safe, FinalBattleController& fight, BossFightScreens& screens, float pauseSize) {
    // The outer strip holds the pause button with a margin on each side: 24 + 96 + 24 = 144.
    GameObject& panel = Column(safe, "DragonPanel", true, 2.0f * kMargin + pauseSize, kMargin * 0.5f);
    Labels::Keyed(Text(panel, "Name", 40.0f, "heading"), InterfaceElements::TheAwakened);
    auto [health, trail] = HealthBar(panel, "DragonHealth", {0.86f, 0.3f, 0.24f, 1.0f});
    fight.dragonHealthBar = health;
    fight.dragonHealthBarBg = trail;
    auto [final, finalTrail] = HealthBar(panel, "DragonFinalHealth", {0.95f, 0.62f, 0.2f, 1.0f});
    fight.dragonFinalHealthBar = final;
    fight.dragonFinalHealthBarBg = finalTrail;
    // The parent is the frame made by HealthBar, which holds the health and its trail, so
    // switching the frame switches both together.
    screens.exchangeBars = health->gameObject().parent();
    screens.finalBars = final->gameObject().parent();
    screens.finalBars->SetActive(false);
}

// The move goes into assignedTask and also names the object, so renaming an enum member changes
// the path by which the button is found. The x given is the offset from the middle of the row.
FinalBattleButton& ActionButton(GameObject& row, Actions move, InterfaceElements key, float x) {
    engine::Button& button = UIBuilder::CreateButton(row, std::string(EnumName(move)), "");
    Labels::Keyed(InLanguage(LabelOf(button)), key);
    RectOf(button.gameObject()).Place({0.5f, 1.0f}, {x, -36.0f}, {kActionWidth, kActionHeight});
    auto& action = button.gameObject().AddComponent<FinalBattleButton>();
    action.assignedTask = move;
    engine::Slider& bar = UIBuilder::CreateSlider(button.gameObject(), "Progress", false);
    RectTransform& rect = RectOf(bar.gameObject());
    // The bar hangs under the button: it is anchored to the bottom edge with its pivot at its own
    // top, 8 units further down. Its width follows the button's less 24, so it is 306 under a move
    // button and 471 under the wider finisher.
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 0.0f};
    rect.anchoredPosition = {0.0f, 8.0f};
    rect.sizeDelta = {-24.0f, 14.0f};
    Tint(bar, {1.0f, 0.85f, 0.45f, 1.0f}, 0.8f);
    action.progressBar = &bar;
    bar.gameObject().SetActive(false);
    return action;
}

void BuildActions(GameObject& safe, FinalBattleController& fight, BossFightScreens& screens, BattleBindings& bind) {
    // The buttons answer to Battle/<move>.
    GameObject& battle = UIBuilder::CreateElement(safe, "Battle").gameObject();
    RectOf(battle).Stretch();
    // One step is 330 + 40 = 370, which puts the three moves at -370, 0 and 370 with a gap of 40
    // between them.
    const float step = kActionWidth + kActionGap;
    fight.dashButton = &ActionButton(battle, Actions::DashAttack, InterfaceElements::DASH_ATTACK, -step);
    fight.jumpButton = &ActionButton(battle, Actions::HighAttack, InterfaceElements::JUMP_ATTACK, 0.0f);
    fight.blockButton = &ActionButton(battle, Actions::Block, InterfaceElements::BLOCK, step);
    // The finisher is left out of this list, so code that switches the moves does not touch it.
    screens.moves = {&fight.dashButton->gameObject(), &fight.jumpButton->gameObject(), &fight.blockButton->gameObject()};
    // The finisher's one button, brought in by its timeline.
    fight.attackButton = &ActionButton(battle, Actions::Attack, InterfaceElements::ATTACK, 0.0f);
    // Replaces the size set by ActionButton, giving 495 by 156. The finisher stands in the same
    // middle place as the jump button, so the two would overlap if shown together.
    RectOf(fight.attackButton->gameObject()).sizeDelta = {kActionWidth * 1.5f, kActionHeight * 1.3f};
    fight.attackButton->gameObject().SetActive(false);

    // This button hangs from the safe area and not from Battle, so it is not found under the
    // moves' path and hiding Battle would not hide it.
    engine::Button& quick = UIBuilder::CreateButton(safe, "QuickTime", "");
    Labels::Keyed(InLanguage(LabelOf(quick)), InterfaceElements::JUMP_ATTACK);
    LabelOf(quick).style.fontSize = 54.0f;
    RectOf(quick.gameObject()).Place({0.5f, 1.0f}, {0.0f, -40.0f}, {620.0f, 170.0f});
    // A plain click binding, unlike the moves, which carry a FinalBattleButton with their task.
    bind.Bind(quick, [&fight] { fight.QuickTimeButtonPress(); });
    fight.quicktimeButton = &quick;
    quick.gameObject().SetActive(false);
}

// A centred window of one of the fight's screens, over a shade.
GameObject& Screen(GameObject& root, std::string name, InterfaceElements title) {
    engine::UIImage& shade = UIBuilder::CreatePanel(root, std::move(name), "shade");
    RectOf(shade.gameObject()).Stretch();
    engine::UIImage& plate = UIBuilder::CreatePanel(shade.gameObject(), "Window");
    GameObject& window = plate.gameObject();
    RectOf(window).Place({0.5f, 0.5f}, {0.0f, 0.0f}, {760.0f, 400.0f});
    auto& column = window.AddComponent<engine::VerticalLayoutGroup>();
    column.padding = engine::Insets::All(engine::Theme::Get().metric("padding"));
    column.spacing = engine::Theme::Get().metric("spacing");
    column.childAlignment = engine::TextAnchor::UpperCenter;
    column.fitHeight = true;
    engine::UIText& heading = Labels::Keyed(Text(window, "Title", 60.0f, "title"), title);
    heading.color = engine::Theme::Get().color("title");
    // Hiding the shade hides the window inside it. The window is returned so that callers can fill
    // it, and they reach the shade, the object to switch on and off, as its parent.
    shade.gameObject().SetActive(false);
    return window;
}

engine::Button& ScreenButton(GameObject& window, std::string name, InterfaceElements key, BattleBindings& bind,
                             std::function<void()> action) {
    engine::Button& button = UIBuilder::CreateButton(window, std::move(name), "");
    // Changes the width alone and leaves the height that the button was created with.
    RectOf(button.gameObject()).sizeDelta.x = 520.0f;
    Labels::Keyed(InLanguage(LabelOf(button)), key);
    bind.Bind(button, std::move(action));
    return button;
}

GameObject& BuildPause(GameObject& root, FinalBattleController& fight, BattleBindings& bind) {
    GameObject& window = Screen(root, "PauseMenu", InterfaceElements::PAUSED);
    // The layout group stacks its children in the order they are added, so the order of these
    // calls is the order on the screen.
    ScreenButton(window, "Resume", InterfaceElements::Resume, bind, [&fight] { fight.Resume(); });
    ScreenButton(window, "RestartFight", InterfaceElements::RestartFight, bind, [&fight] { fight.RestartFight(); });
    engine::Button& reload =
        ScreenButton(window, "ReloadDay", InterfaceElements::ReloadDay, bind, [&fight] { fight.ReloadDay(true); });
    // A hardcore game keeps no stored day to go back to.
    window.AddComponent<ShowHardcoreUI>().reloadButton = &reload.gameObject();
    ScreenButton(window, "MainMenu", InterfaceElements::MainMenu, bind, [&fight] { fight.MainMenu(true); });
    // Returns the shade and not the window, so that activating the result brings up both.
    return *window.parent();
}

GameObject& BuildDefeat(GameObject& root, FinalBattleController& fight, BattleBindings& bind) {
    GameObject& window = Screen(root, "DefeatScreen", InterfaceElements::DEFEAT);
    engine::Button& restart =
        ScreenButton(window, "RestartFight", InterfaceElements::RestartFight, bind, [&fight] { fight.RestartFight(); });
    engine::Button& reload =
        ScreenButton(window, "ReloadDay", InterfaceElements::ReloadDay, bind, [&fight] { fight.ReloadDay(true); });
    // The note and the reload button are both created whatever the game's mode; nothing is chosen
    // between them here, and DefeatChoices receives both objects.
    engine::UIText& none = Labels::Keyed(Text(window, "NoSecondChance", 34.0f), InterfaceElements::ReloadIsNotAvailableInHardcoreMode);
    none.style.wrap = true;
    // A wrapped sentence needs more than the 51 units of height that Text gives a size of 34, so
    // the box is raised to 100 and widened from 580 to 680.
    RectOf(none.gameObject()).sizeDelta = {680.0f, 100.0f};
    ScreenButton(window, "MainMenu", InterfaceElements::MainMenu, bind, [&fight] { fight.MainMenu(true); });
    auto& choices = window.AddComponent<DefeatChoices>();
    choices.restartButton = &restart.gameObject();
    choices.reloadButton = &reload.gameObject();
    choices.noSecondChance = &none.gameObject();
    return *window.parent();
}

}  // namespace

BossFightScreens AttachBossFightInterface(engine::Scene& scene, FinalBattleController& fight) {
    BossFightScreens screens;
    engine::Canvas& canvas = UIBuilder::CreateCanvas(scene, "BattleCanvas", 5);
    GameObject& root = canvas.gameObject();
    // The root stays inactive until everything below it is built and the controller's pointers are
    // set, so no half-finished interface is shown.
    root.SetActive(false);
    auto& bind = root.AddComponent<BattleBindings>();

    GameObject& hud = UIBuilder::CreateElement(root, "Hud").gameObject();
    RectOf(hud).Stretch();
    // Panels and buttons go under the safe area, while the pause, defeat and victory screens hang
    // from the root, so that their shades can cover the full canvas.
    RectTransform& safe = UIBuilder::CreateElement(hud, "SafeArea");
    safe.followsSafeArea = true;
    // Shared by the dragon panel's clear strip, the compact layout and the button itself, which
    // must agree or the panel would run under the button.
    const float pauseSize = 96.0f;
    BuildTitanPanel(safe.gameObject(), fight);
    BuildDragonPanel(safe.gameObject(), fight, screens, pauseSize);
    BuildActions(safe.gameObject(), fight, screens, bind);
    // Called once the panels and moves exist, with the same sizes they were built from, so a
    // changed constant reaches both layouts.
    AddCompactBattleHud(safe.gameObject(), {kActionWidth, kActionGap, kMargin, pauseSize});
    engine::Button& pause = UIBuilder::CreateButton(safe.gameObject(), "Pause", "II");
    Labels::Written(LabelOf(pause), "a symbol, the same in every language");
    RectOf(pause.gameObject()).Place({1.0f, 0.0f}, {-kMargin, kMargin}, {pauseSize, pauseSize});
    bind.Bind(pause, [&fight] { fight.Pause(); });

    screens.hud = &hud;
    // The screens are added after the HUD, so they come later among the root's children and lie
    // over it.
    screens.pause = &BuildPause(root, fight, bind);
    screens.defeat = &BuildDefeat(root, fight, bind);
    screens.victory = &VictoryUI::Build(root).gameObject();
    // The controller and the caller receive the same four objects as plain pointers, which own
    // nothing and are valid only while the canvas exists.
    fight.hudUI = screens.hud;
    fight.pauseUI = screens.pause;
    fight.defeateUI = screens.defeat;
    fight.victoryUI = screens.victory;
    root.SetActive(true);
    return screens;
}

}  // namespace game
