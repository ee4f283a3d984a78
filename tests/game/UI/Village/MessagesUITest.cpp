#include "game/UI/Village/MessagesUI.h"

#include <string>
#include <vector>

#include "engine/Core/Time.h"
#include "engine/EngineTestSupport.h"
#include "engine/UI/UIText.h"
#include "game/Localization/LocalizationController.h"
#include "game/World/DayNightController.h"

namespace game {
namespace {

constexpr float kFrame = enginetest::kFrame;
using M = MessageNames;

// A message queue typing into a bare label, with English texts the tests
// write themselves, so that lengths are exact.
class MessagesUITest : public enginetest::EngineTest {
protected:
    MessagesUITest() {
        words = &scene().CreateObject("Localization").AddComponent<LocalizationController>();
        words->SetCurrentLanguage(Languages::English);
        engine::GameObject& line = scene().CreateObject("MessageLine");
        text = &line.AddComponent<engine::UIText>();
        messages = &scene().CreateObject("Messages").AddComponent<MessagesUI>();
        messages->output = &line;
        messages->outputText = text;
    }

    void SetText(M message, std::string english) {
        MessageLocalization& table = words->messageLocalization;
        table.messageNames[Index(Languages::English) * static_cast<std::size_t>(table.totalRows) + Index(message)] =
            std::move(english);
    }
    // Frames until the line stops showing that message; the seconds it took.
    double SecondsOnScreen(M message) {
        const double start = engine::Time::time();
        while (messages->CurrentMessage() == message && engine::Time::time() - start < 30.0) Frames(1);
        return engine::Time::time() - start;
    }

    LocalizationController* words = nullptr;
    engine::UIText* text = nullptr;
    MessagesUI* messages = nullptr;
};

// A message of n letters is typed a letter every 0.06 s, held 4 s, and the
// next one starts when it is gone; after the last, the line is empty.
TEST_F(MessagesUITest, EachMessageStaysItsLettersTimesSixHundredthsPlusFourSeconds) {
    const std::string fifty(50, 'a');
    const std::string ten = "Ten chars!";
    SetText(M::FarmBuilt, fifty);
    SetText(M::ForgeBuilt, ten);
    messages->ShowMessage(M::FarmBuilt);
    messages->ShowMessage(M::ForgeBuilt);
    EXPECT_EQ(messages->CurrentMessage(), M::FarmBuilt);
    EXPECT_EQ(messages->messageQueue, std::vector<M>{M::ForgeBuilt});
    EXPECT_EQ(text->text(), "a");
    Frames(30);  // 0.5 s: nine letters are out
    EXPECT_EQ(text->text(), std::string(9, 'a'));

    EXPECT_NEAR(SecondsOnScreen(M::FarmBuilt) + 0.5, 7.0, 1.5 * kFrame);
    EXPECT_EQ(messages->CurrentMessage(), M::ForgeBuilt);
    EXPECT_NEAR(SecondsOnScreen(M::ForgeBuilt), 0.06 * 10 + 4.0, 1.5 * kFrame);
    EXPECT_EQ(messages->CurrentMessage(), std::nullopt);
    EXPECT_EQ(text->text(), "");
    EXPECT_FALSE(messages->output->activeSelf());
    EXPECT_EQ(messages->shownMessages, (std::vector<M>{M::FarmBuilt, M::ForgeBuilt}));
}

// Only a repeat of the message last taken for display is dropped; a copy
// that waits in the queue is not, and every dawn forgets the last message.
TEST_F(MessagesUITest, ARepeatOfTheLastMessageIsDroppedUntilDawn) {
    messages->ShowMessage(M::FarmBuilt);
    messages->ShowMessage(M::FarmBuilt);
    EXPECT_TRUE(messages->messageQueue.empty());
    messages->ShowMessage(M::ForgeBuilt);
    messages->ShowMessage(M::ForgeBuilt);
    EXPECT_EQ(messages->messageQueue, (std::vector<M>{M::ForgeBuilt, M::ForgeBuilt}));
    Frames(60 * 30);
    EXPECT_EQ(messages->shownMessages, (std::vector<M>{M::FarmBuilt, M::ForgeBuilt, M::ForgeBuilt}));

    messages->ShowMessage(M::ForgeBuilt);
    EXPECT_EQ(messages->CurrentMessage(), std::nullopt);
    for (DayPhase phase : {DayPhase::Day, DayPhase::Dusk, DayPhase::Night}) {
        DayNightController::OnDayPhaseChange.Raise(phase);
        messages->ShowMessage(M::ForgeBuilt);
        EXPECT_EQ(messages->CurrentMessage(), std::nullopt) << EnumName(phase);
    }
    DayNightController::OnDayPhaseChange.Raise(DayPhase::Dawn);
    messages->ShowMessage(M::ForgeBuilt);
    EXPECT_EQ(messages->CurrentMessage(), M::ForgeBuilt);
}

// Persian arrives in display order; its reveal grows leftward from the end.
TEST_F(MessagesUITest, PersianIsRevealedFromTheEndOfTheLine) {
    words->SetCurrentLanguage(Languages::Persian);
    const std::string line = words->GetLocalizedMessages(M::FarmBuilt);
    ASSERT_FALSE(line.empty());
    messages->ShowMessage(M::FarmBuilt);
    for (int step = 0; step < 5; ++step) {
        const std::string& shown = text->text();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(line.compare(line.size() - shown.size(), shown.size(), shown), 0) << "step " << step;
        Frames(4);
    }
    EXPECT_GT(text->text().size(), 4u);
}

}  // namespace
}  // namespace game
