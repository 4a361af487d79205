/*
 * Tests how texts and robot cards are read in the current language and how labels take them on.
 * SceneController holds the language, and GameController uses it to pick from the ten entries of a
 * table row. Of the two components, one puts a text on its label and the other breaks the label's
 * lines.
 */
#include "core/localization.h"

#include "core/game_controller.h"
#include "core/scene_controller.h"
#include "platform/storage/prefs.h"
#include "platform/ui/label.h"
#include "support/test_world.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST(Tables, TextsAndCardsComeInThePlayersLanguage) {
    TestWorld world;
    world.Define("texts", "990001: en\\nline | zh | tw | ja | ko | fr | es | pt | de | ru");
    world.Define("robots", "9903: {name: en|zh|tw|ja|ko|fr|es|pt|de|ru, company: Cogs, type: T1, usage: '...'}");
    GameController& game = GameController::Get();

    std::vector<std::string> texts;
    // A Language value is not a position in the row: value 0 reads the second entry, zh, and value
    // 5 reads the first, en. The written \n in that entry becomes a real line break.
    for (int language = 0; language < kLanguageCount; ++language) {
        SceneController::Get().SetLanguage(static_cast<Language>(language));
        texts.push_back(game.GetContentByID(990001));
    }
    EXPECT_THAT(texts, ElementsAre("zh", "fr", "es", "pt", "ko", "en\nline", "de", "tw", "ja", "ru"));

    const ConfigData::Robot card = game.GetRobotByID(9903);
    // The loop leaves language 9 set, and the card's id carries it in its last two digits: 9903 *
    // 100 + 9 = 990309.
    EXPECT_EQ(std::tie(card.id, card.name, card.company), std::tuple(990309, "ru", "Cogs"));
    EXPECT_EQ(game.GetRobotByID(9904).id, 0);
}

TEST(Tables, AStoredMinusOneLeavesTheLanguageUndecidedAndReadsTheFirstTable) {
    TestWorld world;
    world.Define("texts", "990001: en | zh | tw | ja | ko | fr | es | pt | de | ru");
    world.Define("robots", "9903: {name: en|zh|tw|ja|ko|fr|es|pt|de|ru, company: Cogs, type: T1, usage: '...'}");
    // Undecided is a state of its own and must not be replaced by the system's language. Texts
    // then read as zh, the entry of language 0, but cards come back with id 0, which marks one
    // that was not found.
    Use<Prefs>().SetInt(PrefKey::kLanguage, -1);
    EXPECT_EQ(GameController::Get().GetContentByID(990001), "zh");
    EXPECT_EQ(GameController::Get().GetRobotByID(9903).id, 0);
    EXPECT_EQ(SceneController::Get().GetLanguageFiled(), -1);
    EXPECT_EQ(Use<Prefs>().GetInt(PrefKey::kLanguage), -1);
}

TEST(Tables, MistakesAreReportedAndReadAsEmpty) {
    TestWorld world;
    world.Define("texts", "{990001: en | zh, 990002: en|zh|tw|ja| |fr|es|pt|de|ru}");
    world.Define("effects", "9901: nowhere");
    EXPECT_EQ(GameController::Get().GetContentByID(990001), "");
    EXPECT_EQ(GameController::Get().GetContentByID(990003), "");
    // Lint finds the mistakes that no lookup has met: the blank fifth entry of 990002 and the
    // effect that leads nowhere.
    GameController::Get().Lint();
    EXPECT_THAT(world.TakeFaults(), ElementsAre(HasSubstr("2 languages"), HasSubstr("990003"), HasSubstr("number 5"),
                                                HasSubstr("nowhere")));
}

TEST(LocalizationText, ShowsItsTextInTheLanguageOfItsLastEnabling) {
    TestWorld world;
    world.Define("texts", "990001: en | zh | tw | ja | ko | fr | es | pt | de | ru");
    SceneController::Get().SetLanguage(Language::english);
    world.Build("- {name: Sign, Label: {}, LocalizationText: {textID: 990001}}");
    Label& label = world.Get<Label>("Sign");
    EXPECT_EQ(label.text, "en");

    // A new language does not reach a label whose component is already enabled. The text is set on
    // enabling, so it has to be switched off and on.
    SceneController::Get().SetLanguage(Language::german);
    world.Run();
    EXPECT_EQ(label.text, "en");
    world.Get<LocalizationText>("Sign").SetEnabled(false);
    world.Get<LocalizationText>("Sign").SetEnabled(true);
    EXPECT_EQ(label.text, "de");
}

TEST(LocalizeProcess, NoLineBeginsWithPunctuationAndItEndsHoweverNarrowTheLabel) {
    struct Case {
        Language language;
        // Multiplied by the font size of 40 to give the width for Process. At 0 not even one
        // character fits.
        float charactersToALine;
        const char* text;
        const char* expected;
    };
    // A break is written only where punctuation would open a line; ordinary wrapping stays out of
    // the text. In the first case 。 would open the second line, so the break goes before 三. In the
    // second the lines would be 一二三, 四五。 and 」, and as 。 may not open a line either, the break
    // moves back to 五. English is left alone, and a text with nowhere to break must not loop.
    const Case cases[] = {
        {Language::chinese, 3, "一二三。四五", "一二\n三。四五"},
        {Language::japanese, 3, "一二三四五。」", "一二三四\n五。」"},
        {Language::chinese, 3, "一\n二三四。", "一\n二三\n四。"},
        {Language::english, 3, "一二三。", "一二三。"},
        {Language::chinese, 2, "一二。。。", "一\n二。。。"},
        {Language::chinese, 2, "。。。。", "。。。。"},
        {Language::chinese, 0, "一二。三！", "一\n二。三！"},
    };
    TestWorld world;
    world.Build("- {name: Line, Label: {fontSize: 40}, LocalizeProcess: {label: .}}");
    for (const Case& c : cases) {
        SceneController::Get().SetLanguage(c.language);
        world.Get<Label>("Line").text = c.text;
        world.Get<LocalizeProcess>("Line").Process(40 * c.charactersToALine);
        EXPECT_EQ(world.Get<Label>("Line").text, c.expected);
    }
}

}  // namespace
