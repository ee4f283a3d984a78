// The language console commands: `text` (a localized text as the game shows
// it), `language` (the player's choice of language, as the options' list
// makes it) and the snapshot field `language`.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/Console/CommandRegistry.h"
#include "app/Console/InputText.h"
#include "app/Console/ConsoleCommands.h"
#include "engine/Engine.h"
#include "game/Localization/LocalizationController.h"
#include "game/UI/Menu/LaguageSelect.h"

namespace app {
namespace {

using game::LocalizationController;

constexpr const char* kNoController = "no LocalizationController in the scene";

// One text domain: its name in the command, its key names, and its lookup.
struct TextDomain {
    std::string_view name;
    std::span<const std::string_view> keys;
    std::function<std::string(const LocalizationController&, std::size_t)> lookup;
};

template <typename Key>
TextDomain Domain(std::string_view name, std::string (LocalizationController::*lookup)(Key) const) {
    return {name, game::EnumNames<Key>(), [lookup](const LocalizationController& controller, std::size_t key) {
                return (controller.*lookup)(game::MemberAt<Key>(key));
            }};
}

const std::array<TextDomain, 10>& Domains() {
    static const std::array<TextDomain, 10> domains{
        Domain("Interface", &LocalizationController::GetLocalizedInterface),
        Domain("Messages", &LocalizationController::GetLocalizedMessages),
        Domain("Resource", &LocalizationController::GetLocalizedResourceName),
        Domain("Item", &LocalizationController::GetLocalizedItemName),
        Domain("Building", &LocalizationController::GetLocalizedBuildingName),
        Domain("Job", &LocalizationController::GetLocalizedJobName),
        Domain("Trait", &LocalizationController::GetLocalizedTraitName),
        Domain("Energy", &LocalizationController::GetLocalizedEnergyName),
        Domain("Hunger", &LocalizationController::GetLocalizedHungerName),
        Domain("Cutscene", &LocalizationController::GetLocalizedCutscene),
    };
    return domains;
}

CommandOutcome Text(CommandArgs& args, ConsoleSession&) {
    const std::string domainName = args.String("domain");
    const std::string key = args.String("key");
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    const TextDomain* domain = nullptr;
    std::string known;
    for (const TextDomain& candidate : Domains()) {
        if (candidate.name == domainName) domain = &candidate;
        known += (known.empty() ? "" : ", ") + std::string(candidate.name);
    }
    if (domain == nullptr) return CommandOutcome::Fail("unknown domain " + QuoteInput(domainName) + " (one of: " + known + ")");
    const int index = args.EnumIndex("key", domain->keys);
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    const LocalizationController* controller = LocalizationController::GetInstance();
    if (controller == nullptr) return CommandOutcome::Fail(kNoController);
    return CommandOutcome::Ok({{"text", domain->lookup(*controller, static_cast<std::size_t>(index))}});
}

// A choice as the options' language list makes it: where the scene has the
// list (the main menu), through it, so every label refreshes at once;
// elsewhere the choice is stored and the next scene is built in it.
CommandOutcome Language(CommandArgs& args, ConsoleSession&) {
    const int index = args.EnumIndex("language", game::EnumNames<game::Languages>());
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    LocalizationController* controller = LocalizationController::GetInstance();
    if (controller == nullptr) return CommandOutcome::Fail(kNoController);
    const std::vector<game::LaguageSelect*> lists =
        engine::Engine::Exists() ? engine::Engine::Get().scenes().FindObjectsOfType<game::LaguageSelect>(true)
                                 : std::vector<game::LaguageSelect*>{};
    if (!lists.empty()) {
        lists.front()->SelectLanguage(index);
    } else {
        controller->SetCurrentLanguage(game::MemberAt<game::Languages>(static_cast<std::size_t>(index)));
    }
    return CommandOutcome::Ok({{"language", std::string(game::EnumName(controller->GetCurrentLanguage()))}});
}

}  // namespace

void RegisterLocalizationCommands(CommandRegistry& registry) {
    registry.AddCommand("text", Text);
    registry.AddCommand("language", Language);
    registry.SetStateField("language", [] {
        const LocalizationController* controller = LocalizationController::GetInstance();
        if (controller == nullptr) return nlohmann::ordered_json();
        return nlohmann::ordered_json(std::string(game::EnumName(controller->GetCurrentLanguage())));
    });
}

}  // namespace app
