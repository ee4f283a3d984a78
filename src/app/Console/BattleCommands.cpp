#include "app/Console/CommandRegistry.h"
#include "app/Console/ConsoleCommands.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Slider.h"
#include "game/FinalBattle/FinalBattleButton.h"
#include "game/FinalBattle/FinalBattleController.h"

// The final battle: `battle` and `quicktime` call the fight's two press
// operations, as the action buttons and the quick-time button reach them;
// the snapshot's battle field shows the fight's state, the trailing bars,
// the dragon's last move, what is left of the quick-time window, which of
// the fight's screens is in front, and the one-shot sounds played. The
// buttons themselves answer `press` as Battle/<move>, QuickTime, Pause...

namespace app {
namespace {

using Fight = game::FinalBattleController;
using game::EnumName;
using game::EnumNames;

std::string Name(auto member) { return std::string(EnumName(member)); }

Fight* TheFight(std::string& error) {
    Fight* fight = Fight::GetInstance();
    if (fight == nullptr) error = "there is no final battle in this scene";
    return fight;
}

nlohmann::ordered_json Bar(const engine::Slider* bar) {
    if (bar == nullptr) return nullptr;
    return bar->value();
}

bool Shown(const engine::GameObject* screen) { return screen != nullptr && screen->activeSelf(); }

// The screen in front: "victory", "defeat", "pause" or "hud".
std::string Screen(const Fight& fight) {
    if (Shown(fight.victoryUI)) return "victory";
    if (Shown(fight.defeateUI)) return "defeat";
    if (Shown(fight.pauseUI)) return "pause";
    return "hud";
}

CommandOutcome Battle(CommandArgs& args, ConsoleSession&) {
    const int index = args.EnumIndex("move", EnumNames<Fight::FinalBattleActions>());
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    std::string error;
    Fight* fight = TheFight(error);
    if (fight == nullptr) return CommandOutcome::Fail(error);
    // Only a move whose button the fight offers now, pressed as a player presses it.
    const auto move = game::MemberAt<Fight::FinalBattleActions>(static_cast<std::size_t>(index));
    if (!fight->IsMovePressable(move)) {
        const game::FinalBattleButton* button = fight->ButtonFor(move);
        const bool shown = button != nullptr && button->gameObject().activeInHierarchy();
        return CommandOutcome::Fail("the fight does not offer " + Name(move) + " now (its button is " +
                                    (shown ? "not pressable" : "not shown") + "; the fight is " +
                                    Name(fight->currentStatus) + ")");
    }
    fight->ButtonFor(move)->OnClick();
    nlohmann::ordered_json fields = {{"status", Name(fight->currentStatus)}};
    fields["dragonMove"] = fight->lastDragonMove() ? nlohmann::ordered_json(Name(*fight->lastDragonMove())) : nullptr;
    return CommandOutcome::Ok(fields);
}

CommandOutcome QuickTime(CommandArgs&, ConsoleSession&) {
    std::string error;
    Fight* fight = TheFight(error);
    if (fight == nullptr) return CommandOutcome::Fail(error);
    if (fight->QuickTimeWindowLeft() <= 0.0f) {
        return CommandOutcome::Fail("the quick-time window is not open (the fight is " + Name(fight->currentStatus) + ")");
    }
    if (!fight->IsQuickTimePressable()) {
        return CommandOutcome::Fail("the quick-time button is not pressable (it was pressed already in this window)");
    }
    fight->QuickTimeButtonPress();
    return CommandOutcome::Ok({{"passed", fight->quickTimePass}, {"status", Name(fight->currentStatus)}});
}

nlohmann::ordered_json BattleState() {
    const Fight* fight = Fight::GetInstance();
    if (fight == nullptr) return nullptr;
    nlohmann::ordered_json state = {
        {"status", Name(fight->currentStatus)},
        {"titanHealth", fight->titanHealth},
        {"dragonHealth", fight->dragonHealth},
        {"dragonFinalHealth", fight->dragonFinalHealth},
        {"armorLevel", fight->armorLevel},
        {"weaponLevel", fight->weaponLevel},
    };
    state["titanTrail"] = Bar(fight->titanHealthBarBg);
    state["dragonTrail"] = Bar(fight->dragonHealthBarBg);
    state["dragonFinalTrail"] = Bar(fight->dragonFinalHealthBarBg);
    state["dragonMove"] = fight->lastDragonMove() ? nlohmann::ordered_json(Name(*fight->lastDragonMove())) : nullptr;
    state["quickTimeLeft"] = fight->QuickTimeWindowLeft();
    state["quickTimePass"] = fight->quickTimePass;
    state["screen"] = Screen(*fight);
    state["sounds"] = fight->playedSounds();
    return state;
}

}  // namespace

void RegisterBattleCommands(CommandRegistry& registry) {
    registry.AddCommand("battle", Battle);
    registry.AddCommand("quicktime", QuickTime);
    registry.SetStateField("battle", BattleState);
}

}  // namespace app
