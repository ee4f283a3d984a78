#include "engine/Physics/TriggerSystem.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/Physics/TriggerBox2D.h"

namespace {

using enginetest::Count;
using enginetest::EngineTest;
using enginetest::Journal;

// Writes "<object> enter <other object>" and "... exit ..." into the journal.
class TriggerLog : public engine::Component {
public:
    explicit TriggerLog(Journal& journal) : mJournal(journal) {}
    void OnTriggerEnter2D(engine::TriggerBox2D& other) override { Note("enter", other); }
    void OnTriggerExit2D(engine::TriggerBox2D& other) override { Note("exit", other); }

private:
    // The object that receives the call is named first. Names must not contain spaces, because the
    // crowd test splits these lines at the first two.
    void Note(const char* what, engine::TriggerBox2D& other) {
        mJournal.push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    }
    Journal& mJournal;
};

class TriggerTest : public EngineTest {
protected:
    // The box is a square centred on its object, so without a scaled parent it reaches size / 2 to
    // each side of x. The position is local to the parent, if there is one.
    engine::TriggerBox2D& MakeBox(const std::string& name, float x, float size = 1.0f, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = scene().CreateObject(name, parent);
        object.transform().localPosition = {x, 0.0f, 0.0f};
        auto& box = object.AddComponent<engine::TriggerBox2D>(engine::Vector2{size, size}, engine::Vector2{0.0f, 0.0f});
        object.AddComponent<TriggerLog>(mJournal);
        return box;
    }
};

TEST_F(TriggerTest, TwoBoxesEnterWhenTheyMeetAndExitWhenTheyMoveApart) {
    MakeBox("A", 0.0f);
    engine::TriggerBox2D& b = MakeBox("B", 0.5f);
    Frames(1);
    EXPECT_EQ(mJournal, (Journal{"A enter B", "B enter A"}));
    EXPECT_EQ(mEngine.triggers().OverlapCount(), 1u);

    // Moving apart a little at a time: one exit, on the frame the gap opens.
    mJournal.clear();
    // Two boxes of size 1 overlap until their centres are 1.0 apart, so the exit belongs to the
    // step to 1.1. The journal is not cleared inside the loop, so a second exit at a later step
    // would raise the count to 2.
    for (float x : {0.7f, 0.9f, 1.1f, 1.3f, 2.0f, 3.0f}) {
        b.transform().localPosition.x = x;
        Frames(1);
        EXPECT_EQ(Count(mJournal, "A exit B"), x > 1.0f ? 1 : 0) << "at x " << x;
    }
    EXPECT_EQ(mJournal, (Journal{"A exit B", "B exit A"}));

    mJournal.clear();
    b.transform().localPosition.x = -0.5f;
    // The second frame must add nothing: an overlap that lasts is not entered again.
    Frames(2);
    // B now lies to the left of A, yet A is still told first, so the order of the lines does not
    // follow the positions.
    EXPECT_EQ(mJournal, (Journal{"A enter B", "B enter A"}));
}

TEST_F(TriggerTest, LayersDecideWhichOverlappingBoxesMeet) {
    // Three bodies that listen to nothing, a listener that meets bodies, and
    // a listener that meets only its own kind, all on one spot.
    constexpr std::uint32_t kBody = 1u << 0, kHunter = 1u << 1, kOther = 1u << 2;
    const struct {
        const char* name;
        std::uint32_t layer;
        std::uint32_t meets;
    } boxes[] = {{"Body1", kBody, 0}, {"Body2", kBody, 0}, {"Body3", kBody, 0}, {"Hunter", kHunter, kBody},
                 {"Other", kOther, kOther}};
    for (const auto& b : boxes) {
        engine::TriggerBox2D& box = MakeBox(b.name, 0.0f);
        box.layer = b.layer;
        box.meets = b.meets;
    }
    Frames(1);
    // Only the hunter and each body: both sides hear of it, the body too.
    EXPECT_EQ(mEngine.triggers().OverlapCount(), 3u);
    for (const char* body : {"Body1", "Body2", "Body3"}) {
        EXPECT_EQ(Count(mJournal, std::string("Hunter enter ") + body), 1) << body;
        EXPECT_EQ(Count(mJournal, std::string(body) + " enter Hunter"), 1) << body;
    }
    EXPECT_EQ(mJournal.size(), 6u) << "no body meets a body, and Other meets nobody here";

    // A box that stops meeting ends its overlaps as if it had moved away.
    mJournal.clear();
    std::vector<engine::TriggerBox2D*> hunters = scene().FindObjectsOfType<engine::TriggerBox2D>();
    std::erase_if(hunters, [](engine::TriggerBox2D* box) { return box->gameObject().name() != "Hunter"; });
    ASSERT_EQ(hunters.size(), 1u);
    hunters.front()->meets = 0;
    Frames(1);
    EXPECT_EQ(Count(mJournal, "Hunter exit Body1"), 1);
    EXPECT_EQ(mEngine.triggers().OverlapCount(), 0u);
}

TEST_F(TriggerTest, DisablingABoxOrItsObjectSendsExitsForItsOverlaps) {
    const struct {
        const char* name;
        std::function<void(engine::TriggerBox2D&)> disable;
        std::function<void(engine::TriggerBox2D&)> enable;  // empty: the box is gone for good
    } cases[] = {
        {"the box", [](engine::TriggerBox2D& box) { box.SetEnabled(false); },
         [](engine::TriggerBox2D& box) { box.SetEnabled(true); }},
        {"its object", [](engine::TriggerBox2D& box) { box.gameObject().SetActive(false); },
         [](engine::TriggerBox2D& box) { box.gameObject().SetActive(true); }},
        {"its parent", [](engine::TriggerBox2D& box) { box.gameObject().parent()->SetActive(false); },
         [](engine::TriggerBox2D& box) { box.gameObject().parent()->SetActive(true); }},
        {"destroying its object", [](engine::TriggerBox2D& box) { box.gameObject().Destroy(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Also drops the lines that clearing up after the previous case may have written.
        mJournal.clear();
        engine::GameObject& parent = scene().CreateObject("Parent");
        MakeBox("Stay", 100.0f);
        engine::TriggerBox2D& box = MakeBox("Gone", 100.2f, 1.0f, &parent);
        Frames(1);
        ASSERT_EQ(mJournal, (Journal{"Stay enter Gone", "Gone enter Stay"}));

        mJournal.clear();
        c.disable(box);
        // Several frames, to show that the exits are sent once and not repeated while the box is
        // off.
        Frames(3);
        EXPECT_EQ(Count(mJournal, "Stay exit Gone"), 1);
        EXPECT_EQ(Count(mJournal, "Gone exit Stay"), 1);
        EXPECT_EQ(mJournal.size(), 2u);
        EXPECT_EQ(mEngine.triggers().OverlapCount(), 0u);
        // Once its object is destroyed the box reference must not be used again, so that case has
        // no enable function and ends here.
        if (c.enable) {
            mJournal.clear();
            c.enable(box);
            Frames(1);
            EXPECT_EQ(mJournal, (Journal{"Stay enter Gone", "Gone enter Stay"}));
        }
        // Clear the stage for the next case.
        parent.Destroy();
        scene().Find("Stay")->Destroy();
        // The next case makes objects with the same names, so this frame lets the destruction take
        // effect first.
        Frames(1);
    }
}

TEST_F(TriggerTest, AScenePulledDownHearsNoExitsFromItsOwnDepartures) {
    // A rule reacting to an exit while its scene is destroyed would reach
    // objects already gone: the boxes leave the system quietly.
    MakeBox("Guard", 0.0f);
    MakeBox("Leader", 0.5f);
    Frames(1);
    ASSERT_EQ(mJournal, (Journal{"Guard enter Leader", "Leader enter Guard"}));

    mJournal.clear();
    scene().DestroyAll();
    EXPECT_EQ(mJournal, Journal{});
    EXPECT_EQ(mEngine.triggers().OverlapCount(), 0u);
}

TEST_F(TriggerTest, APointQueryAnswersTheBoxesThatContainThePoint) {
    engine::TriggerBox2D& wide = MakeBox("Wide", 0.0f, 4.0f);  // [-2, 2]
    engine::GameObject& parent = scene().CreateObject("Scaled");
    parent.transform().localPosition = {2.0f, 0.0f, 0.0f};
    parent.transform().localScale = {2.0f, 2.0f};
    engine::TriggerBox2D& child = MakeBox("Child", 0.0f, 1.0f, &parent);
    // The parent's scale applies to offset and size alike: 2 + 0.25 * 2 = 2.5 for the centre, 0.5
    // * 2 = 1 for the half size.
    child.offset = {0.25f, 0.0f};  // centre at x 2.5, half size 1: [1.5, 3.5]
    const engine::TriggerSystem& triggers = mEngine.triggers();
    using Boxes = std::vector<engine::TriggerBox2D*>;
    // No frame has run since the boxes were made and moved, so the query has to work from their
    // present transforms.
    EXPECT_EQ(triggers.OverlapPoint({0.5f, 0.0f}), (Boxes{&wide}));
    EXPECT_EQ(triggers.OverlapPoint({1.75f, 0.0f}), (Boxes{&wide, &child}));
    EXPECT_EQ(triggers.OverlapPoint({3.4f, 0.9f}), (Boxes{&child}));
    EXPECT_EQ(triggers.OverlapPoint({3.6f, 0.0f}), Boxes{});
    // Inside Wide's x range but above its top edge at y 2, so the y axis is tested as well.
    EXPECT_EQ(triggers.OverlapPoint({0.0f, 2.5f}), Boxes{});
    wide.SetEnabled(false);
    EXPECT_EQ(triggers.OverlapPoint({1.75f, 0.0f}), (Boxes{&child}));
}

// Disables the other box as soon as it is entered (a pickup being taken).
class TakesPickup : public engine::Component {
public:
    void OnTriggerEnter2D(engine::TriggerBox2D& other) override {
        if (other.gameObject().name() == "Pickup") other.SetEnabled(false);
    }
};

// The boxes span [-0.5, 0.5], [-0.2, 0.8] and [-0.8, 0.2], so all three pairs meet in the first
// frame, and Pickup is disabled while the enters of that frame are being sent.
TEST_F(TriggerTest, ABoxDisabledByAnEnterSendsExitsOnlyForOverlapsThatWereEntered) {
    MakeBox("Pickup", 0.0f);
    MakeBox("Player", 0.3f).gameObject().AddComponent<TakesPickup>();
    MakeBox("Wall", -0.3f);
    Frames(2);
    EXPECT_EQ(Count(mJournal, "Player enter Pickup"), 1);
    EXPECT_EQ(Count(mJournal, "Player exit Pickup"), 1);
    // Whether Wall and Pickup hear of each other before Pickup is disabled depends on the order of
    // the calls, which the test leaves open. Enters and exits must match: one of each, or none.
    EXPECT_EQ(Count(mJournal, "Wall exit Pickup"), Count(mJournal, "Wall enter Pickup"));
    EXPECT_EQ(Count(mJournal, "Pickup exit Wall"), Count(mJournal, "Pickup enter Wall"));
    // Player and wall overlap too, and stay overlapped.
    EXPECT_EQ(Count(mJournal, "Player enter Wall"), 1);
    EXPECT_EQ(Count(mJournal, "Player exit Wall"), 0);
}

// Disables the other box when it leaves (a gate closing behind whoever passed).
class DisablesOnExit : public engine::Component {
public:
    void OnTriggerExit2D(engine::TriggerBox2D& other) override { other.SetEnabled(false); }
};

// Mover overlaps Gate and Wall and leaves both in one frame. Gate disables Mover from inside its
// exit call, while Mover's exit from Wall may still be due; that one has to arrive all the same,
// and no exit may be sent twice.
TEST_F(TriggerTest, ABoxDisabledByAnExitStillSendsItsOtherExits) {
    engine::TriggerBox2D& mover = MakeBox("Mover", 0.0f);
    MakeBox("Gate", 0.3f).gameObject().AddComponent<DisablesOnExit>();
    MakeBox("Wall", -0.3f);
    Frames(1);
    mJournal.clear();
    mover.transform().localPosition.x = 10.0f;  // leaves both in one frame
    Frames(1);
    for (const char* entry : {"Mover exit Gate", "Gate exit Mover", "Mover exit Wall", "Wall exit Mover"}) {
        EXPECT_EQ(Count(mJournal, entry), 1) << entry;
    }
    // Gate and Wall overlap each other throughout, so that pair must add no line.
    EXPECT_EQ(mJournal.size(), 4u);
}

// A crowd of boxes walking at different speeds, so that they pass each other
// and the order by left edge changes from frame to frame; some come and go,
// and once the whole crowd is scattered at random. Every frame the enters and
// exits must be exactly the changes in the set of overlapping pairs that a
// test of every pair against every other finds.
TEST_F(TriggerTest, ACrowdPassingEachOtherEntersAndExitsAsEveryPairTestedAgainstEveryOther) {
    std::vector<engine::TriggerBox2D*> crowd;
    std::vector<float> speeds;
    for (int i = 0; i < 40; ++i) {
        // Boxes 0, 9, 18, 27 and 36 are 6 wide and cover many neighbours at the spacing of 0.7;
        // the others measure 0.5 to 0.8.
        const float size = i % 9 == 0 ? 6.0f : 0.5f + 0.1f * static_cast<float>(i % 4);
        crowd.push_back(&MakeBox("Box" + std::to_string(i), 0.7f * static_cast<float>(i), size));
        // Heights of 0, 0.3 and 0.6: two boxes of size 0.5 that are 0.6 apart in y can pass each
        // other in x without touching.
        crowd.back()->transform().localPosition.y = 0.3f * static_cast<float>(i % 3);
        // Speeds run from -5 to 5 in whole steps, so neighbours drift through each other in both
        // directions.
        speeds.push_back(static_cast<float>((i * 7) % 11) - 5.0f);
    }
    using Pairs = std::set<std::pair<std::string, std::string>>;
    // The reference answer. It holds each overlap in both orders, matching the two lines that the
    // journal gets for it.
    const auto overlapping = [&] {
        Pairs pairs;
        for (engine::TriggerBox2D* a : crowd) {
            for (engine::TriggerBox2D* b : crowd) {
                if (a == b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
                if (a->WorldBounds().Overlaps(b->WorldBounds())) pairs.insert({a->gameObject().name(), b->gameObject().name()});
            }
        }
        return pairs;
    };
    // Reads the journal back as pairs: "Box3 enter Box12" gives {Box3, Box12} when asked for
    // "enter".
    const auto journalled = [&](const char* what) {
        Pairs pairs;
        for (const std::string& line : mJournal) {
            const std::size_t first = line.find(' ');
            const std::size_t second = line.find(' ', first + 1);
            if (line.substr(first + 1, second - first - 1) == what) {
                pairs.insert({line.substr(0, first), line.substr(second + 1)});
            }
        }
        return pairs;
    };
    // Starts empty, so the overlaps of the initial layout are expected as enters in the first
    // frame.
    Pairs before;
    int changes = 0;
    for (int frame = 0; frame < 150; ++frame) {
        mJournal.clear();  // a box disabled below sends its exits at once
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            // The factor is 3 / 60 = 0.05, so the fastest boxes move 0.25 per frame, half the
            // width of the smallest.
            crowd[i]->transform().localPosition.x += speeds[i] * enginetest::kFrame * 3.0f;
        }
        // Frame 5 turns box 5 off and frame 11 turns it on again, since 11 - 6 = 5; the same
        // happens every 17 frames with another box.
        if (frame % 17 == 5) crowd[static_cast<std::size_t>(frame) % crowd.size()]->SetEnabled(false);
        if (frame % 17 == 11) crowd[static_cast<std::size_t>(frame - 6) % crowd.size()]->SetEnabled(true);
        if (frame == 90) {
            for (std::size_t i = 0; i < crowd.size(); ++i) {
                // Whole positions from -11 to 11 for 40 boxes: some share an x, and the order
                // along the axis is shuffled in a single step.
                crowd[i]->transform().localPosition.x = static_cast<float>((i * 37) % 23) - 11.0f;
            }
        }
        Frames(1);
        // Taken after the frame, with the boxes still where the engine tested them.
        const Pairs now = overlapping();
        Pairs entered, exited;
        std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::inserter(entered, entered.end()));
        std::set_difference(before.begin(), before.end(), now.begin(), now.end(), std::inserter(exited, exited.end()));
        ASSERT_EQ(journalled("enter"), entered) << "frame " << frame;
        ASSERT_EQ(journalled("exit"), exited) << "frame " << frame;
        // Each overlap is in the set twice, once from each side, hence the division by two.
        ASSERT_EQ(mEngine.triggers().OverlapCount(), now.size() / 2) << "frame " << frame;
        changes += static_cast<int>(entered.size() + exited.size());
        before = now;
    }
    // Changes are counted from both sides, so 200 stands for 100 meetings and partings. Without
    // this check a crowd that never touched would pass.
    EXPECT_GT(changes, 200) << "the crowd should meet and part often";
}

}  // namespace
