#pragma once
// The picture keys, in every scene (it lives across loads, made at boot):
// the screenshot key saves what the screen shows as a PNG in the data
// folder under a name of its own; the freeze key stops the game clock and
// starts it again, so a moment can be framed (the camera still moves by
// hand) and shot; the two language keys step to the previous or the next
// language where the language list is (the main menu), which refreshes
// every text as choosing it there would.
//
// A saved picture is told on screen for a moment ("Screenshot :
// screenshot-0001.png", top left, on the real clock); the note is taken
// off before the next picture is drawn, so no picture shows it.
//
// The freeze only ever undoes itself: frozen over a running game it stops
// the clock and, pressed again, starts it at the speed it had, unless a
// screen has set the clock since (the pause menu opened or closed, a
// dungeon panel): that screen owns it then, and the press leaves it be.
// Over a game a screen has paused, the key changes nothing.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"

namespace engine {
class GameObject;
class Scene;
class UIText;
}  // namespace engine

namespace game {

class ScreenshotUtility : public engine::Component {
public:
    // The virtual buttons of the picture keys (the device map binds them).
    static constexpr const char* kScreenshotButton = "Screenshot";
    static constexpr const char* kFreezeButton = "FreezeTime";
    static constexpr const char* kPreviousLanguageButton = "PreviousLanguage";
    static constexpr const char* kNextLanguageButton = "NextLanguage";

    static constexpr float kNoticeSeconds = 2.5f;

    bool isPaused = false;

    static ScreenshotUtility& Spawn(engine::Scene& scene);
    static ScreenshotUtility* GetInstance() { return mInstance; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // The note of the last picture, while it shows (tests).
    const engine::UIText* notice() const;

    // Freezes the game clock, or lets it run again.
    void TogglePause();
    // Asks for a picture of this frame.
    void TakeScreenshot();
    // Chooses that language through the scene's language list; false (with
    // a diagnostic) where there is none or the value is no language.
    bool SelectLanguage(int newLangugage);

private:
    // The language after (step 1) or before (step -1) the current one,
    // staying at the ends of the list.
    void StepLanguage(int step);

    void ShowNotice(const std::filesystem::path& saved);
    void HideNotice();

    static inline ScreenshotUtility* mInstance = nullptr;
    engine::Subscription mSaved;
    // The note lives in the scene shown when it was made and goes with it.
    engine::GameObject* mNotice = nullptr;
    engine::UIText* mNoticeText = nullptr;
    std::weak_ptr<void> mNoticeAlive;
    float mNoticeLeft = 0.0f;  // seconds of real time
    float mScaleBefore = 1.0f;
    std::uint64_t mFrozenAt = 0;  // the clock's count of scale changes when frozen
};

}  // namespace game
