#pragma once
// The four areas of the village strip: which are unlocked (the slot's
// capturedAreas), where each lies and on which side of the start, how far the
// settled land reaches, and the settlement trigger: one box per area covering
// the settled land up to that area, of which only the last unlocked area's is
// active. Bodies entering and leaving it are reported to the worker and
// monster managers (see SettlementTrigger).

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Core/GameArea.h"
#include "game/Core/SpatialIndices.h"

namespace engine {
class GameObject;
}

namespace game {

class GameAreas : public engine::Component {
public:
    static GameAreas* GetInstance() { return mInstance; }

    // Scene values.
    PerMember<GameArea, engine::GameObject*> triggers{};   // each carries a TriggerBox2D
    PerMember<GameArea, engine::GameObject*> positions{};  // the centre of each area
    PerMember<GameArea, SpatialIndices> spatialIndex{};

    static inline engine::Event<> OnAreaUnlock;

    void Awake() override { mInstance = this; }
    void Start() override;
    void OnDestroy() override;

    void UnlockArea(GameArea area);
    bool GetIsUnlocked(GameArea area) const;
    GameArea LastUnlocked() const;
    GameArea GetLeftMostArea() const;
    GameArea GetRightMostArea() const;
    float GetAreaRightExtent() const;
    float GetAreaLeftExtent() const;
    engine::GameObject* GetAreaLocation(GameArea area) const { return At(positions, area); }
    engine::GameObject* GetTransformOfArea(GameArea area) const { return At(positions, area); }
    SpatialIndices GetSpatialIndex(GameArea area) const { return At(spatialIndex, area); }
    bool HasAreaWithSpatialIndex(SpatialIndices index) const;
    // Without such an area this logs an error and answers the index's own
    // value as an area (ask HasAreaWithSpatialIndex first).
    GameArea GetAreaWithSpatialIndex(SpatialIndices index) const;

private:
    void DeactivateTriggers();
    // The centre of the last unlocked area and half its trigger's width.
    bool LastAreaSpan(float& centre, float& halfWidth) const;

    static inline GameAreas* mInstance = nullptr;
};

}  // namespace game
