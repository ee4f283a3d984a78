#pragma once
// The game's title picture: its name is drawn art, and Persian readers get
// the name in their own script. Shows persianSprite in Persian and
// defaultSprite in every other language; refreshed when enabled and on
// each change of language. A scene has at most one.

#include <string>

#include "engine/Scene/Component.h"

namespace engine {
class UIImage;
}

namespace game {

class ChangeTitleLanguage : public engine::Component {
public:
    engine::UIImage* titleComponent = nullptr;  // found on the object when not set
    std::string defaultSprite;                  // art paths, as the image takes them
    std::string persianSprite;

    void Awake() override;
    void OnEnable() override;
    void OnChangeLanguage();
    void ChangeLanguage();
};

}  // namespace game
