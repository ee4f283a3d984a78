#include "game/UI/Village/CardFace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Core/Assets.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "game/Core/Building.h"
#include "game/Core/Item.h"
#include "game/Core/Job.h"
#include "game/Core/Tasks.h"
#include "game/UI/Village/BuildButton.h"
#include "game/UI/Village/BuildUI.h"
#include "game/UI/Village/ItemButton.h"
#include "game/UI/Village/ItemUI.h"
#include "game/UI/Village/TaskButton.h"
#include "game/UI/Village/TasksUI.h"
#include "game/UI/Village/VillageHudTestSupport.h"

namespace game {
namespace {

// Every building, item, job and task has its line on what it does, in every
// language (the tables hold one text per language for each key), and a
// picture that is there to draw.
TEST(CardFace, EveryKindOfCardHasItsLineAndItsPicture) {
    auto about = [](std::string_view kind, auto member) {
        EXPECT_TRUE(CardFace::AboutKey(kind, EnumName(member)).has_value()) << kind << " " << EnumName(member);
    };
    auto drawable = [](const std::string& picture, std::string_view what) {
        EXPECT_FALSE(picture.empty()) << what;
        EXPECT_TRUE(std::filesystem::exists(engine::Assets::Path("art/" + picture))) << what << ": " << picture;
    };
    for (Building building : AllMembers<Building>()) about("Building", building);
    for (Item item : AllMembers<Item>()) about("Item", item);
    for (Job job : AllMembers<Job>()) {
        about("Job", job);
        drawable(At(CardFace::Get().jobs, job), EnumName(job));
    }
    for (Tasks task : AllMembers<Tasks>()) {
        about("Task", task);
        drawable(At(CardFace::Get().tasks, task), EnumName(task));
    }
}

class CardFaceTest : public hudtest::VillageHudTest {
protected:
    // The card's picture and line, as the village built them.
    static void ExpectDressed(engine::GameObject& card, InterfaceElements key) {
        const engine::GameObject* picture = card.Find("Picture");
        ASSERT_NE(picture, nullptr) << card.name();
        const auto* image = picture->GetComponent<engine::UIImage>();
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(std::filesystem::exists(engine::Assets::Path("art/" + image->sprite))) << image->sprite;
        const engine::GameObject* line = card.Find("About");
        ASSERT_NE(line, nullptr) << card.name();
        EXPECT_EQ(line->GetComponent<engine::UIText>()->text(),
                  LocalizationController::GetInstance()->GetLocalizedInterface(key))
            << card.name();
    }
};

// The cards of the village show what they are and say what they do; before
// the workshop the crafting strip says what it waits for.
TEST_F(CardFaceTest, TheVillageCardsShowTheirPictureAndLine) {
    EnterVillage();
    Frames(2);
    engine::GameObject& farm = At(BuildUI::GetInstance()->BuildButtons, Building::Farm)->gameObject();
    farm.SetActive(true);
    Frames(1);
    ExpectDressed(farm, InterfaceElements::AboutBuildingFarm);
    engine::GameObject& cart = At(ItemUI::GetInstance()->CraftButtons, Item::Cart)->gameObject();
    cart.SetActive(true);
    Frames(1);
    ExpectDressed(cart, InterfaceElements::AboutItemCart);
    engine::GameObject& wood = TasksUI::GetInstance()->GetButton(Tasks::GatherWood)->gameObject();
    wood.SetActive(true);
    Frames(1);
    ExpectDressed(wood, InterfaceElements::AboutTaskGatherWood);

    cart.SetActive(false);
    ItemUI::GetInstance()->UpdateCraftUI();
    ASSERT_NE(ItemUI::GetInstance()->nothingToCraft, nullptr);
    EXPECT_TRUE(ItemUI::GetInstance()->nothingToCraft->activeSelf()) << "nothing can be made on the first morning";
}

}  // namespace
}  // namespace game
