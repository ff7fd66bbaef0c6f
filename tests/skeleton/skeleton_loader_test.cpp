/*
 * Checks how skeleton JSON becomes SkeletonData and how a bad file is reported. The Hero file is
 * read once and compared value by value, including what the loader works out itself, such as
 * attachment corners and key values combined with the setup pose. Loading through the resource
 * cache is tested apart from parsing text. For errors, a table of small patches is laid over one
 * good document, and each result must throw a LoadError with the expected file, JSON path and part
 * of the message.
 */
#include "skeleton/skeleton_loader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/load_error.h"
#include "engine/resources.h"
#include "skeleton/hero_data.h"

namespace skeleton {
namespace {

using Json = nlohmann::json;
using test::HeroData;

// The HeroBone and HeroSlot enums index the arrays directly, so their order has to match the order
// in Hero.json.
TEST(SkeletonLoaderTest, ReadsBonesSlotsSkinsEventsAndAnimations) {
    const auto data = HeroData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->path, "skeleton/Hero");

    ASSERT_EQ(data->bones.size(), 4u);
    const BoneData& arm = data->bones[test::kArm];
    EXPECT_EQ(arm.parent, data->FindBone("body"));
    EXPECT_EQ(arm.setup.x, 0.5f);
    EXPECT_EQ(arm.setup.rotation, 90);
    EXPECT_EQ(arm.length, 0.6f);
    EXPECT_EQ(data->bones[test::kHead].setup.scaleX, 2);
    // A parent of -1 marks a bone that has none.
    EXPECT_EQ(data->bones[test::kRoot].parent, -1);

    ASSERT_EQ(data->slots.size(), 4u);
    const SlotData& armSlot = data->slots[test::kArmSlot];
    EXPECT_EQ(armSlot.bone, test::kArm);
    // The colour's alpha is the byte 128 on a scale of 0 to 1, about 0.502.
    EXPECT_NEAR(armSlot.color.a, 128 / 255.0f, 1e-6);
    // The setup attachment is an index into the slot's own list of names. The same index is what a
    // skin's Find takes, and FindAttachmentName turns a name into it.
    EXPECT_EQ(armSlot.attachmentNames.at(armSlot.attachment), "arm");
    // The hat's setup attachment exists only in the Lupin skin.
    const SlotData& hat = data->slots[test::kHatSlot];
    EXPECT_EQ(hat.attachmentNames.at(hat.attachment), "hat");

    ASSERT_EQ(data->skins.size(), 2u);
    EXPECT_EQ(data->defaultSkin().name, "default");
    // The slot knows the name because another skin has it, so looking it up in the default skin is
    // valid and gives null.
    EXPECT_EQ(data->defaultSkin().Find(test::kHatSlot, hat.attachment), nullptr);
    ASSERT_NE(data->FindSkin("Lupin"), nullptr);
    EXPECT_EQ(data->FindSkin("Lupin")->Find(test::kHatSlot, hat.attachment)->image, "Sprites/Hero/hat");

