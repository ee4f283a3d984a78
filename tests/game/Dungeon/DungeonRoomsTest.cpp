// The expedition's shape over many seeds: the number of rooms, the rooms
// whose type is fixed, and the ones drawn, with and without the temple held.

#include "game/Dungeon/DungeonRooms.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/Core/Random.h"

namespace game {
namespace {

// Rolls 400 expeditions for each case and gathers the room types seen at each position. Comparing
// whole sets shows both that no other type turns up and that each option does come up.
TEST(DungeonRoomsTest, TheSequenceKeepsItsFixedRoomsAndDrawsTheRest) {
    struct Case {
        bool temple;
        int fewest, most;
        RoomType last, third;
    };
    for (const Case c : {Case{false, 5, 6, RoomType::StoneScript, RoomType::Treasure},
                         Case{true, 7, 9, RoomType::Treasure, RoomType::Pile}}) {
        SCOPED_TRACE(c.temple ? "temple held" : "temple not held");
        std::set<int> lengths;
        std::set<RoomType> first, second, later, beforeLast;
        for (std::uint64_t seed = 0; seed < 400; ++seed) {
            engine::Random::Seed(seed);
            const int n = DungeonRooms::RollNumberOfRooms(c.temple);
            ASSERT_GE(n, c.fewest);
            ASSERT_LE(n, c.most);
            lengths.insert(n);
            const std::vector<RoomType> rooms = DungeonRooms::InstantiateRooms(n, c.temple);
            ASSERT_EQ(static_cast<int>(rooms.size()), n);
            EXPECT_EQ(rooms[n - 1], c.last);
            EXPECT_EQ(rooms[2], c.third);
            beforeLast.insert(rooms[n - 2]);
            first.insert(rooms[0]);
            second.insert(rooms[1]);
            // The rooms between the third and the last two: none when n is 5, index 3 when n is 6,
            // and indices 3 to 6 when n is 9.
            for (int i = 3; i < n - 2; ++i) later.insert(rooms[i]);
        }
        // Each length in the range must occur: 6 - 5 + 1 = 2 without the temple, 9 - 7 + 1 = 3
        // with it.
        EXPECT_EQ(static_cast<int>(lengths.size()), c.most - c.fewest + 1);
        EXPECT_EQ(beforeLast, (std::set<RoomType>{RoomType::HardEnemy, RoomType::Boss}));
        EXPECT_EQ(first, (std::set<RoomType>{RoomType::Pile, RoomType::EasyEnemy}));
        EXPECT_EQ(second, (std::set<RoomType>{RoomType::EasyEnemy, RoomType::HardEnemy}));
        EXPECT_EQ(later, (std::set<RoomType>{RoomType::Pile, RoomType::EasyEnemy, RoomType::HardEnemy}));
    }
}

TEST(DungeonRoomsTest, RoomsLieLeftwardsTwelveUnitsApart) {
    EXPECT_FLOAT_EQ(DungeonRooms::LeftEnd(0), -3.5f);
    // Room 2 has its left end at -3.5 - 2 * 12 = -27.5, so a room is 7 units wide.
    EXPECT_FLOAT_EQ(DungeonRooms::RightEnd(2), -20.5f);
    EXPECT_FLOAT_EQ(DungeonRooms::Entrance(3), -32.5f);
    for (int i = 0; i < 50; ++i) {
        const float x = DungeonRooms::RollMonsterX(4);
        // Room 4's left end is -3.5 - 4 * 12 = -51.5, and monsters stand within half a unit of it.
        EXPECT_GE(x, -52.0f);
        EXPECT_LE(x, -51.0f);
    }
}

}  // namespace
}  // namespace game
