#pragma once
// The about page's buttons: each opens one page in the player's browser,
// the addresses read from assets/scenes/settings.json (never written into
// the code): the makers' web site, their pages on a social network and a
// short-message network, and the pages of two credited people.

#include <string>

#include "engine/Scene/Component.h"

namespace game {

class AboutUI : public engine::Component {
public:
    void Website() { Open("Website"); }
    void Facebook() { Open("Facebook"); }
    void Twitter() { Open("Twitter"); }
    void CreditPage1() { Open("CreditPage1"); }
    void CreditPage2() { Open("CreditPage2"); }
    // The page of the link of that name.
    static void Open(const std::string& name);
};

}  // namespace game
