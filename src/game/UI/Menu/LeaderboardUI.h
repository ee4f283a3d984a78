#pragma once
// The games service's leaderboard screen, which the local service asks the
// game to show: the best scores reported to the game's leaderboard, best
// first, each with the day of the game and the date it was made on. Like
// the achievements screen it opens over the screen that asked and gives the
// gamepad back to it when it closes.

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/UI/Menu/OverlayScreen.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class LeaderboardUI : public engine::Component {
public:
    engine::GameObject* screen = nullptr;
    engine::GameObject* rows = nullptr;

    void Awake() override;
    void Show();
    void Close();

private:
    engine::Subscription mRequests;
    OverlayScreen mOverlay;
};

}  // namespace game
