/*
 * Builds the main menu's object tree and returns the MainMenu component that runs it. Build makes
 * the canvas and the menu first, then the two screens inside the safe area, the pop-ups, and last
 * the timelines, which need the pointers the screen builders return. The builders fill the menu's
 * fields with what they make, and clicks and gamepad events lead back into the menu's methods or
 * the slot selection. The callbacks run long after Build has returned, so they copy plain values
 * and pointers and refer only to objects of the scene.
 */
#include "game/UI/Menu/MenuScreens.h"

#include <algorithm>
#include <array>

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/Sequence.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/ShortScreenSwitch.h"
#include "engine/UI/Theme.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/UIGroup.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "game/Localization/ChangeFont.h"
#include "game/Localization/ChangeTitleLanguage.h"
#include "game/Localization/LocalizationController.h"
#include "game/UI/Menu/LaguageSelect.h"
#include "game/UI/Menu/MainMenu.h"
#include "game/Input/InputStack.h"
#include "game/UI/Menu/MenuPopups.h"
#include "game/Input/ControllerButtonInput.h"
#include "game/UI/Menu/MenuTimeline.h"
#include "game/UI/Menu/MenuWidgets.h"
#include "game/UI/Menu/SaveSlotUI.h"
#include "game/UI/Menu/SelectableSaveSlots.h"
#include "game/UI/Menu/VideoController.h"
#include "game/Core/JsonReader.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Canvas units of the 1920 x 1080 reference.
constexpr float kMargin = 130.0f;
// Three of these with two gaps make a column 3 * 112 + 2 * 18 = 372 units tall. From its top at
// 400 it ends at 772, just inside the 800 below which the tighter layout takes over.
constexpr Vector2 kMenuButton{560.0f, 112.0f};
constexpr float kPlatePadding = 22.0f;
constexpr float kMenuButtonGap = 18.0f;
// A dense phone's canvas: below these many units tall it is short.
constexpr float kShortBelow = 800.0f;
constexpr float kShortButtonGap = 10.0f;
constexpr float kShortBottom = 24.0f;
constexpr Vector2 kCard{540.0f, 640.0f};
constexpr float kCardGap = 44.0f;
// Kept free at both sides of the slot view, and also to the right of the title.
constexpr float kSlotsMargin = 24.0f;
constexpr float kTitleWidth = 1200.0f;

// A placed element made to span its parent's width from `left` onwards, at the height it has.
void StretchAcross(RectTransform& rect, float left) {
    // Relies on Place having put anchor and pivot at the left edge. With the anchors apart,
    // sizeDelta.x is added to the parent's width: a left of 12 gives a width of parent - 12, so
    // the right edges meet. Place sets anchors and size itself, so it has to come before this
    // call, not after.
    rect.anchorMax = {1.0f, rect.anchorMin.y};
    rect.anchoredPosition.x = left;
    rect.sizeDelta.x = -left;
}
constexpr float kIcon = 60.0f;
// The title pictures, assets/ui/menu/.
constexpr const char* kTitlePicture = "title.svg";
constexpr const char* kPersianTitlePicture = "titlePersian.svg";

// The screen's bindings to the menu, kept by the menu.
void OnClick(MainMenu& menu, engine::Button& button, std::function<void()> action) {
    menu.Keep(button.onClick.Subscribe(std::move(action)));
}

// Borrowed pointers into the scene. The timelines capture this struct by value, so it may go when
// Build returns, but the pointers hold only as long as the first screen's objects exist.
struct FirstScreen {
    engine::UIGroup* group = nullptr;
    RectTransform* rect = nullptr;
    RectTransform* logo = nullptr;
    RectTransform* buttons = nullptr;
    RectTransform* services = nullptr;
    engine::UIText* tagline = nullptr;
};

