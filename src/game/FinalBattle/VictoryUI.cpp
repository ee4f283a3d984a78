/*
 * Builds and runs the screen shown after the final battle is won: a victory message first, then a
 * score sheet, then the way back to the main menu. Build makes both pages under one hidden shade
 * and binds their buttons; OnEnable brings back the message page, and ShowScores swaps in the
 * sheet and fills it from the current save slot. Two flags limit achievements and the score to one
 * posting per showing, and OnDisable clears them for the next one.
 */
#include "game/FinalBattle/VictoryUI.h"

#include <array>
#include <utility>

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/SceneManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Theme.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "game/Audio/WorldMusic.h"
#include "game/Localization/LocalizationController.h"
#include "game/Services/GameCenter.h"
#include "game/Core/GameServiceIds.h"
#include "game/UI/Village/VillageLabels.h"
#include "game/World/SaveData.h"
#include "game/World/SaveLoadUtility.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::UIBuilder;

// Does nothing when there is no games service, so callers need not check for one.
void Post(std::string_view id) {
    if (GameCenter* games = GameCenter::GetInstance()) games->PostAchievement(std::string(id), 100.0, 1);
}

// The sheet's two columns keep their lines side by side at one spacing in
// every language (Persian's usual tight spacing would crowd twelve lines);
// the CJK faces carry more room in their own line height.
float SheetLineSpacing() {
    const LocalizationController* texts = LocalizationController::GetInstance();
    const Languages language = texts != nullptr ? texts->GetCurrentLanguage() : Languages::English;
    const bool cjk = language == Languages::Japanese || language == Languages::ChineseSimplified ||
                     language == Languages::ChineseTraditional || language == Languages::Korean;
    return cjk ? 1.0f : 1.15f;
}

// The object must carry a RectTransform, as the pointer is not checked. The callers here pass
// objects made by UIBuilder.
RectTransform& RectOf(GameObject& object) { return *object.GetComponent<RectTransform>(); }

// Applies the language's font and line spacing and returns the same label, so that calls can be
// chained. Without a localization controller the builder's style stays.
engine::UIText& InLanguage(engine::UIText& text) {
    if (const LocalizationController* localization = LocalizationController::GetInstance()) {
        text.style.font = localization->GetAppropriateFont();
        text.style.lineSpacing = localization->GetAppropriateLineSpacing();
    }
    return text;
}

// A label of the sheet at its place in the window (canvas units from the
// window's top-left, y down), written by the component.
engine::UIText& SheetText(GameObject& window, std::string name, engine::Vector2 at, engine::Vector2 size, float fontSize,
                          engine::TextAnchor anchor) {
    // Made empty; ShowScores fills it in later.
    engine::UIText& text = InLanguage(UIBuilder::CreateText(window, std::move(name), "", "body", anchor));
    text.style.fontSize = fontSize;
    text.shrinkToFit = true;
    RectOf(text.gameObject()).Place({0.0f, 0.0f}, at, size);
    VillageLabels::Written(text, "the score sheet (VictoryUI)");
    return text;
}

engine::UIText& Heading(GameObject& window, InterfaceElements key, float y, float width, float fontSize, std::string_view role) {
    engine::UIText& text = InLanguage(UIBuilder::CreateText(window, "Title", "", role, engine::TextAnchor::MiddleCenter));
    text.style.fontSize = fontSize;
    text.shrinkToFit = true;
    // The box height grows with the font: 40 units of text get a box 64 high. As shrinkToFit is
    // set, the width and this height limit the final text size.
    RectOf(text.gameObject()).Place({0.5f, 0.0f}, {0.0f, y}, {width, fontSize * 1.6f});
    return VillageLabels::Keyed(text, key);
}

