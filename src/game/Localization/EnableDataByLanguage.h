#pragma once
// Moves one text a little in Persian, whose letters sit differently on the
// line: the text keeps its horizontal place and gets the vertical position
// kPersianY in Persian, kOtherY otherwise (canvas units, in the rectangle's
// anchored position). Without a text it does nothing. Refreshed when enabled
// and on each change of language.

#include "engine/Scene/Component.h"

namespace engine {
class RectTransform;
}

namespace game {

class EnableDataByLanguage : public engine::Component {
public:
    static constexpr float kPersianY = -25.0f;
    static constexpr float kOtherY = -16.97999f;

    engine::RectTransform* text = nullptr;  // may be absent

    void OnEnable() override;
    void OnChangeLanguage();
    void ChangeLanguage();
};

}  // namespace game
