#pragma once
// One worker in the list of a job's workers: name, trait, hunger and energy
// (kept live while shown) and the icons of what it holds in its four slots.
// Pressing it opens the worker: a wanderer straight at the choice of a job,
// anyone else at the detail view. A scout away on a hunt is listed greyed.

#include <memory>

#include "engine/Scene/Component.h"
#include "game/UI/Village/WorkerPanelText.h"
#include "game/Core/EnumNames.h"
#include "game/Core/ItemSlot.h"

namespace engine {
class Button;
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class AI;

class WorkerButton : public engine::Component {
public:
    // Scene values.
    engine::UIText* myName = nullptr;
    engine::UIText* myTrait = nullptr;
    engine::UIText* myHungerStatus = nullptr;
    engine::UIText* myEnergyLevel = nullptr;
    engine::GameObject* highlight = nullptr;
    engine::UIImage* rightHandIcon = nullptr;
    engine::UIImage* leftHandIcon = nullptr;
    engine::UIImage* carryIcon = nullptr;
    engine::UIImage* armorIcon = nullptr;
    // A focus highlight of its own; may be absent (the toolkit's focus ring
    // then marks the focused row).
    engine::GameObject* selection = nullptr;
    engine::Button* myButton = nullptr;

    void Start() override;
    void OnEnable() override { mHighlight.Reset(); }
    void Update() override;

    // Shows the worker; isEnabled false lists it without letting it be opened.
    void Show(AI* worker, bool isEnabled);
    AI* GetAssignedWorker() const;
    void OnClick();

private:
    engine::UIImage* Icon(ItemSlot slot) const;
    void UpdateNeeds();

    AI* mAssignedWorker = nullptr;
    std::weak_ptr<void> mWorkerAlive;
    workerpanel::FocusHighlight mHighlight;
    engine::Subscription mClick;
};

}  // namespace game
