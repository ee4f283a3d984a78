#pragma once
// The newcomer's first day, told step by step on the message line: gather
// wood, light the Hearthglow, a wanderer comes to a lit fire, give them a
// job, stay by the fire when the monsters come at dusk. Each hint is shown
// once, when its step is the next one, and skipped for a player who has
// already done it (the wood is in, the fire lit, the wanderer working). The
// hints run on a new game only, over as many days as its steps take (a
// continued game shows none), and are switched off in the options
// (preference "FirstDayHints", on when never set).

#include <array>
#include <cstddef>

#include "engine/Scene/Component.h"
#include "game/Core/MessageNames.h"

namespace game {

class FirstDayHints : public engine::Component {
public:
    static constexpr const char* kPreference = "FirstDayHints";
    enum class Step : std::size_t { GatherWood, LightFire, WandererComes, GiveJob, StayNearFire, Count };

    float firstDelay = 2.0f;   // seconds of play before the first hint
    float fireReach = 5.0f;    // world units from the Hearthglow that count as "by the fire"

    static bool Enabled();
    static void SetEnabled(bool on);
    static MessageNames MessageOf(Step step);

    void Update() override;

    bool shown(Step step) const { return mShown[static_cast<std::size_t>(step)]; }

private:
    // Whether the step is already done (its hint is skipped), and whether
    // its moment has come.
    bool Done(Step step) const;
    bool Due(Step step) const;

    std::array<bool, static_cast<std::size_t>(Step::Count)> mShown{};
    float mPlayed = 0.0f;
};

}  // namespace game
