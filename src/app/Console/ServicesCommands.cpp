#include <string>

#include "app/Console/CommandRegistry.h"
#include "app/Console/ConsoleCommands.h"
#include "game/Services/LocalGamesService.h"

// The games service in the snapshot beside the earned identifiers and best
// scores: achievementProgress gives every achievement of the catalogue (and
// any reported identifier outside it) as {earned, progress, steps}, keyed by
// identifier in the catalogue's order; signedIn is whether the service
// reports its local player as signed in.

namespace app {
namespace {

nlohmann::ordered_json AchievementProgress() {
    nlohmann::ordered_json progress = nlohmann::ordered_json::object();
    for (const auto& achievement : game::LocalGamesService::Get().LoadAchievements()) {
        progress[achievement.id] = {
            {"earned", achievement.unlocked()}, {"progress", achievement.percent}, {"steps", achievement.steps}};
    }
    return progress;
}

nlohmann::ordered_json SignedIn() { return game::LocalGamesService::Get().IsAuthenticated(); }

}  // namespace

void RegisterServicesCommands(CommandRegistry& registry) {
    registry.SetStateField("achievementProgress", AchievementProgress);
    registry.SetStateField("signedIn", SignedIn);
}

}  // namespace app