    // Corners in the bone's space: offset (0.6, 0), turned 90 degrees, 0.2 wide and 0.4 high.
    const Attachment* fist = data->defaultSkin().Find(test::kArmSlot, armSlot.FindAttachmentName("fist"));
    ASSERT_NE(fist, nullptr);
    // The order is lower left, lower right, upper right, upper left, as seen before the turn. The
    // first corner starts at (-0.1, -0.2), a quarter turn makes it (0.2, -0.1), and the offset of
    // 0.6 moves it to (0.8, -0.1).
    const engine::Vec2 expected[4] = {{0.8f, -0.1f}, {0.8f, 0.1f}, {0.4f, 0.1f}, {0.4f, -0.1f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(fist->corners[i].x, expected[i].x, 1e-6) << i;
        EXPECT_NEAR(fist->corners[i].y, expected[i].y, 1e-6) << i;
    }

    const Animation* walk = data->FindAnimation("walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->duration, 1);
    EXPECT_EQ(data->FindAnimation("wave")->duration, 0.5f);
    EXPECT_EQ(data->FindAnimation("animation")->duration, 2);
    EXPECT_EQ(data->FindAnimation("run"), nullptr);

    // Keys are kept as the local values they give: rotations add to the setup, scales multiply it.
    const CurveTimeline& rotate = walk->curveTimelines.at(0);
    EXPECT_EQ(rotate.target, test::kArm);
    EXPECT_EQ(rotate.times, (std::vector<float>{0, 0.5f, 1}));
    // The arm's setup rotation is 90, so the middle value of 130 stands for a key that adds 40,
    // and the outer ones for keys that add 0.
    EXPECT_EQ(rotate.values, (std::vector<float>{90, 130, 90}));
    const Animation* wave = data->FindAnimation("wave");
    const auto scale = std::find_if(wave->curveTimelines.begin(), wave->curveTimelines.end(),
                                    [](const CurveTimeline& t) { return t.property == CurveTimeline::Property::Scale; });
    ASSERT_NE(scale, wave->curveTimelines.end());
    // Each scale key takes two values, x and then y, so these are the keys (2, 1) and (3, 2).
    EXPECT_EQ(scale->values, (std::vector<float>{2, 1, 3, 2}));

    // Event keys take the event's defaults and override some of them.
    ASSERT_EQ(walk->events.size(), 3u);
    EXPECT_EQ(walk->events[0].name, "step");
    EXPECT_EQ(walk->events[0].intValue, 1);
    EXPECT_EQ(walk->events[0].stringValue, "left");
    EXPECT_EQ(walk->events[1].intValue, 2);
    EXPECT_EQ(walk->events[1].floatValue, 0.5f);
    EXPECT_EQ(walk->events[1].stringValue, "right");
    EXPECT_EQ(walk->events[2].name, "shout");
    // This event lies at the very end of walk, whose duration is also 1.
    EXPECT_EQ(walk->events[2].time, 1);
}

TEST(SkeletonLoaderTest, LoadsThroughTheResourceCache) {
    engine::Resources::SetRoot(DRALEN_TEST_DATA);
    // The loader has to be registered before the cache is asked for this type.
    RegisterSkeletonLoader();
    const auto first = engine::Resources::Load<SkeletonData>("skeleton/Hero");
    ASSERT_NE(first, nullptr);
    // Equal pointers show that the second load gave back the same object. The first pointer is
    // still held here, so the data is alive when it is asked for again.
    EXPECT_EQ(first, engine::Resources::Load<SkeletonData>("skeleton/Hero"));
    // A missing file gives null through the cache, while calling the loader directly with a path
    // that climbs out of the root throws.
    EXPECT_EQ(engine::Resources::Load<SkeletonData>("skeleton/Nobody"), nullptr);
    EXPECT_THROW(LoadSkeletonData("../skeleton/Hero"), engine::LoadError);
}

TEST(SkeletonLoaderTest, TextThatIsNotJsonIsALoadErrorAtItsPlace) {
    // The first text ends where the first bone should start, so the path names that element. In
    // the second, 1e309 is too large even for a double and fails as JSON, unlike the 1e60 in the
    // table below, which parses and is then refused as beyond float range.
    const std::pair<const char*, const char*> cases[] = {
        {"{ \"bones\": [ ", "$.bones[0]"},
        {R"({"bones": [{"name": "root", "rotation": 1e309}]})", "$.bones[0].rotation"},
    };
    for (const auto& [text, path] : cases) {
        try {
            ParseSkeletonData(text, "Skeletons/Broken.json", "Skeletons/Broken");
            // Unlike FAIL, this does not leave the test, so the remaining case still runs.
            ADD_FAILURE() << "no error for " << text;
        } catch (const engine::LoadError& e) {
            EXPECT_EQ(e.file(), "Skeletons/Broken.json");
            EXPECT_EQ(e.jsonPath(), path);
            EXPECT_NE(e.message().find("not valid JSON"), std::string::npos) << e.what();
        }
    }
}

// A small good skeleton; each bad case is a JSON merge patch over it.
const char* const kGood = R"({
  "bones": [ { "name": "root" }, { "name": "arm", "parent": "root" } ],
  "slots": [ { "name": "arm", "bone": "arm", "attachment": "arm" } ],
  "skins": { "default": { "arm": { "arm": { "image": "Sprites/arm", "width": 1, "height": 1 } } } },
  "events": { "step": {} },
  "animations": { "walk": {
    "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 10 } ] } },
    "slots": { "arm": { "attachment": [ { "time": 0, "name": "arm" } ] } },
    "events": [ { "time": 0.5, "name": "step" } ] } } })";

// One broken document and the error it must give. The expected path is compared in full, the
// message by a part of it.
struct BadCase {
    // Also becomes the test's name once other characters are replaced by underscores, so two cases
    // must still differ after that.
    const char* what;
    // In a merge patch, null removes a key, objects are merged and arrays are replaced whole. A
    // patch to bones must therefore list the arm again if the slots are to find it, while
    // {"width": null} takes away that one key and leaves the rest of the attachment.
    const char* patch;
    // The place of the bad value. For a missing key it is the object that should have held it,
    // which is $ when "bones" is gone.
    const char* path;
    const char* message;  // a part of the message
};

class SkeletonLoaderErrorTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(SkeletonLoaderErrorTest, NamesTheFileAndTheJsonPath) {
    Json doc = Json::parse(kGood);
    // The patched document goes back to text below, so each case runs through the same parser as a
    // real file.
    doc.merge_patch(Json::parse(GetParam().patch));
    try {
        ParseSkeletonData(doc.dump(), "Skeletons/Test.json", "Skeletons/Test");
        FAIL() << "no error for " << GetParam().what;
    } catch (const engine::LoadError& e) {
        EXPECT_EQ(e.file(), "Skeletons/Test.json");
        EXPECT_EQ(e.jsonPath(), GetParam().path) << e.what();
        EXPECT_NE(e.message().find(GetParam().message), std::string::npos) << e.what();
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // full text begins with file and path, as in "Skeletons/Test.json: $.bonez: ".
        EXPECT_EQ(std::string(e.what()).rfind("Skeletons/Test.json: " + std::string(GetParam().path) + ": ", 0), 0u) << e.what();
    }
}

// The bad cases count on the patch being the one fault in the document, which holds only while the
// base itself loads.
TEST(SkeletonLoaderTest, TheBaseOfTheBadCasesLoads) {
    EXPECT_NE(ParseSkeletonData(kGood, "Skeletons/Test.json", "Skeletons/Test"), nullptr);
}

// Some cases break more than one thing and so fix the order of the checks. Taking out "bones"
// leaves a slot on a lost bone, yet the missing key is what must be reported. In the case with the
// stray 7, the unknown parent in bones[1] must be named before the 7 in bones[2], so looking for
// the parent among later bones has to cope with an entry that is no object. The event int
// 18446744073709551615 is 2^64 - 1, which would turn into -1 and pass a range check if it were
// read as signed.
const BadCase kBadCases[] = {
    {"unknown top-level key", R"({"bonez": []})", "$.bonez", "unknown key"},
    {"no bones", R"({"bones": null})", "$", "missing \"bones\""},
    {"empty bones", R"({"bones": [], "slots": null, "skins": null, "animations": null})", "$.bones", "at least one bone"},
    {"number given as text", R"({"bones": [{"name": "root", "x": "1"}, {"name": "arm", "parent": "root"}]})", "$.bones[0].x",
     "expected a number"},
    {"bone without a name", R"({"bones": [{"x": 1}]})", "$.bones[0]", "missing \"name\""},
    {"parent listed after its child", R"({"bones": [{"name": "arm", "parent": "root"}, {"name": "root"}]})", "$.bones[0].parent",
     "must come before"},
    {"unknown parent", R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "torso"}]})", "$.bones[1].parent",
     "no bone named \"torso\""},
    {"second bone of a name", R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root"}, {"name": "arm"}]})", "$.bones[2].name",
     "a second bone named \"arm\""},
    {"slot on an unknown bone", R"({"slots": [{"name": "arm", "bone": "leg", "attachment": "arm"}]})", "$.slots[0].bone",
     "no bone named \"leg\""},
    {"slot colour", R"({"slots": [{"name": "arm", "bone": "arm", "color": "red"}]})", "$.slots[0].color", "expected a colour"},
    {"dangling setup attachment", R"({"slots": [{"name": "arm", "bone": "arm", "attachment": "claw"}]})", "$.slots[0].attachment",
     "no skin has an attachment \"claw\" for slot \"arm\""},
    {"skin for an unknown slot", R"({"skins": {"default": {"leg": {}}}})", "$.skins.default.leg", "no slot named \"leg\""},
    {"image outside the asset root", R"({"skins": {"default": {"arm": {"arm": {"image": "../secret"}}}}})", "$.skins.default.arm.arm.image",
     "resource path"},
    {"attachment without a width", R"({"skins": {"default": {"arm": {"arm": {"width": null}}}}})", "$.skins.default.arm.arm",
     "missing \"width\""},
    {"attachment of no size", R"({"skins": {"default": {"arm": {"arm": {"height": 0}}}}})", "$.skins.default.arm.arm.height", "above 0"},
    {"unknown attachment key", R"({"skins": {"default": {"arm": {"arm": {"scale": 2}}}}})", "$.skins.default.arm.arm.scale", "unknown key"},
    {"key time as text", R"({"animations": {"walk": {"bones": {"arm": {"rotate": [{"time": 0}, {"time": 1}, {"time": "2"}]}}}}})",
     "$.animations.walk.bones.arm.rotate[2].time", "expected a number"},
    {"keys out of order", R"({"animations": {"walk": {"bones": {"arm": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
     "$.animations.walk.bones.arm.rotate[1].time", "time order"},
    {"negative time", R"({"animations": {"walk": {"bones": {"arm": {"rotate": [{"time": -1}]}}}}})",
     "$.animations.walk.bones.arm.rotate[0].time", "0 or more"},
    {"timeline without keys", R"({"animations": {"walk": {"bones": {"arm": {"rotate": []}}}}})", "$.animations.walk.bones.arm.rotate",
     "at least one key"},
    {"unknown curve", R"({"animations": {"walk": {"bones": {"arm": {"rotate": [{"time": 0, "curve": "bouncy"}]}}}}})",
     "$.animations.walk.bones.arm.rotate[0].curve", "expected \"linear\""},
    {"curve x outside 0..1", R"({"animations": {"walk": {"bones": {"arm": {"rotate": [{"curve": [0.2, 0, 1.5, 1]}]}}}}})",
     "$.animations.walk.bones.arm.rotate[0].curve[2]", "between 0 and 1"},
    {"translate key with an angle", R"({"animations": {"walk": {"bones": {"arm": {"translate": [{"angle": 3}]}}}}})",
     "$.animations.walk.bones.arm.translate[0].angle", "unknown key"},
    {"animation of an unknown bone", R"({"animations": {"walk": {"bones": {"leg": {"rotate": [{"time": 0}]}}}}})",
     "$.animations.walk.bones.leg", "no bone named \"leg\""},
    {"unknown bone timeline", R"({"animations": {"walk": {"bones": {"arm": {"shear": []}}}}})", "$.animations.walk.bones.arm.shear",
     "unknown key"},
    {"animation of an unknown slot", R"({"animations": {"walk": {"slots": {"leg": {"color": []}}}}})", "$.animations.walk.slots.leg",
     "no slot named \"leg\""},
    {"dangling attachment key", R"({"animations": {"walk": {"slots": {"arm": {"attachment": [{"time": 0, "name": "claw"}]}}}}})",
     "$.animations.walk.slots.arm.attachment[0].name", "no skin has an attachment \"claw\""},
    {"colour key without a colour", R"({"animations": {"walk": {"slots": {"arm": {"color": [{"time": 0}]}}}}})",
     "$.animations.walk.slots.arm.color[0]", "missing \"color\""},
    {"unknown event", R"({"animations": {"walk": {"events": [{"time": 0, "name": "jump"}]}}})", "$.animations.walk.events[0].name",
     "no event named \"jump\""},
    {"number beyond float range", R"({"bones": [{"name": "root", "rotation": 1e60}, {"name": "arm", "parent": "root"}]})",
     "$.bones[0].rotation", "float range"},
    {"event int out of range", R"({"events": {"step": {"int": 4000000000}}})", "$.events.step.int", "out of range"},
    {"event int at the unsigned limit", R"({"events": {"step": {"int": 18446744073709551615}}})", "$.events.step.int", "out of range"},
    {"unknown parent beside a bone that is not an object", R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "leg"}, 7]})",
     "$.bones[1].parent", "no bone named \"leg\""},
    {"event int not whole", R"({"events": {"step": {"int": 1.5}}})", "$.events.step.int", "whole number"},
    {"event key value of the wrong type", R"({"animations": {"walk": {"events": [{"name": "step", "string": 3}]}}})",
     "$.animations.walk.events[0].string", "expected a string"},
};

INSTANTIATE_TEST_SUITE_P(BadFiles, SkeletonLoaderErrorTest, ::testing::ValuesIn(kBadCases),
                         [](const ::testing::TestParamInfo<BadCase>& info) {
                             // Googletest wants parameter names of letters, digits and
                             // underscores, each used once. "curve x outside 0..1" becomes
                             // "curve_x_outside_0__1".
                             std::string name = info.param.what;
                             // isalnum is undefined for negative values, which a plain char can
                             // hold, hence the cast.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace skeleton
