/*
 * Builds scenes from YAML text and checks what reaches the components, or which faults are
 * reported when the text is wrong. Tests that need a component of their own register it before
 * building, since its name is unknown until then. Templates, parameters and overrides are worked
 * into the scene before the values land in members. The fault tests write their own content
 * folders, because the expected messages carry file names and line numbers.
 */
#include "platform/content/types.h"

#include <filesystem>

#include "platform/content/content.h"
#include "support/test_world.h"

using testing::ElementsAre;

namespace {

struct Gadget : Component {
    // The gap in the values tells a lookup by name from one by position: Cross is second but has
    // the value 4.
    enum class Mood { Calm, Cross = 4 };
    struct Row {
        int id = 0;
        Mood mood = Mood::Calm;
        RECORD(id, mood)
    };

    // No scene text below writes this default, so a size of 7 shows that the setting was left
    // alone.
    float size = 7;
    std::vector<Row> rows;
    Curve curve;
    Color tint{1};
    Ref<Gadget> partner;
    Template spare;
    Calls onUse;
    // A bare value, as in Gadget: 2, goes to size, and Within gives the bounds that a fault quotes
    // when the value lies outside them.
    SETTINGS(Component, Within(size, 0, 100), rows, curve, tint, partner, spare, onUse)
    METHODS(Component, Grow)

