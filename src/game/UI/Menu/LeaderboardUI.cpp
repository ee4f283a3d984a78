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
#include "game/Localization/LocalizationController.h"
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
    rank.color = engine::Theme::Get().color("title");
    // The slot, day and date the score was made in, between the rank and the score.
    engine::UIText& when = MenuWidgets::Text(row, "When", "", "small", engine::TextAnchor::MiddleLeft);
    when.color = engine::Theme::Get().color("textMuted");
    MenuWidgets::Text(row, "Score", "", "body", engine::TextAnchor::MiddleRight);
    return row;
}

// The rank leads the row on the side the language is read from: the left,
// or the right in Persian, with the score at the far end.
void LayOut(engine::GameObject& row, bool rightToLeft) {
    struct Place {
        const char* name;
        float lead;  // from the reading side
        float tail;
        bool atLead;
    };
    for (const Place& place : {Place{"Rank", 28.0f, 0.0f, true}, Place{"When", 100.0f, 0.0f, true},
                               Place{"Score", 0.0f, 28.0f, false}}) {
        engine::GameObject* label = row.Find(place.name);
        const bool left = place.atLead != rightToLeft;
        label->GetComponent<engine::RectTransform>()->Stretch(
            {rightToLeft ? place.tail : place.lead, 0.0f, rightToLeft ? place.lead : place.tail, 0.0f});
        label->GetComponent<engine::UIText>()->style.anchor =
            left ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight;
    }
}

// "Slot 1  Day 5  2026-12-31": what the board knows of where and when a
// score was made (scores of older files know none of it).
std::string When(const LocalGamesService::Score& score) {
    std::string text;
    const auto add = [&text](const std::string& piece) { text += (text.empty() ? "" : "  ") + piece; };
    if (score.slot > 0) {
        std::string slot = MenuText::Piece(InterfaceElements::SlotNumber);
        const std::size_t at = slot.find("...");
        add(at == std::string::npos ? slot + " " + std::to_string(score.slot) : slot.replace(at, 3, std::to_string(score.slot)));
    }
    if (score.gameDays >= 0) add(MenuText::Day(score.gameDays));
    if (!score.date.empty()) add(MenuText::LeftToRight(score.date));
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
    const LocalizationController* language = LocalizationController::GetInstance();
    const bool rightToLeft = language != nullptr && language->GetCurrentLanguage() == Languages::Persian;
    for (std::size_t i = 0; i < rows->children().size(); ++i) {
        engine::GameObject& row = *rows->children()[i];
        row.SetActive(i < shown);
        if (i >= shown) continue;
        row.GetComponent<engine::RectTransform>()->SetLayoutRect(
            {0.0f, static_cast<float>(i) * (kRowHeight + kRowGap), width, kRowHeight});
        LayOut(row, rightToLeft);
        row.Find("Rank")->GetComponent<engine::UIText>()->SetText(std::to_string(i + 1) + ".");
        // A negative score keeps its sign in front when the row reads from the right.
        const std::string value =
            i < scores.size() ? MenuText::LeftToRight(std::to_string(scores[i].value)) : MenuText::Piece(InterfaceElements::XXX);
        MenuText::ShowComposed(*row.Find("Score")->GetComponent<engine::UIText>(), scoreWord + "  " + value);
        MenuText::ShowComposed(*row.Find("When")->GetComponent<engine::UIText>(), i < scores.size() ? When(scores[i]) : "");
        row.GetComponent<engine::UIGroup>()->alpha = i < scores.size() ? 1.0f : 0.45f;
    }
    mOverlay.Open(*screen);
}

void LeaderboardUI::Close() {
    mOverlay.Close(screen);
}

}  // namespace game
