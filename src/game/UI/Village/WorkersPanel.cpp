/*
 * Builds the object tree of the workers tab and wires its components together. BuildWorkersPanel
 * makes one panel with a WorkerUI on it and has five builders add a screen each; a builder calls
 * BuildScreen for the hidden plate and card row, adds the component that runs the screen, then
 * fills the row with cards and stores their addresses in that component. Sizes come mostly from
 * the tuning and are turned into positions here, so a card's title, plate, lines and icons rest on
 * the same few sums and must be changed together.
 */
#include "game/UI/Village/WorkersPanel.h"


#include <string>

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/Theme.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/UIGroup.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "game/UI/Village/AssignWorkerButton.h"
#include "game/UI/Village/ItemSlotButton.h"
#include "game/UI/Village/CardFace.h"
#include "game/UI/Village/CardStripFit.h"
#include "game/UI/Village/ComposedText.h"
#include "game/UI/Village/JobsUI.h"
#include "game/UI/Village/UpgradeItemButton.h"
#include "game/UI/Village/UpgradeItemUI.h"
#include "game/UI/Village/VillagePanels.h"
#include "game/UI/Village/VillageLabels.h"
#include "game/UI/Village/WorkerButton.h"
#include "game/UI/Village/WorkerDataDisplay.h"
#include "game/UI/Village/WorkerListUI.h"
#include "game/UI/Village/WorkerNameAndJobDisplay.h"
#include "game/UI/Village/WorkerPanelText.h"
#include "game/UI/Village/WorkerTypeButton.h"
#include "game/UI/Village/WorkerTypesUI.h"
#include "game/UI/Village/WorkerUI.h"
#include "game/UI/Village/WorkersPanelTuning.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Insets;
using engine::RectTransform;
using engine::TextAnchor;
using engine::UIBuilder;
using engine::UIText;

const WorkersPanelTuning& Tuning() { return WorkersPanelTuning::Get(); }

float CardHeight() { return Tuning().strip.CardHeight(); }

RectTransform& RectOf(const GameObject& object) { return *object.GetComponent<RectTransform>(); }

using Labels = VillageLabels;

// A band across the parent's width, `top` units from its top, `height` tall.
void PlaceBand(RectTransform& rect, float top, float height, float inset) {
    // The anchors span the parent's width at its top edge and y counts downward, so sizeDelta.x is
    // a difference from that width: an inset of 8 in a parent 200 wide gives -16, a band of 184
    // with 8 free on both sides.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 0.0f};
    rect.pivot = {0.5f, 0.0f};
    rect.anchoredPosition = {0.0f, top};
    rect.sizeDelta = {-2.0f * inset, height};
}

// One screen: a plate along the top of the panel area with a column for the
// way back and the heading (unless withNav is false) and a row of cards that
// scrolls sideways. The screen starts hidden.
struct Screen {
    // With withNav false, nav and back stay null; root and row are filled either way. The pointers
    // refer to scene objects and are not owned.
    GameObject* root = nullptr;
    GameObject* nav = nullptr;
    GameObject* row = nullptr;
    engine::Button* back = nullptr;
};

