/*
 * Rolls an expedition's length and fills it by position, with fixed kinds at the end and weighted
 * draws elsewhere. Callers roll the count first and pass it to InstantiateRooms with the same
 * temple flag.
 */
#include "game/Dungeon/DungeonRooms.h"

#include "engine/Core/Random.h"

namespace game {

int DungeonRooms::RollNumberOfRooms(bool capturedTemple) {
    return capturedTemple ? engine::Random::Range(7, 10) : engine::Random::Range(5, 7);
}

std::vector<RoomType> DungeonRooms::InstantiateRooms(int numberOfRooms, bool isTemple) {
    std::vector<RoomType> rooms;
    if (numberOfRooms <= 0) return rooms;
    // One roll, made before the loop, decides the room before the last.
    const float bossRoll = engine::Random::Range(1.0f, 100.0f);
    for (int i = 0; i < numberOfRooms; ++i) {
        RoomType type = RoomType::EasyEnemy;
        // The order of these tests matters: the two end rooms win over the fixed places. With
        // three rooms, room 2 is the last and room 1 the big fight.
        if (i == numberOfRooms - 1) {
            type = isTemple ? RoomType::Treasure : RoomType::StoneScript;
        } else if (i == numberOfRooms - 2) {
            type = bossRoll >= 50.0f ? RoomType::Boss : RoomType::HardEnemy;
        } else if (i == 2) {
            type = isTemple ? RoomType::Pile : RoomType::Treasure;
        } else if (i == 1) {
            type = engine::Random::Range(1.0f, 100.0f) < 50.0f ? RoomType::EasyEnemy : RoomType::HardEnemy;
        } else if (i >= 3) {
            const float r = engine::Random::Range(1.0f, 100.0f);
            // Roughly a fifth piles, two fifths easy fights and two fifths hard ones.
            type = r < 20.0f ? RoomType::Pile : r < 60.0f ? RoomType::EasyEnemy : RoomType::HardEnemy;
        } else {
            type = engine::Random::Range(1.0f, 100.0f) < 50.0f ? RoomType::EasyEnemy : RoomType::Pile;
        }
        rooms.push_back(type);
    }
    return rooms;
}

float DungeonRooms::RollMonsterX(int room) {
    const float left = LeftEnd(room);
    return engine::Random::Range(left - 0.5f, left + 0.5f);
}

}  // namespace game
