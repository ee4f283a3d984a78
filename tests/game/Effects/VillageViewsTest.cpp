#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/Camera.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/Effects/Backdrop.h"
#include "game/Effects/ArtManifest.h"
#include "game/Effects/BuildingView.h"
#include "game/Effects/HealthBarView.h"
#include "game/Effects/SelectionMarkerView.h"
#include "game/Effects/PartListRenderer.h"
#include "game/Effects/SkyGradient.h"
#include "game/Effects/VillageLookSupport.h"
#include "game/Effects/ViewTuning.h"
#include "game/Effects/WaterMirror.h"
#include "game/Characters/EnemyAI.h"
#include "game/World/BuildingClick.h"
#include "game/World/BuildingsManager.h"

namespace game {
namespace {

using looktest::VillageLook;

constexpr engine::PixelSize kSmall{480, 270};

// The brightest pixel of a part of the world, as drawn.
float Brightest(const VillageLook::Picture& picture, engine::Vector2 from, engine::Vector2 to) {
    const engine::CameraMapping mapping = engine::Camera::main()->MappingFor({picture.width(), picture.height()});
    const engine::Vector2 a = mapping.WorldToScreen({from.x, to.y}), b = mapping.WorldToScreen({to.x, from.y});
    float most = 0.0f;
    for (int y = std::max(0, static_cast<int>(a.y)); y < std::min(picture.height(), static_cast<int>(b.y)); ++y) {
        for (int x = std::max(0, static_cast<int>(a.x)); x < std::min(picture.width(), static_cast<int>(b.x)); ++x) {
            most = std::max(most, VillageLook::Luma(picture.At(x, y)));
        }
    }
    return most;
}

BuildingView* ViewOf(engine::Scene& scene, Building building) {
    for (BuildingClick* click : scene.FindObjectsOfType<BuildingClick>(true)) {
        if (click->assignedBuilding == building) return click->gameObject().GetComponent<BuildingView>();
    }
    return nullptr;
}

// The night darkens the land through the ambient light, but the sky keeps
// the colours the clock gives it.
TEST_F(VillageLook, TheSkyKeepsTheClocksColoursWhileTheNightDarkensTheLand) {
    Enter({.villagers = 0, .monsters = 0});
    RunTo(DayPhase::Day, 5.0f);
    const auto day = Draw(kSmall);
    RunTo(DayPhase::Night, 5.0f);
    const auto night = Draw(kSmall);
    Keep(*night, "sky-night");

    SkyGradient* sky = nullptr;
    for (SkyGradient* gradient : scene().FindObjectsOfType<SkyGradient>()) {
        if (!gradient->mirrored) sky = gradient;
    }
    ASSERT_NE(sky, nullptr);
    ASSERT_NE(sky->source, nullptr);
    const engine::CameraMapping mapping = engine::Camera::main()->MappingFor(kSmall);
    const float top = mapping.visibleWorld().top;
    for (int row : {0, 20}) {
        SCOPED_TRACE(row);
        const float y = mapping.ScreenToWorld({0.0f, static_cast<float>(row) + 0.5f}).y;
        const engine::Color wanted = sky->ColourAt((y - sky->low) / (top - sky->low));
        const Uint32 shown = night->At(3, row);
        EXPECT_NEAR(Red(shown), wanted.r * 255.0f, 5.0f);
        EXPECT_NEAR(Green(shown), wanted.g * 255.0f, 5.0f);
        EXPECT_NEAR(Blue(shown), wanted.b * 255.0f, 5.0f);
    }
    // The soil of the ground strip under the path, away from the fires' light.
    const engine::Vector2 soil = mapping.WorldToScreen({-8.0f, -1.5f});
    const float byDay = Luma(day->At(static_cast<int>(soil.x), static_cast<int>(soil.y)));
    const float byNight = Luma(night->At(static_cast<int>(soil.x), static_cast<int>(soil.y)));
    EXPECT_LT(byNight, byDay * 0.8f);
}

// At night a monster is first seen by its eyes: they are drawn after the
// ambient light and outshine its body; with the eye put out they are gone.
TEST_F(VillageLook, AtNightAMonsterIsSeenByItsGlowingEyes) {
    const Showcase showcase = Enter({.villagers = 0, .monsters = 1, .left = -10.0f, .right = -8.5f});
    ASSERT_EQ(showcase.monsters.size(), 1u);
    RunTo(DayPhase::Night, 8.0f);
    const float x = showcase.monsters.front()->transform().position().x;
    const auto open = Draw(kSmall);
    Keep(*open, "wolf-night");
    EnemyAI* wolf = showcase.monsters.front()->GetComponent<EnemyAI>();
    ASSERT_NE(wolf->eye, nullptr);
    wolf->eye->SetActive(false);
    Frames(1);
    const auto shut = Draw(kSmall);
    const float head = Brightest(*open, {x - 1.6f, 0.6f}, {x - 0.2f, 1.6f});
    EXPECT_GT(head, Brightest(*shut, {x - 1.6f, 0.6f}, {x - 0.2f, 1.6f}) + 40.0f);
    EXPECT_GT(head, 200.0f);
}

// The river mirrors what stands above the walking line right above it, and
// nothing of it further along.
TEST_F(VillageLook, TheWaterMirrorsWhatStandsAboveIt) {
    Enter({.villagers = 0, .monsters = 0});
    RunTo(DayPhase::Day, 5.0f);
    const auto before = Draw(kSmall);
    engine::GameObject& lamp = scene().CreateObject("Lamp");
    lamp.transform().localPosition = {3.0f, 0.3f, 0.0f};
    auto& sprite = lamp.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "world/Sun.svg";
    sprite.size = {1.2f, 1.2f};
    sprite.pivot = {0.5f, 0.0f};
    sprite.sortingLayerName = "Characters";
    // No frame in between: the ripples are where they were.
    const auto after = Draw(kSmall);
    Keep(*after, "mirror");
    const engine::CameraMapping mapping = engine::Camera::main()->MappingFor(kSmall);
    const float waterTop = ViewTuning::Get().water.top;
    const int row = static_cast<int>(mapping.WorldToScreen({0.0f, waterTop - 0.25f}).y);
    auto brightness = [&](const Picture& picture, float worldX) {
        const int column = static_cast<int>(mapping.WorldToScreen({worldX, 0.0f}).x);
        float sum = 0.0f;
        for (int dx = -3; dx <= 3; ++dx) sum += Luma(picture.At(column + dx, row));
        return sum / 7.0f;
    };
    EXPECT_GT(brightness(*after, 3.0f), brightness(*before, 3.0f) + 15.0f);
    EXPECT_NEAR(brightness(*after, -3.0f), brightness(*before, -3.0f), 2.0f);
}

// Health bars, the chosen worker's arrow and the rising amounts are signs for
// the player, not things of the world: the water mirrors none of them.
TEST_F(VillageLook, TheWaterMirrorsNoSignsForThePlayer) {
    Enter({.villagers = 0, .monsters = 0});
    RunTo(DayPhase::Day, 5.0f);
    const auto before = Draw(kSmall);
    for (int i = 0; i < 12; ++i) {
        engine::GameObject& signs = scene().CreateObject("Signs");
        signs.transform().localPosition = {2.0f + 0.5f * static_cast<float>(i % 3), 0.3f + 0.24f * static_cast<float>(i)};
        signs.AddComponent<HealthBarView>();
        engine::GameObject& marker = scene().CreateObject("SelectionMarker");
        marker.transform().localPosition = {-3.0f + 0.5f * static_cast<float>(i % 3), 0.3f + 0.24f * static_cast<float>(i)};
        marker.AddComponent<SelectionMarkerView>();
    }
    const auto after = Draw(kSmall);  // no frame between: the ripples are where they were
    Keep(*after, "mirror-signs");
    const engine::CameraMapping mapping = engine::Camera::main()->MappingFor(kSmall);
    const int waterRow = static_cast<int>(mapping.WorldToScreen({0.0f, ViewTuning::Get().water.top}).y) + 2;
    int changed = 0;
    for (int y = waterRow; y < after->height(); ++y) {
        for (int x = 0; x < after->width(); ++x) changed += after->At(x, y) != before->At(x, y) ? 1 : 0;
    }
    EXPECT_EQ(changed, 0);
}

// The chosen worker's arrow hovers above its health bar while the bar shows
// (a hurt worker is often why it was chosen), and over its head otherwise.
TEST_F(VillageLook, TheChosenWorkersArrowStaysClearOfItsHealthBar) {
    const Showcase showcase = Enter({.villagers = 1, .monsters = 0});
    ASSERT_EQ(showcase.villagers.size(), 1u);
    engine::GameObject& villager = *showcase.villagers.front();
    engine::GameObject* bar = villager.Find("HealthBar");
    engine::GameObject* marker = villager.Find("SelectionMarker");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(marker, nullptr);
    marker->SetActive(true);
    const SelectionMarkerView* arrow = marker->GetComponent<SelectionMarkerView>();
    ASSERT_NE(arrow, nullptr);
    bar->SetActive(false);
    EXPECT_FLOAT_EQ(arrow->ArrowTip().y, marker->transform().position().y);
    bar->SetActive(true);
    const float barTop = bar->transform().position().y + 0.5f * ArtManifest::Get().Info("characters/HealthBar_frame.svg").size.y;
    EXPECT_GE(arrow->ArrowTip().y, barTop);
}

// Each building shows the look of its state: a ghost until work begins,
// scaffolding while it goes up, the building (with a puff of dust) once it
// stands; and smoke rises while someone is inside.
TEST_F(VillageLook, BuildingsShowTheLookOfTheirStateAndSmokeWhileUsed) {
    Enter({.villagers = 0, .monsters = 0});
    BuildingView* mine = ViewOf(scene(), Building::IronMine);
    BuildingView* pasture = ViewOf(scene(), Building::Pasture);
    BuildingView* fire = ViewOf(scene(), Building::Hearthglow);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(pasture, nullptr);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(pasture->look(), BuildingView::Look::Unbuilt);
    EXPECT_EQ(mine->look(), BuildingView::Look::Construction);
    EXPECT_EQ(fire->look(), BuildingView::Look::Built);
    ASSERT_FALSE(mine->lit->parts.empty());
    EXPECT_NE(mine->lit->parts.back().art.find("_construction"), std::string_view::npos);

    BuildingsManager::GetInstance()->BuildComplete(Building::IronMine);
    Frames(1);
    EXPECT_EQ(mine->look(), BuildingView::Look::Built);
    EXPECT_GT(mine->dust->particleCount(), 0);
    EXPECT_NE(mine->lit->parts.back().art.find("_built"), std::string_view::npos);

    BuildingClick* hut = nullptr;
    for (BuildingClick* click : scene().FindObjectsOfType<BuildingClick>(true)) {
        if (click->assignedBuilding == Building::HutByTheWoods) hut = click;
    }
    ASSERT_NE(hut, nullptr);
    ASSERT_NE(hut->indicator, nullptr);  // made by the view: the scene had none
    BuildingView* hutView = hut->gameObject().GetComponent<BuildingView>();
    Frames(60);
    EXPECT_TRUE(hutView->smoke->parts.empty());
    hut->StartUsingBuilding();
    Frames(60);
    EXPECT_FALSE(hutView->smoke->parts.empty());
    hut->StopUsingBuilding();
    Frames(60 * 4);
    EXPECT_TRUE(hutView->smoke->parts.empty());
}

TEST(BackdropTest, EachAreasBackdropGivesWayToTheNextOverTheCrossfade) {
    Backdrop backdrop;
    backdrop.crossfade = 6.0f;
    backdrop.SetStretches({{GameArea::Cave, 30.0f, 50.0f}, {GameArea::River, -52.0f, -30.0f}, {GameArea::Shelter, -30.0f, 30.0f}});
    ASSERT_EQ(backdrop.stretches.front().area, GameArea::River);  // sorted along the strip
    const struct {
        float x;
        float river, shelter, cave;
    } cases[] = {{0.0f, 0, 1, 0},   {26.0f, 0, 1, 0},  {28.5f, 0, 0.75f, 0.25f}, {30.0f, 0, 0.5f, 0.5f},
                 {33.0f, 0, 0, 1},  {-30.0f, 0.5f, 0.5f, 0}, {-60.0f, 1, 0, 0},  {80.0f, 0, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        const std::vector<float> weights = backdrop.Weights(c.x);
        EXPECT_NEAR(weights[0], c.river, 1e-4f);
        EXPECT_NEAR(weights[1], c.shelter, 1e-4f);
        EXPECT_NEAR(weights[2], c.cave, 1e-4f);
    }
}

// The land's tiles and the water's ripple strip meet edge to edge wherever
// the camera stands: a tile placed at a rounded pixel and one pixel narrower
// than the step to the next left a one-pixel seam, a light or orange line
// through the woods, the soil or the water, where the layer behind (or the
// bare mirror) showed through. Only the land and the strip are drawn here,
// and no column may stand out from both its neighbours (which agree with
// each other) over a tall run.
TEST_F(VillageLook, TheLandAndWaterTilesLeaveNoSeamAtAnyCameraPosition) {
    Enter({.villagers = 0, .monsters = 0});
    RunTo(DayPhase::Day, 1.0f);
    for (engine::Renderable* drawn : scene().FindObjectsOfType<engine::Renderable>()) {
        if (dynamic_cast<Backdrop*>(drawn) == nullptr && dynamic_cast<WaterMirror*>(drawn) == nullptr) {
            drawn->SetEnabled(false);
        }
    }
    const std::vector<WaterMirror*> waters = scene().FindObjectsOfType<WaterMirror>();
    ASSERT_FALSE(waters.empty());
    waters.front()->picture.reset();  // the strip alone, over the camera's colour
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    camera->backgroundColor = {1.0f, 0.0f, 1.0f, 1.0f};
    const auto apart = [](Uint32 a, Uint32 b) {
        return std::abs(Red(a) - Red(b)) + std::abs(Green(a) - Green(b)) + std::abs(Blue(a) - Blue(b));
    };
    const engine::Vector3 home = camera->transform().localPosition;
    int seams = 0;
    for (float x = -20.0f; x <= 20.0f; x += 1.37f) {
        camera->transform().localPosition = {x, home.y, home.z};
        const auto picture = Draw({1280, 720});
        for (int column = 1; column + 1 < picture->width(); ++column) {
            int rows = 0;
            for (int row = 0; row < picture->height(); ++row) {
                const Uint32 left = picture->At(column - 1, row), here = picture->At(column, row),
                             right = picture->At(column + 1, row);
                if (apart(here, left) > 40 && apart(here, right) > 40 && apart(left, right) < 20) ++rows;
            }
            if (rows >= 40) {
                ADD_FAILURE() << "a seam " << rows << " rows tall at column " << column << " with the camera at x "
                              << x;
                Keep(*picture, "land-or-water-seam");
                ++seams;
            }
        }
    }
    EXPECT_EQ(seams, 0);
}

}  // namespace
}  // namespace game