engine::Button& PageButton(GameObject& window, std::string name, InterfaceElements key, engine::Subscription& click,
                           std::function<void()> action) {
    engine::Button& button = UIBuilder::CreateButton(window, std::move(name), "");
    // Anchored to the middle of the window's bottom edge. With y pointing down, -36 lifts the
    // button above that edge.
    RectOf(button.gameObject()).Place({0.5f, 1.0f}, {0.0f, -36.0f}, {520.0f, 104.0f});
    if (GameObject* label = button.gameObject().Find("Label")) {
        VillageLabels::Keyed(InLanguage(*label->GetComponent<engine::UIText>()), key);
    }
    // The subscription goes into a field the caller supplies, so it is kept with the screen and
    // not lost when this function returns.
    click = button.onClick.Subscribe(std::move(action));
    return button;
}

GameObject& Window(GameObject& shade, std::string name, engine::Vector2 size) {
    engine::UIImage& plate = UIBuilder::CreatePanel(shade, std::move(name));
    RectOf(plate.gameObject()).Place({0.5f, 0.5f}, {0.0f, 0.0f}, size);
    return plate.gameObject();
}

}  // namespace

// ---- The screen ----------------------------------------------------------------

VictoryUI& VictoryUI::Build(GameObject& root) {
    // The parts are made in a fixed order: the shade, the component, the two pages, and last the
    // pointers to the pages that OnEnable and ShowScores work with.
    engine::UIImage& shade = UIBuilder::CreatePanel(root, "VictoryScreen", "shade");
    RectOf(shade.gameObject()).Stretch();
    GameObject& screen = shade.gameObject();
    // Hidden before the component is added. On an active object OnEnable could run during the
    // build and post the victory achievement before anyone has won.
    screen.SetActive(false);
    auto& victory = screen.AddComponent<VictoryUI>();

    constexpr float kMessageWidth = 900.0f;
    GameObject& message = Window(screen, "VictoryMessage", {kMessageWidth, 520.0f});
    Heading(message, InterfaceElements::VICTORY, 40.0f, kMessageWidth - 80.0f, 76.0f, "title").color =
        engine::Theme::Get().color("title");
    for (const auto& [key, y] : {std::pair{InterfaceElements::TheAwakenedHasBeenDefeated, 170.0f},
                                 std::pair{InterfaceElements::YourSettlementLivesOn, 250.0f}}) {
        engine::UIText& line = Heading(message, key, y, kMessageWidth - 80.0f, 40.0f, "heading");
        line.style.wrap = true;
    }
    PageButton(message, "ShowScores", InterfaceElements::SCORE, victory.mShowScoresClick, [&victory] { victory.ShowScores(); });

    // The sheet: two columns of twelve lines over the score, and the way back.
    constexpr engine::Vector2 kSheet{1240.0f, 1020.0f};
    constexpr float kMargin = 60.0f;
    // Three margins, left, middle and right, are taken off the width: (1240 - 180) / 2 gives
    // columns of 530. The second starts at 2 * 60 + 530 = 650 and ends at 1180, one margin short
    // of the edge.
    constexpr float kColumn = (kSheet.x - 3.0f * kMargin) / 2.0f;
    // Height of the twelve-line block. The rule and the score row are placed from it: the columns
    // run from 140 to 730, the rule sits at 748 and the score row starts at 766, so a change here
    // moves them along.
    constexpr float kLines = 590.0f;
    GameObject& sheet = Window(screen, "Scores", kSheet);
    Heading(sheet, InterfaceElements::SCORE, 30.0f, kSheet.x - 2.0f * kMargin, 64.0f, "title").color =
        engine::Theme::Get().color("title");
    victory.pointDescription =
        &SheetText(sheet, "PointDescription", {kMargin, 140.0f}, {kColumn, kLines}, 34.0f, engine::TextAnchor::UpperLeft);
    victory.points = &SheetText(sheet, "Points", {2.0f * kMargin + kColumn, 140.0f}, {kColumn, kLines}, 34.0f,
                                engine::TextAnchor::UpperRight);
    engine::UIImage& rule = UIBuilder::CreatePanel(sheet, "Rule", "shade");
    // The rule is decoration and should not catch pointer input.
    rule.raycastTarget = false;
    RectOf(rule.gameObject()).Place({0.5f, 0.0f}, {0.0f, 158.0f + kLines}, {kSheet.x - 2.0f * kMargin, 4.0f});
    victory.scoreDescription = &SheetText(sheet, "ScoreDescription", {kMargin, 176.0f + kLines}, {kColumn, 84.0f},
                                          52.0f, engine::TextAnchor::MiddleLeft);
    victory.scoreT = &SheetText(sheet, "ScoreT", {2.0f * kMargin + kColumn, 176.0f + kLines}, {kColumn, 84.0f}, 52.0f,
                                engine::TextAnchor::MiddleRight);
    for (engine::UIText* score : {victory.scoreDescription, victory.scoreT}) score->color = engine::Theme::Get().color("title");
    // Has to come after SheetText, which gives each label the language's own line spacing; both
    // columns need the same value or their lines drift apart.
    for (engine::UIText* column : {victory.pointDescription, victory.points}) column->style.lineSpacing = SheetLineSpacing();
    PageButton(sheet, "MainMenu", InterfaceElements::MainMenu, victory.mMainMenuClick, [&victory] { victory.MainMenu(); });

    victory.victoryMessage = &message;
    victory.scoresUI = &sheet;
    victory.scoreSound = "event:/UI/ScoreLine";
    return victory;
}