Screen BuildScreen(GameObject& panel, const std::string& name, const std::string& rowName, bool withNav) {
    const WorkersPanelTuning& tuning = Tuning();
    Screen screen;
    engine::UIImage& plate = UIBuilder::CreatePanel(panel, name);
    RectTransform& rect = RectOf(plate.gameObject());
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 0.0f};
    rect.pivot = {0.5f, 0.0f};
    rect.anchoredPosition = {};
    rect.sizeDelta = {-2.0f * tuning.strip.sideMargin, tuning.strip.height};
    screen.root = &plate.gameObject();
    auto& columns = screen.root->AddComponent<engine::HorizontalLayoutGroup>();
    columns.padding = Insets::All(tuning.strip.padding);
    columns.spacing = tuning.strip.spacing;
    columns.controlChildWidth = true;
    columns.controlChildHeight = true;
    columns.childForceExpandHeight = true;
    columns.reverseArrangement = ComposedText::RightToLeft();  // Persian: the way back at the right

    if (withNav) {
        GameObject& nav = UIBuilder::CreateElement(*screen.root, "Nav").gameObject();
        nav.AddComponent<engine::LayoutElement>().preferredWidth = tuning.navWidth;
        auto& stack = nav.AddComponent<engine::VerticalLayoutGroup>();
        stack.padding = Insets::All(engine::Theme::Get().metric("focusOutset"));
        stack.spacing = tuning.navGap;
        stack.controlChildWidth = true;
        stack.childForceExpandWidth = true;
        // Height is controlled but not force-expanded, so the button and the headings added later
        // by NavText keep their own heights instead of sharing out the whole column.
        stack.controlChildHeight = true;
        screen.back = &UIBuilder::CreateButton(nav, "Back", "");
        Labels::Keyed(*screen.back->gameObject().Find("Label")->GetComponent<UIText>(), InterfaceElements::BACK);
        auto* backSize = screen.back->gameObject().GetComponent<engine::LayoutElement>();
        backSize->preferredHeight = backSize->minHeight = tuning.backHeight;
        screen.nav = &nav;
    }

    GameObject& list = UIBuilder::CreateElement(*screen.root, "List").gameObject();
    auto& share = list.AddComponent<engine::LayoutElement>();
    // Asking for no width of its own and taking what is left after the nav column keeps a long row
    // from widening the plate or squeezing the column; the cards scroll inside this share.
    share.preferredWidth = 0.0f;
    share.flexibleWidth = 1.0f;
    engine::HorizontalLayoutGroup& cards = BuildCardRow(list, rowName, tuning.strip.spacing);
    cards.reverseArrangement = ComposedText::RightToLeft();  // Persian reads the cards from the right
    screen.row = &cards.gameObject();
    // The overview fits its plate to its cards; the screens with a way back
    // keep theirs whole, so the way back stays where the thumb left it.
    if (!withNav) {
        auto& fit = screen.root->AddComponent<CardStripFit>();
        fit.plate = &rect;
        fit.cards = &cards;
        // The plate's padding at both ends, which the cards' own width does not include: a padding
        // of 10 makes 20.
        fit.fixed = 2.0f * tuning.strip.padding;
    }
    // Builders add the screen's component and fill its pointers after this, so the screen must
    // stay off until WorkerUI shows it.
    screen.root->SetActive(false);
    return screen;
}

// A heading in the column under the way back (hanging from the right in Persian).
UIText& NavText(const Screen& screen, const std::string& name, float size, const std::string& colour) {
    // Needs a screen built with withNav true, since nav is dereferenced. Successive calls stack
    // under the back button in call order, so the equipment screen, which asks for the name before
    // the slot, shows them that way round.
    UIText& text = UIBuilder::CreateText(*screen.nav, name, "", "heading", TextAnchor::UpperLeft);
    Labels::Aligned(text, TextAnchor::UpperLeft, TextAnchor::UpperRight);
    text.style.fontSize = size;
    text.style.wrap = true;
    text.color = engine::Theme::Get().color(colour);
    text.raycastTarget = false;
    return text;
}

// A card of a row: a button of the given width, its title in a band along the top.
engine::Button& Card(GameObject& row, const std::string& name, float width, float titleHeight) {
    const WorkersPanelTuning& tuning = Tuning();
    engine::Button& card = UIBuilder::CreateButton(row, name, "");
    auto* element = card.gameObject().GetComponent<engine::LayoutElement>();
    element->preferredWidth = width;
    // Minimum and preferred height are the same, so the row cannot press a card below the height
    // from which the plate and icon positions are worked out.
    element->preferredHeight = element->minHeight = CardHeight();
    UIText& title = *card.gameObject().Find("Label")->GetComponent<UIText>();
    title.style.fontSize = tuning.titleSize;
    title.style.wrap = true;
    // The label leaves the button's default placement for a band under the top padding. A
    // titleHeight of 0, as the equipment cards pass, leaves it no room; its text is blank there.
    PlaceBand(RectOf(title.gameObject()), tuning.cardPadding, titleHeight, tuning.cardPadding);
    return card;
}

