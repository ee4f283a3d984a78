// A building from its order to its finish: the building site shows from
// the "Build" trigger, rings with the construction sound, becomes touchable
// when its timer runs out, and stands once the slot records it; a building
// of the saved game stands and is touchable from its first frame.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Animation/Animator.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Particles/ParticleSystem.h"
#include "game/Effects/BuildingView.h"
#include "game/Effects/ViewTuning.h"
#include "game/World/BuildingClick.h"
#include "game/World/WorldTestSupport.h"

namespace game {
namespace {

class ConstructionLookTest : public worldtest::WorldTest {
protected:
    BuildingClick& Building(game::Building which) {
        engine::GameObject& object = scene().CreateObject(std::string(EnumName(which)));
        object.AddComponent<engine::Animator>();
        auto& click = object.AddComponent<BuildingClick>();
        click.assignedBuilding = which;
        BuildingView::Attach(object, At(ViewTuning::Get().buildings, which));
        return click;
    }
    static int Fired(const BuildingClick& click, const char* trigger) {
        const auto& fired = click.mAnimator->firedTriggers();
        return static_cast<int>(std::count(fired.begin(), fired.end(), trigger));
    }
};

TEST_F(ConstructionLookTest, ABuildingGoesFromGhostToSiteToStanding) {
    SaveData& save = NewGame();
    BuildingClick& workshop = Building(Building::Workshop);
    Frames(2);
    const BuildingView& view = *workshop.gameObject().GetComponent<BuildingView>();
    EXPECT_EQ(view.look(), BuildingView::Look::Unbuilt);
    EXPECT_FALSE(workshop.touchable());
    EXPECT_EQ(Fired(workshop, "Built"), 0);

    workshop.StartBuilding(2.0f);
    EXPECT_EQ(Fired(workshop, "Build"), 1);
    bool sounded = false;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        const auto sounding = engine::AudioSystem::Get().soundingCounts();
        sounded |= sounding.count("event:/Build/Construction") > 0;
    }
    EXPECT_EQ(view.look(), BuildingView::Look::Construction);
    EXPECT_FALSE(workshop.touchable());
    EXPECT_TRUE(sounded);
    Frames(62);
    EXPECT_TRUE(workshop.touchable());

    At(save.isBuilt, Building::Workshop) = true;  // as BuildComplete records it
    Frames(2);
    EXPECT_EQ(view.look(), BuildingView::Look::Built);
}

TEST_F(ConstructionLookTest, ABuildingOfTheSavedGameStandsFromItsFirstFrame) {
    SaveData& save = NewGame();
    At(save.isBuilt, Building::Farm) = true;
    BuildingClick& farm = Building(Building::Farm);
    BuildingClick& forge = Building(Building::Forge);
    Frames(2);
    EXPECT_TRUE(farm.touchable());
    EXPECT_EQ(Fired(farm, "Built"), 1);
    EXPECT_EQ(farm.gameObject().GetComponent<BuildingView>()->look(), BuildingView::Look::Built);
    EXPECT_FALSE(forge.touchable());
    EXPECT_EQ(Fired(forge, "Built"), 0);
    // An indicator lit by a user before it stood keeps to the user count.
    farm.StartUsingBuilding();
    ASSERT_NE(farm.indicator, nullptr);
    EXPECT_TRUE(farm.indicator->isPlaying());
    farm.SetBuiltStatus(false);
    EXPECT_FALSE(farm.indicator->isPlaying());
    EXPECT_FALSE(farm.touchable());
    farm.SetBuiltStatus(true);
    EXPECT_TRUE(farm.indicator->isPlaying());
}

}  // namespace
}  // namespace game
