/*
 * Ties each message key to a number and to its name as text. The number picks the row in the
 * message table, and the language picks the block of rows: with 76 rows, FamilyArrived (18) in
 * French (1) is element 18 + 1 x 76 = 94. The enum and the name list in EnumTraits describe the
 * same keys and must change together.
 */
#pragma once
// The texts that the village's message queue types out, as keys of the message
// table. The values index the language tables: never renumber them.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

// The values run from 0 to 75 without a gap, so each one is also the position of its name in
// kNames. A new key goes at the end with the next value, 76, and needs a name in the same place
// and a row in the table.
enum class MessageNames : std::int32_t {
    WandererArrived = 0,
    VillagersSleptHungry = 1,
    VillagersDiedOfHunger = 2,
    VillagersKilledNyMonsters = 3,
    VillagerStoleResources = 4,
    BanditStoleResources = 5,
    MonsterKilledByVillagers = 6,
    ThiefKilledByVillagers = 7,
    HearthglowBuilt = 8,
    FarmBuilt = 9,
    // The spelling here and in kNames has to stay the same, since the two lists are matched by
    // position and nothing compares them.
    CarpernterBuilt = 10,
    HunterLeftToHunt = 11,
    AllHuntersDied = 12,
    SomeHuntersReturned = 13,
    HuntersReturnWithStoriesOfTemple = 14,
    BossRetreat = 15,
    BossKilled = 16,
    IronMineBuilt = 17,
    FamilyArrived = 18,
    PastureBuilt = 19,
    TanneryBuilt = 20,
    ForgeBuilt = 21,
    TorchCrafted = 22,
    CartCrafted = 23,
    WoodenSpearCrafted = 24,
    BowAndArrowCrafted = 25,
    BridgeBuilt = 26,
    AxeCrafted = 27,
    ExplorerLeftOnExpedition = 28,
    ExplorerDied = 29,
    ExplorerDiscoveredTradeRoute = 30,
    ExplorerDiscoveredAncientCityRuins = 31,
    FoundHerbsInWoods = 32,
    FoundGemsInIronMine = 33,
    FoundMeteroShardsInCoalMine = 34,
    SearchingPileRevealedNothing = 35,
    WorkerStartsStudyingTexts = 36,
    WorkerBecomesAlchemist = 37,
    WorkerBecomesInsane = 38,
    ShieldCrafted = 39,
    MadWorkerKilledByVillagers = 40,
    CannotReadScript = 41,
    AlchemistDeciphersAncientScript = 42,
    AncientScriptText1 = 43,
    AncientScriptText2 = 44,
    TempleGatesCanBeOpened = 45,
    TempleAreaUnlocked = 46,
    RiverAreaUnlocked = 47,
    NPCGoesBackHungry = 48,
    // From here to 66 the keys come in threes, in the order arrival, dialogue, reward: the steel
    // sword's three are 58, 59 and 60.
    CartNPCArrival = 49,
    CartNPCDialogue = 50,
    CartNPCReward = 51,
    BowNPCArrival = 52,
    BowNPCDialogue = 53,
    BowNPCReward = 54,
    ArmorNPCArrival = 55,
    ArmorNPCDialogue = 56,
    ArmorNPCReward = 57,
    SteelSwordNPCArrival = 58,
    SteelSwordNPCDialogue = 59,
    SteelSwordNPCReward = 60,
    PickaxeNPCArrival = 61,
    PickaxeNPCDialogue = 62,
    PickaxeNPCReward = 63,
    FlamingSwordNPCArrival = 64,
    FlamingSwordNPCDialogue = 65,
    FlamingSwordNPCReward = 66,
    TempleRestored = 67,
    CoalMineBuilt = 68,
    HutBuilt = 69,
    CauldronBuilt = 70,
    SolarForgeBuilt = 71,
    SteelworksBuilt = 72,
    ShipyardBuilt = 73,
    TiredVillagerWentToSleep = 74,
    ATribesmanFromTheWestWasKilled = 75,
};

// Supplies the names that MessageLocalization passes to the table reader. A name can reach the
// screen: it is shown when a key has no text in the chosen language or in English.
template <>
struct EnumTraits<MessageNames> {
    static constexpr std::int32_t kFirstValue = 0;
    // The size is written out, so a 77th name without a new size does not compile. A name too few
    // does compile and leaves an empty name at the end, and a name left out in the middle also
    // shifts each later one onto the wrong key.
    static constexpr std::array<std::string_view, 76> kNames{
        "WandererArrived", "VillagersSleptHungry", "VillagersDiedOfHunger",
        "VillagersKilledNyMonsters", "VillagerStoleResources", "BanditStoleResources",
        "MonsterKilledByVillagers", "ThiefKilledByVillagers", "HearthglowBuilt", "FarmBuilt",
        "CarpernterBuilt", "HunterLeftToHunt", "AllHuntersDied", "SomeHuntersReturned",
        "HuntersReturnWithStoriesOfTemple", "BossRetreat", "BossKilled", "IronMineBuilt",
        "FamilyArrived", "PastureBuilt", "TanneryBuilt", "ForgeBuilt", "TorchCrafted",
        "CartCrafted", "WoodenSpearCrafted", "BowAndArrowCrafted", "BridgeBuilt", "AxeCrafted",
        "ExplorerLeftOnExpedition", "ExplorerDied", "ExplorerDiscoveredTradeRoute",
        "ExplorerDiscoveredAncientCityRuins", "FoundHerbsInWoods", "FoundGemsInIronMine",
        "FoundMeteroShardsInCoalMine", "SearchingPileRevealedNothing", "WorkerStartsStudyingTexts",
        "WorkerBecomesAlchemist", "WorkerBecomesInsane", "ShieldCrafted",
        "MadWorkerKilledByVillagers", "CannotReadScript", "AlchemistDeciphersAncientScript",
        "AncientScriptText1", "AncientScriptText2", "TempleGatesCanBeOpened", "TempleAreaUnlocked",
        "RiverAreaUnlocked", "NPCGoesBackHungry", "CartNPCArrival", "CartNPCDialogue",
        "CartNPCReward", "BowNPCArrival", "BowNPCDialogue", "BowNPCReward", "ArmorNPCArrival",
        "ArmorNPCDialogue", "ArmorNPCReward", "SteelSwordNPCArrival", "SteelSwordNPCDialogue",
        "SteelSwordNPCReward", "PickaxeNPCArrival", "PickaxeNPCDialogue", "PickaxeNPCReward",
        "FlamingSwordNPCArrival", "FlamingSwordNPCDialogue", "FlamingSwordNPCReward",
        "TempleRestored", "CoalMineBuilt", "HutBuilt", "CauldronBuilt", "SolarForgeBuilt",
        "SteelworksBuilt", "ShipyardBuilt", "TiredVillagerWentToSleep",
        "ATribesmanFromTheWestWasKilled"};
};

}  // namespace game
