#pragma once
// Places the shown children side by side, left to right (see LayoutGroup).

#include "engine/UI/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(LayoutAxis::Horizontal) {}
};

}  // namespace engine
