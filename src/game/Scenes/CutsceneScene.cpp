/*
 * Turns a cutscene's JSON document into a running scene. BuildCutscene loads the document, puts
 * the titan's tiers into its art paths, then makes the camera, the canvas and one StoryPanels
 * entry for each usable panel, with ReadParts, BuildCaption, ReadCamera and StageArt supplying the
 * pieces. BuildLoader comes last and ties the move to the next scene and the skip control to taps,
 * keys and pads. Unusable content falls back to defaults or is left out, so a damaged document
 * still leaves a scene that has its timings and its skip control.
 */
#include "game/Scenes/CutsceneScene.h"

#include <optional>
#include <string>

#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Theme.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/UIGroup.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "game/Audio/PlaySoundTrack.h"
#include "game/Input/ControllerButtonInput.h"
#include "game/Input/InputStack.h"
#include "game/Effects/TitanView.h"
#include "game/Localization/CutsceneTextLocalization.h"
#include "game/Scenes/StageArt.h"
#include "game/Scenes/StoryPanels.h"
#include "game/UI/Menu/MenuWidgets.h"
#include "game/UI/Village/DynamicText.h"
#include "game/Core/JsonReader.h"
#include "game/World/LoadLevelAfterDelay.h"
#include "game/World/SaveLoadUtility.h"
#include "game/World/WorldLayout.h"

// The cutscenes: assets/scenes/<scene>.json holds the loader's timings
// (when the scene moves on and to which scene, when a tap starts to show the
// skip control and for how long) and the panels, each with its caption
// parts, light, camera drift and stage. The titan's rising shows the titan
// as the village armed it: "{swordTier}" and "{armorTier}" in a piece's art
// path become the tiers of the current slot's upgrade levels.

