#pragma once
// What a village card shows besides its title and figures: a picture of
// what it is (the building as it stands, the item's icon, a task's or a
// job's emblem) and one line on what it does, under the title. The picture
// stands left of the title (right of it in Persian); on a card that shows
// only its title, over it. Pictures of tasks and jobs and the sizes are in
// assets/scenes/cardfaces.json; the lines are the table texts
// About<Kind><Name> ("AboutBuildingFarm", "AboutJobFarmer").

#include <optional>
#include <string>
#include <string_view>

#include "game/Core/Job.h"
#include "game/Core/Tasks.h"
#include "game/Localization/InterfaceElements.h"

namespace engine {
class Button;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class CardFace {
public:
    struct Tuning {
        float pictureSize = 64.0f;
        float taskPictureSize = 76.0f;
        float descriptionHeight = 52.0f;
        float descriptionSize = 22.0f;
        PerMember<Tasks, std::string> tasks{};
        PerMember<Job, std::string> jobs{};
    };
    // Where the card's own parts stand, from the card builder.
    struct Geometry {
        float padding = 16.0f;
        float titleHeight = 60.0f;
        float gap = 8.0f;
        float barHeight = 22.0f;
    };
    struct Parts {
        engine::UIImage* picture = nullptr;
        engine::UIText* description = nullptr;
    };

    static const Tuning& Get();
    // The line's key for a kind ("Building", "Item", "Job", "Task") and a member name.
    static std::optional<InterfaceElements> AboutKey(std::string_view kind, std::string_view name);
    // How far a card's plate moves down to make room for the line.
    static float DescriptionRoom() { return Get().descriptionHeight; }

    // Adds the picture and the line to a card built with a title along the
    // top (titleOnly: a title over the whole card).
    static Parts Dress(engine::Button& card, const std::string& picture, std::optional<InterfaceElements> about,
                       bool titleOnly, const Geometry& geometry);
};

}  // namespace game
