#pragma once
// The games service's achievements screen, which the local service asks the
// game to show: every achievement of its catalogue with its picture, title
// and description, unlocked ones bright and ticked with the date they were
// earned, locked ones dimmed. It opens over whatever screen asked for it and
// gives the gamepad back to that screen when it closes.

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/UI/Menu/OverlayScreen.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class AchievementsUI : public engine::Component {
public:
    engine::GameObject* screen = nullptr;  // the dialog, hidden while closed
    engine::GameObject* rows = nullptr;    // the list's content

    void Awake() override;
    void Show();
    void Close();

private:
    engine::Subscription mRequests;
    OverlayScreen mOverlay;
};

}  // namespace game
