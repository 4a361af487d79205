/*
 * Tests text from decoding to pixels: where lines break in several scripts, how bytes become
 * characters, whether the fonts have the glyphs, and how a label sizes itself and types out its
 * text. The layout tests use a made-up font of constant width, so expected breaks can be counted
 * by hand. The label tests use real fonts in a world, with six full-width characters whose places
 * follow from the font size alone.
 */
#include "platform/render/screen.h"
#include "platform/ui/label.h"
#include "support/test_world.h"

namespace {

/// The lines of a text in which every character is 10 wide, joined by bars.
std::string Broken(const std::string& text, float width) {
    const TextLayout layout = LayOutText(DecodeUtf8(text), {[](char32_t, char32_t) { return 10.f; }, 10, width});
    std::u32string lines;
    int line = 0;
    for (const PlacedCharacter& placed : layout.characters) {
        // Adds as many bars as lines were passed since the last character, so an empty line shows
        // up as two bars in a row.
        lines.append(placed.line - std::exchange(line, placed.line), U'|') += placed.character;
    }
    return EncodeUtf8(lines);
}

TEST(TextLayout, BreaksWhereEachScriptAllows) {
    const struct {
        const char* text;
        float width;
        const char* lines;
    } cases[] = {
        {"one two three", 70, "one two|three"}, {"one\n\ntwo", 0, "one||two"},
        {"well-known", 70, "well-|known"},      {"unbreakable", 50, "unbre|akabl|e"},
        {"Quoi donc ?", 100, "Quoi|donc ?"},    {"你好世界你好", 40, "你好世界|你好"},
        {"你好世界。好", 40, "你好世|界。好"},  {"你好世「界」", 40, "你好世|「界」"},
        {"안녕 하세요", 50, "안녕|하세요"},     {"。。。", 1, "。|。|。"},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(Broken(text, width), lines);
}

TEST(TextLayout, CountsUtf16UnitsAndSurvivesBadBytes) {
    // The emoji lies outside the basic plane and takes two units: 1 + 1 + 1 + 2.
    EXPECT_EQ(TextLength("aя你😀"), 5);
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aя你😀")), "aя你😀");
    // The literal is split because \x80b would be read as one longer escape. A stray byte and a
    // character cut short each become one replacement mark.
    EXPECT_EQ(DecodeUtf8("a\x80"
                         "b\xE4\xBD"),
              U"a\uFFFDb\uFFFD");
}

TEST(Fonts, KernAndCoverEveryScript) {
    TestWorld world;
    Fonts& fonts = Use<Fonts>();
    // A next character of 0 stands for no neighbour, so the difference is the kerning between V
    // and A.
    EXPECT_LT(fonts.Advance('V', 'A', {100}), fonts.Advance('V', 0, {100}) - 1);
    EXPECT_FLOAT_EQ(fonts.Advance(U'你', U'好', {100}), 100);
    for (const Script script : {Script::Western, Script::Japanese, Script::Korean, Script::TraditionalChinese}) {
        for (const char32_t character : std::u32string(U"œñãßЖё这這あ한…。")) {
            EXPECT_TRUE(fonts.HasGlyph(character, {32, false, script})) << static_cast<int>(character);
        }
    }
}

class LabelTest : public testing::Test {
protected:
    LabelTest() {
        world.Build(R"(
- {use: canvas, children: [{name: Text, Label: {text: 一二三四五六, fontSize: 40, lineHeight: 1, pivot: TopLeft}}]})");
    }
    Label& Text() { return world.Get<Label>("Text"); }

    TestWorld world;
};

TEST_F(LabelTest, GrowsWrapsOrShrinks) {
    EXPECT_EQ(Text().Size(), Vec2(240, 40));

    // Four characters of 40 fit in 170, which makes two lines. The last character is second on the
    // lower line: its edge is at 2 * 40, and the line's middle at -(40 + 20).
    Text().overflow = Label::Overflow::GrowHeight;
    Text().size = {170, 40};
    EXPECT_EQ(Text().Size(), Vec2(170, 80));
    EXPECT_EQ(Text().CharacterEdges().back(), Vec2(80, -60));

    Text().overflow = Label::Overflow::Shrink;
    EXPECT_EQ(Text().Size(), Vec2(170, 40));
    // 170 / 6 is 28.3, so the font shrinks to 28, the largest whole size at which six characters
    // fit on one line.
    EXPECT_EQ(Text().CharacterEdges().back(), Vec2(6 * 28, -14));
}

TEST_F(LabelTest, TypesInGameTimeAndDrawsOnlyWhatIsTyped) {
    const auto inkAt = [](int character) {
        const Image picture = Screen::Capture();
        int ink = 0;
        // Walks a square of 40 by 40 pixels, column by i % 40 and row by i / 40. The label's top
        // left corner is at the screen's middle, so character n begins at 960 + 40 * n.
        for (int i = 0; i < 40 * 40; ++i) ink += picture.At(960 + 40 * character + i % 40, 540 + i / 40).r > 128;
        return ink;
    };
    Typewriter& typewriter = Text().Owner().Add<Typewriter>();
    typewriter.charactersPerSecond = 10;
    int finishes = 0;
    typewriter.finished.Subscribe(typewriter, [&] { ++finishes; });

    // At ten characters a second, 0.35 seconds types three, numbers 0 to 2. With the time scale at
    // 0 a further second adds none.
    world.RunSeconds(0.35f);
    Time::SetScale(0);
    world.RunSeconds(1);
    EXPECT_GT(inkAt(2), 100);
    EXPECT_EQ(inkAt(3), 0);

    Time::SetScale(1);
    world.RunSeconds(1);
    EXPECT_GT(inkAt(5), 100);
    EXPECT_EQ(finishes, 1);
}

}  // namespace
