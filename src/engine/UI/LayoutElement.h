#pragma once
// What a child tells the layout group that places it: sizes it would like
// (a negative value means "no opinion": the group then asks the child's
// own layout group or label, or takes its current size), how much of the
// spare room it takes, or that it is not laid out at all.

#include "engine/Scene/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    // Shares of the spare room along the group's axis (0: none).
    float flexibleWidth = 0.0f;
    float flexibleHeight = 0.0f;
    // Placed by hand even under a layout group (a badge on a tab).
    bool ignoreLayout = false;
    // Fills the group across its axis (a column's width), even where the
    // group leaves its children's sizes alone; its RectTransform's maxSize
    // still bounds it (a line as wide as a narrow screen, no wider than 1500).
    bool fillAcross = false;
};

}  // namespace engine