namespace game {
namespace {

// Keeps the skip control's binding for as long as the cutscene lives.
class SkipBinding : public engine::Component {
public:
    engine::Subscription binding;
};

// Takes the three numbers together or not at all: [0, 1.5, 8] is read, while [0, 1.5] or a string
// among the numbers yields the whole fallback and a warning that names the place in the document.
engine::Vector3 ReadCamera(const nlohmann::json& value, engine::Vector3 fallback, const std::string& place) {
    if (value.is_array() && value.size() == 3 && value[0].is_number() && value[1].is_number() && value[2].is_number()) {
        return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
    }
    engine::Log::Warning(place, " is not [x, y, size]; the camera keeps ", fallback.x, ",", fallback.y, ",", fallback.z);
    return fallback;
}

// A caption plate along the bottom of the screen.
engine::UIGroup& BuildCaption(engine::GameObject& captions, std::size_t index, std::vector<CutsceneTextParts> parts) {
    engine::UIImage& plate = engine::UIBuilder::CreatePanel(captions, "Caption" + std::to_string(index + 1), "shade");
    plate.raycastTarget = false;
    plate.color = {0.05f, 0.03f, 0.03f, 0.55f};
    auto& rect = *plate.gameObject().GetComponent<engine::RectTransform>();
    // Anchors and pivot at y = 1 hold the plate to the bottom edge. With both side anchors apart,
    // a width delta of 0 means the full width of the parent, while the height is a plain 270
    // units.
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.sizeDelta = {0.0f, 270.0f};
    auto& group = plate.gameObject().AddComponent<engine::UIGroup>();
    engine::UIText& text = engine::UIBuilder::CreateText(plate.gameObject(), "Text", "", "heading", engine::TextAnchor::MiddleCenter);
    text.style.fontSize = 44.0f;
    text.style.wrap = true;
    // A narrow (portrait) screen wraps the caption into more lines than the
    // plate holds: the margins stay small and the text shrinks to fit
    // rather than running off the bottom of the screen.
    text.shrinkToFit = true;
    text.color = engine::Theme::Get().color("text");
    auto& textRect = *text.gameObject().GetComponent<engine::RectTransform>();
    textRect.Stretch({40.0f, 20.0f, 40.0f, 20.0f});
    textRect.maxSize = {1500.0f, 0.0f};
    auto& localization = text.gameObject().AddComponent<CutsceneTextLocalization>();
    // The text was created empty; the parts given here say which story texts belong in it, and an
    // empty list is allowed.
    localization.myType = std::move(parts);
    localization.myText = &text;
    return group;
}

// Keeps the names in the document's order, repeats included. A missing or non-array "parts" gives
// an empty list without a warning; an unknown name or a non-string entry is logged and skipped
// while the rest are kept.
std::vector<CutsceneTextParts> ReadParts(const nlohmann::json& panel, const std::string& place) {
    std::vector<CutsceneTextParts> parts;
    if (!panel.contains("parts") || !panel["parts"].is_array()) return parts;
    for (const nlohmann::json& name : panel["parts"]) {
        const std::optional<CutsceneTextParts> part =
            name.is_string() ? EnumFromName<CutsceneTextParts>(name.get<std::string>()) : std::nullopt;
        if (part) {
            parts.push_back(*part);
        } else {
            engine::Log::Warning(place, ".parts holds ", name.dump(), ", which is no cutscene text");
        }
    }
    return parts;
}

void BuildLoader(engine::Scene& scene, engine::GameObject& canvas, const nlohmann::json& document,
                 const std::string& sceneFile, const char* nextScene) {
    // The fields are filled with defaults before the document is read, so one without a "loader"
    // object waits 30 seconds and then moves on to nextScene. The reader is handed the same fields
    // to write over.
    auto& loader = scene.CreateObject("LoadLevelAfterDelay").AddComponent<LoadLevelAfterDelay>();
    loader.waitTime = 30.0f;
    loader.levelName = nextScene;
    loader.skipVanishTime = 3.0f;
    loader.initialDelayBeforeSkip = 1.5f;
    if (document.contains("loader") && document["loader"].is_object()) {
        JsonReader reader(document["loader"], sceneFile + ".loader", JsonReader::Rules::Content);
        reader.Float("waitTime", loader.waitTime);
        reader.String("levelName", loader.levelName);
        reader.Float("skipVanishTime", loader.skipVanishTime);
        reader.Float("initialDelayBeforeSkip", loader.initialDelayBeforeSkip);
    }
    // The skip control, shown for a while after a tap.
    engine::Button& skip = MenuWidgets::IconButton(canvas, "Skip", "skip.svg", 56.0f);
    // The control is its icon: its label stays blank in every language.
    if (engine::GameObject* label = skip.gameObject().Find("Label")) label->AddComponent<DynamicText>("nothing: an icon-only control");
    MenuWidgets::Place(skip.gameObject(), {1.0f, 0.0f}, {-60.0f, 50.0f}, {140.0f, 100.0f});
    // The handler holds the loader by reference, which works because the loader is a component of
    // the scene and not a local of this function. The subscription is stored on the button's own
    // object.
    skip.gameObject().AddComponent<SkipBinding>().binding = skip.onClick.Subscribe([&loader] { loader.SkipCutscene(); });
    skip.gameObject().SetActive(false);
    loader.skippableUI = &skip.gameObject();

    // Keys and pads: a first button shows the skip control as a tap does,
    // with the focus on it; the next one (A, B or Y) skips.
    InputStack::Spawn(scene);
    auto& input = canvas.AddComponent<ControllerButtonInput>();
    input.takeOnStart = true;
    input.defaultSelected = [&skip] { return &skip; };
    // The three button events each get a copy of this lambda. It refers only to components, so it
    // stays usable after BuildLoader has returned.
    auto skipOrShow = [&loader, &input] {
        // While the initial delay is above zero a press does nothing at all: it neither skips nor
        // brings up the control.
        if (loader.initialDelayBeforeSkip > 0.0f) return;
        if (loader.skippableUI != nullptr && loader.skippableUI->activeSelf()) {
            loader.SkipCutscene();
            return;
        }
        // The timer is refilled with the full showing time, and the control is made active before
        // the focus is moved to it.
        loader.skipVanishTimer = loader.skipVanishTime;
        if (loader.skippableUI != nullptr) loader.skippableUI->SetActive(true);
        input.SelectDefault();
    };
    input.aEvent = skipOrShow;
    input.bEvent = skipOrShow;
    input.yEvent = skipOrShow;
}

// Every "art" string of the document with the titan's tiers put in.
void PutInTitanTiers(nlohmann::json& value, const std::string& sword, const std::string& armor) {
    // Walks objects and arrays to any depth and changes the document in place. Only a string under
    // the key "art" is rewritten; other strings and numbers fall through both branches untouched.
    if (value.is_object()) {
        for (auto& [key, entry] : value.items()) {
            if (key == "art" && entry.is_string()) {
                std::string art = entry.get<std::string>();
                for (const auto& [mark, tier] : {std::pair{std::string("{swordTier}"), sword}, {std::string("{armorTier}"), armor}}) {
                    // Searches again from the start after each replacement until the mark is gone,
                    // so repeated marks are handled too. It ends because a tier is a number in
                    // text form and cannot contain the mark. With tiers 2 and 1,
                    // "a_{swordTier}_{armorTier}.svg" becomes "a_2_1.svg".
                    for (std::size_t at = art.find(mark); at != std::string::npos; at = art.find(mark)) art.replace(at, mark.size(), tier);
                }
                entry = art;
            } else {
                PutInTitanTiers(entry, sword, armor);
            }
        }
    } else if (value.is_array()) {
        for (nlohmann::json& entry : value) PutInTitanTiers(entry, sword, armor);
    }
}

void BuildCutscene(engine::Scene& scene, const std::string& sceneName, const char* nextScene) {
    const std::string sceneFile = "scenes/" + sceneName + ".json";
    const std::optional<nlohmann::json> loaded = engine::Assets::LoadJson(sceneFile);
    // A file that fails to load or whose root is not an object becomes an empty object. The
    // lookups below need this: value() throws on any other JSON type.
    nlohmann::json document = loaded && loaded->is_object() ? *loaded : nlohmann::json::object();
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    // Has to run before the panels are read, since the stages are built from the art paths as they
    // stand then. Without a current slot both upgrade levels count as 0.
    PutInTitanTiers(document, std::to_string(TitanView::Tier(slot != nullptr ? slot->titanSwordUpgradeLevel : 0)),
                    std::to_string(TitanView::Tier(slot != nullptr ? slot->titanArmorUpgradeLevel : 0)));

    PlaySoundTrack::AddTo(scene, sceneName);
    engine::GameObject& view = scene.CreateObject("CutsceneCamera");
    auto& camera = view.AddComponent<engine::Camera>();
    camera.backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};

