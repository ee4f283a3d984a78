/*
 * Queues messages and types them out one at a time. ShowMessage adds to the queue and starts the
 * display routine only if none is running; that routine then takes messages from the front until
 * the queue is empty, and hides the line. The flag isMessageShowing ties the two together, so each
 * way out of the routine has to clear it.
 */
#include "game/UI/Village/MessagesUI.h"

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/Storage/PreferenceStore.h"
#include "engine/UI/UIText.h"
#include "game/Localization/LocalizationController.h"
#include "game/UI/Village/AnimateStringInReverse.h"
#include "game/UI/Village/Typewriter.h"
#include "game/World/DayNightController.h"

namespace game {

void MessagesUI::OnEnable() {
    // Whatever was queued while the component was off is dropped here, but lastMessage is kept, so
    // a repeat of it is still refused.
    messageQueue.clear();
    isMessageShowing = false;
    mCurrent.reset();
    // The text is looked up before Hide, which would otherwise have no text to empty.
    if (output != nullptr && outputText == nullptr) outputText = output->GetComponent<engine::UIText>();
    Hide();
    mDayPhase = DayNightController::OnDayPhaseChange.Subscribe([this](DayPhase phase) { OnDayPhaseChange(phase); });
    // A save that failed (a full disk, a read-only folder) is the player's to know.
    mSaveFailed = engine::PreferenceStore::OnSaveFailed.Subscribe([this](const std::string&) {
        ShowMessage(MessageNames::GameNotSaved);
    });
}

void MessagesUI::OnDisable() {
    mDayPhase.Reset();
    mSaveFailed.Reset();
    // Deactivation stops the display routine; the next message starts a new one.
    StopRoutine(mDisplay);
    // A Persian line is typed by a routine with a handle of its own, so it is stopped separately.
    StopRoutine(mReveal);
    // A stopped routine never reaches its own last lines. Left true, this flag would keep
    // ShowMessage from ever starting another.
    isMessageShowing = false;
    mCurrent.reset();
}

void MessagesUI::OnDestroy() {
    OnDisable();
    // Cleared only while it still points here, so an instance that woke later stays registered.
    if (mInstance == this) mInstance = nullptr;
    StopListening();
}

void MessagesUI::ShowMessage(MessageNames newMessage) {
    engine::Log::Info("message: ", EnumName(newMessage));
    // The comparison is with the last message taken for display, not with those still waiting in
    // the queue.
    if (newMessage == lastMessage) return;
    messageQueue.push_back(newMessage);
    if (!isMessageShowing && isActiveAndEnabled()) mDisplay = StartRoutine(DisplayMessages());
}

void MessagesUI::Hide() {
    if (outputText != nullptr) outputText->SetText("");
    // An empty line leaves no plate over the world.
    if (output != nullptr) output->SetActive(false);
}

void MessagesUI::OnDayPhaseChange(DayPhase newPhase) {
    if (newPhase == DayPhase::Dawn) lastMessage = kNoMessage;
}

std::string MessagesUI::CurrentText() const { return outputText ? outputText->displayedText() : std::string{}; }

engine::Routine MessagesUI::DisplayMessages() {
    isMessageShowing = true;
    while (!messageQueue.empty()) {
        const MessageNames message = messageQueue.front();
        const LocalizationController* localization = LocalizationController::GetInstance();
        // Without a localization controller the key's own name is shown instead.
        const std::string text =
            localization ? localization->GetLocalizedMessages(message) : std::string(EnumName(message));
        const bool persian = localization != nullptr && localization->GetCurrentLanguage() == Languages::Persian;
        lastMessage = message;
        messageQueue.erase(messageQueue.begin());
        mCurrent = message;
        shownMessages.push_back(message);

        // Typing: a letter, its click, 0.06 s; then the whole line is held.
        // Persian arrives in display order and is revealed from its end, by
        // the reverse typewriter with the same timing.
        engine::Log::Info("message line: ", text);
        if (outputText != nullptr) outputText->SetText("");
        if (output != nullptr) output->SetActive(true);
        if (persian) {
            mReveal = StartRoutine(
                AnimateStringInReverse::typewriterEffectReverse(text, outputText, sound, transform().position()));
            // The wait lasts until the reverse typewriter is done, and the loop then goes straight
            // to the next message, skipping the typing and the hold below.
            const engine::WaitForRoutine revealed{mReveal};
            co_await revealed;
            continue;
        }
        // Each entry is used as the byte length of a prefix of the text, one per typing step.
        const std::vector<std::size_t> ends = CharacterEnds(text);
        const double start = engine::Time::time();
        for (std::size_t step = 0; step < ends.size(); ++step) {
            if (outputText != nullptr) outputText->SetText(text.substr(0, ends[step]));
            if (!sound.empty()) engine::AudioSystem::Get().PlayOneShot(sound, transform().position());
            // Waiting for a moment counted from the start, not for 0.06 s after the last letter,
            // keeps late frames from adding up: the third letter's wait ends at start + 0.18 s.
            co_await UntilTime(start + kLetterSeconds * static_cast<double>(step + 1));
        }
        // A line of 10 steps ends at start + 0.6 + 4 = 4.6 s. An empty text types nothing and is
        // held for 4 s.
        co_await UntilTime(start + kLetterSeconds * static_cast<double>(ends.size()) + kHoldSeconds);
    }
    Hide();
    mCurrent.reset();
    isMessageShowing = false;
}

}  // namespace game
