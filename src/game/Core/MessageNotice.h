#pragma once
// How a rule tells the player something: the message queue (MessagesUI)
// implements it and types the message.

#include <cstdint>

#include "game/Core/Notice.h"

namespace game {

// The message keys live with the language tables (game/Core/MessageNames.h).
enum class MessageNames : std::int32_t;

class MessageNotice : public Notice<MessageNotice> {
public:
    static constexpr std::string_view kListenerName = "message queue (MessagesUI)";

    virtual void ShowMessage(MessageNames newMessage) = 0;

protected:
    ~MessageNotice() = default;
};

}  // namespace game