// The story's call under the title, a line of the opening story.
std::string Tagline() {
    // Without a controller the line is simply empty, where MenuText would show a key's name.
    // Called once while building and again at a change of language.
    const LocalizationController* localization = LocalizationController::GetInstance();
    return localization ? localization->GetLocalizedCutscene(CutsceneTextParts::LightHearthglow) : std::string{};
}

FirstScreen BuildFirstScreen(GameObject& safe, MainMenu& menu) {
    const engine::Theme& theme = engine::Theme::Get();
    FirstScreen screen;
    screen.rect = &engine::UIBuilder::CreateElement(safe, "FirstScreen");
    screen.rect->Stretch();
    GameObject& root = screen.rect->gameObject();
    screen.group = &root.AddComponent<engine::UIGroup>();
    // The same group that the timelines fade and make interactable, so the menu and the timelines
    // share its state.
    menu.mainMenu = screen.group;

    // The game's name is its logo, a picture: warm gold letters over a soft
    // dark shadow, in Persian script for Persian readers, the story's call
    // beneath.
    GameObject& title = engine::UIBuilder::CreateElement(root, "Title").gameObject();
    // As wide as the screen leaves it, up to kTitleWidth: on a narrow screen
    // the logo is drawn smaller and the call may take two lines.
    screen.logo = &MenuWidgets::Place(title, {0.0f, 0.0f}, {kMargin - 6.0f, 70.0f}, {kTitleWidth, 290.0f});
    // Opening the right anchor makes the width follow the screen: parent width - (124 + 24). A
    // screen 1920 wide leaves 1772, which maxSize cuts to 1200; one 1000 wide gives 852.
    screen.logo->anchorMax = {1.0f, 0.0f};
    screen.logo->sizeDelta.x = -(kMargin - 6.0f + kSlotsMargin);
    screen.logo->maxSize = {kTitleWidth, 0.0f};
    engine::UIImage& logo = MenuWidgets::Icon(title, "Logo", kTitlePicture);
    MenuWidgets::Place(logo.gameObject(), {0.0f, 0.0f}, {}, {kTitleWidth, 200.0f});
    // Takes its width from the title, so the cap set there bounds the logo too.
    StretchAcross(*logo.gameObject().GetComponent<RectTransform>(), 0.0f);
    auto& titleLanguage = logo.gameObject().AddComponent<ChangeTitleLanguage>();
    titleLanguage.titleComponent = &logo;
    titleLanguage.defaultSprite = engine::Theme::UiArtPath(std::string("menu/") + kTitlePicture);
    titleLanguage.persianSprite = engine::Theme::UiArtPath(std::string("menu/") + kPersianTitlePicture);
    // Called once the image and both paths are in place, so that the picture is settled while
    // building and need not wait for a change of language.
    titleLanguage.ChangeLanguage();
    engine::UIText& tagline = MenuWidgets::Text(title, "Tagline", Tagline(), "body", engine::TextAnchor::UpperLeft);
    screen.tagline = &tagline;
    tagline.style.fontSize = 38.0f;
    tagline.color = theme.color("text");
    // Starts 14 units under the 200 tall logo and ends at 274, within the title's 290.
    MenuWidgets::Place(tagline.gameObject(), {0.0f, 0.0f}, {12.0f, 214.0f}, {kTitleWidth, 60.0f});
    StretchAcross(*tagline.gameObject().GetComponent<RectTransform>(), 12.0f);
    tagline.style.wrap = true;
    tagline.style.lineSpacing = 1.0f;
    tagline.shrinkToFit = true;

    // The buttons stand on a plate of their own: the scenery behind them (a
    // hut on a narrow screen, trees on a wide one) must not read as part of them.
    engine::UIImage& plate = engine::UIBuilder::CreatePanel(root, "ButtonsPlate");
    plate.raycastTarget = false;
    // One padding out from the column on every side: 604 x 416 at (108, 378) around 560 x 372 at
    // (130, 400). The short layout below recomputes both together to keep this fit.
    MenuWidgets::Place(plate.gameObject(), {0.0f, 0.0f}, {kMargin - kPlatePadding, 400.0f - kPlatePadding},
                       {kMenuButton.x + 2.0f * kPlatePadding,
                        3.0f * kMenuButton.y + 2.0f * kMenuButtonGap + 2.0f * kPlatePadding});
    GameObject& buttons = engine::UIBuilder::CreateElement(root, "Buttons").gameObject();
    screen.buttons = &MenuWidgets::Place(buttons, {0.0f, 0.0f}, {kMargin, 400.0f},
                                         {kMenuButton.x, 3.0f * kMenuButton.y + 2.0f * kMenuButtonGap});
    struct Entry {
        const char* name;
        const char* icon;
        InterfaceElements key;
        void (MainMenu::*action)();
    };
    // In order from top to bottom. The count of three is also written into the plate's size, the
    // column's size and the short layout, so a fourth entry means changing those too.
    const std::array<Entry, 3> entries{{{"Start", "start.svg", InterfaceElements::START, &MainMenu::OnStartPress},
                                        {"Options", "options.svg", InterfaceElements::OPTIONS, &MainMenu::OnMenuButtonPress},
                                        {"QuitGame", "quit.svg", InterfaceElements::Quit, &MainMenu::ShowQuit}}};
    engine::Button* first = nullptr;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        engine::Button& button = MenuWidgets::IconKeyButton(buttons, entries[i].name, entries[i].icon, entries[i].key, kIcon);
        MenuWidgets::Place(button.gameObject(), {0.0f, 0.0f}, {0.0f, i * (kMenuButton.y + kMenuButtonGap)}, kMenuButton);
        // Depends on IconKeyButton naming its text child "Label".
        button.gameObject().Find("Label")->GetComponent<engine::UIText>()->style.fontSize = 42.0f;
        // The member pointer is copied into the callback, because the entries array is gone once
        // this function returns.
        OnClick(menu, button, [&menu, action = entries[i].action] { (menu.*action)(); });
        if (first == nullptr) first = &button;
    }

    // On a dense phone's short canvas (the touch-size rule) the buttons take
    // the touch target's height and stand clear of the bottom edge. (Only
    // their height and rows: the intro slides them in along x.)
    auto& measures = root.AddComponent<engine::ShortScreenSwitch>();
    measures.belowHeight = kShortBelow;
    // These references name scene objects and not locals of this function, so the callback stays
    // usable after the build.
    measures.apply = [&root, &buttons, &plate](bool isShort, bool) {
        const float height = isShort ? engine::Theme::Get().metric("touchTarget") : kMenuButton.y;
        const float gap = isShort ? kShortButtonGap : kMenuButtonGap;
        const float column = 3.0f * height + 2.0f * gap;
        const engine::UIRect room = root.GetComponent<RectTransform>()->rect();
        // Keeps the usual top where there is room and moves the column up otherwise. With a touch
        // target of 100 the column is 320 tall; a room of 700 then gives min(400, 700 - 24 - 320)
        // = 356. The room is the safe area's height, since the root is stretched over it.
        const float y = isShort ? std::min(400.0f, room.h - kShortBottom - column) : 400.0f;
        auto* place = buttons.GetComponent<RectTransform>();
        place->anchoredPosition.y = y;
        place->sizeDelta = {kMenuButton.x, column};
        auto* back = plate.gameObject().GetComponent<RectTransform>();
        // The intro leaves the plate where it is, so unlike for the buttons both coordinates can
        // be written here.
        back->anchoredPosition = {kMargin - kPlatePadding, y - kPlatePadding};
        back->sizeDelta = {kMenuButton.x + 2.0f * kPlatePadding, column + 2.0f * kPlatePadding};
        float at = 0.0f;
        // Rows are handed out in child order, and a child without a rect takes none. Anything else
        // put under Buttons would be sized and placed as a button.
        for (GameObject* button : buttons.children()) {
            auto* rect = button->GetComponent<RectTransform>();
            if (rect == nullptr) continue;
            rect->anchoredPosition.y = at;
            rect->sizeDelta = {kMenuButton.x, height};
            at += height + gap;
        }
    };

    // The games service: sign in, or (signed in) its two screens and sign out.
    GameObject& services = engine::UIBuilder::CreateElement(root, "Services").gameObject();
    // Hangs on the bottom edge, with -64 lifting it clear. SignIn and Achievements both start at x
    // 0, as one stands in for the other. Signed in, the row runs from 0 to 380, 400 to 780 and 800
    // to 900, inside the 920.
    screen.services = &MenuWidgets::Place(services, {0.0f, 1.0f}, {kMargin, -64.0f}, {920.0f, 100.0f});
    engine::Button& signIn = MenuWidgets::IconButton(services, "SignIn", "signIn.svg", kIcon);
    MenuWidgets::Place(signIn.gameObject(), {0.0f, 0.5f}, {}, {100.0f, 100.0f});
    engine::Button& achievements =
        MenuWidgets::IconKeyButton(services, "Achievements", "achievements.svg", InterfaceElements::ACHIEVEMENTS, 54.0f);
    MenuWidgets::Place(achievements.gameObject(), {0.0f, 0.5f}, {}, {380.0f, 100.0f});
    engine::Button& leaderboards =
        MenuWidgets::IconKeyButton(services, "Leaderboards", "leaderboards.svg", InterfaceElements::LEADERBOARDS, 54.0f);
    MenuWidgets::Place(leaderboards.gameObject(), {0.0f, 0.5f}, {400.0f, 0.0f}, {380.0f, 100.0f});
    engine::Button& signOut = MenuWidgets::IconButton(services, "SignOut", "signOut.svg", kIcon);
    MenuWidgets::Place(signOut.gameObject(), {0.0f, 0.5f}, {800.0f, 0.0f}, {100.0f, 100.0f});
    OnClick(menu, signIn, [&menu] { menu.SignIn(); });
    OnClick(menu, achievements, [&menu] { menu.ShowAchievements(); });
    OnClick(menu, leaderboards, [&menu] { menu.ShowLeaderBoards(); });
    OnClick(menu, signOut, [&menu] { menu.SignOut(); });
    menu.signInButton = &signIn.gameObject();
    menu.achievementButton = &achievements.gameObject();
    menu.leaderboardButton = &leaderboards.gameObject();
    menu.signOutButton = &signOut.gameObject();

    auto& input = root.AddComponent<ControllerButtonInput>();
    input.canvas = screen.group;
    input.defaultSelected = [first] { return first; };
    // There is no screen to go back to from here, so B asks about quitting, just as the QuitGame
    // button does.
    input.bEvent = [&menu] { menu.ShowQuit(); };
    return screen;
}

