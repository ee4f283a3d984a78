#pragma once
// The rate-the-game call of the alternative Android store, made by the
// Persian edition's rate button: the store's utility class (configured in
// assets/services/store.json) is given the current activity. Off Android
// the call is not made and says so in the log.

namespace game {

// True when the store's call was made.
bool RateUsAction();

}  // namespace game
