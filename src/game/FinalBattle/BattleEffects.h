#pragma once
// What a blow looks like in the final battle. It watches the fight's three
// healths and, when one falls, makes the struck fighter flash, throws a
// burst of sparks where the blow landed and shakes the camera (harder for
// the titan's finishing stabs). It only reads the fight: the rules never
// call it.

#include <vector>

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace game {

class BattleCamera;
class FighterView;
class PartListRenderer;

class BattleEffects : public engine::Component {
public:
    FighterView* titan = nullptr;
    FighterView* dragon = nullptr;
    BattleCamera* camera = nullptr;
    PartListRenderer* sparks = nullptr;  // unlit, in front of the fighters

    static constexpr float kSparkSeconds = 0.45f;

    int sparksThrown() const { return mThrown; }

    void Start() override;
    void LateUpdate() override;

private:
    struct Spark {
        engine::Vector2 at;
        float age = 0.0f;
        float size = 1.0f;
    };
    void Throw(engine::Vector2 at, float size);

    std::vector<Spark> mSparks;
    float mTitanHealth = 0.0f;
    float mDragonHealth = 0.0f;
    float mFinalHealth = 0.0f;
    int mThrown = 0;
};

}  // namespace game
