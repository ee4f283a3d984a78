/*
 * Guards the numbers and names of the game's enumerations, since saves store the numbers. Check
 * walks one enumeration and packs the outcome into a Vocabulary; the first test builds one per
 * type and compares them in a loop. The other tests pin single values, the enumeration that starts
 * below zero, and the table that ties character states to action classes.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Core/MessageNames.h"
#include "game/Core/BottomUIState.h"
#include "game/Core/Tasks.h"
#include "game/Core/Building.h"
#include "game/Core/CharacterState.h"
#include "game/Core/DayPhase.h"
#include "game/Core/EnemyType.h"
#include "game/Core/Energy.h"
#include "game/Core/GameArea.h"
#include "game/Core/Hunger.h"
#include "game/Core/Item.h"
#include "game/Core/ItemSlot.h"
#include "game/Core/ItemType.h"
#include "game/Core/Job.h"
#include "game/Core/JobRequirement.h"
#include "game/Core/Resource.h"
#include "game/Core/RoomType.h"
#include "game/Core/SaveSlots.h"
#include "game/Core/SpatialIndices.h"
#include "game/Core/Traits.h"

namespace game {
namespace {

struct Vocabulary {
    std::string name;
    std::size_t count;
    // Written by hand in the test, so adding or dropping a member fails until this number is
    // changed too.
    std::size_t expected;
    bool namesRoundTrip;  // every member: name -> member -> value -> member
};

// Member names are what saves' readers, analytics and the console rely on: a
// name must lead back to its member, and the member's value back to it.
template <typename E>
Vocabulary Check(std::string name, std::size_t expected) {
    bool roundTrip = true;
    for (E member : AllMembers<E>()) {
        // A lookup that finds nothing doesn't equal the member, so a missing name also clears the
        // flag; once cleared, it stays false.
        roundTrip = roundTrip && EnumFromName<E>(EnumName(member)) == member;
        roundTrip = roundTrip && EnumFromValue<E>(static_cast<std::int32_t>(member)) == member;
    }
    // The values just outside the range must be refused: with a first value of -1 and 4 members,
    // these are -2 and 3. This also catches a gap that pushes the last member one number up.
    const long long first = EnumTraits<E>::kFirstValue;
    roundTrip = roundTrip && !EnumFromValue<E>(first - 1) && !EnumFromValue<E>(first + static_cast<long long>(expected));
    return {std::move(name), EnumCount<E>, expected, roundTrip};
}

TEST(VocabularyTest, EveryEnumerationHasItsMemberCountAndNamesThatLeadBack) {
    const Vocabulary vocabularies[] = {
        Check<Building>("Building", 18),         Check<Resource>("Resource", 12),
        Check<Item>("Item", 14),                 Check<ItemType>("ItemType", 11),
        Check<ItemSlot>("ItemSlot", 4),          Check<Job>("Job", 18),
        Check<JobRequirement>("JobRequirement", 3), Check<CharacterState>("CharacterState", 41),
        Check<Traits>("Traits", 6),              Check<Hunger>("Hunger", 5),
        Check<Energy>("Energy", 5),              Check<DayPhase>("DayPhase", 4),
        Check<GameArea>("GameArea", 4),          Check<SpatialIndices>("SpatialIndices", 4),
        Check<EnemyType>("EnemyType", 4),        Check<RoomType>("RoomType", 6),
        Check<SaveSlots>("SaveSlots", 3),        Check<Tasks>("Tasks", 13),
        Check<BottomUIState>("BottomUIState", 5), Check<MessageNames>("MessageNames", 84),
    };
    for (const Vocabulary& vocabulary : vocabularies) {
        // The streamed name tells which type failed, since one loop covers them all.
        EXPECT_EQ(vocabulary.count, vocabulary.expected) << vocabulary.name;
        EXPECT_TRUE(vocabulary.namesRoundTrip) << vocabulary.name;
    }
}

TEST(VocabularyTest, StoredValuesKeepTheirNumbers) {
    // Spot checks across each table: a renumbering would corrupt every save.
    EXPECT_EQ(static_cast<int>(Building::Shelter), 16);
    EXPECT_EQ(static_cast<int>(Building::RestoreTemple), 17);
    EXPECT_EQ(static_cast<int>(Resource::AncientText), 11);
    EXPECT_EQ(static_cast<int>(Item::WoodenShip), 13);
    EXPECT_EQ(static_cast<int>(Job::Exploerer), 12);
    EXPECT_EQ(static_cast<int>(CharacterState::Carfting), 13);
    // A high number is worth checking, because a member inserted anywhere below it would shift it.
    EXPECT_EQ(static_cast<int>(CharacterState::ImproveTitanArmor), 40);
    EXPECT_EQ(static_cast<int>(DayPhase::Night), 0);
    EXPECT_EQ(static_cast<int>(DayPhase::Dusk), 3);
    EXPECT_EQ(static_cast<int>(MessageNames::ATribesmanFromTheWestWasKilled), 75);
}

TEST(VocabularyTest, SpatialIndicesStartAtMinusOne) {
    EXPECT_EQ(static_cast<int>(SpatialIndices::Left), -1);
    // Index gives the position counted from zero, not the value, so -1 sits at 0.
    EXPECT_EQ(Index(SpatialIndices::Left), 0u);
    EXPECT_EQ(EnumFromValue<SpatialIndices>(-1), SpatialIndices::Left);
    EXPECT_EQ(EnumFromValue<SpatialIndices>(2), SpatialIndices::FarRight);
    EXPECT_EQ(EnumFromName<SpatialIndices>("Left"), SpatialIndices::Left);
    // 3 is one past FarRight, and an unknown value yields a placeholder name.
    EXPECT_EQ(EnumName(static_cast<SpatialIndices>(3)), "?");
}

TEST(VocabularyTest, EveryStateThatAnActorHasNamesItsActionAndTheOthersNone) {
    for (CharacterState state : AllMembers<CharacterState>()) {
        const StateAction& action = At(StateActions, state);
        const bool anyActor = action.worker || action.player || action.monster;
        // Checked both ways: a state with an actor needs a class, and a state without one must
        // leave it empty.
        EXPECT_EQ(anyActor, !action.actionClass.empty()) << EnumName(state);
    }
    // No actor has this state, Raid isn't the player's, and SkinBeast is the player's but not a
    // worker's, so the flags are seen to differ.
    EXPECT_EQ(At(StateActions, CharacterState::SendScouts).actionClass, "");
    EXPECT_EQ(At(StateActions, CharacterState::Raid).actionClass, "ActionRaid");
    EXPECT_FALSE(At(StateActions, CharacterState::Raid).player);
    EXPECT_TRUE(At(StateActions, CharacterState::SkinBeast).player);
    EXPECT_FALSE(At(StateActions, CharacterState::SkinBeast).worker);
}

}  // namespace
}  // namespace game
