#pragma once
// Keeps every text of the game in the font that suits the language: the
// Persian font or the normal one (with the face of the language's script)
// and the line spacing that goes with it. Placed once per scene (on a
// canvas); it looks at every text that exists at that moment, shown or
// hidden, whoever made it, so labels filled by code follow as well.
//
// While enabled it listens to the scene manager: every scene load refreshes
// the texts again, and so does each change of language from the language
// list (OnChangeLanguage).

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"

namespace engine {
class UIText;
}

namespace game {

class ChangeFont : public engine::Component {
public:
    // The texts found at the last refresh.
    std::vector<engine::UIText*> allTextsInScene;

    void OnEnable() override;
    void OnDisable() override;
    void OnChangeLanguage();

    bool listensToSceneLoads() const { return mSceneLoaded.Active(); }

private:
    void ChangeAllFonts();

    engine::Subscription mSceneLoaded;
};

}  // namespace game