UIText& CardTitle(const engine::Button& card) { return *card.gameObject().Find("Label")->GetComponent<UIText>(); }

// The light plate of a card from `top` down to `bottom` units above its foot,
// where names and figures are written in ink.
GameObject& Plate(engine::Button& card, float top, float bottom) {
    const WorkersPanelTuning& tuning = Tuning();
    GameObject& plate = UIBuilder::CreateElement(card.gameObject(), "Plate").gameObject();
    RectOf(plate).Stretch({tuning.cardPadding, top, tuning.cardPadding, bottom});
    auto& image = plate.AddComponent<engine::UIImage>();
    image.color = tuning.plate;
    // Lets a press on the plate reach the card's button beneath it.
    image.raycastTarget = false;
    return plate;
}

UIText& Ink(GameObject& parent, const std::string& name, float size, TextAnchor anchor) {
    const WorkersPanelTuning& tuning = Tuning();
    UIText& text = UIBuilder::CreateText(parent, name, "", "small", anchor);
    text.style.fontSize = size;
    text.style.lineSpacing = tuning.lineSpacing;
    text.style.wrap = true;
    text.color = tuning.ink;
    text.raycastTarget = false;
    text.shrinkToFit = true;
    return text;
}

engine::UIImage& Icon(GameObject& parent, const std::string& name) {
    GameObject& object = UIBuilder::CreateElement(parent, name).gameObject();
    auto& icon = object.AddComponent<engine::UIImage>();
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    // Off until there is an item to show; a socket or frame around it is a separate object and
    // stays visible.
    object.SetActive(false);
    return icon;
}

// A socket at the top of a plate for an item's icon, so an empty slot reads as empty.
GameObject& Socket(GameObject& plate) {
    const WorkersPanelTuning& tuning = Tuning();
    engine::UIImage& socket = UIBuilder::CreatePanel(plate, "Socket", "row");
    socket.color = tuning.slotBack;
    socket.raycastTarget = false;
    RectOf(socket.gameObject()).Place({0.5f, 0.0f}, {0.0f, tuning.gap}, {tuning.largeIcon, tuning.largeIcon});
    return socket.gameObject();
}

float PlateTop() {
    const WorkersPanelTuning& tuning = Tuning();
    // For cards whose title is one titleHeight tall: padding 8, title 30 and gap 6, for example,
    // put the plate at 44. Cards with the taller 1.6 title work out their own top.
    return tuning.cardPadding + tuning.titleHeight + tuning.gap;
}

// ---- The overview -------------------------------------------------------

GameObject& BuildOverview(GameObject& panel) {
    const WorkersPanelTuning& tuning = Tuning();
    Screen screen = BuildScreen(panel, "Overview", "JobTypes", false);
    auto& overview = screen.root->AddComponent<WorkerTypesUI>();
    // A titleHeight of 30 would become 48 here; the same value goes to Card, Dress and Plate, so
    // title, description and plate follow one another without overlapping.
    const float titleHeight = tuning.titleHeight * 1.6f;
    // Jobs missing from overviewJobs get no card and their entry in JobButtons stays null, so
    // readers of the table must allow for that.
    for (Job job : tuning.overviewJobs) {
        engine::Button& card = Card(*screen.row, std::string(EnumName(job)), tuning.jobWidth, titleHeight);
        CardFace::Dress(card, At(CardFace::Get().jobs, job), CardFace::AboutKey("Job", EnumName(job)), false,
                        {tuning.cardPadding, titleHeight, tuning.gap, 0.0f});
        // The plate starts below the room set aside for the description: padding 8, title 48, gap
        // 6 and a room of 40 would give 102.
        GameObject& plate = Plate(card, tuning.cardPadding + titleHeight + tuning.gap + CardFace::DescriptionRoom(),
                                  tuning.cardPadding);
        UIText& number =
            Labels::Written(Ink(plate, "Number", tuning.numberSize, TextAnchor::MiddleCenter), "WorkerTypeButton");
        RectOf(number.gameObject()).Stretch();
        auto& button = card.gameObject().AddComponent<WorkerTypeButton>();
        button.title = &Labels::Keyed(CardTitle(card), job);
        button.number = &number;
        button.myButton = &card;
        button.assignedJob = job;
        At(overview.JobButtons, job) = &button;
        card.gameObject().SetActive(false);
    }
    return *screen.root;
}

