#pragma once
// Marks the parts of the interface that belong to the night (nothing reads
// it yet; the mark lets the night's look find them).

#include "engine/Scene/Component.h"

namespace game {

class NightUI : public engine::Component {};

}  // namespace game
