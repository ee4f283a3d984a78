/*
 * Polls four virtual buttons each frame and turns them into a clock freeze, a picture request or a
 * language change. A saved picture is reported through the OnSaved subscription made in Awake,
 * which puts up the notice that Update counts down. The instance outlives scenes while the notice
 * belongs to the scene it was made in, so a lifetime token guards the pointers to it. The freeze
 * remembers the clock's speed and its count of changes, to tell whether it still owns the clock.
 */
#include "game/Effects/ScreenshotUtility.h"

#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Render/ScreenCapture.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "game/Localization/Languages.h"
#include "game/Localization/LocalizationController.h"
#include "game/UI/Menu/LaguageSelect.h"
#include "game/UI/Menu/MenuText.h"
#include "game/UI/Village/DynamicText.h"

namespace game {

ScreenshotUtility& ScreenshotUtility::Spawn(engine::Scene& scene) {
    if (mInstance != nullptr) return *mInstance;
    return scene.CreateObject("ScreenshotUtility").AddComponent<ScreenshotUtility>();
}

void ScreenshotUtility::Awake() {
    // A second instance destroys its object before it subscribes, so one saved picture does not
    // bring two notices; OnDestroy then leaves the first one registered.
    if (mInstance != nullptr && mInstance != this) {
        gameObject().Destroy();
        return;
    }
    mInstance = this;
    if (engine::Engine::Exists()) engine::Engine::Get().scenes().DontDestroyOnLoad(gameObject());
    mSaved = engine::ScreenCapture::OnSaved.Subscribe([this](const std::filesystem::path& saved) { ShowNotice(saved); });
}

void ScreenshotUtility::OnDestroy() {
    mSaved.Reset();
    if (mInstance == this) mInstance = nullptr;
}

const engine::UIText* ScreenshotUtility::notice() const {
    // The token is asked first, because mNotice dangles once its scene is gone.
    if (mNoticeAlive.expired() || mNotice == nullptr || !mNotice->activeSelf()) return nullptr;
    return mNoticeText;
}

void ScreenshotUtility::ShowNotice(const std::filesystem::path& saved) {
    engine::Scene* scene = engine::Engine::Exists() ? engine::Engine::Get().scenes().active() : nullptr;
    if (scene == nullptr) return;
    // Built once and reused while its scene lives; after a scene change the token has expired and
    // a new note is made.
    if (mNoticeAlive.expired()) {
        // Over every screen of the scene, at the top left.
        engine::Canvas& canvas = engine::UIBuilder::CreateCanvas(*scene, "ScreenshotNotice", 50);
        engine::UIImage& plate = engine::UIBuilder::CreatePanel(canvas.gameObject(), "Notice");
        plate.raycastTarget = false;
        plate.gameObject().GetComponent<engine::RectTransform>()->Place({0.0f, 0.0f}, {24.0f, 24.0f}, {560.0f, 64.0f});
        engine::UIText& text =
            engine::UIBuilder::CreateText(plate.gameObject(), "Text", "", "small", engine::TextAnchor::MiddleCenter);
        text.gameObject().GetComponent<engine::RectTransform>()->Stretch({18.0f, 0.0f, 18.0f, 0.0f});
        text.shrinkToFit = true;
        text.raycastTarget = false;
        text.gameObject().AddComponent<DynamicText>("ScreenshotUtility");
        mNotice = &canvas.gameObject();
        mNoticeText = &text;
        mNoticeAlive = mNotice->LifetimeToken();
    }
    MenuText::ShowComposed(*mNoticeText, MenuText::Piece(InterfaceElements::SCREENSHOT) + " : " +
                                             MenuText::LeftToRight(saved.filename().string()));
    mNotice->SetActive(true);
    mNoticeLeft = kNoticeSeconds;
}

void ScreenshotUtility::HideNotice() {
    mNoticeLeft = 0.0f;
    if (!mNoticeAlive.expired() && mNotice != nullptr) mNotice->SetActive(false);
}

void ScreenshotUtility::Update() {
    if (mNoticeLeft > 0.0f) {
        // Real time, so the note also goes away while the game clock is frozen.
        mNoticeLeft -= engine::Time::unscaledDeltaTime();
        if (mNoticeLeft <= 0.0f) HideNotice();
    }
    if (engine::Input::GetButtonDown(kFreezeButton)) TogglePause();
    if (engine::Input::GetButtonDown(kScreenshotButton)) TakeScreenshot();
    if (engine::Input::GetButtonDown(kPreviousLanguageButton)) StepLanguage(-1);
    if (engine::Input::GetButtonDown(kNextLanguageButton)) StepLanguage(1);
}

void ScreenshotUtility::TogglePause() {
    // A screen that paused or resumed the game since the freeze owns the
    // clock now: paused, it stays so; resumed, this press freezes anew.
    if (isPaused && engine::Time::timeScaleSets() != mFrozenAt) {
        // With isPaused cleared, a running clock falls through to the freeze below, which saves
        // the speed the screen has set and not the older one.
        isPaused = false;
        if (engine::Time::timeScale() <= 0.0f) {
            engine::Log::Info("screenshot keys: a screen has paused the game; it stays paused");
            return;
        }
    }
    if (isPaused) {
        isPaused = false;
        engine::Time::SetTimeScale(mScaleBefore);
        engine::Log::Info("screenshot keys: time runs again");
        return;
    }
    // Freezing here would save a speed of 0, and the next press would only restore that.
    if (engine::Time::timeScale() <= 0.0f) {
        engine::Log::Info("screenshot keys: the game is paused already; its own screen resumes it");
        return;
    }
    mScaleBefore = engine::Time::timeScale();
    isPaused = true;
    engine::Time::SetTimeScale(0.0f);
    // Read after the freeze's own change, so that this one counts as ours: if it brings the count
    // to 8, a menu that opens makes it 9, and the next press sees that the clock has changed
    // hands.
    mFrozenAt = engine::Time::timeScaleSets();
    engine::Log::Info("screenshot keys: time frozen");
}

void ScreenshotUtility::TakeScreenshot() {
    HideNotice();  // the picture shows the game, not the note of the last one
    engine::ScreenCapture::Request();
}

// Leaves the change to the scene's first language list instead of setting it in the controller, so
// a scene without a list refuses.
bool ScreenshotUtility::SelectLanguage(int newLangugage) {
    if (!IsMemberValue<Languages>(newLangugage)) {
        engine::Log::Warning("screenshot keys: ", newLangugage, " is no language");
        return false;
    }
    engine::Scene* scene = engine::Engine::Exists() ? engine::Engine::Get().scenes().active() : nullptr;
    const std::vector<LaguageSelect*> lists =
        scene != nullptr ? scene->FindObjectsOfType<LaguageSelect>(true) : std::vector<LaguageSelect*>{};
    if (lists.empty()) {
        // Elsewhere the screens compose their texts once; the menu's list redraws them all.
        engine::Log::Info("screenshot keys: the language is chosen where the language list is (the main menu)");
        return false;
    }
    lists.front()->SelectLanguage(newLangugage);
    return true;
}

void ScreenshotUtility::StepLanguage(int step) {
    const LocalizationController* controller = LocalizationController::GetInstance();
    if (controller == nullptr) return;
    const int current = static_cast<int>(controller->GetCurrentLanguage());
    const int last = static_cast<int>(EnumTraits<Languages>::kNames.size()) - 1;
    // Held between 0 and last: with five languages a step on from 4 stays at 4, which equals the
    // current one, and nothing is selected.
    const int next = current + step < 0 ? 0 : (current + step > last ? last : current + step);
    if (next != current) SelectLanguage(next);
}

}  // namespace game