// Builds one card holding the parts of all its states, some of them in the same place, and hands
// them to SaveSlotUI in lists by state. Down the card's 640 units come the picture from 104 to
// 404, the details from 414 to 470 and the buttons from 488 to 612.
SaveSlotUI& BuildSlot(GameObject& row, SaveSlots slot, float x, MainMenu& menu, const MenuTuning& tuning) {
    const engine::Theme& theme = engine::Theme::Get();
    // The enum's name becomes the object's name, so renaming a member changes the console's path
    // to the slot.
    const std::string name(EnumName(slot));
    GameObject& card = engine::UIBuilder::CreatePanel(row, name).gameObject();
    MenuWidgets::Place(card, {0.0f, 0.0f}, {x, 0.0f}, kCard);
    auto& ui = card.AddComponent<SaveSlotUI>();
    ui.mSlot = slot;
    ui.menu = &menu;
    ui.emptyPicture = tuning.emptySlotPicture;
    ui.savedPicture = tuning.savedSlotPicture;
    ui.damagedPicture = tuning.damagedSlotPicture;

    engine::UIText& number = engine::UIBuilder::CreateText(card, "Number", std::to_string(Index(slot) + 1), "title",
                                                          engine::TextAnchor::MiddleCenter);
    MenuWidgets::Place(number.gameObject(), {0.5f, 0.0f}, {0.0f, 22.0f}, {120.0f, 72.0f});

    ui.picture = &MenuWidgets::Picture(card, "Picture", tuning.emptySlotPicture);
    MenuWidgets::Place(ui.picture->gameObject(), {0.5f, 0.0f}, {0.0f, 104.0f}, {340.0f, 300.0f});
    // A child stretched over the picture, so the light keeps to the building wherever the picture
    // is placed. As its own object it can be switched without exchanging the picture.
    GameObject& flame = MenuWidgets::Picture(ui.picture->gameObject(), "Flame", tuning.savedSlotLight).gameObject();
    flame.GetComponent<RectTransform>()->Stretch();
    ui.lit = &flame;
    GameObject& hardcore = MenuWidgets::Icon(card, "HardcoreMark", "hardcore.svg").gameObject();
    MenuWidgets::Place(hardcore, {0.0f, 0.0f}, {24.0f, 24.0f}, {80.0f, 80.0f});
    ui.hardcoreMark = &hardcore;

    engine::UIText& details = MenuWidgets::Text(card, "Details", "", "small", engine::TextAnchor::MiddleCenter);
    MenuWidgets::Place(details.gameObject(), {0.5f, 0.0f}, {0.0f, 414.0f}, {kCard.x - 44.0f, 56.0f});
    details.shrinkToFit = true;
    details.color = theme.color("textMuted");
    ui.gameModeAndDate = &details;

    engine::Button& newGame = MenuWidgets::KeyButton(card, "NewGame", InterfaceElements::START_NEW_GAME);
    MenuWidgets::Place(newGame.gameObject(), {0.5f, 1.0f}, {0.0f, -28.0f}, {kCard.x - 56.0f, 124.0f});
    // Made with an empty text and not as a KeyButton, because its label is composed with the day;
    // SaveSlotUI gets the label below to write to. It takes the same place as NewGame, since a
    // slot offers one or the other.
    engine::Button& resume = engine::UIBuilder::CreateButton(card, "Continue", "");
    MenuWidgets::Place(resume.gameObject(), {0.5f, 1.0f}, {0.0f, -28.0f}, {kCard.x - 56.0f, 124.0f});
    ui.gameday = resume.gameObject().Find("Label")->GetComponent<engine::UIText>();
    engine::Button& remove = MenuWidgets::IconButton(card, "Delete", "delete.svg", 52.0f);
    MenuWidgets::Place(remove.gameObject(), {1.0f, 0.0f}, {-22.0f, 22.0f}, {88.0f, 88.0f});

    // A damaged slot: a warning over the cold pit, and the question it asks.
    GameObject& damaged = engine::UIBuilder::CreateElement(card, "Damaged").gameObject();
    // Taller than the buttons, it spans 462 to 612 and reaches 8 units into the details' place.
    // The details are therefore listed under loadGame only, not under damaged.
    MenuWidgets::Place(damaged, {0.5f, 1.0f}, {0.0f, -28.0f}, {kCard.x - 56.0f, 150.0f});
    MenuWidgets::Place(MenuWidgets::Icon(damaged, "Mark", "damaged.svg").gameObject(), {0.5f, 0.0f}, {}, {70.0f, 70.0f});
    engine::UIText& question = MenuWidgets::Label(damaged, "Question", InterfaceElements::DELETE_THIS_SAVE, "body");
    MenuWidgets::Place(question.gameObject(), {0.5f, 1.0f}, {}, {kCard.x - 56.0f, 64.0f});

    ui.newGame = &newGame.gameObject();
    ui.loadGame = {&resume.gameObject(), &remove.gameObject(), &details.gameObject()};
    // Delete belongs to this list and to loadGame. A switch between the two has to hide one list
    // before showing the other, or Delete would vanish with the list that is left.
    ui.damaged = {&damaged, &remove.gameObject()};
    // No click is bound here, unlike on the first screen: the slot component receives the buttons
    // themselves.
    ui.newGameButton = &newGame;
    ui.continueButton = &resume;
    ui.deleteButton = &remove;
    return ui;
}

