// The controller: the language at creation, its choice kept across runs,
// fonts and spacing, lookups, Persian preparation and the 85-unit rule.

#include "game/Localization/LocalizationController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/EngineTestSupport.h"
#include "engine/Storage/PreferenceStore.h"
#include "engine/Text/RtlFix.h"
#include "engine/Text/TextSystem.h"
#include "game/Localization/DeviceLanguage.h"
#include "game/Localization/MultiLineCheck.h"

namespace {

namespace fs = std::filesystem;
using game::InterfaceElements;
using game::Languages;
using game::LocalizationController;
using game::MultiLineCheck;
using nlohmann::json;

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    // Copies the old value into a string of its own, since the pointer from getenv may no longer
    // hold once setenv has run.
    ScopedEnvironment(const char* name, const char* value) : mName(name) {
        if (const char* old = std::getenv(name)) mOld = old;
        ::setenv(name, value, 1);
    }
    // A variable that was not set before is removed again and not left empty, because the two are
    // different to whoever reads it.
    ~ScopedEnvironment() {
        if (mOld) {
            ::setenv(mName, mOld->c_str(), 1);
        } else {
            ::unsetenv(mName);
        }
    }

private:
    // Kept as a bare pointer, so the name must outlive the object; the tests pass literals.
    const char* mName;
    std::optional<std::string> mOld;
};

// Gives a test a preference store in a directory of its own. A test writes the stored language
// first and calls Create afterwards, because the controller picks its language when it is created.
class LocalizationControllerTest : public enginetest::EngineTest {
protected:
    LocalizationControllerTest() {
        // The random number keeps test runs that share the temporary directory out of each other's
        // files.
        mDirectory = fs::temp_directory_path() / ("hearthglow-l10n-" + std::to_string(std::random_device{}()));
        fs::create_directories(mDirectory);
        OpenStore();
    }
    ~LocalizationControllerTest() override {
        // The store goes before its directory does, so it cannot outlive the file it works on. The
        // error code overload keeps a failed clean-up from throwing out of the destructor.
        mStore.reset();
        std::error_code ignored;
        fs::remove_all(mDirectory, ignored);
    }

    // A new run of the game: the store is read again from its file.
    void OpenStore() {
        // Lets go of the old store first; assigning straight away would build the new one, and
        // read the file, while the old one still existed.
        mStore.reset();
        mStore = std::make_unique<engine::PreferenceStore>(mDirectory / "preferences.json");
    }
    LocalizationController& Create() { return scene().CreateObject("Localization").AddComponent<LocalizationController>(); }

    // A message and an interface table of one text: each key says the same.
    static json Table(const char* field, std::size_t rows, const std::string& text) {
        // The texts lie language after language: the text of row r in language l is at l * rows +
        // r. With 12 rows, row 3 of language 2 is entry 27 of 216. The parentheses matter, as they
        // ask for rows * 18 copies of the text.
        return {{"totalRows", rows}, {"totalColumns", 18}, {field, std::vector<std::string>(rows * 18, text)}};
    }

    fs::path mDirectory;
    std::unique_ptr<engine::PreferenceStore> mStore;
};

// A Persian text of exactly n UTF-16 units, words of four letters.
std::string PersianOfLength(std::size_t units) {
    const std::u8string word = u8"سلام";
    std::string text;
    // Counts UTF-16 units, not bytes: a letter or a space is one unit, but a letter takes two
    // bytes. Unit 7 is letter 7 % 5 = 2 of its word and is copied from byte 4; units 4, 9, 14 and
    // so on are spaces.
    for (std::size_t i = 0; i < units; ++i) {
        if (i % 5 == 4) {
            text += ' ';
        } else {
            const std::size_t letter = (i % 5) * 2;  // each letter is two bytes in UTF-8
            text.append(reinterpret_cast<const char*>(word.data()) + letter, 2);
        }
    }
    return text;
}

