#pragma once
// The bottom menu's tab bar. One tab is selected at a time and carries the
// highlight; each tab has a badge that tells of something new behind it. A
// tab whose button is hidden is locked: the gamepad's shoulder buttons walk
// past it to the next shown tab. The bar itself knows nothing of panels: it
// raises changeValueEvent with the new selection, and the HUD opens the panel.

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class CustomToggle : public engine::Component {
public:
    // Scene values, by tab index.
    std::vector<engine::Button*> options;
    std::vector<engine::GameObject*> selectedImage;  // the highlight of each tab
    std::vector<engine::GameObject*> notifications;  // the badge of each tab

    int currentSelection = 0;
    engine::Event<int> changeValueEvent;

    void Start() override;

    // A tab was pressed (each tab's button is bound to this with its index).
    void OnChangeSelection(int selectionValue);
    // The gamepad's shoulder buttons: the nearest shown tab before or after
    // the selected one; nothing when there is none.
    void SelectPrevious();
    void SelectNext();
    // Back to the first tab's highlight, without raising changeValueEvent.
    void ResetSelection();

    void ShowNotification(int index);
    void HideNotification(int index);
    bool IsNotificationShown(int index) const;

private:
    bool IsOptionShown(int index) const;
    void ShowOnlyHighlight(int index);

    std::vector<engine::Subscription> mClicks;
};

}  // namespace game