struct SlotScreen {
    engine::UIGroup* group = nullptr;
    RectTransform* rect = nullptr;
};

SlotScreen BuildSlotScreen(GameObject& safe, MainMenu& menu, const MenuTuning& tuning) {
    SlotScreen screen;
    screen.rect = &engine::UIBuilder::CreateElement(safe, "SlotScreen");
    screen.rect->Stretch();
    GameObject& root = screen.rect->gameObject();
    screen.group = &root.AddComponent<engine::UIGroup>();
    // Stays off until the closing callback of the toSlots timeline turns it on, so the cards take
    // no presses while they first slide in.
    screen.group->interactable = false;
    menu.play = screen.group;
    // The village dims behind the slots, so the cards stand out.
    engine::UIImage& dim = engine::UIBuilder::CreatePanel(root, "Dim", "shade");
    // Negative insets push the shade 400 units past the safe area on each side. It slides with the
    // screen, so this overhang has to exceed slideDistance (160 by default) plus the safe area's
    // inset, or a bare edge would show on the way.
    dim.gameObject().GetComponent<RectTransform>()->Stretch({-400.0f, -400.0f, -400.0f, -400.0f});
    dim.color = {0.04f, 0.02f, 0.03f, 0.45f};
    dim.raycastTarget = false;

    // The three cards side by side; a screen too narrow for them (a phone
    // held upright) shows what fits and scrolls sideways to the others.
    const float rowWidth = 3.0f * kCard.x + 2.0f * kCardGap;
    RectTransform& view = engine::UIBuilder::CreateElement(root, "Slots");
    MenuWidgets::Place(view.gameObject(), {0.5f, 0.5f}, {0.0f, -20.0f}, {rowWidth, kCard.y});
    // Place has put anchor and pivot in the middle; spreading only the anchors keeps the view
    // centred while its width becomes parent - 48. At 1920 that is 1872, cut to 1708 so that all
    // three cards fit; at 1000 it is 952 and the row scrolls.
    view.anchorMin = {0.0f, 0.5f};
    view.anchorMax = {1.0f, 0.5f};
    view.sizeDelta = {-2.0f * kSlotsMargin, kCard.y};
    view.maxSize = {rowWidth, 0.0f};
    auto& scroll = view.gameObject().AddComponent<engine::ScrollView>();
    scroll.horizontal = true;
    scroll.vertical = false;
    GameObject& row = engine::UIBuilder::CreateElement(view.gameObject(), "SaveSlots").gameObject();
    // The content keeps its full width however narrow the view is; the difference is the distance
    // to scroll.
    MenuWidgets::Place(row, {0.0f, 0.0f}, {}, {rowWidth, kCard.y});
    scroll.content = row.GetComponent<RectTransform>();
    auto& selectable = row.AddComponent<SelectableSaveSlots>();
    for (SaveSlots slot : AllMembers<SaveSlots>()) {
        // Cards begin at 0, 584 and 1168, the last one ending at 1708. The same index picks the
        // card's place in the manager's array, so the order on screen and in the array agree.
        SaveSlotUI& ui = BuildSlot(row, slot, static_cast<float>(Index(slot)) * (kCard.x + kCardGap), menu, tuning);
        ui.manager = &selectable;
        selectable.slots[Index(slot)] = &ui;
    }

    engine::Button& back = MenuWidgets::KeyButton(root, "Back", InterfaceElements::BACK);
    MenuWidgets::Place(back.gameObject(), {0.0f, 1.0f}, {kMargin, -64.0f}, {320.0f, 100.0f});
    OnClick(menu, back, [&menu] { menu.OnBackFromPlay(); });

    auto& input = root.AddComponent<ControllerButtonInput>();
    input.canvas = screen.group;
    // Asks the manager at each call, because the chosen slot can change, whereas the first
    // screen's answer is fixed to Start.
    input.defaultSelected = [&selectable] { return selectable.SelectedButton(); };
    input.aEvent = [&selectable] { selectable.OnA(); };
    input.yEvent = [&selectable] { selectable.OnY(); };
    input.bEvent = [&menu] { menu.OnBackFromPlay(); };
    // Comes last, once everything beneath is built. The toSlots timeline does not activate the
    // screen, so that has to be done before it is played.
    root.SetActive(false);
    return screen;
}