// ---- The workers of a job -----------------------------------------------

WorkerButton& BuildWorkerRow(GameObject& row, int index) {
    const WorkersPanelTuning& tuning = Tuning();
    engine::Button& card = Card(row, std::to_string(index), tuning.workerWidth, tuning.titleHeight);
    auto& button = card.gameObject().AddComponent<WorkerButton>();
    button.myButton = &card;
    button.myName = &Labels::Written(CardTitle(card), "WorkerButton");
    // The card is planned from its foot up: the icon strip first, the plate in what remains. With
    // a height of 192, padding 8, icons 32, gap 6 and title 30, iconsTop is 152 and the plate runs
    // from 44 to 146, one gap above the icons.
    const float iconsTop = CardHeight() - tuning.cardPadding - tuning.slotIcon;
    GameObject& plate = Plate(card, PlateTop(), tuning.cardPadding + tuning.slotIcon + tuning.gap);
    // The plate's height less a gap at top and bottom, split over three lines: with the same
    // numbers 152 - 6 - 44 - 12 is 90, so 30 each, placed at 6, 36 and 66 inside the plate.
    const float lineHeight = (iconsTop - tuning.gap - PlateTop() - 2.0f * tuning.gap) / 3.0f;
    UIText* lines[3] = {};
    const char* names[3] = {"Trait", "Hunger", "Energy"};
    for (int i = 0; i < 3; ++i) {
        lines[i] = &Labels::Written(Ink(plate, names[i], tuning.lineSize, TextAnchor::MiddleLeft), "WorkerButton");
        Labels::Aligned(*lines[i], TextAnchor::MiddleLeft, TextAnchor::MiddleRight);
        // Band positions count from the plate's top, not the card's, because the lines are
        // children of the plate.
        PlaceBand(RectOf(lines[i]->gameObject()), tuning.gap + static_cast<float>(i) * lineHeight, lineHeight,
                  tuning.gap * 1.5f);
    }
    lines[1]->color = lines[2]->color = tuning.inkMuted;
    button.myTrait = lines[0];
    button.myHungerStatus = lines[1];
    button.myEnergyLevel = lines[2];

    // The four slots sit in fixed places, so a row reads the same whatever it holds.
    GameObject& slots = UIBuilder::CreateElement(card.gameObject(), "Slots").gameObject();
    PlaceBand(RectOf(slots), iconsTop, tuning.slotIcon, tuning.cardPadding);
    auto& spread = slots.AddComponent<engine::HorizontalLayoutGroup>();
    spread.childAlignment = TextAnchor::MiddleCenter;
    spread.spacing = tuning.gap;
    spread.controlChildWidth = spread.controlChildHeight = true;
    spread.childForceExpandWidth = spread.childForceExpandHeight = true;
    for (ItemSlot slot : AllMembers<ItemSlot>()) {
        GameObject& frameObject = UIBuilder::CreateElement(slots, std::string(EnumName(slot))).gameObject();
        auto& frame = frameObject.AddComponent<engine::UIImage>();
        frame.color = tuning.rowSocket;
        frame.raycastTarget = false;
        engine::UIImage& icon = Icon(frame.gameObject(), "Icon");
        RectOf(icon.gameObject()).Stretch(Insets::All(4.0f));
        // Ties the frame's icon to the field WorkerButton keeps for that slot. There is no
        // default, so a new ItemSlot member needs a case and a field, or its icon is never handed
        // over and stays hidden.
        switch (slot) {
            case ItemSlot::RightHand: button.rightHandIcon = &icon; break;
            case ItemSlot::LeftHand: button.leftHandIcon = &icon; break;
            case ItemSlot::CarryItem: button.carryIcon = &icon; break;
            case ItemSlot::Armor: button.armorIcon = &icon; break;
        }
    }
    return button;
}

