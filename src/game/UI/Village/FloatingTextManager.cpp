#include "game/UI/Village/FloatingTextManager.h"

#include <cmath>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Localization/LocalizationController.h"
#include "game/UI/Village/FloatingText.h"

namespace game {
namespace {

FloatingText& DefaultTemplate(engine::Scene& scene) {
    return scene.CreateObject("FloatingText").AddComponent<FloatingText>();
}

}  // namespace

void FloatingTextManager::ShowResourceChange(Resource type, const std::string& symbol, int quantity,
                                             engine::Vector3 tArg) {
    const LocalizationController* localization = LocalizationController::GetInstance();
    ShowNewFloatingText(localization ? localization->GetLocalizedResourceName(type) : std::string(EnumName(type)), symbol,
                        quantity, tArg);
}

void FloatingTextManager::ShowNewFloatingText(const std::string& suffix, const std::string& symbol, int quantity,
                                              engine::Vector3 tArg) {
    if (quantity == 0) return;
    const std::string text = symbol + std::to_string(quantity) + " " + suffix;
    const engine::Vector3 at = FreePlaceAbove(tArg + engine::Vector3{0.0f, kRaise, 0.0f});
    shown.push_back({text, at});
    if (shown.size() > kHistory) shown.pop_front();

    FloatingText* ft = nullptr;
    if (!recycledList.empty()) {
        ft = recycledList.front();
        recycledList.erase(recycledList.begin());
        ft->transform().SetPosition(at);
        ft->gameObject().SetActive(true);
    } else {
        ft = ftTemplate ? &ftTemplate(scene()) : &DefaultTemplate(scene());
        ft->transform().SetPosition(at);
        ++mCreated;
    }
    ft->transform().localScale = {kStartScale, kStartScale};
    mLive.push_back(ft);
    ft->Show(text, this);
}

// Texts of one spot (a worker unloading wood, then food) stack upwards: the
// new one takes the first place above the spot that no rising text covers.
engine::Vector3 FloatingTextManager::FreePlaceAbove(engine::Vector3 spot) const {
    const float line = LineHeight();
    engine::Vector3 place = spot;
    // Each pass lifts the place over at least one text, so the passes are
    // bounded by their number; the margin keeps rounding from lifting twice.
    for (std::size_t pass = 0; pass <= mLive.size(); ++pass) {
        bool moved = false;
        for (const FloatingText* live : mLive) {
            const engine::Vector3 at = live->transform().position();
            if (std::abs(at.x - place.x) < kSameSpot && std::abs(at.y - place.y) < line * 0.999f) {
                place.y = at.y + line;
                moved = true;
            }
        }
        if (!moved) break;
    }
    return place;
}

float FloatingTextManager::LineHeight() const {
    float size = FloatingText::kDefaultFontSize;
    if (!mLive.empty()) size = mLive.front()->fontSize;
    return size * kStartScale * kLineSpacing;
}

void FloatingTextManager::RecycleFloatingText(FloatingText& ft) {
    std::erase(mLive, &ft);
    ft.gameObject().SetActive(false);
    recycledList.push_back(&ft);
}

}  // namespace game
