#pragma once
// The resource bar at the top of the HUD: one figure per resource the
// village has discovered, each beside its icon. While the player holds the
// bar, the figures give way to the resources' names, typed out; letting go
// brings the figures back. A resource that has never entered the stock has
// no entry; its first addition makes the entry appear at the next refresh.
//
// The bar lays its shown entries out itself, in rows as wide as maxWidth
// allows, and sizes itself to them, so whatever stands below it (the message
// line) moves down rather than being covered when a second row is needed.
// In a right-to-left language the rows fill from the right.

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Math.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "game/Core/Resource.h"

namespace engine {
class GameObject;
class UIText;
}  // namespace engine

namespace game {

class PressAndHold;

class ResourceUI : public engine::Component {
public:
    // Scene values, by resource.
    PerMember<Resource, engine::UIText*> resourceQuantityDisplay{};
    PerMember<Resource, engine::UIText*> resourceNameDisplay{};
    PerMember<Resource, engine::GameObject*> resourceQuantity{};
    // The control that is held, and how the entries are laid out (canvas units).
    PressAndHold* bar = nullptr;
    engine::Vector2 entrySize{200.0f, 72.0f};
    float spacing = 8.0f;
    float padding = 10.0f;
    float maxWidth = 1600.0f;
    // The entries read from the right (Persian): the first at the right end.
    bool rightToLeft = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

    void UpdateResourceUI();
    void OnPress();
    void OnRelease();

    int shownEntries() const { return mShownEntries; }

    // Places the shown entries in rows of maxWidth again (after it changed).
    void LayOutEntries();

private:

    std::vector<engine::Subscription> mSubscriptions;
    PerMember<Resource, engine::RoutineHandle> mTyping{};
    int mShownEntries = -1;
};

}  // namespace game
