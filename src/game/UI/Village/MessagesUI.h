#pragma once
// The village's message queue: the one way a rule tells the player something.
// For now it records the messages it is asked to show; a later change types
// them out on screen.

#include <vector>

#include "engine/Scene/Component.h"
#include "game/Localization/MessageNames.h"

namespace game {

class MessagesUI : public engine::Component {
public:
    static MessagesUI* GetInstance() { return mInstance; }

    void Awake() override { mInstance = this; }
    void OnDestroy() override {
        if (mInstance == this) mInstance = nullptr;
    }

    void ShowMessage(MessageNames newMessage) { shownMessages.push_back(newMessage); }

    std::vector<MessageNames> shownMessages;  // every message asked for, in order

private:
    static inline MessagesUI* mInstance = nullptr;
};

}  // namespace game
