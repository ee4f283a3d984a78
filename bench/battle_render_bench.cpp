// What the final battle costs to draw: one frame of "bossFight" in the
// off-screen software renderer at 1280x720 and 2400x1080, at three moments:
// the exchanges (both fighters moving, blows landing with sparks and the
// camera shaking), the laser (its charge and beam over the fighters), and
// the finisher (the titan on the dragon's back, stabbing); and entering the
// fight: building the scene, then its first frame, which rasterizes every
// picture in view. Compare with village_render_bench's busiest frame.
//
//   battle_render_bench --benchmark_repetitions=5

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "RenderBenchLoops.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Log.h"
#include "engine/Engine.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Storage/PreferenceStore.h"
#include "game/FinalBattle/BattleTimeline.h"
#include "game/FinalBattle/FinalBattleController.h"
#include "game/Localization/LocalizationController.h"
#include "game/Scenes/BossFightScene.h"
#include "game/World/SaveLoadUtility.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Fight = game::FinalBattleController;

// A game at sword and armour 3 about to enter the fight.
class Battle {
public:
    Battle() {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        mDir = std::filesystem::temp_directory_path() / ("hearthglow-battle-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(mDir);
        mStore = std::make_unique<engine::PreferenceStore>(mDir / "preferences.json");
        mEngine.scenes().Register("Boot", [](engine::Scene& scene) {
            game::LocalizationController::Spawn(scene);
            game::SaveLoadUtility::Spawn(scene);
        });
        mEngine.scenes().Register("bossFight", game::BuildBossFightScene);
        mEngine.scenes().LoadSceneNow("Boot");
        game::SaveLoadUtility& saves = *game::SaveLoadUtility::GetInstance();
        saves.CreateNewSave(false, game::SaveSlots::SaveSlot1);
        saves.GetCurrentSaveSlot()->titanSwordUpgradeLevel = 3;
        saves.GetCurrentSaveSlot()->titanArmorUpgradeLevel = 3;
    }
    ~Battle() {
        mEngine.scenes().LoadSceneNow("Boot");
        std::filesystem::remove_all(mDir);
    }

    void Enter() {
        mEngine.scenes().LoadSceneNow("bossFight");
        mEngine.Frame(kFrame);
    }
    // Sets the stage for a moment: 0 exchanges, 1 the laser, 2 the finisher.
    void Moment(int moment) {
        Fight& fight = *Fight::GetInstance();
        if (moment == 1) {
            fight.dragon->SetFloat("Charge", 0.8f);
            fight.dragon->SetFloat("Laser", 1.0f);
            fight.titan->SetTrigger("JumpFromLasers");
        }
        if (moment == 2) {
            fight.currentStatus = Fight::FinalBattleStatus::ButtonMash;
            fight.buttonMashTimeTimeline->Play();
            fight.titan->gameObject().SetActive(false);
        }
        mMoment = moment;
    }
    // One frame of play: a new exchange or stab every so often, the fight
    // kept from ending.
    void Frame() {
        Fight& fight = *Fight::GetInstance();
        if (++mFrames % 66 == 0) {
            if (mMoment == 0 && fight.currentStatus == Fight::FinalBattleStatus::Idle) {
                fight.titanHealth = 1.0f;
                fight.dragonHealth = 2.0f;
                fight.OnTaskButtonClicked(mFrames % 132 == 0 ? Fight::FinalBattleActions::DashAttack
                                                             : Fight::FinalBattleActions::HighAttack);
            }
            if (mMoment == 2) {
                fight.dragonFinalHealth = 1.0f;
                fight.OnTaskButtonClicked(Fight::FinalBattleActions::Attack);
            }
        }
        mEngine.Frame(kFrame);
    }
    engine::Engine& engine() { return mEngine; }

private:
    std::filesystem::path mDir;
    std::unique_ptr<engine::PreferenceStore> mStore;
    engine::Engine mEngine;
    int mMoment = 0;
    long mFrames = 0;
};

void BM_BattleFrame(benchmark::State& state) {
    const engine::PixelSize size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    Battle battle;
    battle.Enter();
    battle.Moment(static_cast<int>(state.range(2)));
    auto renderer = engine::Renderer::CreateOffscreen(size);
    // Five seconds first: every picture and every turn of every part in the
    // clips that play is rasterized, as after the first moments of a fight.
    bench::WarmUp(battle.engine(), *renderer, 300, [&] { battle.Frame(); });
    bench::TimeDrawing(state, battle.engine(), *renderer, [&] { battle.Frame(); });
}
BENCHMARK(BM_BattleFrame)
    ->ArgNames({"w", "h", "moment"})
    ->Args({1280, 720, 0})
    ->Args({1280, 720, 1})
    ->Args({1280, 720, 2})
    ->Args({2400, 1080, 0})
    ->Args({2400, 1080, 1})
    ->Args({2400, 1080, 2})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Entering the fight: the scene is built, then the first frame at 1280x720
// rasterizes what it shows (nothing cached: the SVG documents are parsed
// again and the renderer is new).
void BM_EnterBossFight(benchmark::State& state) {
    bench::TimeEntering<Battle>(state);
}
BENCHMARK(BM_EnterBossFight)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
