#pragma once
// A group of controls: the subtree of its object shares an alpha, an
// interactable flag and a blocking flag. Screens switch whole groups (a menu
// behind a popup stops answering; a panel fades in and becomes pressable at
// the end of its fade).
//
//   alpha           multiplies the opacity of everything below (nested groups
//                   multiply);
//   interactable    false: no control below can be pressed, focused or
//                   dragged; pointer presses that land on it still stop there
//                   and reach nothing behind it;
//   blocksRaycasts  false: the subtree is skipped by hit tests, so presses go
//                   through to what lies behind.

#include "engine/Scene/Component.h"

namespace engine {

class GameObject;

class UIGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The product of the alphas of every group on the object and above it.
    static float EffectiveAlpha(const GameObject& object);
    // False when a group on the object or above it is not interactable.
    static bool AllowsInteraction(const GameObject& object);
    // The first group on the object or above it that is not interactable.
    static const UIGroup* FirstBlockingInteraction(const GameObject& object);
};

}  // namespace engine