    void Grow(float by, Ref<Gadget> like) { size = like->size + by; }
};

TEST(Content, SettingsAndCallsReachTheirMembers) {
    TestWorld world;
    Use<Types>().Add<Gadget>();
    world.Build(R"(
- name: a
  Gadget:
    rows: [{id: 1}, {id: 2, mood: Cross}]
    curve: [[1, 10], [3, 20]]
    tint: "#ff000033"
    partner: b
    onUse: [{call: b.Grow, with: [1, .]}, {call: SetActive, with: false}]
- {name: b, Gadget: 2})");
    const Gadget& a = world.Get<Gadget>("a");
    EXPECT_EQ(a.rows.at(1).mood, Gadget::Mood::Cross);
    // Outside its points the curve holds the end values; between them it is linear: 10 + (1.5 - 1)
    // / (3 - 1) * 10 = 12.5.
    EXPECT_THAT((std::vector{a.curve.Evaluate(0), a.curve.Evaluate(1.5f), a.curve.Evaluate(9)}),
                ElementsAre(10, 12.5f, 20));
    EXPECT_EQ(a.tint, Color(1, 0, 0, 0.2f));
    EXPECT_EQ(a.partner->size, 2);
    a.onUse();
    // The dot passes a itself, so b becomes a's 7 plus 1. The second call names no object and so
    // switches off a.
    EXPECT_EQ(a.partner->size, 8);
    EXPECT_FALSE(a.Owner().IsActive());
}

TEST(Content, TemplatesTakeParametersAndOverrides) {
    TestWorld world;
    Use<Types>().Add<Gadget>();
    world.Define("templates", R"(
crate:
  params: {id: required, width: 1, half: = $width / 2, lid: true, size: ~, extras: ~}
  name: Crate${id}
  Gadget: {size: $size, partner: Core}
  children:
    - {name: Core, at: [$half, 0], Gadget: 1}
    - {if: $lid, name: Lid}
    - ...$extras
wide: {use: crate, width: 5, override: {Core: {Gadget: 3}}})");
    world.Build(R"(
- {use: crate, id: 1}
- {use: wide, lid: false, extras: [{name: Rope}], children: [{name: Tag}], each: [{id: 2, size: 4}, {id: 3}]})");

    // A null parameter leaves the setting at its default instead of writing zero.
    EXPECT_EQ(world.Get<Gadget>("Crate1").size, 7);
    EXPECT_TRUE(Find("Crate1/Lid"));
    EXPECT_EQ(world.Get<Gadget>("Crate2").size, 4);
    // Each crate has a Core, and the partner must be the one inside the same crate.
    EXPECT_EQ(world.Get<Gadget>("Crate3").partner, Find("Crate3/Core")->Get<Gadget>());
    EXPECT_EQ(world.Get<Gadget>("Crate3/Core").size, 3);
    EXPECT_EQ(Find("Crate3/Core")->Position().x, 2.5f);
    std::vector<std::string> children;
    for (const Object* child : Find("Crate3")->Children()) children.push_back(child->Name());
    // Lid drops out because its condition is false, the spliced extras take their place in the
    // template's list, and the children given at the use come last.
    EXPECT_THAT(children, ElementsAre("Core", "Rope", "Tag"));
}

TEST(Content, AFaultyChildIsLeftOutAlone) {
    TestWorld world;
    world.Build("[{name: Shelf, children: [{use: missing}, {name: Jar}]}]");
    EXPECT_TRUE(Find("Shelf/Jar"));
    EXPECT_THAT(world.TakeFaults(), ElementsAre(testing::HasSubstr("missing")));
}

TEST(Content, EveryMistakeNamesItsFileAndLine) {
    // In the alias case each anchor holds ten of the one before, so the last list unfolds to 10 *
    // 10000 = 100000 words, and the lists around them take it over the limit.
    const std::pair<const char*, const char*> cases[] = {
        {"- {name: a, at: [1, 2}", "scene.yaml:2: illegal flow end"},
        {"- {name: a, name: b}", "scene.yaml:2: \"name\" is given twice"},
        {"- &loop [*loop]", "scene.yaml:2: an alias stands inside its own anchor"},
        {"- [&a [x, x, x, x, x, x, x, x, x, x], &b [*a, *a, *a, *a, *a, *a, *a, *a, *a, *a],"
         " &c [*b, *b, *b, *b, *b, *b, *b, *b, *b, *b], &d [*c, *c, *c, *c, *c, *c, *c, *c, *c, *c],"
         " [*d, *d, *d, *d, *d, *d, *d, *d, *d, *d]]",
         "scene.yaml:2: the aliases repeat more than 100000 nodes"},
        {"- just words", "scene.yaml:2: expected a map, not \"just words\""},
        {"- {Gadgit: 1}", "scene.yaml:2: unknown type or key \"Gadgit\""},
        {"- {Gadget: {sise: 1}}", "scene.yaml:2: Gadget has no setting \"sise\""},
        {"- {Gadget: big}", "scene.yaml:2: expected a number, not \"big\""},
        {"- {at: [1, 2, 3, 4]}", "scene.yaml:2: expected 3 numbers, not 4"},
        {"- {Gadget: {rows: {mood: Glad}}}", "scene.yaml:2: \"Glad\" is not one of Calm, Cross"},
        {"- {Gadget: {partner: fine}}", "scene.yaml:2: \"fine\" has no Gadget"},
        {"- {layer: Flor}", "scene.yaml:2: unknown layer \"Flor\""},
        {"- {use: missing}", "scene.yaml:2: there is no \"missing\" among the templates"},
        {"- {use: needy}", "scene.yaml:2: \"needy\" needs the parameter \"id\""},
        {"- {use: needy, id: 0}", "templates.yaml:2: \"= 1 / 0\" cannot be calculated"},
        {"- {use: needy, id: 1, override: {Lid: {}}}", "scene.yaml:2: there is no \"Lid\" to override"},
        {"- {use: hydra}", "templates.yaml:1: \"hydra\" uses itself"},
        {"- include: test/scene.yaml", "scene.yaml:2: \"test/scene.yaml\" includes itself"},
        {"- include: ../secret.yaml", "scene.yaml:2: \"../secret.yaml\" leads outside the content folder"},
        {"- include: /etc/passwd", "scene.yaml:2: \"/etc/passwd\" leads outside the content folder"},
        {"- include: test/leak.yaml", "leak.yaml\" leads outside the content folder"},
        {"- {Gadget: 1000}", "scene.yaml:2: size lies from 0 to 100, not 1000"},
        {"- {Gadget: {size: -1e40}}", "scene.yaml:2: size lies from 0 to 100, not -1e40"},
        {"- {at: [1, 4294967296]}", "scene.yaml:2: a position lies from -1000000 to 1000000, not 4294967296"},
        {"- {name: \"Kyo\xff\"}", "scene.yaml:2: this text is not valid UTF-8"},
        {"- {\xc0\xae: 1}", "scene.yaml:2: this text is not valid UTF-8"},
        {"- {name: \"\xed\xa0\x80\"}", "scene.yaml:2: this text is not valid UTF-8"},
    };
    const TemporaryFolder outside;
    outside.Write("secret.yaml", "- {name: secret}");
    for (const auto& [line, fault] : cases) {
        TemporaryFolder content;
        content.Write("scenes.yaml", "scenes: {Test: test/scene.yaml}");
        content.Write("test/scene.yaml", std::string("- {name: fine}\n") + line);
        content.Write("test/templates.yaml",
                      "hydra: {children: [{use: hydra}, {use: hydra}]}\n"
                      "needy: {params: {id: required}, scale: = 1 / $id}");
        std::filesystem::create_symlink(outside.Path() + "/secret.yaml", content.Path() + "/test/leak.yaml");
        TestWorld world({content.Path()});
        Use<Types>().Add<Gadget>();
        world.Load("Test");
        world.Run();
        // One mistake must give exactly one fault, even where hydra uses itself twice. Only the
        // end is compared, so a folder path may stand before it.
        EXPECT_THAT(world.TakeFaults(), ElementsAre(testing::EndsWith(fault))) << line;
    }
}

}  // namespace

// The start scene's files are parsed on another thread while the window opens; what the scene then reads, and the
// faults that it meets, are those of a file parsed when it is needed.
TEST(Content, AFileParsedAheadReadsAndFailsAsItWouldHaveAnyway) {
    const TemporaryFolder folder;
    folder.Write("props/templates/lamp.yaml", "AheadLamp: {name: Lamp}\n");
    folder.Write("props/templates/torn.yaml", "AheadTorn: {name: [Torn}\n");
    TestWorld world({folder.Path()});
    // A folder that is missing or lies outside the content may be named here without a fault; the
    // only one expected is the torn file's.
    Content::ParseAhead({"props/templates", "props/nowhere", "../props"});
    EXPECT_EQ(Content::Find("templates", "AheadLamp")["name"].Text(), "Lamp");
    EXPECT_FALSE(Content::Find("templates", "AheadTorn"));
    EXPECT_THAT(world.TakeFaults(), ElementsAre(testing::HasSubstr("torn.yaml:1: ")));
}
