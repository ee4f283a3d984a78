/*
 * Plays small fights through FinalBattleController and checks its damage rules, timings and
 * screens from the first frame to victory or defeat. Some tests call AttackResult directly to read
 * the damage alone; others press a button or start an exchange and let time run just past each
 * deadline. The stages follow one another: idle, an exchange, the laser's quick-time window once
 * the dragon is under 0.1, then the stabbing or the titan's death. Pause and end screens set the
 * engine's shared time scale to 0, so FightTest puts it back to 1 around each test.
 */
#include "game/FinalBattle/FinalBattleController.h"

#include <algorithm>
#include <vector>

#include "FinalBattleTestSupport.h"
#include "engine/Storage/PreferenceStore.h"

namespace battletest {
namespace {

using game::FinalBattleButton;

class FinalBattleControllerTest : public FightTest {
protected:
    // Counts over the fight's whole log, so a test with several exchanges must compare against a
    // count taken before.
    int Count(const std::string& sound) const {
        const auto& played = fight->playedSounds();
        return static_cast<int>(std::count(played.begin(), played.end(), sound));
    }
};

// MakeFight puts the levels in the slot and runs one frame. The music list must hold exactly one
// entry, so a second cue fails as well as a wrong one.
TEST_F(FinalBattleControllerTest, FirstFrameReadsTheTitanLevelsAndCuesTheFight) {
    MakeFight(true, 3, 2);
    EXPECT_EQ(fight->weaponLevel, 3);
    EXPECT_EQ(fight->armorLevel, 2);
    EXPECT_EQ(fight->weaponText->text(), "+3");
    EXPECT_EQ(fight->armorText->text(), "+2");
    EXPECT_EQ(music->transitionValues, std::vector<float>{220.0f});
    EXPECT_EQ(fight->currentStatus, Status::Idle);
}

// How many hits each side takes, in single precision, by the other side's level.
TEST_F(FinalBattleControllerTest, HitsToWinAndToLoseFollowTheLevels) {
    MakeFight();
    struct Case {
        int level;
        int hits;
    };
    // The dragon's limit is 0.1, not 0. At level 0 a hit takes 0.1, and nineteen of them leave 0.1
    // on paper; 19 is right only because the repeated float subtraction ends a little below that.
    // Other arithmetic could make it 20.
    for (const Case c : {Case{0, 19}, {1, 13}, {2, 10}, {3, 8}, {4, 7}, {5, 6}, {6, 5}}) {
        fight->weaponLevel = c.level;
        fight->dragonHealth = 2.0f;
        int hits = 0;
        while (fight->dragonHealth >= 0.1f && hits < 100) {
            fight->AttackResult(Actions::HighAttack, Actions::DashAttack);
            ++hits;
        }
        EXPECT_EQ(hits, c.hits) << "sword level " << c.level;
    }
    for (const Case c : {Case{0, 4}, {1, 4}, {2, 5}, {3, 7}, {4, 10}, {5, 20}, {6, -1}, {9, -1}}) {
        fight->armorLevel = c.level;
        fight->titanHealth = 1.0f;
        int hits = 0;
        // At armour levels 6 and 9 the titan outlasts 100 hits; the cap ends the loop, and -1
        // marks that result.
        while (fight->titanHealth > 0.0f && hits < 100) {
            fight->AttackResult(Actions::DashAttack, Actions::DashAttack);
            ++hits;
        }
        EXPECT_EQ(fight->titanHealth > 0.0f ? -1 : hits, c.hits) << "armour level " << c.level;
    }
    // The loop above stops at 0 or below and cannot tell the two apart. This run shows that the
    // fourth hit at level 1 lands on 0 itself.
    fight->armorLevel = 1;
    fight->titanHealth = 1.0f;
    for (int i = 0; i < 4; ++i) fight->AttackResult(Actions::DashAttack, Actions::DashAttack);
    EXPECT_EQ(fight->titanHealth, 0.0f);  // exactly 0 counts as dead
}

TEST_F(FinalBattleControllerTest, EachExchangeHitsWhomTheTableSays) {
    MakeFight();
    // Names the side that loses health, not the side that strikes.
    enum Hit { Titan, Dragon, Nobody };
    struct Case {
        Actions titan;
        Actions dragon;
        Hit hit;
    };
    // The nine pairings of the three moves are all here, and they are not symmetric: dash against
    // block hits the titan, block against dash hits the dragon. Equal attacks cost the titan.
    // Attack, the finisher's move, hits nobody in an exchange.
    const Case cases[] = {
        {Actions::DashAttack, Actions::DashAttack, Titan}, {Actions::DashAttack, Actions::HighAttack, Dragon},
        {Actions::DashAttack, Actions::Block, Titan},      {Actions::HighAttack, Actions::DashAttack, Dragon},
        {Actions::HighAttack, Actions::HighAttack, Titan}, {Actions::HighAttack, Actions::Block, Dragon},
        {Actions::Block, Actions::DashAttack, Dragon},     {Actions::Block, Actions::HighAttack, Titan},
        {Actions::Block, Actions::Block, Nobody},          {Actions::Attack, Actions::DashAttack, Nobody},
        {Actions::Attack, Actions::Block, Nobody},
    };
    for (const Case& c : cases) {
        // One fight serves all rows, so each starts from the same healths. The bars are set to
        // 1.0, which no row should end on, so that a bar left untouched shows up even when nobody
        // is hit.
        fight->titanHealth = 0.8f;
        fight->dragonHealth = 1.2f;
        fight->titanHealthBar->SetValueWithoutNotify(1.0f);
        fight->dragonHealthBar->SetValueWithoutNotify(1.0f);
        const int titanHits = Count("titanHit");
        const int dragonHits = Count("dragonHit");
        fight->AttackResult(c.titan, c.dragon);
        const std::string what = std::string(game::EnumName(c.titan)) + " against " + std::string(game::EnumName(c.dragon));
        // At level 0 a hit takes 0.3 from the titan or 0.1 from the dragon. The expected value
        // comes from the same float subtraction, which is what allows an exact comparison.
        EXPECT_EQ(fight->titanHealth, c.hit == Titan ? 0.8f - 0.3f : 0.8f) << what;
        EXPECT_EQ(fight->dragonHealth, c.hit == Dragon ? 1.2f - 0.1f : 1.2f) << what;
        EXPECT_EQ(Count("titanHit") - titanHits, c.hit == Titan ? 1 : 0) << what;
        EXPECT_EQ(Count("dragonHit") - dragonHits, c.hit == Dragon ? 1 : 0) << what;
        // The bars show the healths at once, whoever was hit (a tie too).
        EXPECT_EQ(fight->titanHealthBar->value(), fight->titanHealth) << what;
        // The dragon starts with 2.0 and a full bar reads 1.0, so the bar shows half: 1.2 gives
        // 0.6.
        EXPECT_EQ(fight->dragonHealthBar->value(), fight->dragonHealth / 2.0f) << what;
    }
}

// The trailing bars wait 0.1 s, then follow the health over a second.
TEST_F(FinalBattleControllerTest, TrailingBarsFollowAfterTheHit) {
    MakeFight();
    // Dash against dash takes 0.3 from the titan, so the trail goes from 1.0 to 0.7. The checks
    // fall at about 0.08, 0.58 and 1.18 s: waiting, on the way, and past the 1.1 s that wait and
    // travel take together.
    fight->AttackResult(Actions::DashAttack, Actions::DashAttack);
    Seconds(0.08f);
    EXPECT_EQ(fight->titanHealthBarBg->value(), 1.0f);
    Seconds(0.5f);
    EXPECT_LT(fight->titanHealthBarBg->value(), 1.0f);
    EXPECT_GT(fight->titanHealthBarBg->value(), 0.7f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(fight->titanHealthBarBg->value(), 0.7f);
    EXPECT_FLOAT_EQ(fight->dragonHealthBarBg->value(), 1.0f);
}

// A press starts the titan's move and the dragon's; the exchange resolves
// after half a second and the buttons come back a second after the press.
TEST_F(FinalBattleControllerTest, APressRunsOneExchangeAndPressesMeanwhileOnlyClick) {
    MakeFight();
    fight->blockButton->OnClick();
    EXPECT_EQ(fight->currentStatus, Status::DoingTask);
    EXPECT_EQ(LastTrigger(fight->titan), "Block");
    // The dragon's move is not fixed by the test, so the expectations below are worked out from
    // the one it reports.
    ASSERT_TRUE(fight->lastDragonMove().has_value());
    const Actions dragonMove = *fight->lastDragonMove();
    EXPECT_EQ(LastTrigger(fight->dragon), dragonMove == Actions::DashAttack   ? "Dash"
                                          : dragonMove == Actions::HighAttack ? "Jump"
                                                                              : "Block");
    // isActivated and GetIsActivated differ: during the move the pressed button has the first set,
    // while the second is false for all three buttons, the pressed one included.
    EXPECT_TRUE(fight->blockButton->isActivated);
    EXPECT_TRUE(fight->blockButton->progressBar->gameObject().activeSelf());
    for (FinalBattleButton* button : {fight->dashButton, fight->jumpButton, fight->blockButton}) {
        EXPECT_FALSE(button->GetIsActivated());
    }
    EXPECT_EQ(Count("titanBlock"), 1);

    const float titanBefore = fight->titanHealth;
    const std::size_t soundsBefore = fight->playedSounds().size();
    // Calls the handler itself, since the buttons are closed. One click in the log is the only
    // effect allowed; a dash trigger would mean a second move had begun.
    fight->OnTaskButtonClicked(Actions::DashAttack);
    EXPECT_EQ(fight->playedSounds().size(), soundsBefore + 1);
    EXPECT_EQ(fight->playedSounds().back(), "click");
    EXPECT_EQ(LastTrigger(fight->titan), "Block");

    // At 0.6 s the exchange has been resolved, yet the fight stays busy until the full second is
    // over.
    Seconds(0.6f);
    EXPECT_EQ(fight->currentStatus, Status::DoingTask);
    Seconds(0.5f);
    EXPECT_EQ(fight->currentStatus, Status::Idle);
    // A block loses only to the high attack, which costs 0.3 at armour level 0.
    EXPECT_EQ(fight->titanHealth, dragonMove == Actions::HighAttack ? titanBefore - 0.3f : titanBefore);
    for (FinalBattleButton* button : {fight->dashButton, fight->jumpButton, fight->blockButton}) {
        EXPECT_TRUE(button->GetIsActivated());
        EXPECT_FALSE(button->progressBar->gameObject().activeSelf());
    }
    EXPECT_EQ(LastTrigger(fight->titan), "Idle");
    EXPECT_EQ(LastTrigger(fight->dragon), "Idle");
}

// What the console may send is what the buttons offer: a move only while its
// button is shown and pressable, the quick-time press only once, in its window.
TEST_F(FinalBattleControllerTest, AMoveIsOfferedOnlyWhileItsButtonIsPressable) {
    MakeFight();
    EXPECT_TRUE(fight->IsMovePressable(Actions::Block));
    EXPECT_FALSE(fight->IsQuickTimePressable());
    fight->blockButton->OnClick();
    for (Actions move : {Actions::DashAttack, Actions::HighAttack, Actions::Block}) {
        EXPECT_FALSE(fight->IsMovePressable(move)) << EnumName(move);
    }
    Seconds(1.1f);
    EXPECT_TRUE(fight->IsMovePressable(Actions::DashAttack));
    fight->Pause();
    EXPECT_FALSE(fight->IsMovePressable(Actions::DashAttack));
    fight->Resume();
    EXPECT_TRUE(fight->IsMovePressable(Actions::DashAttack));

    ToQuickTime();
    EXPECT_FALSE(fight->IsMovePressable(Actions::HighAttack));
    EXPECT_FALSE(fight->IsQuickTimePressable());  // the laser charges before the window opens
    Seconds(1.0f);
    EXPECT_TRUE(fight->IsQuickTimePressable());
    fight->QuickTimeButtonPress();
    EXPECT_FALSE(fight->IsQuickTimePressable());
}

TEST_F(FinalBattleControllerTest, AnAttackOutsideTheFinisherIsAnExchangeWithoutAMove) {
    MakeFight();
    // Forgets earlier triggers, so that the empty list below speaks for this press alone.
    fight->titan->ClearFiredTriggers();
    fight->OnTaskButtonClicked(Actions::Attack);
    EXPECT_EQ(fight->currentStatus, Status::DoingTask);
    EXPECT_TRUE(fight->titan->firedTriggers().empty());
    Seconds(1.1f);
    EXPECT_EQ(fight->currentStatus, Status::Idle);
    EXPECT_EQ(fight->titanHealth, 1.0f);
    EXPECT_EQ(fight->dragonHealth, 2.0f);
}

TEST_F(FinalBattleControllerTest, TheQuickTimeWindowPassedLeadsToTheFinisher) {
    MakeFight();
    ToQuickTime();
    // Each stage sends the music its own value, 225 for the charge and 230 for the stabbing. The
    // timeline waits until the charge is over, about a second later.
    EXPECT_EQ(LastTransition(), 225.0f);
    EXPECT_EQ(fight->quickTimeTimeline->timesPlayed(), 0);
    Seconds(1.0f);
    EXPECT_EQ(fight->quickTimeTimeline->timesPlayed(), 1);
    EXPECT_EQ(Count("charge"), 1);
    EXPECT_GT(fight->QuickTimeWindowLeft(), 2.9f);
    Seconds(2.5f);
    fight->QuickTimeButtonPress();
    EXPECT_TRUE(fight->quickTimePass);
    EXPECT_FALSE(fight->quicktimeButton->interactable());
    EXPECT_EQ(LastTrigger(fight->titan), "JumpFromLasers");
    // A pass does not change the status at once: the titan jumps first, and the stabbing starts
    // about half a second later.
    EXPECT_EQ(fight->currentStatus, Status::QuickTimeEvent);
    Seconds(0.55f);
    EXPECT_EQ(fight->currentStatus, Status::ButtonMash);
    EXPECT_EQ(LastTransition(), 230.0f);
    EXPECT_EQ(fight->buttonMashTimeTimeline->timesPlayed(), 1);
    EXPECT_FALSE(Shown(&fight->titan->gameObject()));
    EXPECT_FALSE(Shown(fight->dragonFire));
    Seconds(2.05f);
    EXPECT_EQ(LastTrigger(fight->dragon), "FinalIdle");
    // By now a missed window would have fired the laser, so the timely press has cancelled the
    // shot rather than delayed it.
    EXPECT_EQ(Count("shoot"), 0);
}

TEST_F(FinalBattleControllerTest, TheQuickTimeWindowMissedKillsTheTitan) {
    MakeFight();
    ToQuickTime();
    Seconds(1.0f);
    fight->OnTaskButtonClicked(Actions::HighAttack);  // an action button does not answer the laser
    EXPECT_EQ(fight->currentStatus, Status::QuickTimeEvent);
    // The window has run out. The shot, the titan's death and the defeat status are all there,
    // while the defeat screen follows a second later.
    Seconds(3.05f);
    EXPECT_EQ(fight->currentStatus, Status::Defeat);
    EXPECT_EQ(LastTransition(), 243.0f);
    EXPECT_EQ(Count("shoot"), 1);
    EXPECT_EQ(Count("titanDeath"), 1);
    EXPECT_EQ(LastTrigger(fight->titan), "Dead");
    // Pressed too late, the button changes nothing.
    fight->QuickTimeButtonPress();
    EXPECT_FALSE(fight->quickTimePass);
    EXPECT_FALSE(Shown(fight->defeateUI));
    Seconds(1.05f);
    EXPECT_TRUE(Shown(fight->defeateUI));
    EXPECT_FALSE(Shown(hud));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    fight->OnTaskButtonClicked(Actions::Block);
    EXPECT_EQ(fight->playedSounds().back(), "click");
    EXPECT_EQ(fight->currentStatus, Status::Defeat);
}

// One stab per half second at most; the ninth brings the dragon under 0.1.
TEST_F(FinalBattleControllerTest, NineStabsFinishTheDragon) {
    MakeFight();
    // Goes straight to the finisher, as the laser stage has no part in counting stabs.
    fight->currentStatus = Status::ButtonMash;
    for (int stab = 1; stab <= 9; ++stab) {
        ASSERT_FALSE(Shown(fight->victoryUI));
        fight->attackButton->OnClick();
        EXPECT_FALSE(fight->attackButton->GetIsActivated()) << "stab " << stab;
        EXPECT_EQ(LastTrigger(fight->dragon), "FinalAttacks");
        EXPECT_EQ(fight->dragonFinalHealthBar->value(), fight->dragonFinalHealth);
        Seconds(0.55f);
        // The ninth stab is left out: the dragon then goes to Dead instead of back to FinalIdle.
        if (stab < 9) {
            EXPECT_GE(fight->dragonFinalHealth, 0.1f) << "stab " << stab;
            EXPECT_TRUE(fight->attackButton->GetIsActivated()) << "stab " << stab;
            EXPECT_EQ(LastTrigger(fight->dragon), "FinalIdle");
        }
    }
    EXPECT_LT(fight->dragonFinalHealth, 0.1f);
    // The last stab only just crosses the limit, so a small change to its size or to the starting
    // health would show here or in the number of stabs.
    EXPECT_GT(fight->dragonFinalHealth, 0.09f);
    // The status stays ButtonMash after the dragon's death, so it cannot tell by itself whether a
    // stab still counts; the press below must be turned away all the same.
    EXPECT_EQ(fight->currentStatus, Status::ButtonMash);
    EXPECT_EQ(LastTransition(), 237.0f);
    EXPECT_EQ(LastTrigger(fight->dragon), "Dead");
    EXPECT_FALSE(Shown(hud));
    fight->OnTaskButtonClicked(Actions::Attack);  // the dragon is falling: nothing left to stab
    EXPECT_EQ(Count("stab"), 9);
    // Counted from the ninth press, the screen is still hidden at 3.45 s and shown at 3.65 s.
    Seconds(2.9f);
    EXPECT_FALSE(Shown(fight->victoryUI));
    Seconds(0.2f);
    EXPECT_TRUE(Shown(fight->victoryUI));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(Count("dragonDeath"), 1);
}

// Paused mid-move, the bar stops; on resume it goes on and ends on time.
TEST_F(FinalBattleControllerTest, PauseHoldsTheProgressBarWhereItStood) {
    MakeFight();
    fight->OnTaskButtonClicked(Actions::DashAttack);
    Seconds(0.3f);
    fight->Pause();
    EXPECT_FALSE(Shown(hud));
    EXPECT_TRUE(Shown(fight->pauseUI));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The move needed only 0.7 s more, so it would have ended here if the stopped clock did not
    // hold it.
    Seconds(2.0f);
    EXPECT_EQ(fight->currentStatus, Status::DoingTask);
    fight->Resume();
    Frames(1);
    engine::Slider* bar = fight->dashButton->progressBar;
    EXPECT_TRUE(bar->gameObject().activeSelf());
    // The bar fills from 0 to 1 over the one-second move, so its value reads as seconds played.
    // The 0.04 leaves room for whole frames.
    EXPECT_NEAR(bar->value(), 0.3f, 0.04f);
    Seconds(0.4f);
    EXPECT_NEAR(bar->value(), 0.7f, 0.04f);
    // 0.3 + 0.4 + 0.35 is 1.05 s of running time, just past the end of the move.
    Seconds(0.35f);
    EXPECT_FALSE(bar->gameObject().activeSelf());
}

TEST_F(FinalBattleControllerTest, ANormalDefeatOffersRestartAndTheLastStoredDay) {
    MakeFight(true, 1, 1);
    saves().GetCurrentSaveSlot()->gameDays = 40;  // not stored: the reload goes back to the stored day
    // Less than one hit at armour level 1, so this exchange ends the fight.
    fight->titanHealth = 0.1f;
    Exchange(Actions::DashAttack, Actions::DashAttack);
    Seconds(2.1f);
    ASSERT_TRUE(Shown(fight->defeateUI));
    EXPECT_TRUE(Shown(fight->defeateUI->Find("RestartFight")));
    EXPECT_TRUE(Shown(fight->defeateUI->Find("ReloadDay")));
    EXPECT_FALSE(Shown(fight->defeateUI->Find("NoSecondChance")));
    ASSERT_NE(saves().GetCurrentSaveSlot(), nullptr);

    fight->RestartFight();
    EXPECT_EQ(LastTransition(), 267.0f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Frames(1);
    EXPECT_EQ(Scene(), "bossFight");

    // The active scene is now the empty bossFight, so a new fight is built in it. It keeps the
    // slot stored by the first MakeFight, which the reload needs.
    MakeFight(false);
    saves().GetCurrentSaveSlot()->gameDays = 40;
    fight->ReloadDay(true);
    Frames(1);
    EXPECT_EQ(Scene(), "world");
    // Day 0 is what MakeFight stored before the test wrote 40 into the slot in memory.
    EXPECT_EQ(saves().GetCurrentSaveSlot()->gameDays, 0);
}

// A hardcore defeat deletes the slot before the screen shows; nothing is
// left to restart or reload, so only the main menu is offered.
TEST_F(FinalBattleControllerTest, AHardcoreDefeatLeavesNoSlotAndOnlyTheMainMenu) {
    MakeFight(true, 0, 0, true);
    // Without this check, the missing key later on would prove nothing.
    ASSERT_TRUE(store().HasKey("SaveSlot1"));
    fight->titanHealth = 0.1f;
    Exchange(Actions::Block, Actions::HighAttack);
    Seconds(1.05f);
    EXPECT_EQ(fight->currentStatus, Status::Defeat);
    // The loss comes first and the deletion up to a second later, so the slot is still there at
    // this point.
    EXPECT_NE(saves().GetCurrentSaveSlot(), nullptr);
    Seconds(1.05f);
    EXPECT_EQ(saves().GetCurrentSaveSlot(), nullptr);
    EXPECT_FALSE(store().HasKey("SaveSlot1"));
    ASSERT_TRUE(Shown(fight->defeateUI));
    EXPECT_FALSE(Shown(fight->defeateUI->Find("RestartFight")));
    EXPECT_FALSE(Shown(fight->defeateUI->Find("ReloadDay")));
    EXPECT_TRUE(Shown(fight->defeateUI->Find("NoSecondChance")));

    // With no slot both calls must change nothing: the scene stays and the clock remains stopped
    // until MainMenu starts it again.
    fight->RestartFight();
    fight->ReloadDay(true);
    Frames(1);
    EXPECT_EQ(Scene(), "Test");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    fight->MainMenu(true);
    Frames(1);
    EXPECT_EQ(Scene(), "MainMenu");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace battletest