    engine::Canvas& canvas = engine::UIBuilder::CreateCanvas(scene, "CutsceneCanvas", 10);
    engine::UIImage& curtain = engine::UIBuilder::CreatePanel(canvas.gameObject(), "Curtain", "shade");
    curtain.gameObject().GetComponent<engine::RectTransform>()->Stretch();
    // The curtain starts fully opaque, so the screen is black until the story changes it.
    curtain.color = {0.0f, 0.0f, 0.0f, 1.0f};
    curtain.raycastTarget = false;
    engine::GameObject& captions = engine::UIBuilder::CreateElement(canvas.gameObject(), "Captions").gameObject();
    captions.GetComponent<engine::RectTransform>()->Stretch();

    auto& story = view.AddComponent<StoryPanels>();
    story.camera = &camera;
    story.curtain = &curtain;
    if (document.contains("fadeSeconds") && document["fadeSeconds"].is_number()) {
        story.fadeSeconds = document["fadeSeconds"].get<float>();
    }
    const nlohmann::json panels = document.value("panels", nlohmann::json::array());
    if (!panels.is_array() || panels.empty()) engine::Log::Warning(sceneFile, ": no panels; the story is dark");
    // The array test is repeated here because a JSON string or number has size() 1, and indexing
    // it would throw. The index also counts entries that are left out, so object names keep to the
    // document: if the second of three is bad, Panel1 and Panel3 are made.
    for (std::size_t i = 0; panels.is_array() && i < panels.size(); ++i) {
        const nlohmann::json& entry = panels[i];
        const std::string place = sceneFile + ".panels[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            engine::Log::Warning(place, " is not an object; left out");
            continue;
        }
        // Starts with the panel's own defaults; an optional value that is missing or of the wrong
        // type leaves its default in place.
        StoryPanels::Panel panel;
        panel.stage = &scene.CreateObject("Panel" + std::to_string(i + 1));
        StageArt::Build(scene, *panel.stage, entry.value("stage", nlohmann::json::object()), place + ".stage");
        panel.caption = &BuildCaption(captions, i, ReadParts(entry, place));
        if (entry.contains("seconds") && entry["seconds"].is_number()) panel.seconds = entry["seconds"].get<float>();
        if (entry.contains("sound") && entry["sound"].is_string()) panel.sound = entry["sound"].get<std::string>();
        // The colour is parsed inside the condition, so a missing or non-string "ambient" passes
        // silently and only text that cannot be parsed is reported.
        if (entry.contains("ambient") && entry["ambient"].is_string() &&
            !WorldLayout::ParseColor(entry["ambient"].get<std::string>(), panel.ambient)) {
            engine::Log::Warning(place, ".ambient is not a colour");
        }
        if (const auto view = entry.find("camera"); view != entry.end() && view->is_object()) {
            // "from" is read first because it is the fallback for "to". With from [0, 1, 5] and no
            // "to", or a malformed one, both ends are [0, 1, 5] and the camera stands still.
            // Without a "camera" object both ends keep the panel's defaults.
            if (view->contains("from")) panel.cameraFrom = ReadCamera((*view)["from"], panel.cameraFrom, place + ".camera.from");
            panel.cameraTo = view->contains("to") ? ReadCamera((*view)["to"], panel.cameraFrom, place + ".camera.to")
                                                  : panel.cameraFrom;
        }
        story.panels.push_back(panel);
    }
    // Runs even when no panel could be used, so a dark cutscene still leads on to the next scene.
    BuildLoader(scene, canvas.gameObject(), document, sceneFile, nextScene);
}

}  // namespace

// The scene name picks both the JSON file and the sound track. The last argument is only the
// default destination, which "levelName" in the document can replace.
void BuildStartCutsceneScene(engine::Scene& scene) { BuildCutscene(scene, "startCutscene", "world"); }

void BuildGodsRiseCutsceneScene(engine::Scene& scene) {
    BuildCutscene(scene, "GodsRiseCutscene", "bossFight");
}

}  // namespace game