// The three timelines. Each sets its own starting values when it starts.
void BuildTimelines(GameObject& host, MainMenu& menu, const FirstScreen& first, const SlotScreen& slots,
                    const MenuTuning& tuning) {
    const float slide = tuning.slideDistance;
    auto& intro = host.AddComponent<MenuTimeline>();
    // The resting positions are read when the run starts, and the tweens end exactly on them, as
    // each offset is multiplied by 1 - t. The logo at y 70 travels from 30 down to 70, the buttons
    // from x 40 to 130, and the services from 60 units lower up to their place.
    intro.build = [first, seconds = tuning.introSeconds] {
        const Vector2 logo = first.logo->anchoredPosition;
        const Vector2 buttons = first.buttons->anchoredPosition;
        const Vector2 services = first.services->anchoredPosition;
        engine::Sequence steps;
        steps.Append(seconds * 0.7f, [first](float t) { first.group->alpha = t; }, engine::Ease::OutQuad);
        steps.Join(seconds, [first, logo](float t) { first.logo->anchoredPosition.y = logo.y - 40.0f * (1.0f - t); },
                   engine::Ease::OutQuart);
        // Writes x alone; the rows' y belongs to the short-screen layout, which may change it at
        // another time.
        steps.Join(seconds, [first, buttons](float t) { first.buttons->anchoredPosition.x = buttons.x - 90.0f * (1.0f - t); },
                   engine::Ease::OutQuart);
        steps.Join(seconds, [first, services](float t) { first.services->anchoredPosition.y = services.y + 60.0f * (1.0f - t); },
                   engine::Ease::OutQuart);
        return steps;
    };
    menu.playMainMenu = &intro;

    auto& toSlots = host.AddComponent<MenuTimeline>();
    // The distance and the seconds are copied, since build runs at every Play, when the tuning
    // passed in may no longer exist.
    toSlots.build = [first, slots, slide, seconds = tuning.toSlotsSeconds] {
        // Put in place before the first step runs, so the slots do not flash at full strength in
        // the middle.
        slots.group->alpha = 0.0f;
        slots.rect->anchoredPosition.x = slide;
        engine::Sequence steps;
        // The first screen leaves to the left in 60 % of the time (0.27 s of 0.45) while the slots
        // come in from the right over all of it. Halfway through its own tween, at t = 0.5, it
        // stands at x -80 with alpha 0.5.
        steps.Append(seconds * 0.6f, [first, slide](float t) {
            first.group->alpha = 1.0f - t;
            first.rect->anchoredPosition.x = -slide * t;
        }, engine::Ease::InQuad);
        steps.Join(seconds, [slots, slide](float t) {
            slots.group->alpha = t;
            slots.rect->anchoredPosition.x = slide * (1.0f - t);
        }, engine::Ease::OutQuad);
        // Runs after the tweens: switching the first screen off earlier would cut its fade short,
        // and the slots take presses only once they stand still.
        steps.AppendCallback([first, slots] {
            first.rect->gameObject().SetActive(false);
            slots.group->interactable = true;
        });
        return steps;
    };
    menu.playMenu = &toSlots;

    auto& toFirst = host.AddComponent<MenuTimeline>();
    // The mirror of toSlots: the slots leave to the right and the first screen returns from
    // -slide, where toSlots left it. It too expects the incoming screen to be active already.
    toFirst.build = [first, slots, slide, seconds = tuning.toFirstScreenSeconds] {
        first.group->alpha = 0.0f;
        first.rect->anchoredPosition.x = -slide;
        engine::Sequence steps;
        steps.Append(seconds * 0.6f, [slots, slide](float t) {
            slots.group->alpha = 1.0f - t;
            slots.rect->anchoredPosition.x = slide * t;
        }, engine::Ease::InQuad);
        steps.Join(seconds, [first, slide](float t) {
            first.group->alpha = t;
            first.rect->anchoredPosition.x = -slide * (1.0f - t);
        }, engine::Ease::OutQuad);
        steps.AppendCallback([first, slots] {
            slots.rect->gameObject().SetActive(false);
            first.group->interactable = true;
        });
        return steps;
    };
    menu.playToMainMenu = &toFirst;
}

}  // namespace

