/*
 * Answers questions about an object by walking from it up to the root and reading the groups on
 * the way; nothing is cached, so a changed flag counts at the next call.
 */
#include "engine/UI/UIGroup.h"

#include "engine/Scene/GameObject.h"

namespace engine {

float UIGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        for (const UIGroup* group : at->GetComponents<UIGroup>()) {
            // A disabled group counts as absent. Two nested groups at 0.5 give 0.25.
            if (group->enabled()) alpha *= group->alpha;
        }
    }
    return alpha;
}

const UIGroup* UIGroup::FirstBlockingInteraction(const GameObject& object) {
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        for (const UIGroup* group : at->GetComponents<UIGroup>()) {
            if (group->enabled() && !group->interactable) return group;
        }
    }
    return nullptr;
}

bool UIGroup::AllowsInteraction(const GameObject& object) { return FirstBlockingInteraction(object) == nullptr; }

}  // namespace engine
