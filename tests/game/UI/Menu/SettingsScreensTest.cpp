// The settings screens of the main menu: the 30 / 60 choice (30 without a
// stored one; 60 applied, stored and kept over a restart), the display mode
// and anti-aliasing stepping round, the sound and music switches muting
// their own buses and storing their keys, the gamepad choice stored only
// when flipped, the rate button from day 7, the store switch hiding the
// frame-rate option and the rate button, the Persian edition's rate button,
// the about links from the file, the effects choice.

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Time.h"
#include "engine/Platform/AndroidStaticCall.h"
#include "engine/Platform/UrlOpener.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UIText.h"
#include "game/Core/EnumNames.h"
#include "game/Effects/EffectsQuality.h"
#include "game/Audio/SoundController.h"
#include "game/Input/DetectGamepad.h"
#include "game/Input/InputStack.h"
#include "game/Localization/LocalizationController.h"
#include "game/Services/StoreConfig.h"
#include "game/Services/TurnOffPlayStore.h"
#include "game/UI/Menu/MenuTestScene.h"
#include "game/UI/Menu/ScreenResolution.h"
#include "game/UI/Menu/SettingsConfig.h"
#include "game/UI/Menu/VideoController.h"

namespace {

using game::VideoController;
using menutest::MenuTest;

// Each test starts from the main menu and works through the controls by their paths, as a player
// would, then checks the label shown, the live setting and the stored key. A setting that waits
// for Apply can therefore differ between the three for a while.
class SettingsScreensTest : public MenuTest {
protected:
    // The sound controller joins the scene before any test body runs, so it is there when the menu
    // opens.
    SettingsScreensTest() { game::SoundController::Spawn(scene()); }
    // Leaves the options panel open, so a caller can go straight on to paths such as
    // "Panel/Video". The 35 frames, a little over half a second, give the panel time to come up;
    // the presses in these tests that open a further panel are followed by the same wait.
    void OpenOptions() {
        OpenMenu();
        Press("Buttons/Options");
        Frames(35);
    }
    // Looked up afresh on each call, because some tests destroy the controller and spawn another.
    // A reference kept from before that would dangle, and a call is only valid while a controller
    // exists.
    VideoController& video() { return *VideoController::GetInstance(); }
    // A control that is not shown gives a marker text, so the comparison fails with a readable
    // message instead of reading an empty optional.
    std::string Label(const std::string& path) { return Shown(path) ? Shown(path)->text : "<not shown>"; }
};

TEST_F(SettingsScreensTest, WithNoStoredChoiceTheGameRunsAt30AndSixtyAppliedIsStoredAndKept) {
    OpenOptions();
    EXPECT_FALSE(video().isSixtyOn);
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    Press("Panel/Video");
    Frames(35);
    EXPECT_EQ(Label("Video/Panel/Frames/FPS"), "FPS: 30");
    Press("Frames/Sixty");
    // The press changes only the pending choice: the label already says 60 while the engine still
    // runs at 30.
    EXPECT_EQ(engine::Time::targetFrameRate(), 30) << "the choice takes effect at Apply";
    EXPECT_EQ(Label("Video/Panel/Frames/FPS"), "FPS: 60");
    // A control without an on/off flag counts as on here, so a missing flag fails the check too.
    EXPECT_FALSE(Shown("Frames/Thirty")->flag.value_or(true)) << "one of the pair is on";
    Press("Video/Panel/Apply");
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    // The fallback of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(store().GetInt(VideoController::kSixtyPreference, -1), 1);

    // A restart: a new controller reads the stored choice.
    video().gameObject().Destroy();
    Frames(1);
    // Put back to 30 by hand, so the 60 expected below can only come from the new controller
    // applying the stored choice.
    engine::Time::SetTargetFrameRate(30);
    VideoController& again = VideoController::Spawn(scene());
    EXPECT_TRUE(again.isSixtyOn);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
}

TEST_F(SettingsScreensTest, DisplayModesAndAntiAliasingStepRoundToTheFirst) {
    OpenOptions();
    Press("Panel/Video");
    Frames(35);
    const std::size_t modes = video().resolutions.size();
    // With a single mode the first and the last would be the same, and the stepping below would
    // prove nothing.
    ASSERT_GE(modes, 2u);
    const std::string first = Label("Panel/Resolution");
    EXPECT_EQ(first, video().resolutions[0].Label());
    // One press fewer than there are modes: with 3 modes, i runs over 1 and 2, and two presses
    // lead from index 0 to index 2, the last.
    for (std::size_t i = 1; i < modes; ++i) Press("Panel/Resolution");
    EXPECT_EQ(Label("Panel/Resolution"), video().resolutions.back().Label());
    Press("Panel/Resolution");
    EXPECT_EQ(Label("Panel/Resolution"), first) << "past the last mode comes the first";

    // Four presses make the whole round, so the last label also shows that the step after X 8
    // leads back to none.
    const char* expected[] = {"ANTI-ALIASING X 2", "ANTI-ALIASING X 4", "ANTI-ALIASING X 8", "ANTI-ALIASING : NONE"};
    for (const char* label : expected) {
        Press("Panel/AntiAliasing");
        EXPECT_EQ(Label("Panel/AntiAliasing"), label);
    }
    EXPECT_EQ(Label("Panel/Fullscreen"), "Fullscreen : Off");
    Press("Panel/Fullscreen");
    EXPECT_EQ(Label("Panel/Fullscreen"), "Fullscreen : On");
    Press("Video/Panel/Apply");
    // The mode is stored as its label text. The full round above ended on the first mode, so that
    // is the one Apply writes.
    EXPECT_EQ(store().GetString(VideoController::kModePreference, ""), first);
    EXPECT_EQ(store().GetInt(VideoController::kFullscreenPreference, 0), 1);
}

// The effects row steps Auto, High, Low and round, takes effect at Apply
// and is stored there; a restart reads it back, and a damaged stored value
// comes back as Auto with a diagnostic.
TEST_F(SettingsScreensTest, TheEffectsChoiceStepsRoundAndIsAppliedStoredAndKept) {
    OpenOptions();
    Press("Panel/Video");
    Frames(35);
    EXPECT_EQ(Label("Panel/EffectsQuality"), "Effects : Auto");
    using Choice = game::EffectsQuality::Choice;
    // One full round and two steps more. Ending on Low leaves Apply a choice that differs from the
    // Auto the row started with, so the change can be seen.
    const std::pair<const char*, Choice> steps[] = {{"Effects : High", Choice::High}, {"Effects : Low", Choice::Low},
                                                    {"Effects : Auto", Choice::Auto}, {"Effects : High", Choice::High},
                                                    {"Effects : Low", Choice::Low}};
    for (const auto& [label, choice] : steps) {
        Press("Panel/EffectsQuality");
        EXPECT_EQ(Label("Panel/EffectsQuality"), label);
        // The controller's own field holds the pending choice; EffectsQuality keeps the applied
        // one, which must not move before Apply.
        EXPECT_EQ(video().effectsQuality, choice);
    }
    EXPECT_FALSE(game::EffectsQuality::low()) << "the choice takes effect at Apply";
    Press("Video/Panel/Apply");
    EXPECT_TRUE(game::EffectsQuality::low());
    EXPECT_EQ(game::EffectsQuality::choice(), game::EffectsQuality::Choice::Low);
    EXPECT_EQ(store().GetInt(game::EffectsQuality::kChoicePreference, -1), 2);

    // 1 is the stored form of High and must be read back as such; 7 stands for no choice and must
    // fall back to Auto.
    for (const auto& [stored, expected] : {std::pair{1, game::EffectsQuality::Choice::High},
                                           std::pair{7, game::EffectsQuality::Choice::Auto}}) {
        SCOPED_TRACE(stored);
        // Written before the new controller is spawned, since the stored value is read as it
        // starts.
        store().SetInt(game::EffectsQuality::kChoicePreference, stored);
        video().gameObject().Destroy();
        Frames(1);
        // Empties the log, so the check below sees only what the new controller reports.
        engine::Log::Drain();
        VideoController& again = VideoController::Spawn(scene());
        EXPECT_EQ(again.effectsQuality, expected);
        EXPECT_EQ(game::EffectsQuality::choice(), expected);
        // Checked both ways: the damaged 7 must leave a diagnostic, and the valid 1 must not.
        EXPECT_EQ(Logged("effects choice"), stored == 7);
    }
    // The applied choice is static and outlives this test's scene, so it is set back for the tests
    // that follow.
    game::EffectsQuality::SetChoice(game::EffectsQuality::Choice::Auto);
}

// The renderer row steps Auto, the graphics card, the processor and round;
// the window keeps the renderer it was made with, so the row says "from the
// next start" while the choice differs from it, and Apply stores the text
// the next start reads.
TEST_F(SettingsScreensTest, TheRendererChoiceStepsRoundSaysItWaitsForTheNextStartAndIsStored) {
    OpenOptions();
    // The menu is already open, so its controller started without this value. Only the one spawned
    // below takes "software" as the renderer in use.
    store().SetString(VideoController::kRendererPreference, "software");
    video().gameObject().Destroy();  // as at a start with that choice stored
    Frames(1);
    VideoController::Spawn(scene());
    Press("Panel/Video");
    Frames(35);
    EXPECT_EQ(Label("Panel/Renderer"), "Renderer : Processor");
    // The steps begin after "software". The third press comes back to it and loses the note, as
    // choice and renderer agree again; the fourth ends on "auto", so that Apply has something new
    // to store.
    const std::pair<const char*, const char*> steps[] = {{"Renderer : Auto (from the next start)", "auto"},
                                                         {"Renderer : Graphics card (from the next start)", "accelerated"},
                                                         {"Renderer : Processor", "software"},
                                                         {"Renderer : Auto (from the next start)", "auto"}};
    for (const auto& [label, stored] : steps) {
        SCOPED_TRACE(stored);
        Press("Panel/Renderer");
        EXPECT_EQ(Label("Panel/Renderer"), label);
        EXPECT_EQ(store().GetString(VideoController::kRendererPreference, ""), "software") << "stored at Apply only";
    }
    Press("Video/Panel/Apply");
    EXPECT_EQ(store().GetString(VideoController::kRendererPreference, ""), "auto");
    EXPECT_EQ(Label("Panel/Renderer"), "Renderer : Auto (from the next start)") << "the window still draws on the processor";
}

TEST_F(SettingsScreensTest, SoundAndMusicSwitchesMuteOnlyTheirOwnBusesAndStoreTheirKeys) {
    OpenOptions();
    engine::AudioSystem& audio = engine::AudioSystem::Get();
    EXPECT_EQ(Label("Panel/Sound"), "Sound : On");
    Press("Panel/Sound");
    EXPECT_EQ(Label("Panel/Sound"), "Sound : Off");
    EXPECT_EQ(store().GetInt("Sound", -1), 0);
    EXPECT_TRUE(audio.GetBus("bus:/UI")->mute());
    EXPECT_TRUE(audio.GetBus("bus:/Monster")->mute());
    EXPECT_FALSE(audio.GetBus("bus:/Music")->mute()) << "sound off leaves the music playing";
    // Music goes off while sound is already off, so turning the sound back on below can show that
    // it does not carry the music along.
    Press("Panel/Music");
    EXPECT_EQ(Label("Panel/Music"), "Music : Off");
    EXPECT_EQ(store().GetInt("Music", -1), 0);
    EXPECT_TRUE(audio.GetBus("bus:/Music")->mute());
    Press("Panel/Sound");
    EXPECT_FALSE(audio.GetBus("bus:/UI")->mute());
    EXPECT_TRUE(audio.GetBus("bus:/Music")->mute()) << "sound on leaves the music off";
    EXPECT_EQ(store().GetInt("Sound", -1), 1);
}

TEST_F(SettingsScreensTest, TheGamepadChoiceIsStoredOnlyWhenFlipped) {
    OpenOptions();
    Press("Panel/Controls");
    Frames(35);
    EXPECT_EQ(Label("Panel/Gamepad"), "Gamepad : Off");
    // Checks for the key itself, because a stored 0 would read as "Off" just the same. Opening the
    // panel must not write one.
    EXPECT_FALSE(store().HasKey(game::DetectGamepad::kGamepadPreference)) << "looking is no choice";
    Press("Panel/Gamepad");
    EXPECT_EQ(Label("Panel/Gamepad"), "Gamepad : On");
    EXPECT_EQ(store().GetInt(game::DetectGamepad::kGamepadPreference, -1), 1);
    Press("Panel/Gamepad");
    // Flipping back stores 0 and does not remove the key: off by choice stays distinct from never
    // chosen.
    EXPECT_EQ(store().GetInt(game::DetectGamepad::kGamepadPreference, -1), 0);
}

TEST_F(SettingsScreensTest, TheRateButtonShowsFromDaySevenAndTheAboutLinksOpenTheirAddresses) {
    struct Case {
        int gameDays;
        bool shown;
    };
    // Days 6 and 7 lie on either side of the limit. The day 7 case must stay last, as the press
    // after the loop needs the button it leaves on screen.
    for (const Case c : {Case{0, false}, Case{6, false}, Case{7, true}}) {
        SCOPED_TRACE(c.gameDays);
        // The save and the current slot are set before the menu is opened again, so each round is
        // judged by its own day count.
        StoreGame(game::SaveSlots::SaveSlot1, c.gameDays, false);
        saves().currentSlot = game::SaveSlots::SaveSlot1;
        OpenOptions();
        EXPECT_EQ(Shown("Panel/RateGame").has_value(), c.shown);
    }
    Press("Panel/RateGame");
    EXPECT_EQ(engine::UrlOpener::lastOpened(), game::SettingsConfig::Get().store);

    Press("Panel/About");
    Frames(35);
    // A link's name is also the name of its control in the about panel, so a configured link
    // without a control fails here.
    for (const game::SettingsLink& link : game::SettingsConfig::Get().links) {
        Press("About/Panel/" + link.name);
        EXPECT_EQ(engine::UrlOpener::lastOpened(), link.url);
    }
}

// The store build switch, as the build's configuration sets it: on, the
// frame-rate option and the rate button stay away even on day 7.
TEST_F(SettingsScreensTest, TheStoreSwitchHidesTheFrameRateOptionAndTheRateButton) {
    // On day 7 the rate button would show by itself, so when it is missing below, the switch is
    // the cause.
    StoreGame(game::SaveSlots::SaveSlot1, 7, false);
    saves().currentSlot = game::SaveSlots::SaveSlot1;
    for (const bool off : {false, true}) {
        SCOPED_TRACE(off ? "store features turned off" : "store features on");
        OpenMenu();
        game::TurnOffPlayStore* store = game::TurnOffPlayStore::GetInstance();
        ASSERT_NE(store, nullptr) << "the main menu carries the switch";
        // Compared before the next line overrides it, while the switch still holds what the menu
        // gave it.
        EXPECT_EQ(store->TurnOffPlayStoreFeatures(), game::StoreConfig::Get().turnOffPlayStoreFeatures)
            << "taken from the configuration";
        // Set on the instance of the menu just opened and before Options is pressed, so the panels
        // come up under the new value.
        store->turnOffPlayStoreFeatures = off;
        Press("Buttons/Options");
        Frames(35);
        EXPECT_EQ(Shown("Panel/RateGame").has_value(), !off);
        Press("Panel/Video");
        Frames(35);
        EXPECT_EQ(Shown("Frames/Sixty").has_value(), !off);
    }
}

// The Persian edition's rate button shows in Persian only, beside the
// ordinary one when that shows too, and makes the alternative store's call.
TEST_F(SettingsScreensTest, ThePersianRateButtonShowsInPersianAndCallsTheAlternativeStore) {
    struct Case {
        game::Languages language;
        int gameDays;
        bool persianButton;
        bool starsButton;
    };
    // The first two rows show each button without the other: language alone decides the Persian
    // one, the day alone the ordinary one. The third row brings both up, for the spacing check.
    const Case cases[] = {{game::Languages::English, 7, false, true},
                          {game::Languages::Persian, 0, true, false},
                          {game::Languages::Persian, 7, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(game::EnumName(c.language)) + " on day " + std::to_string(c.gameDays));
        StoreGame(game::SaveSlots::SaveSlot1, c.gameDays, false);
        saves().currentSlot = game::SaveSlots::SaveSlot1;
        OpenMenu();
        game::LocalizationController::GetInstance()->SetCurrentLanguage(c.language);
        Press("Buttons/Options");
        Frames(35);
        const auto rateUs = Shown("Panel/RateUs");
        const auto stars = Shown("Panel/RateGame");
        EXPECT_EQ(rateUs.has_value(), c.persianButton);
        EXPECT_EQ(stars.has_value(), c.starsButton);
        if (rateUs && stars) {
            const auto x = [](const engine::UIControlInfo& control) {
                return control.object->GetComponent<engine::RectTransform>()->anchoredPosition.x;
            };
            // The difference is signed, so the Persian button must also be the one on the right:
            // positions of -210 and 210 just pass, the reverse fails.
            EXPECT_GE(x(*rateUs) - x(*stars), 420.0f) << "side by side (420 wide each), not on top";
        }
        if (!rateUs) continue;
        Press("Panel/RateUs");
        const game::StoreConfig& config = game::StoreConfig::Get();
        EXPECT_EQ(engine::AndroidStaticCall::lastCalled(), config.alternativeStoreClass + "." + config.alternativeStoreMethod);
    }
    game::LocalizationController::GetInstance()->SetCurrentLanguage(game::Languages::English);
}

TEST(StoreConfigTest, TheSwitchAndTheRatingCallAreReadAndFaultyNamesRefused) {
    struct Case {
        const char* document;
        bool off;
        const char* className;
    };
    // One good document, then faults: a text where the switch wants a boolean leaves it off, class
    // names with a space, semicolon or slash come back empty, and an array in place of an object
    // gives the defaults.
    const Case cases[] = {
        {R"({"turnOffPlayStoreFeatures": true, "alternativeStoreClass": "org.a.B", "alternativeStoreMethod": "rate"})", true, "org.a.B"},
        {R"({"turnOffPlayStoreFeatures": "yes", "alternativeStoreClass": "org.a.B; rm", "alternativeStoreMethod": "rate"})", false, ""},
        {R"({"alternativeStoreClass": "org/a/B"})", false, ""},
        {R"([true])", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        const game::StoreConfig config = game::StoreConfig::Read(nlohmann::json::parse(c.document), "test");
        EXPECT_EQ(config.turnOffPlayStoreFeatures, c.off);
        EXPECT_EQ(config.alternativeStoreClass, c.className);
    }
    EXPECT_FALSE(game::StoreConfig::Get().alternativeStoreMethod.empty()) << "the shipped file names the rating call";
}

TEST(SettingsConfigTest, FaultyLinksAndModesAreLeftOut) {
    // Each list mixes one good entry with faulty ones, to show that a fault costs only its own
    // entry and not the rest of the document.
    const nlohmann::json document = nlohmann::json::parse(R"json({
        "store": "javascript:alert(1)",
        "resolutions": [{"width": 800, "height": 600, "refreshRate": 60}, {"width": -1}],
        "links": [{"name": "Website", "role": "DEVELOPED_BY", "text": "a", "url": "https://a.example/"},
                  {"name": "Bad", "role": "DEVELOPED_BY", "url": "file:///etc/passwd"},
                  {"name": "NoRole", "role": "NOT_A_KEY", "url": "https://b.example/"}]})json");
    const game::SettingsConfig config = game::SettingsConfig::Read(document, "test");
    EXPECT_TRUE(config.store.empty());
    // Stops the test on a wrong count, since the next line indexes the first element.
    ASSERT_EQ(config.resolutions.size(), 1u);
    EXPECT_EQ(config.resolutions[0].Label(), "800X600@60");
    // "Bad" drops out for its file address and "NoRole" for its unknown role, though its address
    // is well formed.
    ASSERT_EQ(config.links.size(), 1u);
    EXPECT_EQ(config.Url("Website"), "https://a.example/");
    EXPECT_EQ(config.Url("Bad"), "");
}

}  // namespace
