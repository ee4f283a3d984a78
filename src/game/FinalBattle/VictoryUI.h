#pragma once
// The victory screen that ends the game: a victory page first, then the
// score sheet, twelve lines of the slot's statistics with their point
// factors and the final score, which also goes to the leaderboard.
//
// Any scene places it with Build (under its canvas, hidden) and shows it
// with Show() (or by activating its object, as the final battle does with
// its victory screen). Shown, it opens on the victory page and earns
// winFinalBattle; ShowScores() (the page's button) turns to the sheet,
// earning winWithoutHuts when no hut was built and winHardcore (and 1000
// points) in a hardcore game, and posting the score (each once while the
// screen stays shown, though its pages may be asked for again); MainMenu() (the sheet's button) restarts the
// clock, sets the soundtrack to its menu value and goes to "MainMenu". Both
// pages work with the game clock stopped.
//
// Layout: the labels sit in pointDescription (left) and the numbers in
// points (right), the localized SCORE in scoreDescription (left) and the
// score in scoreT (right); Persian, read from the right, swaps the two
// pairs, so its labels and SCORE stand on the right.

#include <cstdint>
#include <string>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"

namespace engine {
class GameObject;
class UIText;
}  // namespace engine

namespace game {

class LocalizationController;
struct SaveData;

class VictoryUI : public engine::Component {
public:
    static constexpr float kMenuMusicValue = 253.0f;
    static constexpr std::int64_t kHardcoreBonus = 1000;

    static VictoryUI* GetInstance() { return mInstance; }
    // The screen under root (a canvas or an element that covers it), hidden.
    static VictoryUI& Build(engine::GameObject& root);

    // Scene values.
    engine::GameObject* victoryMessage = nullptr;  // the first page
    engine::GameObject* scoresUI = nullptr;        // the score sheet
    engine::UIText* pointDescription = nullptr;
    engine::UIText* points = nullptr;
    engine::UIText* scoreDescription = nullptr;
    engine::UIText* scoreT = nullptr;
    std::string scoreSound;  // played as the sheet comes up; may be empty

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Shows the screen on its victory page.
    void Show();
    void ShowScores();
    void MainMenu();

    // What the sheet shows for a slot: the numbers column, the labels column
    // (in the language of texts) and the score with its hardcore bonus.
    struct Sheet {
        std::string numbers;
        std::string labels;
        std::int64_t bonus = 0;
        std::int64_t score = 0;
    };
    static Sheet ScoreSheet(const SaveData& slot, const LocalizationController* texts);

    // The score of the last sheet shown.
    std::int64_t shownScore() const { return mShownScore; }

private:
    static inline VictoryUI* mInstance = nullptr;
    std::int64_t mShownScore = 0;
    // One showing of the screen (one victory) earns its achievements and
    // posts its score once, however often its pages are asked for again.
    bool mVictoryPosted = false;
    bool mSheetPosted = false;
    engine::Subscription mShowScoresClick;
    engine::Subscription mMainMenuClick;
};

}  // namespace game
