#pragma once
// What the game controller tells the visitors (NPCManager): the talk with the
// stranger begins, the stranger is given food; and whom to talk to.

#include "game/Core/Notice.h"

namespace engine {
class GameObject;
}

namespace game {

class VisitorNotice : public Notice<VisitorNotice> {
public:
    static constexpr std::string_view kListenerName = "visitors (NPCManager)";

    virtual engine::GameObject* GetNPC() const = 0;  // null when nobody waits
    virtual void ShowDialogue() = 0;
    virtual void GiveFood() = 0;

protected:
    ~VisitorNotice() = default;
};

}  // namespace game
