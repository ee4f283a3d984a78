#pragma once
// The rising amounts over the world when the stock changes ("+5 Wood" where
// the wood was unloaded, "-20 Wood" where a building was paid for). Texts
// are never destroyed: a finished one is hidden and kept for the next
// change, so forty busy workers do not make and free objects all day long.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "game/Core/FloatingTextNotice.h"

namespace engine {
class Scene;
}

namespace game {

class FloatingText;

class FloatingTextManager : public engine::Component, public FloatingTextNotice {
public:
    static constexpr float kRaise = 1.0f;         // above the place of the change
    static constexpr float kStartScale = 0.01f;
    static constexpr std::size_t kHistory = 64;
    // Texts closer than this across share a spot and stack; a line of them
    // is the text's height and a little.
    static constexpr float kSameSpot = 1.5f;
    static constexpr float kLineSpacing = 1.15f;

    // The spawn template of a text (a world-space FloatingText object).
    std::function<FloatingText&(engine::Scene&)> ftTemplate;
    // Finished texts, ready to be shown again.
    std::vector<FloatingText*> recycledList;

    // symbol, quantity, " ", suffix at tArg raised by a unit; nothing for 0.
    void ShowResourceChange(Resource type, const std::string& symbol, int quantity, engine::Vector3 tArg) override;
    void ShowNewFloatingText(const std::string& suffix, const std::string& symbol, int quantity,
                             engine::Vector3 tArg);
    void RecycleFloatingText(FloatingText& ft);

    // The texts most recently shown, oldest first (at most kHistory).
    struct Shown {
        std::string text;
        engine::Vector3 position;
    };
    std::deque<Shown> shown;
    int createdTexts() const { return mCreated; }

private:
    engine::Vector3 FreePlaceAbove(engine::Vector3 spot) const;
    float LineHeight() const;

    int mCreated = 0;
    std::vector<FloatingText*> mLive;  // shown and still rising
};

}  // namespace game
