// The label and layout components of the language tables: what each label
// shows when created, how lists are joined, Persian preparation, and how the
// layout components answer a language.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/Storage/PreferenceStore.h"
#include "engine/Text/RtlFix.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/UIText.h"
#include "game/Localization/ChangeAlignment.h"
#include "game/Localization/ChangeFont.h"
#include "game/Localization/CutsceneTextLocalization.h"
#include "game/Localization/EnableDataByLanguage.h"
#include "game/Localization/InterfaceLocalizedArray.h"
#include "engine/Text/TextLayout.h"
#include "engine/Text/TextSystem.h"
#include "engine/Text/Utf8.h"
#include "game/Localization/InterfaceTextLocalization.h"
#include "game/Localization/ItemTextLocalization.h"
#include "game/Localization/JobTextLocalization.h"
#include "game/Localization/LocalizationController.h"
#include "game/Localization/MultiLineCheck.h"
#include "game/Localization/PersianTextRTL.h"
#include "game/Localization/ResourceTextLocalization.h"

namespace {

namespace fs = std::filesystem;
using engine::TextAnchor;
using engine::UIText;
using game::InterfaceElements;
using game::Languages;
using game::LocalizationController;

// Gives each test a preference store in a directory of its own, a controller that starts in
// English, and labels to put components on. The tests switch the language on the controller and
// mostly call OnChangeLanguage on the component themselves, so each sees exactly one component
// answer.
class LocalizedTextComponentsTest : public enginetest::EngineTest {
protected:
    LocalizedTextComponentsTest() {
        // The random number keeps test processes that run at the same time out of each other's
        // directory.
        mDirectory = fs::temp_directory_path() / ("hearthglow-l10ncomp-" + std::to_string(std::random_device{}()));
        // The store has to exist, with English in it, before the controller is spawned, so that
        // the starting language does not depend on the machine.
        mStore = std::make_unique<engine::PreferenceStore>(mDirectory / "preferences.json");
        mStore->SetInt(LocalizationController::kLanguagePreference, static_cast<int>(Languages::English));
        // The run's controller, kept across scene loads as the boot scene makes it.
        mController = &LocalizationController::Spawn(scene());
    }
    ~LocalizedTextComponentsTest() override {
        // The store goes first, so that it no longer uses the directory when that is removed. The
        // error code keeps a failed removal from throwing out of the destructor.
        mStore.reset();
        std::error_code ignored;
        fs::remove_all(mDirectory, ignored);
    }

    // A label on an object of its own, ready for a component.
    UIText& Label(const std::string& name, std::string text = "") {
        return scene().CreateObject(name).AddComponent<UIText>(std::move(text));
    }

