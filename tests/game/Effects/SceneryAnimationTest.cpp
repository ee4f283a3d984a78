// The small effects that follow the weather and the day: clouds, fire,
// trees and wheels in fair weather and in a shower, the stars' count at
// dusk and dawn, the sky line's tint, the flock after dawn and the
// meteor of every sixth night.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/EngineTestSupport.h"
#include "game/World/WorldTestSupport.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/UIText.h"
#include "game/Effects/BridGroup.h"
#include "game/Effects/Clouds.h"
#include "game/Effects/Fire.h"
#include "game/Effects/Meteor.h"
#include "game/Effects/RainFX.h"
#include "game/Effects/Rotator.h"
#include "game/Effects/Stars.h"
#include "game/Effects/TreeShake.h"
#include "game/Effects/UIColorChangeBasedOnTimeOfDay.h"
#include "game/Effects/Wheel.h"
#include "game/World/DayNightController.h"

namespace game {
namespace {

struct Shower : RainFX {
    static void Set(bool raining) {
        isRaining = raining;
        (raining ? OnRainStart : OnRainStop).Raise();
    }
};

class SceneryAnimationTest : public enginetest::EngineTest {
protected:
    ~SceneryAnimationTest() override {
        if (RainFX::GetIsRaining()) Shower::Set(false);
    }
    template <typename T>
    T& Add(const char* name) {
        return scene().CreateObject(name).AddComponent<T>();
    }
};

// A cloud keeps its drawn speed until a shower hurries it by half a unit a
// second; the end of the shower takes exactly that back, even from a cloud
// that wrapped round during the shower (it never ends up drifting left).
TEST_F(SceneryAnimationTest, CloudsHurryInAShowerAndWrapAtTheirEnds) {
    auto& cloud = Add<Clouds>("Cloud");
    cloud.minSpeed = 0.1f;
    cloud.maxSpeed = 0.2f;
    cloud.minX = -2.0f;
    cloud.maxX = 2.0f;
    Frames(1);
    const float fair = cloud.speed;
    ASSERT_GE(fair, 0.1f);
    ASSERT_LE(fair, 0.2f);
    const float x = cloud.x;
    Frames(60);
    EXPECT_NEAR(cloud.x - x, fair, 0.01f);
    Shower::Set(true);
    EXPECT_FLOAT_EQ(cloud.speed, fair + 0.5f);
    // Through the right end and back in at the left, at a fresh height.
    Frames(60 * 8);
    EXPECT_GE(cloud.x, -2.0f);
    EXPECT_LT(cloud.x, 2.0f);
    EXPECT_GE(cloud.y, cloud.minY);
    EXPECT_LE(cloud.y, cloud.maxY);
    EXPECT_GE(cloud.speed, 0.6f);  // a fresh draw, still hurried
    EXPECT_LE(cloud.speed, 0.7f);
    Shower::Set(false);
    EXPECT_GE(cloud.speed, 0.1f);
    EXPECT_LE(cloud.speed, 0.2f);
}

// Each effect's range in fair weather and in a shower, over many pulses.
TEST_F(SceneryAnimationTest, FireTreesAndSailsFollowTheWeather) {
    auto& fire = Add<Fire>("Fire");
    auto& tree = Add<TreeShake>("Tree");
    auto& sails = Add<Rotator>("Sails");
    sails.speed = 20.0f;
    sails.rainAdditionalSpeed = 30.0f;
    auto& storm = Add<CutsceneTreeShake>("StoryTree");
    struct Seen {
        float low = 10.0f, high = -10.0f;
        void Note(float v) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    };
    auto watch = [&](int frames, Seen& flame, Seen& shake, Seen& story, float& turned) {
        turned = 0.0f;
        for (int i = 0; i < frames; ++i) {
            const float before = sails.transform().localRotation;
            Frames(1);
            float step = sails.transform().localRotation - before;  // the angle is kept within a turn
            if (step < -180.0f) step += 360.0f;
            if (step > 180.0f) step -= 360.0f;
            turned += step;
            flame.Note(fire.scale());
            shake.Note(tree.currentValue);
            story.Note(storm.currentValue);
        }
    };
    Seen flame, shake, story;
    float turned = 0.0f;
    watch(60 * 20, flame, shake, story, turned);
    EXPECT_GE(flame.low, 0.9f - 1e-4f);  // it starts at 1, inside the fair range
    EXPECT_LE(flame.high, 1.1f + 1e-4f);
    EXPECT_GE(shake.low, 0.0f);
    EXPECT_LE(shake.high, 0.3f + 1e-4f);
    EXPECT_GT(shake.high, 0.1f);
    EXPECT_GE(story.low, 0.0f);  // from 0 up into the shower's range
    EXPECT_GT(story.high, 0.5f);
    EXPECT_NEAR(turned, 20.0f * 20.0f, 1.0f);

    Shower::Set(true);
    Frames(60 * 3);  // the pulse under way finishes as it began
    Seen wetFlame, wetShake, wetStory;
    watch(60 * 20, wetFlame, wetShake, wetStory, turned);
    EXPECT_GE(wetFlame.low, 0.4f - 1e-4f);
    EXPECT_LE(wetFlame.high, 0.6f + 1e-4f);
    EXPECT_GE(wetShake.low, 0.3f - 1e-4f);
    EXPECT_LE(wetShake.high, 1.0f + 1e-4f);
    EXPECT_GE(wetStory.low, 0.3f - 1e-4f);
    EXPECT_NEAR(turned, 50.0f * 20.0f, 1.0f);
    Shower::Set(false);
    EXPECT_FLOAT_EQ(sails.speed, 20.0f);
}

// A wheel turns by how far it rolled, the same way in both directions, and
// stands still with its cart.
TEST_F(SceneryAnimationTest, AWheelTurnsAsItsCartRolls) {
    auto& wheel = Add<Wheel>("Cart");
    Frames(1);
    EXPECT_FLOAT_EQ(wheel.angle, 0.0f);
    wheel.transform().localPosition.x = 0.1f;
    Frames(1);
    const float forward = wheel.angle;
    EXPECT_NEAR(forward, 0.1f * enginetest::kFrame * 20000.0f, 1e-3f);
    wheel.transform().localPosition.x = 0.0f;
    Frames(1);
    EXPECT_NEAR(wheel.angle, 2.0f * forward, 1e-3f);
    Frames(10);
    EXPECT_NEAR(wheel.angle, 2.0f * forward, 1e-3f);
}

// Stars come out at Dusk in steps of 40 a hundredth of a second and go at
// Dawn; Day and Night change nothing. A fade begun while the other runs
// takes over.
TEST_F(SceneryAnimationTest, StarsComeOutAtDuskAndGoAtDawn) {
    auto& stars = Add<Stars>("Stars");
    stars.maxParticles = {0, 0};
    stars.OnDayPhaseChange(DayPhase::Day);
    Frames(5);
    EXPECT_EQ(stars.maxParticles[0], 0);
    stars.OnDayPhaseChange(DayPhase::Dusk);
    EXPECT_EQ(stars.maxParticles[0], 0);
    Frames(1);
    EXPECT_EQ(stars.maxParticles[0], 40);
    Frames(30);
    EXPECT_EQ(stars.maxParticles[0], Stars::kFullCount);
    EXPECT_EQ(stars.maxParticles[1], Stars::kFullCount);
    EXPECT_FLOAT_EQ(stars.Share(), 1.0f);
    stars.OnDayPhaseChange(DayPhase::Night);
    Frames(5);
    EXPECT_EQ(stars.maxParticles[0], Stars::kFullCount);
    stars.OnDayPhaseChange(DayPhase::Dawn);
    Frames(5);
    EXPECT_LT(stars.maxParticles[0], Stars::kFullCount);
    stars.OnDayPhaseChange(DayPhase::Dusk);  // the dusk's steps climb again from 0, both write
    Frames(40);
    EXPECT_TRUE(stars.maxParticles[0] == 0 || stars.maxParticles[0] == Stars::kFullCount);
    stars.OnDayPhaseChange(DayPhase::Dawn);
    Frames(40);
    EXPECT_EQ(stars.maxParticles[0], 0);
}

// The sky line is dark from the phase it darkens at, light from Dusk.
TEST_F(SceneryAnimationTest, TheSkyLineIsDarkByDayAndLightAtNight) {
    auto& text = Add<engine::UIText>("Line");
    auto& tint = text.gameObject().AddComponent<UIColorChangeBasedOnTimeOfDay>();
    tint.OnDayPhaseChange(DayPhase::Dusk);
    Frames(40);
    EXPECT_NEAR(text.color.r, 185.0f / 255.0f, 1e-3f);
    tint.OnDayPhaseChange(DayPhase::Dawn);
    Frames(40);
    EXPECT_NEAR(text.color.r, 35.0f / 255.0f, 1e-3f);
    tint.darkFrom = DayPhase::Day;
    tint.OnDayPhaseChange(DayPhase::Dusk);
    Frames(40);
    tint.OnDayPhaseChange(DayPhase::Dawn);
    Frames(40);
    EXPECT_NEAR(text.color.r, 185.0f / 255.0f, 1e-3f);
    tint.OnDayPhaseChange(DayPhase::Day);
    Frames(40);
    EXPECT_NEAR(text.color.r, 35.0f / 255.0f, 1e-3f);
    EXPECT_FLOAT_EQ(text.color.a, 1.0f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class SkyLifeTest : public worldtest::WorldTest {};

// After a dawn the flock waits (at most half a day), then 1..n-3 of its
// birds take off, never the first, and the rest stay hidden; it lands back
// at its start twenty seconds later. Four members always make one bird.
TEST_F(SkyLifeTest, AFlockTakesOffAfterDawnWithSomeOfItsBirds) {
    for (int members : {4, 9}) {
        SCOPED_TRACE(members);
        engine::GameObject& object = scene().CreateObject("Flock");
        auto& flock = object.AddComponent<BridGroup>();
        engine::GameObject& start = scene().CreateObject("Start");
        start.transform().localPosition = {0.0f, 3.0f, 0.0f};
        engine::GameObject& right = scene().CreateObject("Right");
        right.transform().localPosition = {14.0f, 6.0f, 0.0f};
        engine::GameObject& left = scene().CreateObject("Left");
        left.transform().localPosition = {-14.0f, 6.0f, 0.0f};
        flock.startPos = &start;
        flock.endPosRight = &right;
        flock.endPosLeft = &left;
        flock.birdSounds.clear();  // no sound in the test
        for (int i = 0; i < members; ++i) flock.birds.push_back(&scene().CreateObject("Bird", &object));
        int flights = 0, sizes = 0;
        for (int dawn = 0; dawn < 6; ++dawn) {
            Frames(1);
            flock.OnDayPhaseChange(DayPhase::Day);
            EXPECT_FALSE(flock.waiting());
            flock.OnDayPhaseChange(DayPhase::Dawn);
            EXPECT_TRUE(flock.waiting());
            int frames = 0;
            while (!flock.flying() && frames < 60 * 62) {
                Frames(1);
                ++frames;
            }
            ASSERT_TRUE(flock.flying());
            EXPECT_LE(frames, 60 * 60 + 2);  // half of the clock's two-minute day
            const int count = static_cast<int>(flock.chosen().size());
            EXPECT_GE(count, 1);
            EXPECT_LE(count, members - 3);
            EXPECT_FALSE(flock.birds[0]->activeSelf());
            int shown = 0;
            for (engine::GameObject* bird : flock.birds) shown += bird->activeSelf() ? 1 : 0;
            EXPECT_EQ(shown, count);
            sizes += count;
            ++flights;
            Frames(60 * 21);
            EXPECT_FALSE(flock.flying());
            EXPECT_FLOAT_EQ(object.transform().position().y, 3.0f);
        }
        if (members == 4) {
            EXPECT_EQ(sizes, flights);
        }
        object.Destroy();
        Frames(1);
    }
}

// The meteor shows only after dawns of days 6, 12, 18 ..., one to three
// minutes after the dawn, for a minute.
TEST_F(SkyLifeTest, TheMeteorComesOnEverySixthDay) {
    SaveData& save = NewGame();
    engine::GameObject& effect = scene().CreateObject("MeteorShower");
    auto& meteor = scene().CreateObject("Meteor").AddComponent<Meteor>();
    meteor.meteor = &effect;
    Frames(1);
    EXPECT_FALSE(effect.activeSelf());
    for (int day : {5, 6, 7, 11, 12, 13, 18}) {
        SCOPED_TRACE(day);
        save.gameDays = day;
        meteor.OnDayPhaseChange(DayPhase::Dawn);
        const bool expected = day % 6 == 0;
        EXPECT_EQ(meteor.waiting(), expected);
        Frames(60 * 59);
        EXPECT_FALSE(meteor.shown());
        bool seen = false;
        int shownFrames = 0;
        for (int frame = 0; frame < 60 * 190; ++frame) {
            Frames(1);
            seen |= meteor.shown();
            shownFrames += meteor.shown() ? 1 : 0;
        }
        EXPECT_EQ(seen, expected);
        if (expected) {
            EXPECT_NEAR(shownFrames, 60 * 60, 3);
        }
        EXPECT_FALSE(meteor.shown());
    }
}

}  // namespace
}  // namespace game