GameObject& BuildWorkersList(GameObject& panel) {
    Screen screen = BuildScreen(panel, "JobWorkers", "WorkerList", true);
    auto& list = screen.root->AddComponent<WorkerListUI>();
    list.title = &Labels::Written(NavText(screen, "Title", Tuning().headingSize, "title"), "WorkerListUI");
    list.buttonParent = screen.row;
    // Captures nothing, so WorkerListUI can keep calling it after this function has returned; new
    // rows are built by the same code as the prototype.
    list.buttonTemplate = [](GameObject& parent, int index) -> WorkerButton& { return BuildWorkerRow(parent, index); };
    // Row 0 lives under the same parent as later rows and is both prototype and first pool entry,
    // so rows made through the template have to start at index 1 to keep their names distinct.
    list.buttonPrototype = &BuildWorkerRow(*screen.row, 0);
    list.buttonPrototype->gameObject().SetActive(false);
    list.buttonPool.push_back(list.buttonPrototype);
    list.backButton = screen.back;
    return *screen.root;
}

// ---- The detail view ----------------------------------------------------

GameObject& BuildWorkerMenu(GameObject& panel) {
    const WorkersPanelTuning& tuning = Tuning();
    Screen screen = BuildScreen(panel, "WorkerDetail", "WorkerMenu", true);
    auto& display = screen.root->AddComponent<WorkerDataDisplay>();
    display.displayText = &Labels::Written(NavText(screen, "Name", tuning.headingSize, "title"), "WorkerDataDisplay");
    display.backButton = screen.back;

    engine::Button& job = Card(*screen.row, "ChangeJob", tuning.changeJobWidth, tuning.titleHeight * 1.6f);
    display.workButton = &job;
    display.workButtonText = &Labels::Written(CardTitle(job), "WorkerDataDisplay");
    // PlateTop assumes the ordinary title, so the top is summed again for the taller one: 8 + 48 +
    // 6 is 62 instead of 44.
    GameObject& caption = Plate(job, tuning.cardPadding + tuning.titleHeight * 1.6f + tuning.gap, tuning.cardPadding);
    UIText& change =
        Labels::Keyed(Ink(caption, "Caption", tuning.titleSize, TextAnchor::MiddleCenter), InterfaceElements::CHANGE_JOB);
    RectOf(change.gameObject()).Stretch(Insets::All(tuning.gap));

    GameObject& slots = UIBuilder::CreateElement(*screen.row, "Slots").gameObject();
    auto& spread = slots.AddComponent<engine::HorizontalLayoutGroup>();
    spread.spacing = tuning.strip.spacing;
    spread.controlChildWidth = spread.controlChildHeight = true;
    // This inner group is one child of the card row; fitting to its content gives it the width and
    // height of its slot cards, which the outer row needs to place it and to scroll far enough.
    spread.fitWidth = spread.fitHeight = true;
    for (ItemSlot slot : AllMembers<ItemSlot>()) {
        engine::Button& card = Card(slots, std::string(EnumName(slot)), tuning.slotWidth, tuning.titleHeight);
        auto& button = card.gameObject().AddComponent<ItemSlotButton>();
        button.assignedSlot = slot;
        button.myButton = &card;
        button.caption = &Labels::Keyed(CardTitle(card), workerpanel::SlotKey(slot));
        button.mDisplay = &display;
        GameObject& plate = Plate(card, PlateTop(), tuning.cardPadding);
        engine::UIImage& icon = Icon(Socket(plate), "Icon");
        RectOf(icon.gameObject()).Stretch(Insets::All(tuning.gap));
        button.icon = &icon;
        UIText& name = Labels::Written(Ink(plate, "Item", tuning.lineSize, TextAnchor::MiddleCenter), "ItemSlotButton");
        // Below the socket: a gap, the icon, another gap, so 6, 64 and 6 would put the name at 76.
        // A plate of 192 - 44 - 8 = 140 then leaves 140 - 76 - 6 = 58 for it.
        const float nameTop = tuning.gap * 2.0f + tuning.largeIcon;
        const float plateHeight = CardHeight() - PlateTop() - tuning.cardPadding;
        PlaceBand(RectOf(name.gameObject()), nameTop, plateHeight - nameTop - tuning.gap, tuning.gap);
        button.titleText = &name;
        At(display.slotButtons, slot) = &button;
    }
    return *screen.root;
}

