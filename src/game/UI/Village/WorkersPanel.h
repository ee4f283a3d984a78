#pragma once
// Builder of the workers tab: its five screens under `parent` (the HUD's
// panel area, which the panel fills), and the WorkerUI that runs them, which
// implements ITabs: the HUD shows and hides it with its tab. The panel object
// stays active; its screens are shown only while the tab is open, one at a
// time.
//
// The controls are named for the console: "JobTypes/<Job>" (overview),
// "WorkerList/<i>" (the i-th worker shown, from 0), "WorkerMenu/ChangeJob"
// and "Slots/<ItemSlot>" (detail view), "Equipment/<Item>" and
// "Equipment/Unequip" (equipment choice), "Jobs/<Job>" (job choice), and
// "Back" on every screen but the overview. Sizes and colours come from
// assets/scenes/workers.json.

namespace engine {
class GameObject;
}

namespace game {

class WorkerUI;

WorkerUI& BuildWorkersPanel(engine::GameObject& parent);

}  // namespace game
