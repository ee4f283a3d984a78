#pragma once
// Places the shown children one below the other, top to bottom (see LayoutGroup).

#include "engine/UI/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(LayoutAxis::Vertical) {}
};

}  // namespace engine