void VictoryUI::Awake() { mInstance = this; }

void VictoryUI::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

// The victory page comes first whenever the screen is shown.
void VictoryUI::OnEnable() {
    if (victoryMessage != nullptr) victoryMessage->SetActive(true);
    if (scoresUI != nullptr) scoresUI->SetActive(false);
    // Show calls OnEnable again on a screen that is already up; the flag keeps that from posting
    // the achievement twice.
    if (!mVictoryPosted) Post(GameServiceIds::winFinalBattle);
    mVictoryPosted = true;
}

void VictoryUI::OnDisable() {
    // Hiding the screen ends the showing, so the next one may post its victory and its score
    // again.
    mVictoryPosted = false;
    mSheetPosted = false;
}

void VictoryUI::Show() {
    // Activating an object that is already active would not bring back the first page, so OnEnable
    // is called directly in that case.
    if (gameObject().activeSelf()) {
        OnEnable();
    } else {
        gameObject().SetActive(true);
    }
}

// ---- The score sheet -------------------------------------------------------------

VictoryUI::Sheet VictoryUI::ScoreSheet(const SaveData& slot, const LocalizationController* texts) {
    // Works only from its arguments and touches no labels, so the sheet can be computed without a
    // screen. texts may be null; the labels then use the enum names.
    Sheet sheet;
    // The same bonus feeds the twelfth line and the total, which keeps the two in agreement.
    if (slot.isHardCore) sheet.bonus = kHardcoreBonus;
    // One row of the sheet. The factor is only text printed behind the count and is never
    // multiplied.
    struct Line {
        std::int64_t count;
        const char* factor;
        InterfaceElements label;
    };
    // The order here is the order on screen for both columns. Changing a factor changes what the
    // player reads but not the total, which comes from GetFinalScore. The city count is cast
    // because a braced list does not accept the narrowing from an unsigned size.
    const std::array<Line, 12> lines{{
        {slot.gameDays, "X(-1)", InterfaceElements::days},
        {slot.wolvesKilled, "X(+1)", InterfaceElements::WolvesKilled},
        {slot.chupacabraKilled, "X(+5)", InterfaceElements::ChupacabraKilled},
        {slot.tribalsKilled, "X(+5)", InterfaceElements::TribesmenKilled},
        {slot.spidersKilled, "X(+10)", InterfaceElements::SpidersKilled},
        {slot.dungonesCleared, "X(+50)", InterfaceElements::DungeonsCleared},
        {slot.strangersHelped, "X(+10)", InterfaceElements::StrangersHelped},
        {static_cast<std::int64_t>(slot.discoveredCities.size()), "X(+50)", InterfaceElements::CitiesDiscovered},
        {slot.numberOfTheives, "X(-1)", InterfaceElements::Thieves},
        {slot.numberOfInsaneWorkers, "X(-10)", InterfaceElements::InsaneWorkers},
        {slot.workersDied, "X(-20)", InterfaceElements::WorkersDied},
        {sheet.bonus, "(+1000)", InterfaceElements::HardcoreMode},
    }};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Twelve killed wolves read "12X(+1)".
        sheet.numbers += std::to_string(lines[i].count) + lines[i].factor;
        // No break after the last row: an extra empty line would shift a column that is aligned to
        // the top or count against its fit.
        if (i + 1 < lines.size()) sheet.numbers += "\n";
        sheet.labels += texts != nullptr ? texts->GetLocalizedInterface(lines[i].label)
                                         : std::string(EnumName(lines[i].label)) + (i + 1 < lines.size() ? "\n" : "");
    }
    sheet.score = static_cast<std::int64_t>(slot.GetFinalScore()) + sheet.bonus;
    return sheet;
}

