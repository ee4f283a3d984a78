#pragma once
// A label whose own text is Persian typed in the scene (not from a table):
// when created it passes that text once through the right-to-left fixer,
// whatever the language, so that it reads correctly in a left-to-right
// renderer. Fixing is not idempotent, so it happens exactly once: Fix does
// nothing after the first time.

#include "engine/Scene/Component.h"

namespace engine {
class UIText;
}

namespace game {

class PersianTextRTL : public engine::Component {
public:
    engine::UIText* persianText = nullptr;  // found on the object when not set

    void Awake() override;
    // Fixes the label's text, the first time only (for a label whose text is
    // set after the component was added).
    void Fix();

private:
    bool mFixed = false;
};

}  // namespace game
