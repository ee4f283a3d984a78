/*
 * Adds a picture and a line of description to a card that already has its button and title, moving
 * the title to make room. Sizes and emblem names come from a JSON file, read once at the first use
 * and shared by all cards; defaults stand in for what it lacks. Dress works from those sizes and
 * the builder's Geometry, with y counted downwards from the card's top.
 */
#include "game/UI/Village/CardFace.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "game/Localization/LocalizationController.h"
#include "game/UI/Village/ComposedText.h"
#include "game/UI/Village/VillageLabels.h"

namespace game {
namespace {

// Fills the table from an object of member names and picture names. A bad entry is logged and
// skipped while the rest are still read; members the file leaves out keep an empty string, which
// Dress takes as no picture.
template <typename E>
void ReadPictures(const nlohmann::json& file, const char* key, PerMember<E, std::string>& into) {
    if (!file.contains(key) || !file[key].is_object()) return;
    for (const auto& [name, value] : file[key].items()) {
        const std::optional<E> member = EnumFromName<E>(name);
        if (!member || !value.is_string()) {
            engine::Log::Warning("scenes/cardfaces.json: ", key, ".", name, " names no member or no picture");
            continue;
        }
        At(into, *member) = value.template get<std::string>();
    }
}

CardFace::Tuning Load() {
    CardFace::Tuning tuning;
    const std::optional<nlohmann::json> file = engine::Assets::LoadJson("scenes/cardfaces.json");
    if (!file || !file->is_object()) {
        engine::Log::Warning("scenes/cardfaces.json is missing; the cards show no pictures of tasks and jobs");
        return tuning;
    }
    // A missing key or one that is not a number leaves the default in place, without a warning.
    auto number = [&](const char* key, float& target) {
        if (file->contains(key) && (*file)[key].is_number()) target = (*file)[key].get<float>();
    };
    number("pictureSize", tuning.pictureSize);
    number("taskPictureSize", tuning.taskPictureSize);
    number("descriptionHeight", tuning.descriptionHeight);
    number("descriptionSize", tuning.descriptionSize);
    ReadPictures<Tasks>(*file, "tasks", tuning.tasks);
    ReadPictures<Job>(*file, "jobs", tuning.jobs);
    return tuning;
}

// The picture beside a title is this many times as wide as it is tall.
constexpr float kWide = 1.5f;
// The line spacing of a card's description.
constexpr float kDescriptionSpacing = 1.1f;

// The object must have a RectTransform, since the pointer is not checked; both uses pass an
// element that UIBuilder has just made.
engine::RectTransform& RectOf(engine::GameObject& object) { return *object.GetComponent<engine::RectTransform>(); }

}  // namespace

const CardFace::Tuning& CardFace::Get() {
    // Loaded on the first call and kept until the program ends, so later changes to the file are
    // not seen.
    static const Tuning tuning = Load();
    return tuning;
}

std::optional<InterfaceElements> CardFace::AboutKey(std::string_view kind, std::string_view name) {
    // The key is found by its spelling: "Building" and "Farm" give "AboutBuildingFarm". A name
    // with no such member gives an empty result, and Dress then adds no line and keeps no room for
    // it.
    return EnumFromName<InterfaceElements>("About" + std::string(kind) + std::string(name));
}

// To be called once per card: each call adds new children, and with a picture beside the title it
// narrows the title again. A part that was not asked for stays null in the result.
CardFace::Parts CardFace::Dress(engine::Button& card, const std::string& picture,
                                std::optional<InterfaceElements> about, bool titleOnly, const Geometry& geometry) {
    const Tuning& tuning = Get();
    const bool fromRight = ComposedText::RightToLeft();
    Parts parts;
    engine::GameObject* label = card.gameObject().Find("Label");
    engine::RectTransform* title = label != nullptr ? label->GetComponent<engine::RectTransform>() : nullptr;
    const float room = about ? tuning.descriptionHeight : 0.0f;

    if (!picture.empty()) {
        engine::GameObject& object = engine::UIBuilder::CreateElement(card.gameObject(), "Picture").gameObject();
        engine::RectTransform& rect = RectOf(object);
        if (titleOnly) {
            const float size = tuning.taskPictureSize;
            rect.Place({0.5f, 0.0f}, {0.0f, geometry.padding}, {size, size});
        } else {
            // Wider than tall: buildings are.
            const float size = std::min(tuning.pictureSize, geometry.titleHeight);
            const float y = geometry.padding + (geometry.titleHeight - size) * 0.5f;
            rect.Place({fromRight ? 1.0f : 0.0f, 0.0f}, {fromRight ? -geometry.padding : geometry.padding, y},
                       {size * kWide, size});
        }
        auto& image = object.AddComponent<engine::UIImage>();
        image.sprite = picture;
        image.preserveAspect = true;
        image.raycastTarget = false;
        parts.picture = &image;
    }
    if (title != nullptr) {
        if (titleOnly) {
            const float top = geometry.padding + (picture.empty() ? 0.0f : tuning.taskPictureSize + geometry.gap);
            // The title fills what the other parts leave. With the defaults, a picture and a line,
            // it starts 16 + 76 + 8 = 100 below the top and ends 16 + 22 + 8 + 52 = 98 above the
            // bottom, just where the line begins.
            title->Stretch({geometry.padding, top, geometry.padding, geometry.padding + geometry.barHeight + geometry.gap + room});
        } else if (!picture.empty()) {
            // The title keeps clear of the picture beside it.
            const float beside = std::min(tuning.pictureSize, geometry.titleHeight) * kWide + geometry.gap;
            // The width lost is the picture's and one gap, 90 + 8 = 98 by default. Moving the
            // title by half of that, 49, away from the picture keeps its far edge in place when
            // its pivot is in the middle.
            title->sizeDelta.x -= beside;
            title->anchoredPosition.x += fromRight ? -beside * 0.5f : beside * 0.5f;
        }
    }
    if (about) {
        engine::UIText& line = engine::UIBuilder::CreateText(card.gameObject(), "About", "", "small",
                                                             engine::TextAnchor::MiddleCenter);
        VillageLabels::Keyed(line, *about);
        if (const LocalizationController* words = LocalizationController::GetInstance()) {
            line.style.font = words->GetAppropriateFont();
        }
        // Two close lines under the title: neither the airy spacing of
        // paragraphs nor the tight one that lets Persian lines overlap.
        line.style.lineSpacing = kDescriptionSpacing;
        line.style.fontSize = tuning.descriptionSize;
        line.style.wrap = true;
        line.shrinkToFit = true;
        line.raycastTarget = false;
        engine::RectTransform& rect = RectOf(line.gameObject());
        // On a title-only card the line hangs from the bottom edge, above the bar's strip;
        // otherwise it hangs from the top, right under the title's row, at 16 + 60 = 76 by
        // default.
        if (titleOnly) {
            rect.anchorMin = {0.0f, 1.0f};
            rect.anchorMax = {1.0f, 1.0f};
            rect.pivot = {0.5f, 1.0f};
            rect.anchoredPosition = {0.0f, -(geometry.padding + geometry.barHeight + geometry.gap)};
        } else {
            rect.anchorMin = {0.0f, 0.0f};
            rect.anchorMax = {1.0f, 0.0f};
            rect.pivot = {0.5f, 0.0f};
            rect.anchoredPosition = {0.0f, geometry.padding + geometry.titleHeight};
        }
        // The anchors span the card's width, so the negative value is an inset: the line is the
        // card's width less one padding on each side.
        rect.sizeDelta = {-2.0f * geometry.padding, tuning.descriptionHeight};
        parts.description = &line;
    }
    return parts;
}

}  // namespace game
