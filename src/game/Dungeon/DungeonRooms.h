#pragma once
// The shape of an expedition: how many rooms it has, what each room holds,
// and where a room lies on the strip. Rooms are laid out leftwards, 12 units
// apart; room r spans 7 units around x = -12r. The draws use the game's one
// random source, so a seed fixes the whole run.

#include <vector>

#include "engine/Core/Math.h"
#include "game/Core/RoomType.h"

namespace game {

class DungeonRooms {
public:
    static constexpr float kRoomSpacing = 12.0f;
    static constexpr float kHalfWidth = 3.5f;

    // 7 to 9 rooms when the temple's area is held, else 5 to 6.
    static int RollNumberOfRooms(bool capturedTemple);
    // One type per room, in visiting order: the last holds the stone script
    // (or, with the temple held, a treasure), the one before it a boss or a
    // hard fight, room 2 a treasure (or a pile), the rest drawn.
    static std::vector<RoomType> InstantiateRooms(int numberOfRooms, bool isTemple);

    static float Centre(int room) { return -kRoomSpacing * static_cast<float>(room); }
    static float LeftEnd(int room) { return Centre(room) - kHalfWidth; }
    static float RightEnd(int room) { return Centre(room) + kHalfWidth; }
    // Where the party stops on entering: the room's right end.
    static float Entrance(int room) { return RightEnd(room); }
    // A monster's place: within half a unit of the room's left end.
    static float RollMonsterX(int room);

    static bool IsFight(RoomType type) {
        return type == RoomType::EasyEnemy || type == RoomType::HardEnemy || type == RoomType::Boss;
    }
};

}  // namespace game
