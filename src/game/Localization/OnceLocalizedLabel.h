#pragma once
// What the labels filled once, when created, share (an item's or a job's
// name, a column of resource names or of interface captions): the label
// (found on the object when not set) is written in the current language
// when the component wakes, or by Fill for keys set afterwards; a missing
// label or localization controller is told instead. Such a label takes a
// new language when its scene is next loaded.

#include <string>

#include "engine/Scene/Component.h"

namespace engine {
class UIText;
}

namespace game {

class LocalizationController;

class OnceLocalizedLabel : public engine::Component {
public:
    engine::UIText* myText = nullptr;  // found on the object when not set

    void Awake() override;
    // Writes the text into the label (what waking does; for labels whose
    // keys are set after the component was added).
    void Fill();

protected:
    // Whether there is anything to write yet (a list may be given later).
    virtual bool HasKeys() const { return true; }
    virtual std::string Compose(const LocalizationController& controller) const = 0;
    // What the label shows, for the warning ("Cart", "the list").
    virtual std::string Subject() const = 0;
};

}  // namespace game
