/*
 * Connects gamepad buttons to the village's screens. Each screen that exists gets its own
 * ControllerButtonInput with handlers and a rule for the default focus, and the input is stored
 * back in GameUI for later use. AttachPauseSettings then adds the settings screens to the pause
 * menu and relies on the pause input stored before, so BindVillageButtons has to run first. The
 * handlers capture GameUI and HudUI by reference, so both must outlive the inputs.
 */
#include "game/Scenes/VillageButtons.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/FocusNavigator.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/UIGroup.h"
#include "game/Input/ControllerButtonInput.h"
#include "game/Input/InputStack.h"
#include "game/UI/Village/CustomToggle.h"
#include "game/UI/Village/GameUI.h"
#include "game/UI/Menu/SettingsScreens.h"
#include "game/UI/Village/HudUI.h"
#include "game/UI/Village/PauseSettings.h"

namespace game {
namespace {

using engine::GameObject;

// The settings buttons' bindings, kept for as long as the interface lives.
class KeptBindings : public engine::Component {
public:
    std::vector<engine::Subscription> bindings;
};

// The screen's buttons, gated by a group of its own.
ControllerButtonInput& Buttons(GameObject& screen) {
    auto* group = screen.GetComponent<engine::UIGroup>();
    // A group already on the screen is reused, so the input and the screen's other code share one.
    if (group == nullptr) group = &screen.AddComponent<engine::UIGroup>();
    auto& input = screen.AddComponent<ControllerButtonInput>();
    input.canvas = group;
    return input;
}

// The first of the named controls under the screen that is shown.
engine::Selectable* FirstShown(GameObject& screen, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        GameObject* found = screen.Find(std::string("Window/") + name);
        // Hidden controls are passed over, so the order of the names is the order of preference.
        if (found == nullptr || !found->activeInHierarchy()) continue;
        if (auto* control = found->GetComponent<engine::Selectable>()) return control;
    }
    return nullptr;
}

void BindHud(GameObject& hudScreen, GameUI& screens, HudUI& hud) {
    ControllerButtonInput& input = Buttons(hudScreen);
    // Worked out at each request and not once here, because the panel to focus depends on which
    // bottom tab is open at that moment. Without a panel for that state there is no default.
    input.defaultSelected = [&hud]() -> engine::Selectable* {
        const BottomUIState open = hud.GetCurrentState();
        GameObject* panel = At(hud.UIStates, open);
        return panel ? engine::FocusNavigator::FindFirstUnder(*panel) : nullptr;
    };
    input.yEvent = [&screens] { screens.Pause(); };
    input.bEvent = [&screens, &hud] {
        // Back goes to whoever listens for it; with no listener the same button pauses the game.
        if (HudUI::OnBack.SubscriberCount() > 0) {
            hud.BackEvent();
        } else {
            screens.Pause();
        }
    };
    input.xEvent = [&hud] { hud.ActionEvent(); };
    // A new tab: the focus goes to its panel.
    input.lbEvent = [&hud, &input] {
        if (hud.BottomMenu == nullptr) return;
        hud.BottomMenu->SelectPrevious();
        // This must follow the tab change: the default is looked up from the HUD's current state,
        // and asking earlier would find the panel being left.
        input.SelectDefault();
    };
    input.rbEvent = [&hud, &input] {
        if (hud.BottomMenu == nullptr) return;
        hud.BottomMenu->SelectNext();
        input.SelectDefault();
    };
    screens.hudInput = &input;
}

}  // namespace

void BindVillageButtons(engine::Scene& scene, GameObject& /*root*/, GameUI& screens, HudUI& hud) {
    InputStack::Spawn(scene);
    if (screens.hud != nullptr) BindHud(*screens.hud, screens, hud);
    if (GameObject* pause = screens.pauseMenu) {
        ControllerButtonInput& input = Buttons(*pause);
        input.defaultSelected = [pause] { return FirstShown(*pause, {"Resume"}); };
        input.bEvent = [&screens] { screens.Resume(); };
        // The HUD pauses with this same button, so pressing it again on the pause screen returns
        // to the game.
        input.yEvent = [&screens] { screens.Resume(); };
        screens.pauseInput = &input;
    }
    if (GameObject* quit = screens.quitConfirm) {
        ControllerButtonInput& input = Buttons(*quit);
        input.defaultSelected = [quit] { return FirstShown(*quit, {"QuitNo"}); };
        // Backing out counts as answering no.
        input.bEvent = [&screens] { screens.OnQuitNo(); };
        screens.quitInput = &input;
    }
    if (GameObject* over = screens.gameOver) {
        ControllerButtonInput& input = Buttons(*over);
        // Retry gets the focus when it is shown, otherwise MainMenu; if neither is shown there is
        // no default.
        input.defaultSelected = [over] { return FirstShown(*over, {"Retry", "MainMenu"}); };
        screens.gameOverInput = &input;
    }
}

void AttachPauseSettings(GameObject& root, GameUI& screens) {
    if (screens.pauseMenu == nullptr) return;
    auto& settings = screens.pauseMenu->AddComponent<PauseSettings>();
    // Kept on the root and not on the pause menu, so the bindings share the lifetime of the whole
    // interface.
    auto& kept = root.AddComponent<KeptBindings>();
    // The callbacks read the fields of settings only when they run, so they can be handed over
    // before the screens are assigned below.
    const SettingsScreens::Built built = SettingsScreens::Build(
        root, {.closeOptions = [&settings] { settings.Close(); },
               .showVideo = [&settings](bool value) { settings.ShowScreen(settings.video, value); },
               .showControls = [&settings](bool value) { settings.ShowScreen(settings.controls, value); },
               .showAbout = [&settings](bool value) { settings.ShowScreen(settings.about, value); },
               .showLanguage = {},
               .keep = [&kept](engine::Subscription binding) { kept.bindings.push_back(std::move(binding)); }});
    settings.options = built.options;
    settings.optionsGroup = built.optionsGroup;
    settings.video = built.video;
    settings.controls = built.controls;
    settings.about = built.about;
    // A copy of the pointer as it is now; an input bound to the pause menu afterwards would not
    // reach the settings.
    settings.pauseInput = screens.pauseInput;
    // Hidden last, so the pause menu doesn't open with the options already showing.
    if (built.options != nullptr) built.options->SetActive(false);
}

}  // namespace game
