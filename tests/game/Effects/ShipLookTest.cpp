// The sailing ship as the village shows it: its two flags stand at its
// masts' tops, drawn, and turn about the masts: each shows wide, edge-on
// and mirrored within one turn (the pictures are kept for a person with
// HEARTHGLOW_LOOK_DIR).

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/Effects/VillageLookSupport.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/Transform.h"
#include "game/Scenes/ShipTemplate.h"

namespace game {
namespace {

using looktest::VillageLook;

TEST_F(VillageLook, TheShipsFlagsTurnAboutTheirMasts) {
    Enter({.villagers = 0, .monsters = 0});
    engine::GameObject* camera = scene().Find("MainCamera");
    ASSERT_NE(camera, nullptr);
    engine::GameObject& ship = CreateShip(scene(), {camera->transform().position().x + 2.0f, -1.2f, 0.0f});
    Frames(2);
    engine::GameObject* picture = ship.Find("Ship_sea");
    ASSERT_NE(picture, nullptr);
    std::vector<engine::GameObject*> flags;
    for (engine::GameObject* child : picture->children()) {
        if (child->name() == "Ship_pennant") flags.push_back(child);
    }
    ASSERT_EQ(flags.size(), 2u);
    for (engine::GameObject* flag : flags) EXPECT_NE(flag->GetComponent<engine::SpriteRenderer>(), nullptr);

    float lowest = 1.0f, highest = -1.0f, narrowest = 1.0f;
    for (int i = 0; i < 110; ++i) {  // a little more than one turn of 3.6 s
        mEngine.Frame(kStep);
        const float width = flags.front()->transform().localScale.x;
        lowest = std::min(lowest, width);
        highest = std::max(highest, width);
        narrowest = std::min(narrowest, std::abs(width));
        if (i == 20 || i == 45) Keep(*Draw({1280, 720}), "ship-flags-" + std::to_string(i));
    }
    EXPECT_GT(highest, 0.95f);
    EXPECT_LT(lowest, -0.95f);
    EXPECT_LT(narrowest, 0.1f);
}

}  // namespace
}  // namespace game
