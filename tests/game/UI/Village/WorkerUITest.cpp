// The workers tab's screens: the job overview, the workers of a job and its
// growing row pool, the way from a worker to its job choice and back, and
// giving a job with the item or resource it takes.

#include <gtest/gtest.h>

#include "engine/Tween/TweenManager.h"
#include "game/UI/Village/HudUI.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UIImage.h"
#include "game/UI/Village/JobsUI.h"
#include "game/UI/Village/WorkerButton.h"
#include "game/UI/Village/WorkerListUI.h"
#include "game/UI/Village/WorkersTabTestScene.h"
#include "engine/Text/RtlFix.h"
#include "engine/Text/TextLayout.h"
#include "engine/Text/Utf8.h"
#include "game/Localization/LocalizationController.h"

namespace workerstest {
namespace {

using game::Building;

TEST_F(WorkersTabTest, OverviewListsOnlyJobsWithWorkersAndKeepsScoutsAwayHunting) {
    Worker(Job::Wanderer, "Ziin");
    Worker(Job::Wanderer, "Fali");
    Worker(Job::Farmer, "Suon");
    game::AI& scout = Worker(Job::Scout, "Seak");
    // The scout leaves on a hunt, as the hunt's start moves it.
    workers->workersList.pop_back();
    workers->huntersOnHuntList.push_back(&scout);
    game::WorkerManager::OnWorkerListUpdate.Raise();
    Frames(1);

    // Without language tables a card's line on what the job does shows its key.
    EXPECT_EQ(Text("JobTypes/Wanderer"), "Wanderer\nAboutJobWanderer\n( 2 )");
    EXPECT_EQ(Text("JobTypes/Farmer"), "Farmer\nAboutJobFarmer\n( 1 )");
    EXPECT_EQ(Text("JobTypes/Scout"), "Scout\nAboutJobScout\n( 1 )");
    for (Job empty : {Job::WoodGatherer, Job::Guard, Job::Herdsman}) {
        EXPECT_FALSE(Shown("JobTypes/" + std::string(game::EnumName(empty)))) << game::EnumName(empty);
    }

    // The hunting scout is listed, but cannot be opened while away.
    Press("JobTypes/Scout");
    EXPECT_EQ(panel->currentState, States::WorkersList);
    EXPECT_EQ(Text("WorkerList/0").substr(0, 4), "Seak");
    EXPECT_FALSE(Pressable("WorkerList/0"));
    EXPECT_FALSE(Shown("WorkerList/1"));
}

// A few job cards sit on a plate as wide as they are, not at the end of one
// as wide as the screen; more cards widen it.
TEST_F(WorkersTabTest, TheOverviewsPlateIsAsWideAsItsCards) {
    Worker(Job::Wanderer, "Ziin");
    Frames(2);
    const std::optional<engine::UIControlInfo> card = Control("JobTypes/Wanderer");
    ASSERT_TRUE(card.has_value());
    engine::GameObject* plate = card->object->parent();
    while (plate != nullptr && plate->name() != "Overview") plate = plate->parent();
    ASSERT_NE(plate, nullptr);
    const float one = plate->GetComponent<engine::RectTransform>()->rect().w;
    const float cardWidth = card->object->GetComponent<engine::RectTransform>()->rect().w;
    EXPECT_LT(one, cardWidth * 2.0f) << "one card, a plate for one card";
    Worker(Job::Farmer, "Suon");
    Frames(2);
    EXPECT_GT(plate->GetComponent<engine::RectTransform>()->rect().w, one + cardWidth * 0.9f);
}

TEST_F(WorkersTabTest, ListRedrawsWhenTheWorkersChangeWhileShown) {
    Worker(Job::Farmer, "Suon");
    Frames(1);
    Press("JobTypes/Farmer");
    ASSERT_TRUE(Shown("WorkerList/0"));
    EXPECT_FALSE(Shown("WorkerList/1"));
    Worker(Job::Farmer, "Raru");
    Frames(1);
    EXPECT_EQ(Text("WorkerList/1").substr(0, 4), "Raru");
}

TEST_F(WorkersTabTest, RowPoolGrowsToTheLongestListAndHidesWhatAShorterOneLeaves) {
    for (int i = 0; i < 10; ++i) Worker(Job::WoodGatherer, "Wood" + std::to_string(i));
    Worker(Job::Farmer, "Zia");
    Worker(Job::Farmer, "Muli");
    Frames(1);
    const game::WorkerListUI* list = game::WorkerListUI::GetInstance();
    ASSERT_EQ(list->buttonPool.size(), 1u);  // the prototype alone

    Press("JobTypes/WoodGatherer");
    // Nine clones beside the prototype, one row per worker, in list order.
    EXPECT_EQ(list->buttonPool.size(), 10u);
    EXPECT_EQ(Text("WorkerList/9").substr(0, 5), "Wood9");
    EXPECT_TRUE(Pressable("WorkerList/9"));

    Press("Back");
    Press("JobTypes/Farmer");
    EXPECT_EQ(list->buttonPool.size(), 10u);
    EXPECT_EQ(Text("WorkerList/0").substr(0, 3), "Zia");
    EXPECT_EQ(Text("WorkerList/1").substr(0, 4), "Muli");
    for (int i = 2; i < 10; ++i) EXPECT_FALSE(Shown("WorkerList/" + std::to_string(i))) << i;
}

TEST_F(WorkersTabTest, RowShowsTraitNeedsLiveAndTheIconsOfHeldItems) {
    game::AI& worker = Worker(Job::WoodGatherer, "Xiho", {Item::IronAxe});
    worker.characterTrait = game::Traits::Brave;
    Frames(1);
    Press("JobTypes/WoodGatherer");
    EXPECT_EQ(Text("WorkerList/0"), "Xiho\nBrave\nWellFed\nWellRested");
    const auto& row = *game::WorkerListUI::GetInstance()->buttonPool[0];
    EXPECT_TRUE(row.rightHandIcon->gameObject().activeSelf());
    EXPECT_EQ(row.rightHandIcon->sprite, "icons/IronAxe.svg");
    EXPECT_FALSE(row.carryIcon->gameObject().activeSelf());

    // A night later the row says so without being opened again.
    worker.mHungerState = game::Hunger::LittleHungry;
    worker.mEnergyLevel = game::Energy::Tired;
    Frames(1);
    EXPECT_EQ(Text("WorkerList/0"), "Xiho\nBrave\nLittleHungry\nTired");
}

TEST_F(WorkersTabTest, WandererGoesStraightToTheJobChoiceAndBackToTheWanderers) {
    game::AI& wanderer = Worker(Job::Wanderer, "Ziin");
    Frames(1);
    Press("JobTypes/Wanderer");
    Press("WorkerList/0");
    EXPECT_EQ(panel->currentState, States::JobsList);
    EXPECT_EQ(panel->GetCurrentAI(), &wanderer);
    EXPECT_TRUE(Marked(wanderer));
    EXPECT_TRUE(Shown("Jobs/WoodGatherer"));

    Press("Back");
    EXPECT_EQ(panel->currentState, States::WorkersList);
    EXPECT_EQ(panel->GetCurrentJob(), Job::Wanderer);
    EXPECT_FALSE(Marked(wanderer));

    // The gamepad's back button takes the same way, and only the shown screen hears it.
    Press("WorkerList/0");
    game::HudUI::OnBack.Raise();
    EXPECT_EQ(panel->currentState, States::WorkersList);
    game::HudUI::OnBack.Raise();
    EXPECT_EQ(panel->currentState, States::WorkerTypes);
}

TEST_F(WorkersTabTest, WorkerOpensAtItsDetailViewAndClosingTheTabTakesTheMarkerOff) {
    game::AI& farmer = Worker(Job::Farmer, "Suon");
    Built(Building::Farm);
    Frames(1);
    Press("JobTypes/Farmer");
    Press("WorkerList/0");
    EXPECT_EQ(panel->currentState, States::WorkerMenu);
    EXPECT_EQ(Text("WorkerMenu/ChangeJob"), "Farmer\nCHANGE_JOB");
    EXPECT_TRUE(Marked(farmer));

    // The action button opens the job choice; back returns to the detail view.
    game::HudUI::OnAction.Raise();
    EXPECT_EQ(panel->currentState, States::JobsList);
    game::HudUI::OnBack.Raise();
    EXPECT_EQ(panel->currentState, States::WorkerMenu);

    panel->Hide();
    EXPECT_FALSE(Marked(farmer));
    EXPECT_FALSE(Shown("WorkerMenu/ChangeJob"));
    panel->Show();
    EXPECT_EQ(panel->currentState, States::WorkerTypes);
    EXPECT_TRUE(Shown("JobTypes/Farmer"));
}

TEST_F(WorkersTabTest, JobNeedingAMissingItemIsListedGreyedWithItsRequirementInDarkRed) {
    Built(Building::Workshop);  // guards and scouts
    Worker(Job::Wanderer, "Ziin");
    Frames(1);
    Press("JobTypes/Wanderer");
    Press("WorkerList/0");

    EXPECT_TRUE(Shown("Jobs/Guard"));
    EXPECT_FALSE(Pressable("Jobs/Guard"));
    const auto* guard = game::JobsUI::GetInstance()->JobButtons[static_cast<int>(Job::Guard)];
    const std::string requirement = guard->Find("Plate/Requirement")->GetComponent<engine::UIText>()->text();
    EXPECT_EQ(requirement, "<color=#8B1E1EFF>Requires WoodenSpear</color>");
    // A job that takes nothing is open at once; one whose building stands not is absent.
    EXPECT_TRUE(Pressable("Jobs/WoodGatherer"));
    EXPECT_FALSE(Shown("Jobs/Farmer"));

    // A spear made while the choice is open makes the job pressable there and then.
    items->AddItem(Item::WoodenSpear, 1);
    EXPECT_TRUE(Pressable("Jobs/Guard"));
    EXPECT_EQ(guard->Find("Plate/Requirement")->GetComponent<engine::UIText>()->text(), "Requires WoodenSpear");
}

TEST_F(WorkersTabTest, GivingAJobTakesItsItemFromTheStoreIntoTheWorkersHand) {
    Built(Building::Workshop);
    items->AddItem(Item::WoodenSpear, 2);
    game::AI& wanderer = Worker(Job::Wanderer, "Ziin");
    Frames(1);
    Press("JobTypes/Wanderer");
    Press("WorkerList/0");
    Press("Jobs/Guard");

    EXPECT_EQ(wanderer.myType, Job::Guard);
    EXPECT_EQ(items->GetQuantity(Item::WoodenSpear), 1);
    EXPECT_TRUE(wanderer.HasItemInSlot(Item::WoodenSpear, ItemSlot::RightHand));
    EXPECT_EQ(panel->currentState, States::WorkerTypes);
    EXPECT_FALSE(Shown("JobTypes/Wanderer"));
    EXPECT_EQ(Text("JobTypes/Guard"), "Guard\nAboutJobGuard\n( 1 )");
}

TEST_F(WorkersTabTest, GivingAJobThatTakesAResourceTakesOneUnitFromTheStock) {
    Built(Building::AlchemistsCauldron);
    stock->AddResource(game::Resource::AncientText, 3, {});
    game::AI& wanderer = Worker(Job::Wanderer, "Ziin");
    Frames(1);
    Press("JobTypes/Wanderer");
    Press("WorkerList/0");
    Press("Jobs/StudyingTexts");
    EXPECT_EQ(wanderer.myType, Job::StudyingTexts);
    EXPECT_EQ(stock->GetResourceQuantity(game::Resource::AncientText), 2);
}

TEST_F(WorkersTabTest, NewlyAllowedJobsGrowInAndTheOthersKeepTheirPlace) {
    Built(Building::Workshop);
    Built(Building::Forge);
    items->AddItem(Item::WoodenSpear, 1);
    Worker(Job::Wanderer, "Ziin");
    Frames(1);
    Press("JobTypes/Wanderer");
    Press("WorkerList/0");
    const game::JobsUI& choice = *game::JobsUI::GetInstance();
    const auto entry = [&](Job job) -> const engine::GameObject& { return *game::At(choice.JobButtons, job); };
    // Two frames into the 0.3 s entrance the entries are still faint, but
    // already as wide as they will be: the row never lays them out thin.
    EXPECT_LT(game::JobsUI::EntryScale(entry(Job::Guard)), 0.5f);
    EXPECT_GT(entry(Job::Guard).GetComponent<engine::RectTransform>()->rect().w, 100.0f);
    Frames(20);
    EXPECT_FLOAT_EQ(game::JobsUI::EntryScale(entry(Job::Guard)), 1.0f);
    EXPECT_GT(entry(Job::Guard).GetComponent<engine::RectTransform>()->rect().w, 100.0f);
    EXPECT_FALSE(entry(Job::Warrior).activeSelf());  // an upgrade of guards only

    Press("Jobs/Guard");
    Press("JobTypes/Guard");
    Press("WorkerList/0");
    Press("WorkerMenu/ChangeJob");
    // For a guard its upgrades grow in; the jobs open to anyone stay as they were.
    EXPECT_TRUE(entry(Job::Warrior).activeSelf());
    EXPECT_LT(game::JobsUI::EntryScale(entry(Job::Warrior)), 0.5f);
    EXPECT_FLOAT_EQ(game::JobsUI::EntryScale(entry(Job::WoodGatherer)), 1.0f);
    EXPECT_FALSE(entry(Job::Guard).activeSelf());
}

// In Persian the job choice's heading "Name, Trait Job" and a requirement
// "Requires <item>" are each one line read from the right: laid out left to
// right, the worker's (Latin) name ends the heading, and the item's name
// stands left of "Requires".
TEST_F(WorkersTabTest, PersianHeadingAndRequirementReadFromTheRightAsWholeLines) {
    game::LocalizationController& words = game::LocalizationController::Spawn(scene());
    words.SetCurrentLanguage(game::Languages::Persian);
    Built(Building::Workshop);  // guards need a spear
    Worker(Job::Wanderer, "Ziin");
    Frames(1);
    Press("JobTypes/Wanderer");
    Press("WorkerList/0");
    ASSERT_EQ(panel->currentState, States::JobsList);

    const auto visual = [](const engine::UIText& label) {
        engine::TextStyle plain = label.style;
        plain.richText = false;
        std::u32string line;
        const engine::LaidText laid = engine::TextLayout::Layout(label.displayedText(), plain, 0.0f);
        for (const engine::LaidGlyph& glyph : laid.lines.at(0).glyphs) {
            line.push_back(glyph.codePoint);
        }
        return line;
    };
    const engine::UIText& heading = *panel->jobsList->Find("Nav/Worker")->GetComponent<engine::UIText>();
    EXPECT_TRUE(heading.style.rightToLeft);
    const std::u32string shown = visual(heading);
    ASSERT_GT(shown.size(), 4u);
    EXPECT_EQ(shown.substr(shown.size() - 4), U"Ziin") << engine::EncodeUtf8(shown);

    const auto* guard = game::JobsUI::GetInstance()->JobButtons[static_cast<int>(Job::Guard)];
    const engine::UIText& requirement = *guard->Find("Plate/Requirement")->GetComponent<engine::UIText>();
    const std::string spear = words.itemLocalization.GetLocalizedName(Item::WoodenSpear, game::Languages::Persian);
    const std::string needs =
        words.interfaceLocalization.GetLocalizedName(game::InterfaceElements::Requires, game::Languages::Persian);
    // The layout draws no glyph for the zero-width non-joiner inside a word.
    std::u32string expected = engine::DecodeUtf8(engine::RtlFix::Fix(spear) + " " + engine::RtlFix::Fix(needs));
    std::erase(expected, U'\u200C');
    EXPECT_EQ(engine::EncodeUtf8(visual(requirement)), engine::EncodeUtf8(expected));
}

}  // namespace
}  // namespace workerstest