TEST(DeviceLanguageTest, DeviceLocalesMapToTheirLanguageAndEverythingElseToEnglish) {
    // The cases mix underscore and hyphen, upper and lower case, and names with and without an
    // encoding. For Chinese a named script outweighs the region: zh-Hans-HK is simplified although
    // zh_HK is traditional. The code "in" is the older one for Indonesian.
    const struct {
        const char* locale;
        Languages language;
    } cases[] = {
        {"en_US.UTF-8", Languages::English},
        {"fr_FR", Languages::French},
        {"it", Languages::Italian},
        {"de-AT", Languages::German},
        {"es_MX.UTF-8", Languages::Spanish},
        {"pt_PT", Languages::Portuguese},
        {"pt_BR.UTF-8", Languages::Portuguese},  // never Brazilian Portuguese by itself
        {"ru_RU", Languages::Russian},
        {"ja_JP", Languages::Japanese},
        {"zh", Languages::ChineseSimplified},
        {"zh_CN.UTF-8", Languages::ChineseSimplified},
        {"zh-Hans-HK", Languages::ChineseSimplified},
        {"zh_TW", Languages::ChineseTraditional},
        {"zh_HK.UTF-8", Languages::ChineseTraditional},
        {"zh-Hant", Languages::ChineseTraditional},
        {"ko_KR", Languages::Korean},
        {"tr_TR", Languages::Turkish},
        {"fi_FI", Languages::Finnish},
        {"vi_VN", Languages::Vietnamese},
        {"id_ID", Languages::BahasaIndonesian},
        {"in_ID", Languages::BahasaIndonesian},
        {"FR_fr", Languages::French},
        {"ms_MY", Languages::English},  // Malay, Persian: only the player's choice
        {"fa_IR", Languages::English},
        {"el_GR", Languages::English},
        {"C", Languages::English},
        {"", Languages::English},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::DeviceLanguage::FromLocale(c.locale), c.language) << c.locale;
    }
}

TEST_F(LocalizationControllerTest, TheStoredChoiceWinsOverTheDeviceLanguage) {
    // French is neither the first language nor the fallback for unknown locales, so a French
    // answer can only have come from the device.
    ScopedEnvironment device("LC_ALL", "fr_FR.UTF-8");
    // A stored 0 is a real choice, English, and must not be taken for nothing stored. Languages
    // are numbered 0 to 17, so 18 and -1 lie just outside on either side.
    const struct {
        std::optional<engine::PreferenceStore::Value> stored;
        Languages language;
        bool reported;
    } cases[] = {
        {std::nullopt, Languages::French, false},
        {0, Languages::English, false},
        {6, Languages::BrazilianPortuguese, false},
        {16, Languages::Persian, false},
        {18, Languages::French, true},  // not a language: the device decides
        {-1, Languages::French, true},
        {std::string("Persian"), Languages::French, true},
    };
    for (const auto& c : cases) {
        // Removes what the case before stored, so that the case without a value really finds no
        // key.
        mStore->DeleteAll();
        if (c.stored) {
            if (const int* number = std::get_if<int>(&*c.stored)) mStore->SetInt("Language", *number);
            if (const auto* text = std::get_if<std::string>(&*c.stored)) mStore->SetString("Language", *text);
        }
        EXPECT_EQ(LocalizationController::LanguageAtCreation(*mStore), c.language);
        EXPECT_EQ(Logged("does not hold a language number"), c.reported);
    }
    // Choosing nothing stores nothing: the mapped device language is not written.
    mStore->DeleteAll();
    // If the device language were written here, it would look like the player's choice in the next
    // run and hide a later change of the device's language.
    EXPECT_EQ(Create().GetCurrentLanguage(), Languages::French);
    EXPECT_FALSE(mStore->HasKey("Language"));
}

TEST_F(LocalizationControllerTest, AChosenLanguageIsKeptForTheNextRun) {
    {
        // Lives only for this block, so the old value is back before the second run sets a locale
        // of its own.
        ScopedEnvironment device("LC_ALL", "el_GR.UTF-8");
        LocalizationController& controller = Create();
        EXPECT_EQ(controller.GetCurrentLanguage(), Languages::English);
        controller.SetCurrentLanguage(Languages::Persian);
        EXPECT_EQ(controller.GetCurrentLanguage(), Languages::Persian);
    }
    OpenStore();
    // The device now asks for Japanese and the first run began in English, so Persian can only
    // come from the store.
    ScopedEnvironment device("LC_ALL", "ja_JP.UTF-8");
    // Choices are kept as the number of the language, so renumbering the languages would change
    // what existing files mean. The fallback of -1 tells a missing key from a stored one.
    EXPECT_EQ(mStore->GetInt("Language", -1), 16);
    EXPECT_EQ(Create().GetCurrentLanguage(), Languages::Persian);
}

