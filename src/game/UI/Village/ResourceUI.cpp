/*
 * Keeps a bar of resource figures in step with the stock and swaps them for typed names while the
 * bar is held. A stock update runs UpdateResourceUI, which refreshes figures and entry visibility
 * and calls LayOutEntries only if the number of shown entries has changed. Press and release
 * events from the bar go to OnPress and OnRelease, which switch the labels and start or stop the
 * typing routines in mTyping. The subscriptions live from OnEnable to OnDisable.
 */
#include "game/UI/Village/ResourceUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UIText.h"
#include "game/Localization/LocalizationController.h"
#include "game/UI/Village/PressAndHold.h"
#include "game/UI/Village/Typewriter.h"
#include "game/World/ResourceManager.h"

namespace game {

void ResourceUI::Start() { UpdateResourceUI(); }

void ResourceUI::OnEnable() {
    mSubscriptions.clear();
    mSubscriptions.push_back(ResourceManager::OnUpdateResource.Subscribe([this] { UpdateResourceUI(); }));
    if (bar != nullptr) {
        mSubscriptions.push_back(bar->onPress.Subscribe([this] { OnPress(); }));
        mSubscriptions.push_back(bar->onRelease.Subscribe([this] { OnRelease(); }));
    }
}

void ResourceUI::OnDisable() { mSubscriptions.clear(); }

void ResourceUI::UpdateResourceUI() {
    const ResourceManager* resources = ResourceManager::GetInstance();
    if (resources == nullptr) return;
    int shown = 0;
    for (Resource resource : AllMembers<Resource>()) {
        const bool discovered = resources->GetResourceAccess(resource);
        shown += discovered ? 1 : 0;
        if (engine::GameObject* entry = At(resourceQuantity, resource)) {
            if (entry->activeSelf() != discovered) entry->SetActive(discovered);
        }
        if (engine::UIText* figure = At(resourceQuantityDisplay, resource)) {
            figure->SetText(std::to_string(resources->GetResourceQuantity(resource)));
        }
    }
    // The layout changes only when an entry appears.
    if (shown != mShownEntries) {
        // mShownEntries starts at -1, so the first refresh lays the bar out even when no resource
        // is shown.
        mShownEntries = shown;
        LayOutEntries();
    }
}

void ResourceUI::LayOutEntries() {
    // n entries need n * (size + spacing) - spacing + 2 * padding, solved here for n. With the
    // default values (1600 - 20 + 8) / 208 = 7.6, so 7 columns; max keeps one column in a bar too
    // narrow for an entry, and the divisions by columns below valid.
    const int columns = std::max(
        1, static_cast<int>(std::floor((maxWidth - 2.0f * padding + spacing) / (entrySize.x + spacing))));
    int index = 0;
    for (Resource resource : AllMembers<Resource>()) {
        engine::GameObject* entry = At(resourceQuantity, resource);
        // Hidden entries take no index, so the shown ones close up without gaps.
        if (entry == nullptr || !entry->activeSelf()) continue;
        if (auto* rect = entry->GetComponent<engine::RectTransform>()) {
            const int row = index / columns;
            const int column = index % columns;
            // Right to left: the first entry at the right end of its row.
            const float along = padding + static_cast<float>(column) * (entrySize.x + spacing);
            rect->Place({rightToLeft ? 1.0f : 0.0f, 0.0f},
                        {rightToLeft ? -along : along, padding + static_cast<float>(row) * (entrySize.y + spacing)},
                        entrySize);
        }
        ++index;
    }
    const int usedColumns = std::min(index, columns);
    // Rounded up: 9 entries in 7 columns give (9 + 6) / 7 = 2 rows, and the bar becomes 1468 by
    // 172 units.
    const int rows = (index + columns - 1) / columns;
    const auto span = [this](int count, float size) {
        return 2.0f * padding + static_cast<float>(count) * (size + spacing) - spacing;
    };
    if (auto* own = gameObject().GetComponent<engine::RectTransform>()) {
        // Before the first resource is found the bar takes no room at all.
        own->sizeDelta = index == 0 ? engine::Vector2{}
                                    : engine::Vector2{span(usedColumns, entrySize.x), span(rows, entrySize.y)};
    }
    // Whatever lays the bar out with its neighbours places them again.
    if (engine::GameObject* parent = gameObject().parent()) {
        if (auto* layout = parent->GetComponent<engine::LayoutGroup>()) layout->MarkForRebuild();
    }
}

void ResourceUI::OnPress() {
    engine::Log::Info("resource bar: names shown");
    const LocalizationController* localization = LocalizationController::GetInstance();
    for (Resource resource : AllMembers<Resource>()) {
        if (engine::UIText* figure = At(resourceQuantityDisplay, resource)) figure->gameObject().SetActive(false);
        engine::UIText* name = At(resourceNameDisplay, resource);
        if (name == nullptr) continue;
        name->gameObject().SetActive(true);
        // A press that comes while the old typing still runs must not leave two routines writing
        // one label.
        StopRoutine(At(mTyping, resource));
        std::string text = localization ? localization->GetLocalizedResourceName(resource)
                                        : std::string(EnumName(resource));
        At(mTyping, resource) = TypeLabel(*this, *name, std::move(text));
    }
}

void ResourceUI::OnRelease() {
    engine::Log::Info("resource bar: figures shown");
    for (Resource resource : AllMembers<Resource>()) {
        if (engine::UIText* figure = At(resourceQuantityDisplay, resource)) figure->gameObject().SetActive(true);
        if (engine::UIText* name = At(resourceNameDisplay, resource)) name->gameObject().SetActive(false);
        // The name may be cut off half typed; the next press starts a new typing routine.
        StopRoutine(At(mTyping, resource));
    }
}

}  // namespace game
