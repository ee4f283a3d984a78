#pragma once
// The village's message queue: the one way a rule tells the player something.
// Every message is one line of the village's story, typed out letter by
// letter with a click per letter at the HUD's message line, then held for
// 4 s; messages sent meanwhile wait their turn, first in, first out. A
// message equal to the last one taken for display is dropped (ten thieves in
// a row make one line), and at every dawn that memory is forgotten, so
// yesterday's news may be told again today.
//
// A message of n letters is on screen for 0.06 x n + 4 s of game time; the
// line freezes with the clock while the game is paused.

#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "game/Core/MessageNotice.h"
#include "game/Core/MessageNames.h"
#include "game/Core/DayPhase.h"

namespace engine {
class GameObject;
class UIText;
}  // namespace engine

namespace game {

class MessagesUI : public engine::Component, public MessageNotice {
public:
    static constexpr float kLetterSeconds = 0.06f;
    static constexpr float kHoldSeconds = 4.0f;
    // A key that nothing sends, which therefore stands for "no message yet".
    static constexpr MessageNames kNoMessage = MessageNames::BanditStoleResources;

    static MessagesUI* GetInstance() { return mInstance; }

    // Scene values: the message line, and the click of each letter.
    engine::GameObject* output = nullptr;
    engine::UIText* outputText = nullptr;
    std::string sound;

    bool isMessageShowing = false;
    std::vector<MessageNames> messageQueue;  // waiting, first in first out
    MessageNames lastMessage = kNoMessage;   // the last one taken for display

    void Awake() override {
        mInstance = this;
        Listen();
    }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ShowMessage(MessageNames newMessage);
    // Empties the message line.
    void Hide();
    void OnDayPhaseChange(DayPhase newPhase);

    // The message being typed or held on the line now; none while it is empty.
    std::optional<MessageNames> CurrentMessage() const { return mCurrent; }
    // The line as the player reads it now.
    std::string CurrentText() const;

    // Every message taken for display since the village started, in order.
    std::vector<MessageNames> shownMessages;

private:
    engine::Routine DisplayMessages();

    static inline MessagesUI* mInstance = nullptr;
    std::optional<MessageNames> mCurrent;
    engine::RoutineHandle mDisplay;
    engine::RoutineHandle mReveal;  // the reverse typewriter of a Persian line
    engine::Subscription mDayPhase;
    engine::Subscription mSaveFailed;
};

}  // namespace game
