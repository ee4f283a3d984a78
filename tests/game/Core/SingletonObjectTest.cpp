/*
 * Loads scenes again and checks that an object made to live on stays the one copy of itself, while
 * ordinary objects are rebuilt with each load. The fixture's scene numbers what it builds, and
 * recorders write labelled calls such as "Music2.Start" to the journal. The tests read the journal
 * and the persistent scene to tell the first copy from later ones.
 */
#include "game/Core/SingletonObject.h"

#include "engine/EngineTestSupport.h"

namespace {

using enginetest::Count;
using enginetest::EngineTest;
using enginetest::Journal;
using enginetest::Recorder;

// The scene carries a "Music" object made to live on (with a child built
// after it became persistent) and an ordinary "Level" object.
class SingletonObjectTest : public EngineTest {
protected:
    SingletonObjectTest() {
        // The builder runs on each load and captures the fixture, so the count carries on from
        // load to load.
        mEngine.scenes().Register("Village", [this](engine::Scene& scene) {
            ++mBuilt;
            const std::string copy = std::to_string(mBuilt);
            engine::GameObject& music = scene.CreateObject("Music");
            music.AddComponent<game::SingletonObject>();
            music.AddComponent<Recorder>(mJournal, "Music" + copy);
            scene.CreateObject("Track", &music).AddComponent<Recorder>(mJournal, "Track" + copy);
            scene.CreateObject("Level").AddComponent<Recorder>(mJournal, "Level" + copy);
        });
    }
    std::vector<game::SingletonObject*> Singletons() {
        // Inactive objects are included so that a leftover copy can't hide by being switched off.
        return mEngine.scenes().FindObjectsOfType<game::SingletonObject>(/*includeInactive=*/true);
    }

    int mBuilt = 0;
};

TEST_F(SingletonObjectTest, OnlyTheFirstCopySurvivesWhenTheSceneIsLoadedAgain) {
    mEngine.scenes().LoadSceneNow("Village");
    Frames(1);
    ASSERT_EQ(Singletons().size(), 1u);
    game::SingletonObject* first = Singletons().front();
    EXPECT_EQ(&first->gameObject().scene(), &mEngine.scenes().persistent());

    for (int load = 2; load <= 3; ++load) {
        SCOPED_TRACE(load);
        mEngine.scenes().LoadScene("Village");
        Frames(2);
        ASSERT_EQ(Singletons().size(), 1u);
        EXPECT_EQ(Singletons().front(), first);
        const std::string copy = std::to_string(load);
        // The later copy goes before it ever runs; the scene's own objects are rebuilt.
        EXPECT_EQ(Count(mJournal, "Music" + copy + ".Start"), 0);
        EXPECT_EQ(Count(mJournal, "Track" + copy + ".Start"), 0);
        EXPECT_EQ(Count(mJournal, "Music" + copy + ".OnDestroy"), 1);
        EXPECT_EQ(Count(mJournal, "Level" + copy + ".Start"), 1);
    }
    EXPECT_EQ(Count(mJournal, "Music1.OnDestroy"), 0);
    EXPECT_EQ(Count(mJournal, "Track1.OnDestroy"), 0);
    // One frame after the first load and two after each of the next two make 1 + 2 * 2 = 5, so no
    // frame was missed.
    EXPECT_EQ(Count(mJournal, "Music1.Update"), 5);
    EXPECT_EQ(mEngine.scenes().persistent().Find("Music/Track")->GetComponent<Recorder>()->label(), "Track1");
    // Music and its child Track; a copy left behind by a later load would raise this.
    EXPECT_EQ(mEngine.scenes().persistent().objectCount(), 2u);
}

}  // namespace

// The two objects carry the same component and differ in name; each must outlive the second load
// without pushing the other out.
TEST_F(SingletonObjectTest, DifferentPersistentObjectsDoNotCountAsCopies) {
    mEngine.scenes().Register("Boot", [](engine::Scene& scene) {
        scene.CreateObject("Saves").AddComponent<game::SingletonObject>();
        scene.CreateObject("Languages").AddComponent<game::SingletonObject>();
    });
    mEngine.scenes().LoadSceneNow("Boot");
    Frames(1);
    mEngine.scenes().LoadSceneNow("Boot");
    Frames(1);
    std::vector<std::string> names;
    for (game::SingletonObject* singleton : Singletons()) names.push_back(singleton->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"Saves", "Languages"}));
}