// ---- The equipment choice -----------------------------------------------

GameObject& BuildEquipment(GameObject& panel) {
    const WorkersPanelTuning& tuning = Tuning();
    Screen screen = BuildScreen(panel, "UpgradeItems", "Equipment", true);
    auto& choice = screen.root->AddComponent<UpgradeItemUI>();
    choice.characterName = &Labels::Written(NavText(screen, "Name", tuning.headingSize, "title"), "UpgradeItemUI");
    choice.slot = &Labels::Written(NavText(screen, "Slot", tuning.titleSize, "textMuted"), "UpgradeItemUI");
    choice.backButton = screen.back;
    // A card is made for each Item, whatever slot it belongs to, and starts hidden, so the row
    // shows no item until some of them are switched on.
    for (Item item : AllMembers<Item>()) {
        engine::Button& card = Card(*screen.row, std::string(EnumName(item)), tuning.itemWidth, 0.0f);
        Labels::Written(CardTitle(card), "nothing: blank, the name stands on the plate");
        auto& button = card.gameObject().AddComponent<UpgradeItemButton>();
        button.assignedItem = item;
        button.myButton = &card;
        // The item in its socket over its name and count, on one plate like a slot's.
        GameObject& plate = Plate(card, tuning.cardPadding, tuning.cardPadding);
        GameObject& socket = Socket(plate);
        engine::UIImage& icon = Icon(socket, "Icon");
        RectOf(icon.gameObject()).Stretch(Insets::All(tuning.gap));
        icon.gameObject().SetActive(true);
        button.icon = &icon;
        UIText& name = Labels::Written(Ink(plate, "Item", tuning.lineSize, TextAnchor::MiddleCenter), "UpgradeItemButton");
        const float nameTop = tuning.gap * 2.0f + tuning.largeIcon;
        // There is no title band above this plate, so only the padding comes off twice: 192 - 16 -
        // 76 - 6 leaves 94 for the name.
        PlaceBand(RectOf(name.gameObject()), nameTop, CardHeight() - 2.0f * tuning.cardPadding - nameTop - tuning.gap,
                  tuning.gap);
        button.titleText = &name;
        At(choice.UpgradeItemButtons, item) = &button;
        card.gameObject().SetActive(false);
    }
    // The title band gets the whole inner height of the card, 192 - 16 = 176 for example, and the
    // centred anchor puts the text in its middle.
    engine::Button& unequip = Card(*screen.row, "Unequip", tuning.unequipWidth, CardHeight() - 2.0f * tuning.cardPadding);
    CardTitle(unequip).style.anchor = TextAnchor::MiddleCenter;
    Labels::Keyed(CardTitle(unequip), InterfaceElements::UnequipItem);
    choice.unequipButton = &unequip.gameObject();
    unequip.gameObject().SetActive(false);
    return *screen.root;
}

// ---- The job choice -----------------------------------------------------