MenuTuning MenuTuning::Read(const nlohmann::json& menu, const std::string& place) {
    MenuTuning tuning;
    // Catches a null value as well, so a scene file without menu settings still gives a complete
    // tuning.
    if (!menu.is_object()) {
        engine::Log::Warning(place, " is not an object; the menu keeps its defaults");
        return tuning;
    }
    // Each field already holds its default when the reader is given it, so a value that is not
    // taken over leaves the default standing. The place tells which part of the file a message is
    // about.
    JsonReader reader(menu, place, JsonReader::Rules::Content);
    reader.String("startSound", tuning.startSound);
    reader.String("buttonClick", tuning.buttonClick);
    reader.Float("introSeconds", tuning.introSeconds);
    reader.Float("toSlotsSeconds", tuning.toSlotsSeconds);
    reader.Float("toFirstScreenSeconds", tuning.toFirstScreenSeconds);
    reader.Float("slideDistance", tuning.slideDistance);
    reader.String("emptySlotPicture", tuning.emptySlotPicture);
    reader.String("savedSlotPicture", tuning.savedSlotPicture);
    reader.String("savedSlotLight", tuning.savedSlotLight);
    reader.String("damagedSlotPicture", tuning.damagedSlotPicture);
    return tuning;
}

MainMenu& MenuScreens::Build(engine::Scene& scene, const MenuTuning& tuning) {
    engine::Canvas& canvas = engine::UIBuilder::CreateCanvas(scene, "MenuCanvas", 10);
    GameObject& root = canvas.gameObject();
    VideoController::Spawn(scene);  // kept across loads: made at boot, or here when the menu comes first
    InputStack::Spawn(scene);  // kept across loads: made at boot, or here when the menu comes first
    auto& menu = root.AddComponent<MainMenu>();
    // Every text of the menu in the language's font, from the scene's load on.
    root.AddComponent<ChangeFont>();
    menu.startSound = tuning.startSound;
    menu.buttonClick = tuning.buttonClick;

    // Clear of a phone's notch and rounded corners.
    RectTransform& safe = engine::UIBuilder::CreateElement(root, "SafeArea");
    safe.followsSafeArea = true;
    const FirstScreen first = BuildFirstScreen(safe.gameObject(), menu);
    const SlotScreen slots = BuildSlotScreen(safe.gameObject(), menu, tuning);
    // Given the canvas root and not the safe area, so that a pop-up's shade can cover the whole
    // screen, notch included.
    MenuPopups::Build(root, menu);
    BuildTimelines(root, menu, first, slots, tuning);
    // The tagline is no table label: it follows a choice of language itself.
    if (auto* list = menu.langauge ? menu.langauge->GetComponent<LaguageSelect>() : nullptr) {
        menu.Keep(list->onLanguageChanged.Subscribe([tagline = first.tagline] { tagline->SetText(Tagline()); }));
    }
    return menu;
}

}  // namespace game
