// `dralen autoplay` on levels with one broken wire each: it fails and names the place.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scratch_dir.h"

namespace {

using nlohmann::json;

// Every component of every object in a template tree, with the object's path from the root.
void ForEachComponent(json& node, const std::string& path, const std::function<void(const std::string&, json&)>& visit) {
    // A node's own components come before its children's. `visit` gets the live JSON, so its edits
    // change the level in place, but it must not add or remove entries of the list being walked.
    if (node.contains("components"))
        for (auto& component : node["components"]) visit(path, component);
    if (!node.contains("children")) return;
    // The root adds nothing to the path: its child is "Stage1", and the next level down
    // "Stage1/Umbrella". A child without a string name throws here.
    for (auto& child : node["children"])
        ForEachComponent(child, path.empty() ? child["name"].get<std::string>() : path + "/" + child["name"].get<std::string>(), visit);
}

// Sends the Move action at `path` to `to`.
void MoveTo(json& level, const std::string& path, std::vector<double> to) {
    // A path that matches nothing changes nothing and raises no error; the case then shows up as a
    // test failure, since an unbroken level is not expected to exit with 1.
    ForEachComponent(level, "", [&](const std::string& at, json& c) {
        if (at == path && c["type"] == "ActionController") c["valueVectorTo"] = to;
    });
}

// Points every OnEndClip call aimed at `from` to `to`; an empty `to` removes those calls.
void RewireEndOfClip(json& level, const std::string& from, const std::string& to) {
    // The path is ignored, as calls aimed at `from` may sit on any object in the level.
    ForEachComponent(level, "", [&](const std::string&, json& component) {
        for (auto& [field, value] : component.items()) {
            // Calls are looked for in every array field, whatever its name; other values are
            // passed over.
            if (!value.is_array()) continue;
            json kept = json::array();
            for (auto& call : value) {
                // is_object has to come first, because value() throws on a number or a string.
                // Such elements are no hit and are kept as they are.
                const bool hit = call.is_object() && call.value("method", "") == "OnEndClip" && call.value("target", "") == from;
                if (hit && to.empty()) continue;
                if (hit) call["target"] = to;
                kept.push_back(call);
            }
            // Replacing the value leaves the component's keys alone, so the loop over its items
            // stays valid. The calls that remain keep their order.
            value = kept;
        }
    });
}

// One case: an edit that breaks a sound level, and the text autoplay must then print. `name`
// becomes part of the test's name, so it may hold only letters, digits and underscores.
struct BrokenWire {
    const char* name;
    std::function<void(json&)> breakLevel;
    const char* named;     // what the failure line must name
    bool framing = false;  // play the five shapes too
};
// GoogleTest finds this by its name and the argument's type; without it, a failing case would be
// printed as raw bytes.
void PrintTo(const BrokenWire& c, std::ostream* os) { *os << c.name; }

class AutoplayTest : public testing::TestWithParam<BrokenWire> {};

// Runs the real binary on a private copy of the assets with Level1.json broken. The exit code and
// the text are both checked, so a run that fails for another reason does not pass.
TEST_P(AutoplayTest, FailsNamingTheLevelStageAndItem) {
    const BrokenWire& c = GetParam();
    ScratchDir scratch;
    const auto assets = scratch / "assets";
    std::filesystem::copy(DRALEN_ASSETS, assets, std::filesystem::copy_options::recursive);
    const auto levelFile = assets / "LevelNormal/Level1.json";
    json level = json::parse(std::ifstream(levelFile));
    c.breakLevel(level);
    // The unnamed stream closes at the end of this statement, so the whole level is on disk before
    // autoplay reads it.
    std::ofstream(levelFile) << level.dump(1);

    const auto out = scratch / "out.txt";
    // Failed playthroughs are kept in the temporary folder: the scratch one, here.
    const std::string command = "TMPDIR=" + scratch.Path().string() + " " + std::string(DRALEN_BINARY) + " autoplay --levels 1 --jobs 4 " +
                                (c.framing ? "--framing " : "") + "--assets " + assets.string() + " > " + out.string() + " 2>&1";
    // The shell sends both output streams to one file, so the failure line is found whichever it
    // was written to.
    const int status = std::system(command.c_str());
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    const std::string output = text.str();
    // WEXITSTATUS means something only after a normal exit, hence the hard assertion first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    // A substring search: other lines may surround the failure, and `named` may stop partway
    // through it.
    EXPECT_NE(output.find(std::string("FAIL ") + c.named), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(
    Wires, AutoplayTest,
    testing::Values(
        BrokenWire{"AClipThatNeverEnds", [](json& l) { RewireEndOfClip(l, "@Stage2/Plank", ""); },
                   "level 1, right path: stage 3 (Stage3)'s choices within 15 s: the stage's choices not reached"},
        BrokenWire{
            "AMissingNextStage",
            [](json& l) {
                ForEachComponent(l, "", [](const std::string& path, json& c) {
                    if (path == "Stage1/Umbrella" && c["type"] == "ClipController") c.erase("nextStage");
                });
            },
            "level 1, stage 1 (Stage1), item 1 (Umbrella): its Pass clip has no nextStage, so it does not lead on to stage 2 (Stage2)"},
        BrokenWire{"APassThatLeadsElsewhere",
                   [](json& l) {
                       ForEachComponent(l, "", [](const std::string& path, json& c) {
                           if (path == "Stage1/Umbrella" && c["type"] == "ClipController") c["nextStage"] = "@Stage3";
                       });
                   },
                   "level 1, stage 1 (Stage1), item 1 (Umbrella): its Pass clip leads to Stage3, not to stage 2 (Stage2)"},
        BrokenWire{"AStageWithoutFocus",
                   [](json& l) {
                       for (auto& child : l["children"])
                           if (child["name"] == "Stage2") {
                               // Rebuilt without the Focus entries rather than erased from, which
                               // would upset the loop over the same array.
                               json kept = json::array();
                               for (auto& c : child["components"])
                                   if (c["type"] != "Focus") kept.push_back(c);
                               child["components"] = kept;
                           }
                   },
                   "level 1, stage 2 (Stage2): it marks no focus"},
        BrokenWire{"AProblemUnderTheCards",
                   [](json& l) {
                       // Only where the cloud's move ends is changed: y -6.5 puts it behind the
                       // first card. The closing `true` adds --framing, without which the shapes
                       // are not played.
                       MoveTo(l, "Stage1/Intro/CloudIn", {0.4, -6.5});
                   },
                   "level 1, stage 1 (Stage1), 9:16 with a notch: RainCloud is under card 1 (Umbrella) at the choice", true},
        BrokenWire{"AProblemOffScreen",
                   [](json& l) {
                       MoveTo(l, "Stage1/Intro/CloudIn", {9, 1});
                   },
                   "level 1, stage 1 (Stage1), 9:21 with a notch: RainCloud is outside the view at the choice", true},
        BrokenWire{"AGagNeverSeen",
                   [](json& l) {
                       ForEachComponent(l, "", [](const std::string& path, json& c) {
                           // Braces around one string make a one-element array here, so Hearts
                           // becomes the whole list of objects to be seen.
                           if (path == "Stage1/IceCream" && c["type"] == "Focus") c["objects"] = {"@Hearts"};
                       });
                   },
                   "level 1, stage 1 (Stage1), item 2 (IceCream), 9:16 with a notch: Hearts is in view only 0.0 s before the fail popup",
                   true},
        BrokenWire{"ARunTooShort",
                   [](json& l) {
                       // Every action of the level at twice its pace.
                       ForEachComponent(l, "", [](const std::string&, json& c) {
                           // Halving both keeps the actions in step: a delay of 1 and an action of
                           // 3 end at 2 instead of 4. The expected text stops at "takes 1", so any
                           // time starting with that digit matches.
                           for (const char* field : {"timeAction", "timeDelay"})
                               if (c.contains(field)) c[field] = c[field].get<double>() / 2;
                       });
                   },
                   "level 1, right path: the perfect run takes 1"},
        BrokenWire{"AWrongItemThatWins", [](json& l) { RewireEndOfClip(l, "@Stage2/Duck", "@Stage2/Plank"); },
                   "level 1, stage 2 (Stage2), item 3 (Duck): the fail popup after the wrong item"}),
    [](const testing::TestParamInfo<BrokenWire>& info) { return info.param.name; });

}  // namespace