GameObject& BuildJobChoice(GameObject& panel) {
    const WorkersPanelTuning& tuning = Tuning();
    Screen screen = BuildScreen(panel, "JobsList", "Jobs", true);
    auto& choice = screen.root->AddComponent<JobsUI>();
    choice.backButton = screen.back;
    UIText& who = Labels::Written(NavText(screen, "Worker", tuning.titleSize, "text"), "WorkerNameAndJobDisplay");
    // Sits on the screen's root, so its OnEnable writes the line anew whenever WorkerUI switches
    // this screen on; the worker is selected before that.
    screen.root->AddComponent<WorkerNameAndJobDisplay>().output = &who;
    const float titleHeight = tuning.titleHeight * 1.6f;
    for (Job job : tuning.choiceJobs) {
        engine::Button& card = Card(*screen.row, std::string(EnumName(job)), tuning.choiceWidth, titleHeight);
        card.gameObject().AddComponent<engine::UIGroup>();
        card.look.disabledAlpha = 1.0f;  // greyed by its look, so the requirement's red stays strong
        auto& button = card.gameObject().AddComponent<AssignWorkerButton>();
        button.assignJob = job;
        button.myButton = &card;
        button.title = &Labels::Keyed(CardTitle(card), job);
        // The title above the requirement's plate, or alone in the middle of
        // the card for a job that takes nothing.
        auto& stack = card.gameObject().AddComponent<engine::VerticalLayoutGroup>();
        stack.padding = Insets::All(tuning.cardPadding);
        stack.spacing = tuning.gap;
        stack.childAlignment = TextAnchor::MiddleCenter;
        // The group now decides the children's places and sizes, so the band set by Card and the
        // insets given to Plate no longer count; heights come from the LayoutElements added below.
        stack.controlChildWidth = stack.controlChildHeight = true;
        stack.childForceExpandWidth = true;
        button.title->gameObject().AddComponent<engine::LayoutElement>().preferredHeight = titleHeight;
        // The job's emblem in the corner, its line between title and plate.
        const CardFace::Parts face = CardFace::Dress(card, At(CardFace::Get().jobs, job),
                                                     CardFace::AboutKey("Job", EnumName(job)), false,
                                                     {tuning.cardPadding, titleHeight, tuning.gap, 0.0f});
        // Dress may return no picture or no description, hence the checks. The emblem is left out
        // of the stack, or it would take a place of its own between title and plate and push them
        // apart.
        if (face.picture != nullptr) face.picture->gameObject().AddComponent<engine::LayoutElement>().ignoreLayout = true;
        if (face.description != nullptr) {
            face.description->gameObject().AddComponent<engine::LayoutElement>().preferredHeight =
                CardFace::DescriptionRoom();
        }
        // Made after Dress because the stack follows the order in which children were added:
        // title, description, plate.
        GameObject& plate = Plate(card, 0.0f, 0.0f);
        // The plate takes the height that is left; with it hidden nothing in the stack is
        // flexible, so what remains is centred by the group.
        plate.AddComponent<engine::LayoutElement>().flexibleHeight = 1.0f;
        UIText& requirement =
            Labels::Written(Ink(plate, "Requirement", tuning.lineSize, TextAnchor::MiddleCenter), "AssignWorkerButton");
        RectOf(requirement.gameObject()).Stretch(Insets::All(tuning.gap));
        button.requirement = &requirement;
        button.requirementPlate = &plate;
        At(choice.JobButtons, job) = &card.gameObject();
        // Hidden until the choice first shows it, when it grows in.
        card.gameObject().SetActive(false);
    }
    return *screen.root;
}

}  // namespace

WorkerUI& BuildWorkersPanel(GameObject& parent) {
    RectTransform& rect = UIBuilder::CreateElement(parent, "Workers");
    rect.Stretch();
    GameObject& panel = rect.gameObject();
    auto& workers = panel.AddComponent<WorkerUI>();
    // Each builder returns a root that is switched off, and WorkerUI starts closed, so nothing
    // appears until its Show is called. A builder's result must go to the field of its own screen,
    // since WorkerUI::Screen maps the states to these fields.
    workers.workerTypesList = &BuildOverview(panel);
    workers.workersList = &BuildWorkersList(panel);
    workers.workerMenu = &BuildWorkerMenu(panel);
    workers.upgradeItems = &BuildEquipment(panel);
    workers.jobsList = &BuildJobChoice(panel);
    return workers;
}

}  // namespace game
