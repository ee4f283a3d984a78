// The dormant titan beside the temple shows the upgrade levels of the slot:
// each level to 3 its own sword and armour, higher levels the last look, and
// a stored level the loader mended shows as mended.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene/GameObject.h"
#include "game/Effects/ArtManifest.h"
#include "game/Effects/TitanView.h"
#include "game/World/SaveDocument.h"
#include "game/World/WorldTestSupport.h"

namespace game {
namespace {

using TitanViewTest = worldtest::WorldTest;

std::vector<std::string> Arts(const PartListRenderer& list) {
    std::vector<std::string> arts;
    for (const PartDraw& part : list.parts) arts.emplace_back(part.art);
    return arts;
}

TEST_F(TitanViewTest, SwordAndArmourShowTheSlotsLevels) {
    SaveData& slot = NewGame();
    TitanView& view = TitanView::Attach(scene().CreateObject("Titan"), 0);
    struct Case {
        int storedSword, storedArmor;
        int sword, armor;  // the looks shown
    };
    for (const Case& c : {Case{0, 0, 0, 0}, Case{1, 2, 1, 2}, Case{3, 1, 3, 1}, Case{-4, 7, 0, 3}, Case{12, 3, 3, 3}}) {
        SCOPED_TRACE(std::to_string(c.storedSword) + "/" + std::to_string(c.storedArmor));
        nlohmann::json document = SaveDocument::ToJson(slot);
        document["titanSwordUpgradeLevel"] = c.storedSword;
        document["titanArmorUpgradeLevel"] = c.storedArmor;
        const SaveData loaded = SaveDocument::FromJson(document, "test");
        slot.titanSwordUpgradeLevel = loaded.titanSwordUpgradeLevel;
        slot.titanArmorUpgradeLevel = loaded.titanArmorUpgradeLevel;
        mEngine.Frame(enginetest::kFrame);
        view.Refresh();
        const std::string sword = "world/Titan_dormant_sword_" + std::to_string(c.sword) + ".svg";
        EXPECT_EQ(Arts(*view.lit), (std::vector<std::string>{sword, "world/Titan_dormant_" + std::to_string(c.armor) + ".svg"}));
        // Only the sun-forged sword glows.
        EXPECT_EQ(Arts(*view.glow).size(), c.sword == 3 ? 1u : 0u);
        for (const std::string& art : Arts(*view.lit)) EXPECT_TRUE(ArtManifest::Get().Has(art)) << art;
    }
}

}  // namespace
}  // namespace game
