#include "game/UI/Menu/LeaderboardUI.h"

#include <string>

#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Theme.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIGroup.h"
#include "engine/UI/UIText.h"
#include "game/Core/GameServiceIds.h"
#include "game/Services/LocalGamesService.h"
#include "game/Input/InputStack.h"
#include "game/Input/ControllerButtonInput.h"
#include "game/UI/Menu/MenuText.h"
#include "game/UI/Menu/MenuWidgets.h"

namespace game {
namespace {

constexpr float kRowHeight = 54.0f;
constexpr float kRowGap = 8.0f;

engine::GameObject& MakeRow(engine::GameObject& rows, std::size_t index) {
    engine::GameObject& row = engine::UIBuilder::CreatePanel(rows, "Row" + std::to_string(index), "row").gameObject();
    row.GetComponent<engine::UIImage>()->raycastTarget = false;
    row.AddComponent<engine::UIGroup>();
    engine::UIText& rank = MenuWidgets::Text(row, "Rank", "", "body", engine::TextAnchor::MiddleLeft);
    rank.gameObject().GetComponent<engine::RectTransform>()->Stretch({28.0f, 0.0f, 0.0f, 0.0f});
    rank.color = engine::Theme::Get().color("title");
    // The day and date the score was made on, between the rank and the score.
    engine::UIText& when = MenuWidgets::Text(row, "When", "", "small", engine::TextAnchor::MiddleLeft);
    when.gameObject().GetComponent<engine::RectTransform>()->Stretch({100.0f, 0.0f, 0.0f, 0.0f});
    when.color = engine::Theme::Get().color("textMuted");
    engine::UIText& score = MenuWidgets::Text(row, "Score", "", "body", engine::TextAnchor::MiddleRight);
    score.gameObject().GetComponent<engine::RectTransform>()->Stretch({0.0f, 0.0f, 28.0f, 0.0f});
    return row;
}

// "Day 5  2026-12-31": what the board knows of when a score was made (scores
// of older files know neither).
std::string When(const LocalGamesService::Score& score) {
    std::string text = score.gameDays >= 0 ? MenuText::Day(score.gameDays) : std::string{};
    if (!score.date.empty()) text += (text.empty() ? "" : "  ") + MenuText::LeftToRight(score.date);
    return text;
}

}  // namespace

void LeaderboardUI::Awake() {
    mRequests = LocalGamesService::Get().OnShowLeaderboard.Subscribe([this] { Show(); });
}

void LeaderboardUI::Show() {
    if (screen == nullptr || rows == nullptr) return;
    const std::vector<LocalGamesService::Score> scores =
        LocalGamesService::Get().ScoreEntries(std::string(GameServiceIds::scoreLeaderboard));
    // Every place of the board is shown; the ones nobody has reached yet are dim.
    const std::size_t shown = std::max(scores.size(), LocalGamesService::kScoresKept);
    const float width = rows->GetComponent<engine::RectTransform>()->size().x;
    while (rows->children().size() < shown) MakeRow(*rows, rows->children().size());
    const std::string scoreWord = MenuText::Piece(InterfaceElements::SCORE);
    for (std::size_t i = 0; i < rows->children().size(); ++i) {
        engine::GameObject& row = *rows->children()[i];
        row.SetActive(i < shown);
        if (i >= shown) continue;
        row.GetComponent<engine::RectTransform>()->SetLayoutRect(
            {0.0f, static_cast<float>(i) * (kRowHeight + kRowGap), width, kRowHeight});
        row.Find("Rank")->GetComponent<engine::UIText>()->SetText(std::to_string(i + 1) + ".");
        const std::string value = i < scores.size() ? std::to_string(scores[i].value) : MenuText::Piece(InterfaceElements::XXX);
        MenuText::ShowComposed(*row.Find("Score")->GetComponent<engine::UIText>(), scoreWord + "  " + value);
        MenuText::ShowComposed(*row.Find("When")->GetComponent<engine::UIText>(), i < scores.size() ? When(scores[i]) : "");
        row.GetComponent<engine::UIGroup>()->alpha = i < scores.size() ? 1.0f : 0.45f;
    }
    InputStack* router = InputStack::GetInstance();
    mReturnTo = router ? router->currentSelected : nullptr;
    // The screen below stops answering until this one closes.
    if (mReturnTo != nullptr && mReturnTo->canvas != nullptr && mReturnTo->canvas->interactable) {
        mCovered = mReturnTo->canvas;
        mCovered->interactable = false;
    }
    screen->SetActive(true);
    if (router != nullptr) router->Add(screen->GetComponent<ControllerButtonInput>());
}

void LeaderboardUI::Close() {
    if (screen != nullptr) screen->SetActive(false);
    if (mCovered != nullptr) mCovered->interactable = true;
    mCovered = nullptr;
    if (InputStack* router = InputStack::GetInstance(); router != nullptr && mReturnTo != nullptr) {
        router->Add(mReturnTo);
    }
    mReturnTo = nullptr;
}

}  // namespace game
