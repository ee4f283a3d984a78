#include "game/UI/Menu/AchievementsUI.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Theme.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIGroup.h"
#include "engine/UI/UIText.h"
#include "game/Core/EnumNames.h"
#include "game/Localization/LocalizationController.h"
#include "game/Services/LocalGamesService.h"
#include "game/Input/InputStack.h"
#include "game/Input/ControllerButtonInput.h"
#include "game/UI/Menu/MenuText.h"
#include "game/UI/Menu/MenuWidgets.h"

namespace game {
namespace {

// Two columns hold twelve rows; a full column is 6 * 96 + 5 * 10 = 626 units high.
constexpr int kRowsPerColumn = 6;
constexpr float kRowHeight = 96.0f;
constexpr float kRowGap = 10.0f;
constexpr float kColumnGap = 28.0f;
constexpr float kPicture = 80.0f;

// One row: the picture, title and description, the day it was earned, and
// the unlocked mark; where they stand is LayOut's.
engine::GameObject& MakeRow(engine::GameObject& rows, std::size_t index) {
    engine::GameObject& row = engine::UIBuilder::CreatePanel(rows, "Row" + std::to_string(index), "row").gameObject();
    row.GetComponent<engine::UIImage>()->raycastTarget = false;
    MenuWidgets::Picture(row, "Picture", "");
    engine::UIText& title = MenuWidgets::Text(row, "Title", "", "body", engine::TextAnchor::LowerLeft);
    title.shrinkToFit = true;
    engine::UIText& line = MenuWidgets::Text(row, "Description", "", "small", engine::TextAnchor::MiddleLeft);
    line.shrinkToFit = true;
    line.color = engine::Theme::Get().color("textMuted");
    engine::UIText& earned = MenuWidgets::Text(row, "Earned", "", "small", engine::TextAnchor::UpperLeft);
    earned.shrinkToFit = true;
    earned.color = engine::Theme::Get().color("title");
    MenuWidgets::Icon(row, "Unlocked", "unlocked.svg");
    MenuWidgets::Icon(row, "Locked", "locked.svg");
    return row;
}

// The picture leads the row on the side the language is read from (the
// right in Persian), the mark ends it, and between them three lines: the
// title, the description, and the day it was earned (empty while locked).
void LayOut(engine::GameObject& row, bool rightToLeft) {
    const float lead = kPicture + 36.0f;  // from the reading side, past the picture
    const float tail = 84.0f;             // from the far side, before the mark
    const float side = rightToLeft ? 1.0f : 0.0f;
    const float towards = rightToLeft ? -1.0f : 1.0f;  // the reading direction
    MenuWidgets::Place(*row.Find("Picture"), {side, 0.5f}, {towards * 16.0f, 0.0f}, {kPicture, kPicture});
    for (const char* mark : {"Unlocked", "Locked"}) {
        MenuWidgets::Place(*row.Find(mark), {1.0f - side, 0.5f}, {-towards * 18.0f, 0.0f}, {52.0f, 52.0f});
    }
    struct Line {
        const char* name;
        float top, bottom;
        engine::TextAnchor left, right;
    };
    for (const Line& line : {Line{"Title", 4.0f, 56.0f, engine::TextAnchor::LowerLeft, engine::TextAnchor::LowerRight},
                             Line{"Description", 42.0f, 28.0f, engine::TextAnchor::MiddleLeft, engine::TextAnchor::MiddleRight},
                             Line{"Earned", 70.0f, 4.0f, engine::TextAnchor::UpperLeft, engine::TextAnchor::UpperRight}}) {
        engine::GameObject& label = *row.Find(line.name);
        label.GetComponent<engine::RectTransform>()->Stretch(
            {rightToLeft ? tail : lead, line.top, rightToLeft ? lead : tail, line.bottom});
        label.GetComponent<engine::UIText>()->style.anchor = rightToLeft ? line.right : line.left;
    }
}

// "Earned on 2026-12-30" for an unlocked achievement whose date is known.
std::string EarnedText(const LocalGamesService::Achievement& achievement) {
    if (!achievement.unlocked() || achievement.earned.empty()) return {};
    std::string text = MenuText::Piece(InterfaceElements::EarnedOn);
    const std::string date = MenuText::LeftToRight(achievement.earned);
    const std::size_t at = text.find("...");
    return at == std::string::npos ? text + " " + date : text.replace(at, 3, date);
}

}  // namespace

void AchievementsUI::Awake() {
    mRequests = LocalGamesService::Get().OnShowAchievements.Subscribe([this] { Show(); });
}

void AchievementsUI::Show() {
    if (screen == nullptr || rows == nullptr) return;
    // The catalogue's texts in the player's language, prepared as the tables' texts are.
    const LocalizationController* language = LocalizationController::GetInstance();
    const std::vector<LocalGamesService::Achievement> list = LocalGamesService::Get().LoadAchievements(
        language != nullptr ? EnumName(language->GetCurrentLanguage()) : EnumName(Languages::English));
    const auto shown = [language](const std::string& text) { return language != nullptr ? language->PrepareText(text) : text; };
    const bool rightToLeft = language != nullptr && language->GetCurrentLanguage() == Languages::Persian;
    const engine::Vector2 area = rows->GetComponent<engine::RectTransform>()->size();
    const float width = (area.x - kColumnGap) * 0.5f;
    // The pool of rows only grows; rows beyond the list are hidden.
    while (rows->children().size() < list.size()) MakeRow(*rows, rows->children().size());
    for (std::size_t i = 0; i < rows->children().size(); ++i) {
        engine::GameObject& row = *rows->children()[i];
        row.SetActive(i < list.size());
        if (i >= list.size()) continue;
        const LocalGamesService::Achievement& achievement = list[i];
        const bool unlocked = achievement.unlocked();
        const auto column = static_cast<float>(i / kRowsPerColumn);
        const auto line = static_cast<float>(i % kRowsPerColumn);
        // Persian reads the columns from the right too.
        const float x = column * (width + kColumnGap);
        row.GetComponent<engine::RectTransform>()->SetLayoutRect(
            {rightToLeft ? area.x - width - x : x, line * (kRowHeight + kRowGap), width, kRowHeight});
        LayOut(row, rightToLeft);
        auto* picture = row.Find("Picture")->GetComponent<engine::UIImage>();
        picture->sprite = achievement.picture;
        // Locked achievements show as dark shapes of what they will be.
        picture->color = unlocked ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : engine::Color{0.2f, 0.16f, 0.2f, 0.85f};
        for (const auto& [label, text] : {std::pair{"Title", &achievement.title}, std::pair{"Description", &achievement.description}}) {
            auto* line = row.Find(label)->GetComponent<engine::UIText>();
            line->SetText(shown(*text));
            MenuText::ApplyLanguage(*line);
        }
        MenuText::ShowComposed(*row.Find("Earned")->GetComponent<engine::UIText>(), EarnedText(achievement));
        row.Find("Unlocked")->SetActive(unlocked);
        row.Find("Locked")->SetActive(!unlocked);
        row.GetComponent<engine::UIImage>()->color.a = unlocked ? 1.0f : 0.7f;
    }
    mOverlay.Open(*screen);
}

void AchievementsUI::Close() {
    mOverlay.Close(screen);
}

}  // namespace game
