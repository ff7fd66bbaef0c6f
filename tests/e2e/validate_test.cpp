/*
 * Runs the binary's `validate` command on asset folders and checks its exit code and the wording
 * of its report. Apart from the check of the shipped assets themselves, each test copies them to a
 * scratch folder, breaks the copy and looks for the expected parts of lines in the output. Two
 * parameterized suites hold most cases: one pairs a breakage with a fixed message, the other lets
 * the breakage compute its messages from the level it edits. The JSON helpers between them find
 * stages, clips and places in a level, so those expectations follow the content. Errors give exit
 * code 1, while warnings alone leave it at 0.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "e2e/template_edit.h"
#include "engine/scratch_dir.h"

namespace {

// What one run of the command gave: `output` mixes stdout and stderr, and `exitCode` is -1 if the
// process did not exit by itself, for instance when a signal ended it.
struct Validation {
    int exitCode;
    std::string output;
};

// Runs the command through the shell and blocks until it ends. The path goes into the command line
// as it is, so it has to be one plain shell word.
Validation Validate(const std::filesystem::path& assets) {
    // popen reads only stdout, so stderr is folded into it; otherwise messages written there would
    // be missing from `output`.
    const std::string command = std::string(DRALEN_BINARY) + " validate " + assets.string() + " 2>&1";
    Validation v{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    // fgets takes at most 511 characters at a time. A longer line arrives in pieces that are
    // appended in order, so the text comes out whole.
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) v.output += buffer;
    // pclose gives a wait status, not the exit code, so it has to be decoded before it can be
    // compared with 0 or 1.
    const int status = pclose(pipe);
    v.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return v;
}

TEST(ValidateTest, TheShippedAssetsAreClean) {
    const Validation v = Validate(DRALEN_ASSETS);
    EXPECT_EQ(v.exitCode, 0) << v.output;
    // The leading space matters: without it, a total of "10 error(s), 0 warning(s)" would match
    // too.
    EXPECT_NE(v.output.find(" 0 error(s), 0 warning(s)"), std::string::npos) << v.output;
}

TEST(ValidateTest, APictureNothingNamesIsAWarning) {
    ScratchDir assets;
    std::filesystem::copy(DRALEN_ASSETS, assets.Path(), std::filesystem::copy_options::recursive);
    // A copy of a good picture under a new name, so the only thing to report is that nothing
    // refers to it.
    std::filesystem::copy_file(assets / "Sprites/UI/NoticeBg.svg", assets / "Sprites/UI/Leftover.svg");
    const Validation v = Validate(assets.Path());
    EXPECT_EQ(v.exitCode, 0) << v.output;
    EXPECT_NE(v.output.find("warning: Sprites/UI/Leftover.svg: no scene, level, prefab or skeleton uses this sprite"), std::string::npos)
        << v.output;
    EXPECT_NE(v.output.find(" 0 error(s), 1 warning(s)"), std::string::npos) << v.output;
}

TEST(ValidateTest, EveryBrokenFileIsReportedWithItsPlace) {
    ScratchDir assets;
    std::filesystem::copy(DRALEN_ASSETS, assets.Path(), std::filesystem::copy_options::recursive);
    // Two different kinds of damage in one run: well-formed JSON with a `speed` field that the
    // report has to name, and text that is no JSON at all. The total of 2 shows that the first
    // does not hide the second.
    std::ofstream(assets / "LevelNormal/Level2.json") << R"({"name": "Level2", "components": [{"type": "LevelController", "speed": 3}]})";
    std::ofstream(assets / "Skeletons/Broken.json") << "{ not json";
    const Validation v = Validate(assets.Path());
    EXPECT_EQ(v.exitCode, 1) << v.output;
    EXPECT_NE(v.output.find("Level2.json"), std::string::npos) << v.output;
    EXPECT_NE(v.output.find("speed"), std::string::npos) << v.output;
    EXPECT_NE(v.output.find("Broken"), std::string::npos) << v.output;
    EXPECT_NE(v.output.find("2 error(s)"), std::string::npos) << v.output;
}

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Swaps the first occurrence only and works on raw text, so it can write what a JSON value could
// not hold, and it leaves the rest of the file as it was. If `from` is absent the test fails and
// the file stays untouched. ASSERT_NE returns from this function alone, so the caller still goes
// on.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadText(file);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << file;
    std::ofstream(file) << text.replace(at, from.size(), to);
}

// One way to break a good copy and the message it must lead to. `breakIt` receives the root of the
// copy and may remove or replace even that.
struct BrokenAssets {
    const char* name;
    std::function<void(const fs::path& assets)> breakIt;
    std::string expected;  // a part of the output
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the bytes of the struct.
void PrintTo(const BrokenAssets& broken, std::ostream* out) { *out << broken.name; }

class ValidateRefuses : public ::testing::TestWithParam<BrokenAssets> {};

TEST_P(ValidateRefuses, WithAnErrorLineAndExitOne) {
    ScratchDir scratch;
    // The copy sits one level below the scratch folder, which leaves room for cases that delete
    // the root itself or put a file beside it.
    const fs::path assets = scratch / "assets";
    fs::copy(DRALEN_ASSETS, assets, fs::copy_options::recursive);
    GetParam().breakIt(assets);
    const Validation v = Validate(assets);
    EXPECT_EQ(v.exitCode, 1) << v.output;
    EXPECT_NE(v.output.find("error: "), std::string::npos) << v.output;
    EXPECT_NE(v.output.find(GetParam().expected), std::string::npos) << v.output;
    // The report must be free of ordinary log lines, even when the assets are broken.
    EXPECT_EQ(v.output.find("[info]"), std::string::npos) << v.output;
}

// Relative to the asset root: the cases join them to the copy's path, and an absolute path here
// would replace that root instead of extending it.
const fs::path kConfig = "0GameConfig/GameConfig.json";
const fs::path kLevel = "LevelNormal/Level1.json";

// Cases edit through EditJsonFile where the broken document is still a JSON value, and through
// Replace where the exact spelling counts. 1e309, for example, has no double to be stored in, and
// 18446744073709551615 is 2^64 - 1, the top of the unsigned 64-bit range. Most expected texts
// carry the file and the place as well as the reason, so a right complaint about the wrong spot
// fails. The last argument turns `name` into the test's name, so names have to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidateRefuses,
    ::testing::Values(
        BrokenAssets{"MissingFolder", [](const fs::path& a) { fs::remove_all(a); }, "no such folder"},
        BrokenAssets{"AFileForAFolder",
                     [](const fs::path& a) {
                         // The folder has to go first, since a file cannot be opened for writing
                         // under the name of an existing folder.
                         fs::remove_all(a);
                         std::ofstream(a) << "{}";
                     },
                     "not a folder"},
        BrokenAssets{"LevelCountWithoutBound",
                     [](const fs::path& a) { EditJsonFile(a / kConfig, [](Json& d) { d["levelCount"] = 2147483647; }); },
                     "GameConfig.json: $.levelCount: must be between 1 and 1000"},
        BrokenAssets{"ConfigNumberBeyondDouble",
                     [](const fs::path& a) { Replace(a / kConfig, "\"timeStepShowInter\": 120", "\"timeStepShowInter\": 1e309"); },
                     "GameConfig.json: $.timeStepShowInter: not valid JSON at line"},
        BrokenAssets{
            "ConfigIntAtTheUnsignedLimit",
            [](const fs::path& a) { Replace(a / kConfig, "\"timeStepShowInter\": 120", "\"timeStepShowInter\": 18446744073709551615"); },
            "$.timeStepShowInter: must be between 0 and 86400"},
        BrokenAssets{
            "ServicesSimulationBroken",
            [](const fs::path& a) { EditJsonFile(a / "0GameConfig/ServiceSimulation.json", [](Json& d) { d["ads"]["fillRate"] = 7; }); },
            "ServiceSimulation.json: ads: field \"fillRate\""},
        BrokenAssets{"AdSettingsBroken",
                     [](const fs::path& a) { EditJsonFile(a / "0GameConfig/AdSettings.json", [](Json& d) { d["bannerUnitId"] = "XYZ"; }); },
                     "AdSettings.json: field \"bannerUnitId\""},
        BrokenAssets{
            "StageCountWithoutBound",
            [](const fs::path& a) { EditJsonFile(a / kLevel, [](Json& d) { d["components"][0]["countStageShowInLevel"] = 2147483647; }); },
            "Level1.json: $.components[0].countStageShowInLevel: must be between 0 and 64"},
        BrokenAssets{"LevelNestedTooDeep",
                     [](const fs::path& a) {
                         // Each turn adds 27 characters, about 2.7 MB in all, and nothing is ever
                         // closed. The expected place is only the beginning of a path, so the
                         // depth at which validate gives up can change without touching this case.
                         std::string deep = R"({"name": "Level1", "children": [)";
                         for (int i = 0; i < 100000; ++i) deep += R"({"name": "n", "children": [)";
                         std::ofstream(a / kLevel) << deep;
                     },
                     "Level1.json: $.children[0].children[0]"},
        BrokenAssets{"MainSceneWithoutGameManager",
                     [](const fs::path& a) { EditJsonFile(a / "Scenes/Main.json", [](Json& d) { DropComponents(d, "GameManager"); }); },
                     "Scenes/Main.json: 0 object(s) have a GameManager"},
        BrokenAssets{"SkeletonImageMissing",
                     [](const fs::path& a) { Replace(a / "Skeletons/Kelo.json", "Sprites/Kelo/leg", "Sprites/Kelo/peg"); },
                     "Kelo.json: skin \"default\", attachment \"leg\": missing image 'Sprites/Kelo/peg'"},
        BrokenAssets{"LevelLinkedOutOfTheRoot",
                     [](const fs::path& a) {
                         // The level is copied out before it is removed, so the link leads to an
                         // existing, intact file. Its position outside the root is then the one
                         // thing to refuse.
                         fs::copy(a / kLevel, a.parent_path() / "Outside.json");
                         fs::remove(a / kLevel);
                         fs::create_symlink(a.parent_path() / "Outside.json", a / kLevel);
                     },
                     "Level1.json: $: refused: a link that leaves the asset root"},
        // A component "type" of the wrong kind: the template check says so, and the text check carries on.
        BrokenAssets{"ComponentTypeANumber",
                     [](const fs::path& a) { EditJsonFile(a / kLevel, [](Json& d) { d["components"][0]["type"] = 3; }); },
                     "Level1.json: $.components[0]: expected a component with a \"type\""},
        BrokenAssets{"ComponentTypeAnArray",
                     [](const fs::path& a) {
                         // Edited as text, which leaves the rest of the scene as it was. The
                         // expected place stops at `$.children`, so the label may move about in
                         // the scene.
                         Replace(a / "Scenes/Main.json", R"({ "type": "Text", "key": "menu.tapToStart")",
                                 R"({ "type": ["Text"], "key": "menu.tapToStart")");
                     },
                     "Scenes/Main.json: $.children"},
        BrokenAssets{"ComponentTypeAnObject",
                     [](const fs::path& a) {
                         Replace(a / "Prefabs/ItemChooseButton.json", R"({ "type": "Image")", R"({ "type": {"name": "Image"})");
                     },
                     "ItemChooseButton.json: $.components[1]: expected a component with a \"type\""},
        BrokenAssets{"CatalogueWidthPastTheBound",
                     [](const fs::path& a) { Replace(a / "Languages/en.json", R"("Level {0}")", R"("Level {0:>100000000}")"); },
                     "error: Languages/en.json: $.menu.level: a placeholder asks for a width or precision over 64"},
        BrokenAssets{"CatalogueTextPastTheBound",
                     [](const fs::path& a) { Replace(a / "Languages/zh.json", R"("关卡 {0}")", "\"" + std::string(100000, 'x') + "\""); },
                     "error: Languages/zh.json: $.menu.level: is longer than 400 characters"},
        BrokenAssets{"EnglishCatalogueMissing", [](const fs::path& a) { fs::remove(a / "Languages/en.json"); },
                     "error: Languages/en.json: no such file"}),
    [](const auto& info) { return std::string(info.param.name); });

// The mistakes a new author made in a level, each on a copy of the shipped assets; validate names the
// level, stage and item, or the object, of each.
struct AuthorMistake {
    // Also becomes the test's name, so it has to be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // Breaks the copied assets; gives what validate must print (each a part of a line).
    std::function<std::vector<std::string>(const fs::path& assets)> breakIt;
};

void PrintTo(const AuthorMistake& mistake, std::ostream* out) { *out << mistake.name; }

// The child of `node` named `name`, and its index.
std::pair<Json*, size_t> ChildNamed(Json& node, const std::string& name) {
    // The first match wins if two children share a name. The pointer leads into `node`, so adding
    // or removing children afterwards can leave it dangling.
    for (size_t i = 0; i < node["children"].size(); ++i)
        if (node["children"][i]["name"] == name) return {&node["children"][i], i};
    // ADD_FAILURE marks the test as failed without returning, which lets this non-void function
    // hand back `node` itself, so callers never get a null pointer.
    ADD_FAILURE() << "no child " << name;
    return {&node, 0};
}

// The clip objects of a stage's items, in button order.
// The first of an object's components that has `field` (a stage or clip may carry a Focus too).
Json& ComponentWith(Json& node, const char* field) {
    for (Json& component : node["components"])
        if (component.contains(field)) return component;
    // There is no component to refer to, so it throws; GoogleTest catches the exception and
    // reports the test as failed.
    throw std::runtime_error(fmt::format("no component of {} has {}", node.value("name", "?"), field));
}

// The pointers lead into `stage`, so callers can edit the clips in place, but only while the
// document lives and its children are not added to or removed.
std::vector<Json*> ItemClips(Json& stage) {
    std::vector<Json*> clips;
    for (const Json& item : ComponentWith(stage, "lstChooseItem")["lstChooseItem"]) {
        // Only the part after the last slash is used: in "@Stage2/Ladder" the slash is at index 7,
        // so the name starts at 8 and is "Ladder". Without a slash, npos + 1 wraps to 0 and the
        // whole text is taken. The clip has to be a direct child of the stage.
        const std::string ref = item["clipControl"];  // "@Stage2/Ladder"
        clips.push_back(ChildNamed(stage, ref.substr(ref.rfind('/') + 1)).first);
    }
    return clips;
}

// The first object of the tree (depth first) with a component that has `field`, as validate names its
// place: "Stage1/Ladder/Sound (children[27].children[2].children[0]).components[0]".
std::optional<std::string> PlaceOfFirst(const Json& node, const std::string& field, const std::string& names = "",
                                        const std::string& indices = "") {
    // An object's own components come before its children, which makes the walk depth first from
    // the top. `value` supplies an empty array where an object has no components. `indices` begins
    // with a dot, as in ".children[27].children[2]", and substr(1) cuts it off, so the field is
    // expected below the root, where that dot exists.
    for (size_t c = 0; c < node.value("components", Json::array()).size(); ++c)
        if (node["components"][c].contains(field)) return fmt::format("{} ({}).components[{}]", names, indices.substr(1), c);
    for (size_t i = 0; i < node.value("children", Json::array()).size(); ++i) {
        const Json& child = node["children"][i];
        // The root's name is left out and the first level gets no slash, which gives
        // "Stage1/Ladder" and not "Level1/Stage1/Ladder".
        const std::string childNames = names.empty() ? child["name"].get<std::string>() : names + "/" + child["name"].get<std::string>();
        if (auto found = PlaceOfFirst(child, field, childNames, fmt::format("{}.children[{}]", indices, i))) return found;
    }
    // Tells the parent's loop to try the next child. At the top it means that the field is
    // nowhere, and the `value()` calls in the cases below then throw.
    return std::nullopt;
}

class ValidateNamesTheMistake : public ::testing::TestWithParam<AuthorMistake> {};

TEST_P(ValidateNamesTheMistake, OfALevel) {
    ScratchDir scratch;
    const fs::path assets = scratch / "assets";
    fs::copy(DRALEN_ASSETS, assets, fs::copy_options::recursive);
    // Breaking comes before validating and also yields the expectations, because item names and
    // places are read from the level and not written down here.
    const std::vector<std::string> expected = GetParam().breakIt(assets);
    const Validation v = Validate(assets);
    EXPECT_EQ(v.exitCode, 1) << v.output;
    // EXPECT and not ASSERT, so one run shows every line that is missing.
    for (const std::string& line : expected) EXPECT_NE(v.output.find(line), std::string::npos) << line << "\n" << v.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValidateNamesTheMistake,
    ::testing::Values(
        AuthorMistake{"TwoRightItems",
                      [](const fs::path& a) {
                          // Collects the winning items in button order, which is the order the
                          // message has to name them in.
                          std::vector<std::string> winners;
                          EditJsonFile(a / kLevel, [&](Json& level) {
                              bool flipped = false;
                              for (Json* clip : ItemClips(*ChildNamed(level, "Stage2").first)) {
                                  // A reference into the document: turning the first "Fail" into
                                  // "Pass" changes the level, and the next check sees the new
                                  // value, so the flipped item is collected along with the item
                                  // that was right already.
                                  Json& type = ComponentWith(*clip, "clipType")["clipType"];
                                  if (type == "Fail" && !flipped) type = "Pass", flipped = true;
                                  if (type == "Pass") winners.push_back((*clip)["name"]);
                              }
                          });
                          // `at` throws if the stage did not end up with two winners, so a changed
                          // level fails here and not with a misleading message.
                          return std::vector<std::string>{fmt::format(
                              "error: LevelNormal/Level1.json: Level1 stage 2: items {} and {} both win", winners.at(0), winners.at(1))};
                      }},
        AuthorMistake{"MissingNextStage",
                      [](const fs::path& a) {
                          // One removed field has to give two errors: the right item of stage 1
                          // leads nowhere, and stage 2 is no longer led to. The item's name is
                          // kept for the message, where it appears both alone and in the object's
                          // path.
                          std::string right;
                          EditJsonFile(a / kLevel, [&](Json& level) {
                              for (Json* clip : ItemClips(*ChildNamed(level, "Stage1").first))
                                  if (ComponentWith(*clip, "clipType")["clipType"] == "Pass") {
                                      ComponentWith(*clip, "clipType").erase("nextStage");
                                      right = (*clip)["name"];
                                  }
                          });
                          return std::vector<std::string>{
                              fmt::format("error: LevelNormal/Level1.json: Level1 stage 1: the right item {} (Stage1/{}) has no nextStage",
                                          right, right),
                              "error: LevelNormal/Level1.json: Level1 stage 2: no right item leads here"};
                      }},
        AuthorMistake{"SpriteAndSoundTypos",
                      [](const fs::path& a) {
                          // Level 1 plays no sound of its own; level 3 has both kinds.
                          const fs::path file = a / "LevelNormal/Level3.json";
                          // The places are worked out before the file is changed. Replace hits the
                          // first match in the text while PlaceOfFirst looks at components before
                          // children, so both mean the same object only as long as the file writes
                          // them in that order and the first `sprite` and `soundClip` begin with
                          // these folders.
                          const Json level = Json::parse(ReadText(file));
                          const std::string sprite = PlaceOfFirst(level, "sprite").value();
                          const std::string sound = PlaceOfFirst(level, "soundClip").value();
                          Replace(file, "\"sprite\": \"Sprites/", "\"sprite\": \"Sprites/Typo");
                          Replace(file, "\"soundClip\": \"Audio/", "\"soundClip\": \"Audio/Typo");
                          // The quotes around the resource names stay open on purpose, since the
                          // rest of each name depends on the level. The total of 2 shows that each
                          // typo is reported once.
                          return std::vector<std::string>{
                              "error: LevelNormal/Level3.json: " + sprite + ".sprite: missing resource 'Sprites/Typo",
                              "error: LevelNormal/Level3.json: " + sound + ".soundClip: missing resource 'Audio/Typo", " 2 error(s)"};
                      }},
        AuthorMistake{"ManyTyposArePastTheLimitCounted",
                      [](const fs::path& a) {
                          // Puts "Typo" after the folder in each quoted path, as in
                          // "Sprites/TypoKelo/leg", and counts the insertions. The search resumes
                          // one character past the last match, and the inserted word holds no
                          // quote, so no path is counted twice.
                          std::string text = ReadText(a / kLevel);
                          size_t typos = 0;
                          for (const std::string from : {"\"Sprites/", "\"Audio/"})
                              for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1), ++typos)
                                  text.insert(at + from.size(), "Typo");
                          std::ofstream(a / kLevel) << text;
                          // Twenty errors are printed and the rest only counted: 50 typos would
                          // give "and 30 more error(s)" next to a total of 50. `typos` is
                          // unsigned, so the level needs more than 20 such paths for the
                          // subtraction to hold.
                          return std::vector<std::string>{fmt::format("error: LevelNormal/Level1.json: and {} more error(s)", typos - 20),
                                                          fmt::format(" {} error(s)", typos)};
                      }},
        AuthorMistake{
            "TextsWithoutACanvasOrAScaler",
            [](const fs::path& a) {
                // Caption has no Canvas above it. Overlay has one but lacks the scaler, and its
                // Label must not be reported, as it does have a Canvas above it; the total of 2
                // checks that.
                EditJsonFile(a / kLevel, [](Json& level) {
                    level["children"].push_back(Json::parse(R"({"name": "Caption", "components": [{"type": "Text", "key": "win.next"}]})"));
                    level["children"].push_back(Json::parse(R"({"name": "Overlay", "components": [{"type": "Canvas"}],
                                  "children": [{"name": "Label", "components": [{"type": "Text", "key": "win.next"}]}]})"));
                });
                return std::vector<std::string>{
                    "error: LevelNormal/Level1.json: Caption: a Text with no Canvas above it is never drawn",
                    "error: LevelNormal/Level1.json: Overlay: a Canvas with no CanvasScaler: its size would follow the screen's pixels",
                    " 2 error(s)"};
            }}),
    [](const auto& info) { return std::string(info.param.name); });

// Rewrites a catalogue of the copied assets through `change`.
void EditCatalogue(const std::filesystem::path& file, const std::function<void(nlohmann::ordered_json&)>& change) {
    // ordered_json keeps the keys in the file's order, where plain json would sort them, so the
    // rewritten catalogue differs only by what `change` did.
    std::ifstream in(file);
    auto doc = nlohmann::ordered_json::parse(in);
    change(doc);
    std::ofstream(file) << doc.dump(2);
}

TEST(ValidateTest, CataloguesAreCheckedAgainstEachOtherAndAgainstWhatUsesThem) {
    ScratchDir assets;
    std::filesystem::copy(DRALEN_ASSETS, assets.Path(), std::filesystem::copy_options::recursive);
    // `menu.unused` is added to both catalogues, so they agree about it and the one complaint left
    // is that nothing uses it. The placeholder {1} conflicts with the {0} of the English text.
    EditCatalogue(assets / "Languages/zh.json", [](auto& zh) {
        zh.erase("win.next");
        zh["menu.level"] = "关卡 {1}";
        zh["menu.unused"] = "没用";
    });
    EditCatalogue(assets / "Languages/en.json", [](auto& en) {
        en.erase("fail.saveHer");  // named by the game's code
        en["menu.unused"] = "Unused";
        // One character past the limit of 400, the shortest text that has to be refused.
        en["win.title"] = std::string(401, 'a');  // left out: reported once, not also as lacking
    });
    {
        // The scene is edited as text, and the block closes the input stream before validate runs.
        std::ifstream in(assets / "Scenes/Main.json");
        // The extra parentheses around the first iterator keep the line from being read as a
        // function declaration.
        std::string scene((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // If `from` is missing, find gives npos and `std::string::replace` throws, so an outdated
        // pattern fails the test instead of leaving the scene unbroken.
        const auto replace = [&scene](const std::string& from, const std::string& to) { scene.replace(scene.find(from), from.size(), to); };
        // A literal text in place of a key, which also leaves `menu.tapToStart` without a user;
        // then a misspelt key; then a text whose placeholder gets no argument.
        replace(R"("key": "menu.tapToStart")", R"("text": "Tap to start")");
        replace(R"("key": "levels.title")", R"("key": "levels.titel")");
        replace(R"("args": ["1"])", R"("args": [])");
        std::ofstream(assets / "Scenes/Main.json") << scene;
    }
    const Validation v = Validate(assets.Path());
    EXPECT_EQ(v.exitCode, 1) << v.output;
    // The totals at the end guard against extra findings, which the searches for single lines
    // would let pass.
    for (const char* line : {
             "error: Languages/zh.json: lacks the key win.next",
             "error: Languages/zh.json: menu.level takes the arguments {1}, but {0} in Languages/en.json",
             "error: Languages/en.json: lacks the key fail.saveHer",
             "menu.level needs 1 argument(s), \"args\" gives 0",
             "the key levels.titel is in no catalogue",
             "warning: Languages/en.json: the key menu.unused is used by nothing",
             "warning: Languages/en.json: the key menu.tapToStart is used by nothing",
             "a literal text \"Tap to start\"; name a catalogue key",
             "error: Languages/en.json: $.win.title: is longer than 400 characters",
             "6 error(s), 4 warning(s)",
         }) {
        EXPECT_NE(v.output.find(line), std::string::npos) << line << "\n" << v.output;
    }
    EXPECT_EQ(v.output.find("lacks the key win.title"), std::string::npos) << v.output;
}

// Level and gag names follow the content: one missing is a warning naming what goes unnamed, and
// one for content that is gone is used by nothing.
TEST(ValidateTest, EveryLevelAndWrongItemWantsANameAndAStaleNameIsUnused) {
    ScratchDir assets;
    std::filesystem::copy(DRALEN_ASSETS, assets.Path(), std::filesystem::copy_options::recursive);
    // Both catalogues get the same edits, so they still agree with each other and only the
    // comparison with the levels has something to report.
    for (const char* file : {"Languages/en.json", "Languages/zh.json"})
        EditCatalogue(assets / file, [](auto& catalogue) {
            catalogue.erase("gag.level1.Duck");
            catalogue.erase("levelName.level2");
            // No item of level 1 bears this name, so the entry stands for one left behind by
            // removed content.
            catalogue["gag.level1.Giraffe"] = "-";
        });
    const Validation v = Validate(assets.Path());
    // Missing and stale names are warnings, so the exit code stays 0 although three lines are
    // reported.
    EXPECT_EQ(v.exitCode, 0) << v.output;
    for (const char* line : {
             "warning: LevelNormal/Level1.json: the wrong item Duck of stage 1: no catalogue names it (gag.level1.Duck)",
             "warning: LevelNormal/Level2.json: no catalogue names it (levelName.level2)",
             "the key gag.level1.Giraffe is used by nothing",
             "0 error(s), 3 warning(s)",
         }) {
        EXPECT_NE(v.output.find(line), std::string::npos) << line << "\n" << v.output;
    }
}

}  // namespace
