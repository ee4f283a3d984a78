#pragma once
// A label showing the name of one job, filled once (see OnceLocalizedLabel;
// give the key to the constructor, or call Fill after setting it).

#include "game/Core/Job.h"
#include "game/Localization/OnceLocalizedLabel.h"

namespace game {

class JobTextLocalization : public OnceLocalizedLabel {
public:
    JobTextLocalization() = default;
    explicit JobTextLocalization(Job key) : myType(key) {}

    Job myType = Job::Wanderer;

private:
    std::string Compose(const LocalizationController& controller) const override;
    std::string Subject() const override;
};

}  // namespace game