TEST_F(LocalizationControllerTest, FontsSpacingAndFaceFollowTheLanguage) {
    mStore->SetInt("Language", 0);
    LocalizationController& controller = Create();
    EXPECT_EQ(controller.GetAppropriateFont(), engine::FontRole::Normal);
    EXPECT_FLOAT_EQ(controller.GetAppropriateLineSpacing(), 1.4f);
    controller.SetCurrentLanguage(Languages::Persian);
    EXPECT_EQ(controller.GetAppropriateFont(), engine::FontRole::Persian);
    EXPECT_FLOAT_EQ(controller.GetAppropriateLineSpacing(), 0.8f);
    // Set without choosing the language again: the spacing is read at the time of the question and
    // not remembered from the switch.
    controller.persianLineSpacing = 0.9f;  // as the scene may set it
    EXPECT_FLOAT_EQ(controller.GetAppropriateLineSpacing(), 0.9f);
    controller.SetCurrentLanguage(Languages::Korean);
    EXPECT_EQ(engine::TextSystem::language(), engine::TextLanguage::Korean);
    controller.SetCurrentLanguage(Languages::Turkish);
    // The text system's language is shared and not part of the controller, so Korean would linger
    // if a language without a face of its own did not set it back.
    EXPECT_EQ(engine::TextSystem::language(), engine::TextLanguage::Default);
}

TEST_F(LocalizationControllerTest, LookupsAnswerTheCurrentLanguageOfEachTable) {
    mStore->SetInt("Language", 0);
    LocalizationController& controller = Create();
    EXPECT_EQ(controller.tableFaults(), 0);
    EXPECT_EQ(LocalizationController::GetInstance(), &controller);
    EXPECT_EQ(controller.GetLocalizedMessages(game::MessageNames::WandererArrived),
              "A wanderer warms their hands at the Hearthglow.");

    // Give French texts of their own, with a line break kept as stored.
    json jobs = Table("jobNames", 18, "");
    for (std::size_t k = 0; k < 18; ++k) {
        // Entries 0 to 17 are English and the next 18 are French, so the Alchemist, row 14, is
        // read from entry 14 in English and from entry 32 in French.
        jobs["jobNames"][k] = "job " + std::to_string(k);
        jobs["jobNames"][k + 18] = "métier " + std::to_string(k) + "\nsuite";
    }
    ASSERT_EQ(controller.jobLocalization.Load(jobs), 0);
    EXPECT_EQ(controller.GetLocalizedJobName(game::Job::Alchemist), "job 14");
    controller.SetCurrentLanguage(Languages::French);
    EXPECT_EQ(controller.GetLocalizedJobName(game::Job::Alchemist), "métier 14\nsuite");
    EXPECT_EQ(controller.GetLocalizedJobName(game::Job::Wanderer), "métier 0\nsuite");
}

