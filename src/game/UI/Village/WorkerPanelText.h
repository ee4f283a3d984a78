#pragma once
// What the screens of the workers tab share: the names they show in the
// player's language (the member's own name when no language tables are
// loaded, as in a bare test scene), labels that are rewritten only when their
// text changes (a rewrite re-lays out the row), the panel button sound, and
// the focus highlight that each of their buttons carries.

#include <string>

#include "engine/Core/Event.h"
#include "game/Localization/InterfaceElements.h"
#include "game/Core/Energy.h"
#include "game/Core/Hunger.h"
#include "game/Core/Item.h"
#include "game/Core/ItemSlot.h"
#include "game/Core/Job.h"
#include "game/Core/Resource.h"
#include "game/Core/Traits.h"

namespace engine {
class Button;
class GameObject;
class UIText;
}  // namespace engine

namespace game::workerpanel {

std::string JobName(Job job);
std::string TraitName(Traits trait);
std::string HungerName(Hunger hunger);
std::string EnergyName(Energy energy);
std::string ItemName(Item item);
std::string ResourceName(Resource resource);
std::string InterfaceText(InterfaceElements key);
// The caption of a slot: "Right Hand", "Left Hand", "Carry", "Armor", and its key.
std::string SlotCaption(ItemSlot slot);
InterfaceElements SlotKey(ItemSlot slot);

// Sets the text (and the language's font) only when the text differs.
void SetLabel(engine::UIText* label, std::string text);
// Gives the label the font and face of the player's language.
void UseLanguageFont(engine::UIText& label);

void PlayButtonSound();

// A button's own focus highlight: shown while the button has the focus,
// hidden when it loses it and whenever the button is shown again (Reset).
class FocusHighlight {
public:
    void Bind(engine::Button* button, engine::GameObject* highlight);
    void Reset() const;

private:
    engine::GameObject* mHighlight = nullptr;
    engine::Subscription mSelect;
    engine::Subscription mDeselect;
};

}  // namespace game::workerpanel
