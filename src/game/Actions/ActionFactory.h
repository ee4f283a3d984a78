#pragma once
// Makes the action object that runs a state: the same class for every kind
// of actor (the table of StateActions). Each actor makes its own objects, one
// per state of its kind, when it is created; an action object is never
// shared. States whose action the game does not have yet get an
// ActionPlaceholder; SendScouts has no action at all (null).

#include <memory>

#include "game/Core/IAction.h"
#include "game/Core/CharacterState.h"

namespace game {

class ActionFactory {
public:
    static std::unique_ptr<IAction> Create(CharacterState state);
    // One object per state that kind fills; the other slots stay empty.
    using ActionTable = game::ActionTable;
    static ActionTable CreateWorkerActions();
    static ActionTable CreatePlayerActions();
    static ActionTable CreateMonsterActions();
};

}  // namespace game