// Persian: names and cutscene paragraphs are fixed whole; message and
// interface lines longer than 85 units are split in two first.
TEST_F(LocalizationControllerTest, PersianTextsArePreparedByTheirDomain) {
    mStore->SetInt("Language", 16);
    LocalizationController& controller = Create();
    const std::string fits = PersianOfLength(85);
    const std::string tooLong = PersianOfLength(86);
    ASSERT_EQ(MultiLineCheck::Utf16Length(fits), 85u);
    ASSERT_EQ(MultiLineCheck::Utf16Length(tooLong), 86u);
    // 43 characters outside the 16-bit range count twice: 86 units.
    std::string astral;
    // Such a character is four bytes in UTF-8 and a surrogate pair in UTF-16. Counting characters
    // would give 43 and leave the line whole, so this text shows that units are counted.
    for (int i = 0; i < 43; ++i) astral += "\xF0\x9F\x94\xA5";  // U+1F525

    // Fills every row and language of the four tables with the same text, so the checks below may
    // ask for any key, and so may the last one after the language has changed.
    auto withEveryText = [&](const std::string& text) {
        controller.interfaceLocalization.Load(Table("interfaceNames", 119, text));
        controller.messageLocalization.Load(Table("messageNames", 76, text));
        controller.resourceLocalization.Load(Table("resourceNames", 12, text));
        controller.cutsceneLocalization.Load(Table("partNames", 8, text));
    };
    withEveryText(fits);
    // Exactly 85 units still fit on one line; the split begins at 86.
    EXPECT_EQ(controller.GetLocalizedInterface(InterfaceElements::ABOUT), engine::RtlFix::Fix(fits));
    EXPECT_EQ(controller.GetLocalizedMessages(game::MessageNames::HutBuilt), engine::RtlFix::Fix(fits));

    for (const std::string& text : {tooLong, astral}) {
        withEveryText(text);
        const std::string split = MultiLineCheck::FixMultiLine(text);
        // The first and the last line break are the same one, and the next check makes sure that
        // there is one at all.
        EXPECT_EQ(split.find('\n'), split.rfind('\n'));
        EXPECT_NE(split.find('\n'), std::string::npos);
        EXPECT_EQ(controller.GetLocalizedInterface(InterfaceElements::ABOUT), split);
        EXPECT_EQ(controller.GetLocalizedMessages(game::MessageNames::HutBuilt), split);
        // Never split, however long.
        EXPECT_EQ(controller.GetLocalizedResourceName(game::Resource::Wood), engine::RtlFix::Fix(text));
        EXPECT_EQ(controller.GetLocalizedCutscene(game::CutsceneTextParts::StarFalls), engine::RtlFix::Fix(text));
    }

    // Every other language answers the stored text as it is.
    controller.SetCurrentLanguage(Languages::Vietnamese);
    // The last pass of the loop left this text in the tables. At 86 units it would be split in
    // Persian, yet here it comes back untouched.
    EXPECT_EQ(controller.GetLocalizedMessages(game::MessageNames::HutBuilt), astral);
}

// The text is cut at single spaces, and half the number of words, rounded down, goes first: five
// words give two and three. Words are put back with a space after them, which is why the halves
// end in one. Two spaces in a row enclose an empty word that counts as well, making three words
// and a first half of one. A text without spaces is one word, so its first half is just the line
// break.
TEST(MultiLineCheckTest, SplitsByWordCountWithTheSmallerHalfFirst) {
    using engine::RtlFix;
    const struct {
        const char* name;
        std::string text;
        std::string first;
        std::string second;
    } cases[] = {
        {"five words", "یک دو سه چهار پنج", "یک دو \n", "سه چهار پنج "},
        {"four words", "یک دو سه چهار", "یک دو \n", "سه چهار "},
        {"two spaces make an empty word", "یک  دو", "یک \n", " دو "},
        {"a trailing space makes an empty last word", "یک دو ", "یک \n", "دو  "},
        {"no space at all", "یکدوسه", "\n", "یکدوسه "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The halves are fixed separately and joined afterwards, so words do not move from one
        // line to the other.
        EXPECT_EQ(MultiLineCheck::FixMultiLine(c.text), RtlFix::Fix(c.first) + RtlFix::Fix(c.second));
    }
}

TEST_F(LocalizationControllerTest, AScenesOwnControllerGivesWayToThePersistentOne) {
    mStore->SetInt("Language", 0);
    // Spawn may be called again at any time: the second call hands back the controller that is
    // already there. It lives in the persistent scene, so this reference stays good through the
    // scene changes below.
    LocalizationController& persistent = LocalizationController::Spawn(scene());
    EXPECT_EQ(&LocalizationController::Spawn(scene()), &persistent);
    EXPECT_EQ(&persistent.gameObject().scene(), &mEngine.scenes().persistent());

    // The builder makes a controller of the scene's own when Village is loaded, which then stands
    // in front of the persistent one.
    mEngine.scenes().Register("Village", [](engine::Scene& village) {
        village.CreateObject("Interface").AddComponent<LocalizationController>();
    });
    mEngine.scenes().LoadScene("Village");
    Frames(1);
    LocalizationController* local = LocalizationController::GetInstance();
    ASSERT_NE(local, &persistent);
    local->SetCurrentLanguage(Languages::German);

    mEngine.scenes().LoadScene("Test");
    // The local controller belonged to Village, so its pointer is not used from here on.
    Frames(1);
    EXPECT_EQ(LocalizationController::GetInstance(), &persistent);
    // German was set on the other controller, so the persistent one has to take over a choice it
    // was not given directly.
    EXPECT_EQ(persistent.GetCurrentLanguage(), Languages::German);
}

}  // namespace