void VictoryUI::ShowScores() {
    // The pages are swapped before the slot is checked, so the player reaches the sheet and its
    // main menu button even when there is nothing to count.
    if (scoresUI != nullptr) scoresUI->SetActive(true);
    if (victoryMessage != nullptr) victoryMessage->SetActive(false);
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    if (slot == nullptr) {
        engine::Log::Warning("the score sheet has no save slot to count: it stays empty and nothing is posted");
        return;
    }
    // Opening the sheet again in the same showing redraws it and plays its sound, but posts
    // nothing. The flag is set only once a slot has been found, so a failed attempt does not use
    // up the posting.
    const bool post = !mSheetPosted;
    mSheetPosted = true;
    if (post && slot->GetHutsBuilt() == 0) Post(GameServiceIds::winWithoutHuts);
    if (post && slot->isHardCore) Post(GameServiceIds::winHardcore);
    const LocalizationController* texts = LocalizationController::GetInstance();
    const Sheet sheet = ScoreSheet(*slot, texts);
    mShownScore = sheet.score;
    const std::string score = std::to_string(sheet.score);
    const std::string scoreWord = texts != nullptr ? texts->GetLocalizedInterface(InterfaceElements::SCORE) : "SCORE";
    // Persian reads from right to left, so the two columns and the two halves of the score row
    // trade places: the labels go to the right-hand side and the numbers to the left.
    const bool persian = texts != nullptr && texts->GetCurrentLanguage() == Languages::Persian;
    // Skips a label that is not there, so a partly built sheet still shows the rest.
    const auto set = [](engine::UIText* label, const std::string& text) {
        if (label != nullptr) label->SetText(text);
    };
    set(points, persian ? sheet.labels : sheet.numbers);
    set(pointDescription, persian ? sheet.numbers : sheet.labels);
    set(scoreT, persian ? scoreWord : score);
    set(scoreDescription, persian ? score : scoreWord);
    if (!scoreSound.empty()) engine::AudioSystem::Get().PlayOneShot(scoreSound, transform().position());
    // Everything above also serves a repeated opening; only the score posting below is left out.
    if (!post) return;
    if (GameCenter* games = GameCenter::GetInstance()) {
        games->PostScores(static_cast<long>(sheet.score));
    } else {
        engine::Log::Warning("no games service to post the final score ", score, " to");
    }
}

void VictoryUI::MainMenu() {
    // The final battle stops time when it shows its victory screen, so time must run again before
    // the menu loads.
    engine::Time::SetTimeScale(1.0f);
    if (WorldMusic* music = WorldMusic::GetInstance()) music->SetTransitionValue(kMenuMusicValue);
    engine::Engine::Get().scenes().LoadScene("MainMenu");
}

}  // namespace game
