#pragma once
// How many stars the sky may show: at Dusk the count climbs from 0 to 1000
// in steps of 40, a step every hundredth of a second; at Dawn it falls the
// same way to 0. Each star field reads its share (count / 1000) and shows
// that many of its stars; how bright they shine still follows the dark.
// A fade that starts while the other one runs does not stop it: both
// write the count and the later step wins each time.

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Core/DayPhase.h"

namespace game {

class Stars : public engine::Component {
public:
    static constexpr int kFullCount = 1000;

    // The maximum particle count of each star field it drives.
    std::vector<int> maxParticles{0};

    void OnEnable() override;
    void OnDisable() override;

    void OnDayPhaseChange(DayPhase phase);
    // 0..1 of the first field's stars shown.
    float Share() const;

private:
    engine::Routine FadeIn(std::size_t field);
    engine::Routine FadeOut(std::size_t field);

    engine::Subscription mPhase;
};

}  // namespace game