    LocalizationController& controller() { return *mController; }

private:
    fs::path mDirectory;
    std::unique_ptr<engine::PreferenceStore> mStore;
    // Not owned here. It stays valid after the scene load in the last test because the controller
    // is kept across loads.
    LocalizationController* mController = nullptr;
};

TEST_F(LocalizedTextComponentsTest, AnArrayOfInterfaceTextsPutsTheSuffixAfterEveryEntry) {
    UIText& label = Label("Captions");
    // No frame is run before the check: the label must have its text as soon as the component is
    // added.
    label.gameObject().AddComponent<game::InterfaceLocalizedArray>(
        std::vector{InterfaceElements::ARMOR, InterfaceElements::WEAPON}, ":");
    const std::string a = controller().GetLocalizedInterface(InterfaceElements::ARMOR);
    const std::string b = controller().GetLocalizedInterface(InterfaceElements::WEAPON);
    // Guards for the comparison below: with empty or equal names, a missing or swapped entry could
    // go unnoticed.
    ASSERT_FALSE(a.empty());
    ASSERT_NE(a, b);
    EXPECT_EQ(label.text(), a + ":\n" + b + ":");
}

TEST_F(LocalizedTextComponentsTest, ListsJoinTheirEntriesWithTheSeparatorBetweenThemOnly) {
    using game::CutsceneTextParts;
    using game::Resource;
    const auto name = [this](Resource r) { return controller().GetLocalizedResourceName(r); };
    const auto part = [this](CutsceneTextParts c) { return controller().GetLocalizedCutscene(c); };
    // One, two and three entries: a single one shows no separator, two show one, three show two.
    // Resources are parted by one line break, cutscene parts by a blank line.
    const struct {
        std::vector<Resource> resources;
        std::vector<CutsceneTextParts> parts;
        std::string resourceText;
        std::string cutsceneText;
    } cases[] = {
        {{Resource::Wood}, {CutsceneTextParts::StarFalls}, name(Resource::Wood), part(CutsceneTextParts::StarFalls)},
        {{Resource::Wood, Resource::Food},
         {CutsceneTextParts::StarFalls, CutsceneTextParts::GodAwakens},
         name(Resource::Wood) + "\n" + name(Resource::Food),
         part(CutsceneTextParts::StarFalls) + "\n\n" + part(CutsceneTextParts::GodAwakens)},
        {{Resource::Wood, Resource::Food, Resource::Iron},
         {CutsceneTextParts::StarFalls, CutsceneTextParts::GodAwakens, CutsceneTextParts::TitanCanDefeat},
         name(Resource::Wood) + "\n" + name(Resource::Food) + "\n" + name(Resource::Iron),
         part(CutsceneTextParts::StarFalls) + "\n\n" + part(CutsceneTextParts::GodAwakens) + "\n\n" +
             part(CutsceneTextParts::TitanCanDefeat)},
    };
    for (const auto& c : cases) {
        UIText& resources = Label("Resources");
        resources.gameObject().AddComponent<game::ResourceTextLocalization>(c.resources);
        EXPECT_EQ(resources.text(), c.resourceText);

        UIText& caption = Label("Caption");
        // This component gets its parts through a field, not its constructor. The object is
        // inactive while the field is filled, and switching it on makes the label build its text
        // from the finished list.
        caption.gameObject().SetActive(false);
        auto& cutscene = caption.gameObject().AddComponent<game::CutsceneTextLocalization>();
        cutscene.myType = c.parts;
        caption.gameObject().SetActive(true);
        EXPECT_EQ(caption.text(), c.cutsceneText);
    }
}

TEST_F(LocalizedTextComponentsTest, NameLabelsShowTheirKeyWhenCreated) {
    UIText& item = Label("Item");
    item.gameObject().AddComponent<game::ItemTextLocalization>(game::Item::Cart);
    EXPECT_EQ(item.text(), controller().GetLocalizedItemName(game::Item::Cart));
    UIText& job = Label("Job");
    job.gameObject().AddComponent<game::JobTextLocalization>(game::Job::Farmer);
    EXPECT_EQ(job.text(), controller().GetLocalizedJobName(game::Job::Farmer));

    // Created labels keep their language: they take a new one with the next scene.
    controller().SetCurrentLanguage(Languages::German);
    // Off and on again runs the enabling step once more, which must not pick up German.
    item.gameObject().SetActive(false);
    item.gameObject().SetActive(true);
    // The English name is asked from the table by language, since the controller's current
    // language is German by now.
    EXPECT_EQ(item.text(), controller().itemLocalization.GetLocalizedName(game::Item::Cart, Languages::English));
}

TEST_F(LocalizedTextComponentsTest, ATypedPersianTextIsFixedOnceInEveryLanguage) {
    // Holds letters as well as Persian digits, so the fixer meets both in one text.
    const std::string typed = "فارسی ۱۲";
    UIText& label = Label("Persian", typed);
    auto& rtl = label.gameObject().AddComponent<game::PersianTextRTL>();
    EXPECT_EQ(controller().GetCurrentLanguage(), Languages::English);
    EXPECT_EQ(label.text(), engine::RtlFix::Fix(typed));
    // Shows that the fixer really changes this text. Otherwise the check above would pass for a
    // component that does nothing.
    EXPECT_NE(label.text(), typed);
    rtl.Fix();  // a second time changes nothing: the fixer is not its own inverse
    EXPECT_EQ(label.text(), engine::RtlFix::Fix(typed));
}

TEST_F(LocalizedTextComponentsTest, ALongPersianInterfaceTextArrivesSplitInTwoLines) {
    // Grown word by word until it is over the limit, so the text is too long for one line whatever
    // value the limit has. The last word is added without a space after it.
    std::string longText;
    while (game::MultiLineCheck::Utf16Length(longText) <= game::MultiLineCheck::kMaxSingleLineLength) longText += "کلبه ";
    longText += "آتش";
    // A small table of 119 rows and 18 language columns, 2142 entries in all, filled with a short
    // word so that only the entry under test is long.
    std::vector<std::string> texts(119 * 18, "متن");
    // The table is stored column after column: an entry stands at its row plus its language column
    // times the number of rows. Persian is column 16, so its block starts at 16 * 119 = 1904.
    texts[static_cast<std::size_t>(InterfaceElements::AutoSave) + 16 * 119] = longText;
    controller().interfaceLocalization.Load(nlohmann::json{{"totalRows", 119}, {"totalColumns", 18}, {"interfaceNames", texts}});
    controller().SetCurrentLanguage(Languages::Persian);

    UIText& label = Label("Note");
    auto& localization = label.gameObject().AddComponent<game::InterfaceTextLocalization>();
    localization.myType = InterfaceElements::AutoSave;
    // The key was set after the component had been added, so the label is asked to build its text
    // again.
    localization.OnChangeLanguage();
    EXPECT_EQ(label.text(), game::MultiLineCheck::FixMultiLine(longText));
    // Exactly one break: the text is split in two, not wrapped wherever it would fit.
    EXPECT_EQ(std::count(label.text().begin(), label.text().end(), '\n'), 1);
    EXPECT_EQ(label.style.font, engine::FontRole::Persian);
}

TEST_F(LocalizedTextComponentsTest, AWrappedPersianInterfaceTextReadsItsLinesInOrder) {
    const std::string logical = "معدنچیان اینجا آهن استخراج می‌کنند.";
    // The row count comes from the enum, so the index below stays right when interface elements
    // are added.
    constexpr std::size_t rows = game::EnumTraits<InterfaceElements>::kNames.size();
    // Every language gets the English sentence at first and only the Persian entry is replaced, so
    // the switch back to English at the end finds its text in the same table.
    std::vector<std::string> texts(rows * 18, "Miners dig iron here.");
    texts[static_cast<std::size_t>(InterfaceElements::AboutBuildingIronMine) + 16 * rows] = logical;
    controller().interfaceLocalization.Load(nlohmann::json{{"totalRows", rows}, {"totalColumns", 18}, {"interfaceNames", texts}});
    controller().SetCurrentLanguage(Languages::Persian);

    UIText& label = Label("About");
    // Wrapping decides how Persian is prepared. A wrapped label keeps the text in logical order
    // and sets rightToLeft, leaving the order to the layout, because a text reversed before it is
    // broken would put its last words on the first line.
    label.style.wrap = true;
    auto& localization = label.gameObject().AddComponent<game::InterfaceTextLocalization>();
    localization.myType = InterfaceElements::AboutBuildingIronMine;
    localization.OnChangeLanguage();
    EXPECT_EQ(label.text(), logical);
    EXPECT_TRUE(label.style.rightToLeft);
    // Broken into lines, the first holds the sentence's first word.
    const float narrow = engine::TextSystem::Measure("معدنچیان اینجا", label.style).x + 2.0f;
    // The width is that of the first two words plus two units, so the third word has to go to the
    // next line.
    const engine::LaidText laid = engine::TextLayout::Layout(label.text(), label.style, narrow);
    ASSERT_GE(laid.lines.size(), 2u);
    std::u32string first;
    // Collects the code points in the order the glyphs are laid, to be compared with the same two
    // words put through the fixer.
    for (const engine::LaidGlyph& glyph : laid.lines.front().glyphs) first.push_back(glyph.codePoint);
    EXPECT_EQ(first, engine::DecodeUtf8(engine::RtlFix::Fix("معدنچیان اینجا")));

    // Going back must also clear the flag, or the English sentence would be laid out from right to
    // left.
    controller().SetCurrentLanguage(Languages::English);
    localization.OnChangeLanguage();
    EXPECT_EQ(label.text(), "Miners dig iron here.");
    EXPECT_FALSE(label.style.rightToLeft);
}

TEST_F(LocalizedTextComponentsTest, AlignmentFollowsTheReadingDirection) {
    // The flag matters for Persian only: without it Persian gets UpperRight and its own field is
    // ignored, as the third row shows. Other languages take their field either way, as the first
    // row shows with the flag off.
    const struct {
        Languages language;
        bool custom;
        TextAnchor persian;
        TextAnchor others;
        TextAnchor expected;
    } cases[] = {
        {Languages::English, false, TextAnchor::MiddleCenter, TextAnchor::MiddleLeft, TextAnchor::MiddleLeft},
        {Languages::Japanese, true, TextAnchor::LowerRight, TextAnchor::UpperCenter, TextAnchor::UpperCenter},
        {Languages::Persian, false, TextAnchor::MiddleCenter, TextAnchor::MiddleLeft, TextAnchor::UpperRight},
        {Languages::Persian, true, TextAnchor::MiddleRight, TextAnchor::MiddleLeft, TextAnchor::MiddleRight},
    };
    for (const auto& c : cases) {
        UIText& label = Label("Aligned");
        // No row expects this anchor, so a component that leaves the label alone fails in each of
        // them.
        label.style.anchor = TextAnchor::LowerCenter;
        auto& alignment = label.gameObject().AddComponent<game::ChangeAlignment>();
        alignment.customAlignmentReqForPersian = c.custom;
        alignment.customAlignmentPersian = c.persian;
        alignment.customAllignmentForOtherLanguages = c.others;
        controller().SetCurrentLanguage(c.language);
        alignment.OnChangeLanguage();
        EXPECT_EQ(label.style.anchor, c.expected) << EnumName(c.language) << " custom " << c.custom;
    }
}

TEST_F(LocalizedTextComponentsTest, AMovedTextGetsItsLanguagesHeightAndKeepsItsPlaceAcross) {
    engine::UIBuilder::CreateCanvas(scene(), "Canvas");
    engine::RectTransform& rect = engine::UIBuilder::CreateElement(*scene().Find("Canvas"), "Value");
    // The 37.5 must survive. The height 3 and the depth 4 match no expected value, so both have to
    // be written by the component.
    rect.anchoredPosition = {37.5f, 3.0f};
    rect.transform().localPosition.z = 4.0f;
    auto& mover = rect.gameObject().AddComponent<game::EnableDataByLanguage>();
    mover.text = &rect;
    // Persian comes twice, with French between: the height is set outright and not added to the
    // old one, so the second time gives -25 again and no running sum.
    for (const auto& [language, y] : {std::pair{Languages::Persian, -25.0f}, std::pair{Languages::French, -16.97999f},
                                     std::pair{Languages::Persian, -25.0f}}) {
        controller().SetCurrentLanguage(language);
        mover.OnChangeLanguage();
        EXPECT_FLOAT_EQ(rect.anchoredPosition.x, 37.5f);
        EXPECT_FLOAT_EQ(rect.anchoredPosition.y, y);
        EXPECT_FLOAT_EQ(rect.transform().localPosition.z, 0.0f);
    }
    // Without a text there is nothing to move, and nothing goes wrong.
    auto& empty = scene().CreateObject("NoText").AddComponent<game::EnableDataByLanguage>();
    // The text field is still null here, and the call must simply return.
    empty.OnChangeLanguage();
}

TEST_F(LocalizedTextComponentsTest, TheFontChangerReachesEveryTextOnLanguageChangesAndSceneLoads) {
    UIText& shown = Label("Shown");
    UIText& hidden = Label("Hidden");
    // An inactive text must be reached too, or it would show the old font when it is switched on
    // later.
    hidden.gameObject().SetActive(false);
    auto& fonts = scene().CreateObject("Fonts").AddComponent<game::ChangeFont>();
    EXPECT_TRUE(fonts.listensToSceneLoads());

    controller().SetCurrentLanguage(Languages::Persian);
    fonts.OnChangeLanguage();
    for (UIText* text : {&shown, &hidden}) {
        EXPECT_EQ(text->style.font, engine::FontRole::Persian);
        EXPECT_FLOAT_EQ(text->style.lineSpacing, 0.8f);
    }
    // Both labels are listed once each, although the search has run for a language change after
    // the component was created.
    EXPECT_EQ(fonts.allTextsInScene.size(), 2u);

    controller().SetCurrentLanguage(Languages::Korean);
    fonts.OnChangeLanguage();
    // Korean shares the Normal font role with other languages, so the style also carries the
    // language itself. The spacing must move from 0.8 to 1.4 and not keep the Persian value.
    EXPECT_EQ(hidden.style.font, engine::FontRole::Normal);
    EXPECT_FLOAT_EQ(hidden.style.lineSpacing, 1.4f);
    EXPECT_EQ(hidden.style.language, engine::TextLanguage::Korean);

    fonts.gameObject().SetActive(false);
    // Listening follows the enabled state, so a disabled font changer no longer answers scene
    // loads.
    EXPECT_FALSE(fonts.listensToSceneLoads());
    fonts.gameObject().SetActive(true);

    // A scene that brings its own font changer: its texts are set as it loads,
    // before any of its components has run a frame.
    controller().SetCurrentLanguage(Languages::Persian);
    mEngine.scenes().Register("Next", [](engine::Scene& next) {
        engine::GameObject& label = next.CreateObject("Late");
        // The label is inactive and is given no font here, so only the font changer of its own
        // scene can have set the one checked below.
        label.SetActive(false);
        label.AddComponent<UIText>("later");
        next.CreateObject("Fonts").AddComponent<game::ChangeFont>();
    });
    // Loads at once and no frame is run afterwards. The labels and the font changer above belong
    // to the scene being left and are not used from here on.
    mEngine.scenes().LoadSceneNow("Next");
    const UIText* late = scene().Find("Late")->GetComponent<UIText>();
    EXPECT_EQ(late->style.font, engine::FontRole::Persian);
    EXPECT_FLOAT_EQ(late->style.lineSpacing, 0.8f);
}

}  // namespace
