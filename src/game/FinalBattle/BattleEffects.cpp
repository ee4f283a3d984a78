/*
 * Compares the fight's three health values with copies kept from the frame before, and answers
 * each drop with a flash, a burst of sparks and a camera shake. Start takes the first copies, so
 * the opening values do not count as blows. Sparks are held as place, age and size, and the
 * renderer's part list is rebuilt from them every frame.
 */
#include "game/FinalBattle/BattleEffects.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "game/Effects/ArtManifest.h"
#include "game/Effects/PartListRenderer.h"
#include "game/FinalBattle/BattleCamera.h"
#include "game/FinalBattle/FighterView.h"
#include "game/FinalBattle/FinalBattleController.h"

namespace game {

void BattleEffects::Start() {
    if (const FinalBattleController* fight = FinalBattleController::GetInstance()) {
        mTitanHealth = fight->titanHealth;
        mDragonHealth = fight->dragonHealth;
        mFinalHealth = fight->dragonFinalHealth;
    }
}

void BattleEffects::LateUpdate() {
    if (const FinalBattleController* fight = FinalBattleController::GetInstance()) {
        if (fight->titanHealth < mTitanHealth && titan != nullptr) {
            titan->Flash();
            Throw(titan->Chest(), 1.0f);
            if (camera != nullptr) camera->Shake(0.18f);
        }
        if (fight->dragonHealth < mDragonHealth && dragon != nullptr) {
            dragon->Flash();
            Throw(dragon->Chest(), 1.2f);
            if (camera != nullptr) camera->Shake(0.14f);
        }
        if (fight->dragonFinalHealth < mFinalHealth && dragon != nullptr) {
            dragon->Flash();
            Throw(dragon->Chest() + engine::Vector2{0.6f, 0.7f}, 0.9f);
            if (camera != nullptr) camera->Shake(0.1f);
        }
        // Copied whether or not a value fell, so a value that rose becomes the new mark for the
        // next drop.
        mTitanHealth = fight->titanHealth;
        mDragonHealth = fight->dragonHealth;
        mFinalHealth = fight->dragonFinalHealth;
    }
    const float dt = engine::Time::deltaTime();
    for (Spark& spark : mSparks) spark.age += dt;
    // Removing old sparks before drawing keeps t below 1, so the alpha below stays above 0.
    std::erase_if(mSparks, [](const Spark& spark) { return spark.age >= kSparkSeconds; });
    if (sparks == nullptr) return;
    sparks->parts.clear();
    const std::string_view art = ArtManifest::Get().Stable("battle/HitSpark.svg");
    for (const Spark& spark : mSparks) {
        // At age 0.225 t is 0.5: scale 1.2 times the size, 20 degrees of turn, alpha 0.75.
        const float t = spark.age / kSparkSeconds;
        PartDraw draw;
        draw.art = art;
        draw.at = spark.at;
        draw.scale = spark.size * (0.6f + 1.2f * t);
        draw.degrees = 40.0f * t;
        draw.color.a = 1.0f - t * t;
        sparks->parts.push_back(draw);
    }
}

void BattleEffects::Throw(engine::Vector2 at, float size) {
    mSparks.push_back({at, 0.0f, size});
    ++mThrown;
}

}  // namespace game
