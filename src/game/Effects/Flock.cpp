/*
 * Picks a random set of birds to show, and plays a call whose parameters carry the size of a
 * flock.
 */
#include "game/Effects/Flock.h"

#include <algorithm>

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "game/Effects/EffectRandom.h"

namespace game {

std::vector<int> Flock::Choose(const std::vector<engine::GameObject*>& birds, EffectRandom& random) {
    const int members = static_cast<int>(birds.size());
    std::vector<int> chosen;
    if (members >= 2) {
        // With 6 members the bounds are 1 and 4, which gives 1 to 3 birds; with 2 or 3 members
        // they are 1 and 2, which gives one. The cap at members - 1 matches the number of distinct
        // indices, so the loop below can finish.
        const int count = std::min(random.Range(1, std::max(2, members - 2)), members - 1);
        // Distinct members from 1 on, drawn until there are enough.
        while (static_cast<int>(chosen.size()) < count) {
            const int index = random.Range(1, members);
            if (std::find(chosen.begin(), chosen.end(), index) == chosen.end()) chosen.push_back(index);
        }
    }
    // With fewer than two members nothing was chosen, and this hides whatever there is.
    for (int i = 0; i < members; ++i) {
        if (birds[static_cast<std::size_t>(i)] == nullptr) continue;
        birds[static_cast<std::size_t>(i)]->SetActive(std::find(chosen.begin(), chosen.end(), i) != chosen.end());
    }
    return chosen;
}

void Flock::Call(const std::string& event, engine::Vector3 at, int birds) {
    if (event.empty()) return;
    engine::EventInstance call = engine::AudioSystem::Get().CreateInstance(event);
    call.Set3DPosition(at);
    // All five are written on each call; a count outside 1 to 5 leaves them all at 0.
    for (int k = 1; k <= 5; ++k) call.SetParameter(std::to_string(k), k == birds ? 1.0f : 0.0f);
    call.Start();
    call.Release();
    engine::Log::Debug("A flock of ", birds, " calls");
}

}  // namespace game
