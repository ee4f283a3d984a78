#include "game/UI/Village/FloatingTextManager.h"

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
    const engine::Vector3 at = tArg + engine::Vector3{0.0f, kRaise, 0.0f};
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
    ft->Show(text, this);
}

void FloatingTextManager::RecycleFloatingText(FloatingText& ft) {
    ft.gameObject().SetActive(false);
    recycledList.push_back(&ft);
}

}  // namespace game
