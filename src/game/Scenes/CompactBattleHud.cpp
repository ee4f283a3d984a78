/*
 * Refits the battle HUD whenever the switch on the safe area reports a narrow or roomy canvas. One
 * callback handles both directions: it looks the controls up by path each time and recomputes
 * their sizes and positions from the full sizes, so switching back restores the roomy layout. The
 * levels row is the exception, as its height is doubled or halved from its current value.
 */
#include "game/Scenes/CompactBattleHud.h"

#include <algorithm>
#include <array>

#include "engine/Scene/GameObject.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ShortScreenSwitch.h"
#include "engine/UI/Theme.h"

namespace game {

namespace {

constexpr float kNarrowBelow = 900.0f;
constexpr float kNarrowGap = 12.0f;

engine::RectTransform* RectAt(engine::GameObject& from, const char* path) {
    engine::GameObject* found = from.Find(path);
    return found != nullptr ? found->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void AddCompactBattleHud(engine::GameObject& safeArea, const BattleHudSizes& sizes) {
    auto& measures = safeArea.AddComponent<engine::ShortScreenSwitch>();
    measures.belowWidth = kNarrowBelow;
    // The sizes are copied because the callback outlives this call; the safe area is held by
    // reference, as it owns the component that stores the callback.
    measures.apply = [&safeArea, sizes](bool, bool isNarrow) {
        const float actionWidth = sizes.actionWidth, actionGap = sizes.actionGap, margin = sizes.margin;
        const auto* own = safeArea.GetComponent<engine::RectTransform>();
        const float room = own != nullptr ? own->rect().w : 0.0f;
        const float gap = isNarrow ? kNarrowGap : actionGap;
        const float touch = engine::Theme::Get().metric("touchTarget");
        // With room 670, margin 24 and gap 12 each button gets (670 - 48 - 24) / 3, about 199,
        // unless the touch target is larger. std::clamp needs touch to be no more than
        // actionWidth.
        const float width =
            isNarrow ? std::clamp((room - 2.0f * margin - 2.0f * gap) / 3.0f, touch, actionWidth) : actionWidth;
        const std::array<const char*, 3> moves{"Battle/DashAttack", "Battle/HighAttack", "Battle/Block"};
        for (std::size_t i = 0; i < moves.size(); ++i) {
            if (engine::RectTransform* button = RectAt(safeArea, moves[i])) {
                button->sizeDelta.x = width;
                // Factors -1, 0 and 1 set the buttons around the middle one: at full size, -370, 0
                // and 370.
                button->anchoredPosition.x = (static_cast<float>(i) - 1.0f) * (width + gap);
            }
        }
        // Upright, both plates stand under the pause button and keep only a
        // margin at the outer edge; else the dragon's keeps clear of it.
        const float top = isNarrow ? 2.0f * margin + sizes.pauseSize : margin;
        if (engine::RectTransform* titan = RectAt(safeArea, "TitanPanel")) titan->anchoredPosition.y = top;
        if (engine::RectTransform* dragon = RectAt(safeArea, "DragonPanel")) {
            // With the default sizes, 24 when narrow and 2 * 24 + 96 = 144 when roomy. The width
            // below gives up this much plus half a margin.
            const float reserved = isNarrow ? margin : 2.0f * margin + sizes.pauseSize;
            dragon->anchoredPosition = {-reserved, top};
            dragon->sizeDelta.x = -(reserved + margin * 0.5f);
        }
        // The levels: side by side, or one over the other.
        engine::RectTransform* levels = RectAt(safeArea, "TitanPanel/Levels");
        engine::RectTransform* armor = RectAt(safeArea, "TitanPanel/Levels/Armor");
        engine::RectTransform* weapon = RectAt(safeArea, "TitanPanel/Levels/Weapon");
        if (levels == nullptr || armor == nullptr || weapon == nullptr) return;
        // Twice as tall with a row each; back to one row's height when roomy.
        levels->sizeDelta.y = isNarrow && armor->anchorMax.y >= 1.0f ? levels->sizeDelta.y * 2.0f
                              : !isNarrow && armor->anchorMax.y < 1.0f ? levels->sizeDelta.y * 0.5f
                                                                       : levels->sizeDelta.y;
        // These anchors also record which layout stands: the height change above tests armor's
        // anchorMax.y, so it must run before they are rewritten. A repeated call with the same
        // layout then leaves the height alone.
        armor->anchorMin = {0.0f, 0.0f};
        armor->anchorMax = isNarrow ? engine::Vector2{1.0f, 0.5f} : engine::Vector2{0.5f, 1.0f};
        weapon->anchorMin = isNarrow ? engine::Vector2{0.0f, 0.5f} : engine::Vector2{0.5f, 0.0f};
        weapon->anchorMax = {1.0f, 1.0f};
        if (auto* parent = levels->gameObject().parent()) {
            // The row's height may have changed, so the column holding it has to be laid out
            // again.
            if (auto* column = parent->GetComponent<engine::LayoutGroup>()) column->MarkForRebuild();
        }
    };
}

}  // namespace game
