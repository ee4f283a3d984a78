#pragma once
// A label listing resource names, one per line (a column of a trade or cost
// table), filled once (see OnceLocalizedLabel; give the keys to the
// constructor, or call Fill after setting them).

#include <utility>
#include <vector>

#include "game/Core/Resource.h"
#include "game/Localization/OnceLocalizedLabel.h"

namespace game {

class ResourceTextLocalization : public OnceLocalizedLabel {
public:
    ResourceTextLocalization() = default;
    explicit ResourceTextLocalization(std::vector<Resource> keys) : myType(std::move(keys)) {}

    std::vector<Resource> myType;

private:
    bool HasKeys() const override { return !myType.empty(); }
    std::string Compose(const LocalizationController& controller) const override;
    std::string Subject() const override { return "the resource list"; }
};

}  // namespace game
