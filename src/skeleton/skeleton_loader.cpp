/*
 * Turns a skeleton's JSON document into a SkeletonData, strictly: an unknown key, a wrong type or
 * an unresolved name fails the load with the place of the offending value. Parser reads the
 * sections in dependency order, since later ones look up names that earlier ones registered, and
 * stores those references as indices so that posing needs no name lookups. Text and resource paths
 * enter through separate functions that meet in BuildSkeletonData. Code after a call to Fail
 * relies on that call not returning.
 */
#include "skeleton/skeleton_loader.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <numbers>

#include "engine/codecs.h"
#include "engine/json_read.h"
#include "engine/load_error.h"
#include "engine/resources.h"
#include "engine/template_context.h"

namespace skeleton {
namespace {

using engine::CompileContext;
using engine::Json;

// Callers run this first, so they may then look up keys without checking for an object again. A
// misspelt key becomes an error instead of a silently used default, and the message lists the
// accepted names, such as "time, name".
void ExpectKeys(const Json& object, CompileContext& ctx, std::initializer_list<std::string_view> allowed) {
    if (!object.is_object()) ctx.Fail("expected an object");
    for (const auto& [key, value] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
        std::string names;
        for (std::string_view a : allowed) names += (names.empty() ? "" : ", ") + std::string(a);
        auto scope = ctx.Key(key);
        ctx.Fail("unknown key (expected one of: " + names + ")");
    }
}

// The fallback stands in for an absent key alone; a key that is present, even with null, goes to
// ParseFloat.
float Number(const Json& object, std::string_view key, float fallback, CompileContext& ctx) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    auto scope = ctx.Key(key);
    return engine::ParseFloat(*it, ctx);
}

float PositiveNumber(const Json& object, std::string_view key, CompileContext& ctx) {
    // Absence is reported at the enclosing object, as there is no value to point to. Checking it
    // here also keeps the 0 passed to Number below from being reported as a bad value.
    if (!object.contains(key)) ctx.Fail("missing \"" + std::string(key) + "\"");
    const float value = Number(object, key, 0, ctx);
    // Written as a negated comparison so that NaN is refused too, which a test for value <= 0
    // would let through.
    if (!(value > 0)) {
        auto scope = ctx.Key(key);
        ctx.Fail("expected a number above 0");
    }
    return value;
}

std::string Text(const Json& value, CompileContext& ctx) {
    if (!value.is_string()) ctx.Fail("expected a string");
    return value.get<std::string>();
}

// A missing key is reported at the object and an empty text at the key itself, because the scope
// opens between the two checks.
std::string RequiredText(const Json& object, std::string_view key, CompileContext& ctx) {
    const auto it = object.find(key);
    if (it == object.end()) ctx.Fail("missing \"" + std::string(key) + "\"");
    auto scope = ctx.Key(key);
    std::string text = Text(*it, ctx);
    if (text.empty()) ctx.Fail("expected a non-empty string");
    return text;
}

// Each element of the array `object[key]` (absent: none), with its path scope open.
template <class Fn>
void ForEachElement(const Json& object, std::string_view key, CompileContext& ctx, Fn&& fn) {
    // Absence is no error here, and neither is an empty array. Callers that need elements check
    // afterwards, as Run does for bones and NotEmpty does for timelines.
    const auto it = object.find(key);
    if (it == object.end()) return;
    auto scope = ctx.Key(key);
    if (!it->is_array()) ctx.Fail("expected an array");
    for (size_t i = 0; i < it->size(); ++i) {
        auto item = ctx.Index(i);
        fn((*it)[i]);
    }
}

// Each member of the object `object[key]` (absent: none), with its path scope open.
template <class Fn>
void ForEachMember(const Json& object, std::string_view key, CompileContext& ctx, Fn&& fn) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    auto scope = ctx.Key(key);
    if (!it->is_object()) ctx.Fail("expected an object");
    for (const auto& [name, value] : it->items()) {
        auto member = ctx.Key(name);
        fn(name, value);
    }
}

// Fills one SkeletonData from one document. It keeps references to all three constructor
// arguments, so they must outlive it. If Run ends in a failure the data is left half filled and
// must not be used.
class Parser {
public:
    Parser(const Json& document, CompileContext& ctx, SkeletonData& data) : doc_(document), ctx_(ctx), data_(data) {}

    void Run() {
        ExpectKeys(doc_, ctx_, {"bones", "slots", "skins", "events", "animations"});
        if (!doc_.contains("bones")) ctx_.Fail("missing \"bones\"");
        ForEachElement(doc_, "bones", ctx_, [&](const Json& bone) { ReadBone(bone); });
        // The key's absence was caught above; this catches an empty array.
        if (data_.bones.empty()) {
            auto scope = ctx_.Key("bones");
            ctx_.Fail("expected at least one bone");
        }
        ForEachElement(doc_, "slots", ctx_, [&](const Json& slot) { ReadSlot(slot); });
        // Added before any skin is read, so that it is the first entry even when the document
        // names no default skin or lists it after others; defaultSkin() relies on that.
        data_.skins.push_back({"default", {}, {}});
        ForEachMember(doc_, "skins", ctx_, [&](const std::string& name, const Json& skin) { ReadSkin(name, skin); });
        // Has to follow the skins, because reading them is what collects each slot's attachment
        // names.
        ResolveSetupAttachments();
        ForEachMember(doc_, "events", ctx_, [&](const std::string& name, const Json& event) { ReadEvent(name, event); });
        ForEachMember(doc_, "animations", ctx_, [&](const std::string& name, const Json& animation) { ReadAnimation(name, animation); });
    }

private:
    void ReadBone(const Json& json) {
        ExpectKeys(json, ctx_, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"});
        BoneData bone;
        bone.name = RequiredText(json, "name", ctx_);
        // The bone is not in the list yet, so a match here is an earlier bone of the same name.
        RejectSecond(data_.FindBone(bone.name) >= 0, "bone", bone.name);
        if (json.contains("parent")) {
            auto scope = ctx_.Key("parent");
            const std::string parent = Text(json["parent"], ctx_);
            bone.parent = data_.FindBone(parent);
            if (bone.parent < 0) {
                const Json& all = doc_["bones"];
                // Searches the raw document merely to choose the message. Later elements have not
                // been checked yet, hence the is_object test. A bone naming itself as parent is
                // found here too and gets the message about order.
                const bool later =
                    std::any_of(all.begin(), all.end(), [&](const Json& b) { return b.is_object() && b.value("name", Json()) == parent; });
                ctx_.Fail(later ? "bone \"" + parent + "\" must come before its children" : "no bone named \"" + parent + "\"");
            }
        }
        // Missing offsets and rotation default to 0 but scales to 1, so a bone with just a name
        // sits unchanged on its parent.
        bone.setup = {Number(json, "x", 0, ctx_), Number(json, "y", 0, ctx_), Number(json, "rotation", 0, ctx_),
                      Number(json, "scaleX", 1, ctx_), Number(json, "scaleY", 1, ctx_)};
        bone.length = Number(json, "length", 0, ctx_);
        data_.bones.push_back(std::move(bone));
    }

    void ReadSlot(const Json& json) {
        ExpectKeys(json, ctx_, {"name", "bone", "color", "attachment"});
        SlotData slot;
        slot.name = RequiredText(json, "name", ctx_);
        RejectSecond(data_.FindSlot(slot.name) >= 0, "slot", slot.name);
        slot.bone = Bone(json, "bone");
        if (json.contains("color")) {
            auto scope = ctx_.Key("color");
            slot.color = engine::ParseColor(json["color"], ctx_);
        }
        if (json.contains("attachment")) {
            auto scope = ctx_.Key("attachment");
            // Checked for being a string but not stored, as no attachment names are known yet.
            // ResolveSetupAttachments reads it again and counts on this check.
            Text(json["attachment"], ctx_);
        }
        data_.slots.push_back(std::move(slot));
    }

    void ReadSkin(const std::string& name, const Json& json) {
        // "default" fills the entry Run added instead of making a second one. The reference taken
        // next stays valid because nothing is added to the skins while this one is read.
        if (name != "default") data_.skins.push_back({name, {}, {}});
        Skin& skin = name == "default" ? data_.skins.front() : data_.skins.back();
        skin.lookup.resize(data_.slots.size());
        if (!json.is_object()) ctx_.Fail("expected an object of slots");
        for (const auto& [slotName, attachments] : json.items()) {
            auto slotScope = ctx_.Key(slotName);
            const int slot = data_.FindSlot(slotName);
            if (slot < 0) ctx_.Fail("no slot named \"" + slotName + "\"");
            if (!attachments.is_object()) ctx_.Fail("expected an object of attachments");
            for (const auto& [attachmentName, attachment] : attachments.items()) {
                auto scope = ctx_.Key(attachmentName);
                // Name indices belong to the slot and are shared by all skins, so a pose keeps its
                // meaning when the skin changes.
                std::vector<std::string>& names = data_.slots[slot].attachmentNames;
                int index = data_.slots[slot].FindAttachmentName(attachmentName);
                if (index < 0) {
                    index = static_cast<int>(names.size());
                    names.push_back(attachmentName);
                }
                auto& lookup = skin.lookup[slot];
                // Suppose an earlier skin gave this slot "open" as index 0, and this skin starts
                // with "fist" as index 1: its row grows from empty to {-1, -1} and then becomes
                // {-1, 0}. Rows of skins read earlier are not extended, so a row can be shorter
                // than attachmentNames.
                if (static_cast<int>(lookup.size()) <= index) lookup.resize(index + 1, -1);
                // Taken before the push below, so it is the position the new attachment will
                // occupy.
                lookup[index] = static_cast<int>(skin.attachments.size());
                skin.attachments.push_back(ReadAttachment(attachmentName, attachment));
            }
        }
    }

    Attachment ReadAttachment(const std::string& name, const Json& json) {
        ExpectKeys(json, ctx_, {"image", "x", "y", "rotation", "width", "height"});
        Attachment a;
        a.name = name;
        a.image = RequiredText(json, "image", ctx_);
        // RefusalOf gives a reason or null. Asking now ties the error to its place in the file
        // instead of leaving it to the first drawing.
        if (const char* refusal = engine::Resources::RefusalOf(a.image)) {
            auto scope = ctx_.Key("image");
            ctx_.Fail(std::string("the path ") + refusal + " (expected a resource path such as \"Sprites/Hero/arm\")");
        }
        const float x = Number(json, "x", 0, ctx_), y = Number(json, "y", 0, ctx_);
        const float radians = Number(json, "rotation", 0, ctx_) * std::numbers::pi_v<float> / 180.0f;
        const float halfW = PositiveNumber(json, "width", ctx_) / 2, halfH = PositiveNumber(json, "height", ctx_) / 2;
        const float cos = std::cos(radians), sin = std::sin(radians);
        const engine::Vec2 offsets[4] = {{-halfW, -halfH}, {halfW, -halfH}, {halfW, halfH}, {-halfW, halfH}};
        // Turns each offset about the centre, then moves it, so drawing has just the bone's matrix
        // left to apply. With x 10, y 0, rotation 90, width 4 and height 2, the first offset (-2,
        // -1) becomes (11, -2). Corners keep their image order however far they are turned.
        for (int i = 0; i < 4; ++i)
            a.corners[i] = {x + cos * offsets[i].x - sin * offsets[i].y, y + sin * offsets[i].x + cos * offsets[i].y};
        return a;
    }

    void ResolveSetupAttachments() {
        for (size_t i = 0; i < data_.slots.size(); ++i) {
            // The indices agree because ReadSlot adds exactly one slot per element. The scopes are
            // opened by hand below, since the walk over the slots has long ended.
            const Json& json = doc_["slots"][i];
            if (!json.contains("attachment")) continue;
            auto a = ctx_.Key("slots");
            auto b = ctx_.Index(i);
            auto c = ctx_.Key("attachment");
            data_.slots[i].attachment = AttachmentName(static_cast<int>(i), json["attachment"].get<std::string>());
        }
    }

    void ReadEvent(const std::string& name, const Json& json) {
        ExpectKeys(json, ctx_, {"int", "float", "string"});
        EventData event{name, 0, 0, {}};
        ReadEventValues(json, event.intValue, event.floatValue, event.stringValue);
        data_.events.push_back(std::move(event));
    }

    // The references carry defaults in and results out: an absent key leaves its value alone. That
    // lets one function serve both event definitions and animation keys. For an event defined with
    // int 3, a key giving just float 0.5 yields 3 and 0.5.
    void ReadEventValues(const Json& json, int& i, float& f, std::string& s) {
        if (json.contains("int")) {
            auto scope = ctx_.Key("int");
            i = engine::ParseInt(json["int"], ctx_);
        }
        f = Number(json, "float", f, ctx_);
        if (json.contains("string")) {
            auto scope = ctx_.Key("string");
            s = Text(json["string"], ctx_);
        }
    }

    void ReadAnimation(const std::string& name, const Json& json) {
        ExpectKeys(json, ctx_, {"bones", "slots", "events"});
        Animation animation;
        animation.name = name;
        ForEachMember(json, "bones", ctx_, [&](const std::string& boneName, const Json& timelines) {
            const int bone = data_.FindBone(boneName);
            if (bone < 0) ctx_.Fail("no bone named \"" + boneName + "\"");
            ExpectKeys(timelines, ctx_, {"rotate", "translate", "scale"});
            ReadCurveTimeline(timelines, "rotate", CurveTimeline::Property::Rotate, bone, animation);
            ReadCurveTimeline(timelines, "translate", CurveTimeline::Property::Translate, bone, animation);
            ReadCurveTimeline(timelines, "scale", CurveTimeline::Property::Scale, bone, animation);
        });
        ForEachMember(json, "slots", ctx_, [&](const std::string& slotName, const Json& timelines) {
            const int slot = data_.FindSlot(slotName);
            if (slot < 0) ctx_.Fail("no slot named \"" + slotName + "\"");
            ExpectKeys(timelines, ctx_, {"attachment", "color"});
            ReadAttachmentTimeline(timelines, slot, animation);
            ReadCurveTimeline(timelines, "color", CurveTimeline::Property::Color, slot, animation);
        });
        // Lives outside the callback so that each key is compared with the one before it.
        float last = 0;
        ForEachElement(json, "events", ctx_, [&](const Json& key) {
            ExpectKeys(key, ctx_, {"time", "name", "int", "float", "string"});
            const std::string eventName = RequiredText(key, "name", ctx_);
            const EventData* data = data_.FindEvent(eventName);
            if (!data) {
                auto scope = ctx_.Key("name");
                ctx_.Fail("no event named \"" + eventName + "\" in \"events\"");
            }
            // Starts from the event's defaults, which the next line overrides where the key has
            // its own values.
            Event event{data->name, KeyTime(key, last), data->intValue, data->floatValue, data->stringValue};
            ReadEventValues(key, event.intValue, event.floatValue, event.stringValue);
            animation.events.push_back(std::move(event));
        });
        ShareKeyTimes(animation);
        // Times are in order, so the last one is the largest. back() is valid because NotEmpty
        // refused timelines without keys; events may be absent and so are tested first. Last keys
        // at 1 and 0.8 with a final event at 1.2 raise the duration to 1.2.
        for (const CurveTimeline& t : animation.curveTimelines) animation.duration = std::max(animation.duration, t.times.back());
        for (const AttachmentTimeline& t : animation.attachmentTimelines) animation.duration = std::max(animation.duration, t.times.back());
        if (!animation.events.empty()) animation.duration = std::max(animation.duration, animation.events.back().time);
        data_.animations.push_back(std::move(animation));
    }

    // Gives timelines with equal key times one id and puts them side by side, so posing finds the
    // key once for all of them. Their order is free: no two of them key the same value.
    static void ShareKeyTimes(Animation& animation) {
        std::map<std::vector<float>, int> ids;
        // emplace keeps the id already there when the times are known, and otherwise uses the
        // map's size as the next one. Times {0, 1}, {0, 2}, {0, 1} get ids 0, 1, 0 and are sorted
        // to 0, 0, 1. The times must match exactly to share an id.
        for (CurveTimeline& t : animation.curveTimelines) t.keyTimesId = ids.emplace(t.times, static_cast<int>(ids.size())).first->second;
        std::stable_sort(animation.curveTimelines.begin(), animation.curveTimelines.end(),
                         [](const CurveTimeline& a, const CurveTimeline& b) { return a.keyTimesId < b.keyTimesId; });
    }

    void ReadCurveTimeline(const Json& json, std::string_view key, CurveTimeline::Property property, int target, Animation& animation) {
        // An absent timeline is skipped, while one present as an empty array fails in NotEmpty.
        if (!json.contains(key)) return;
        CurveTimeline timeline;
        timeline.property = property;
        // Indexes the bones, or the slots for Color, which is why the setup below is not looked up
        // for colours.
        timeline.target = target;
        // Bone keys are stored as the local values they give, so applying them needs no setup pose.
        const BoneLocal setup = property == CurveTimeline::Property::Color ? BoneLocal{} : data_.bones[target].setup;
        float last = 0;
        ForEachElement(json, key, ctx_, [&](const Json& k) {
            switch (property) {
                case CurveTimeline::Property::Rotate:
                    ExpectKeys(k, ctx_, {"time", "angle", "curve"});
                    // Angles and offsets add to the setup while scales multiply it: a setup
                    // rotation of 30 with angle 15 stores 45, and a setup scaleX of 2 with x 1.5
                    // stores 3. The defaults of 0 and 1 therefore leave the setup value as it is.
                    timeline.values.push_back(setup.rotation + Number(k, "angle", 0, ctx_));
                    break;
                case CurveTimeline::Property::Translate:
                    ExpectKeys(k, ctx_, {"time", "x", "y", "curve"});
                    // Values lie flat, x before y. A key takes one number for Rotate, two for
                    // Translate and Scale and four for Color, so each case must push its full
                    // count or later keys shift.
                    timeline.values.push_back(setup.x + Number(k, "x", 0, ctx_));
                    timeline.values.push_back(setup.y + Number(k, "y", 0, ctx_));
                    break;
                case CurveTimeline::Property::Scale:
                    ExpectKeys(k, ctx_, {"time", "x", "y", "curve"});
                    timeline.values.push_back(setup.scaleX * Number(k, "x", 1, ctx_));
                    timeline.values.push_back(setup.scaleY * Number(k, "y", 1, ctx_));
                    break;
                case CurveTimeline::Property::Color: {
                    ExpectKeys(k, ctx_, {"time", "color", "curve"});
                    if (!k.contains("color")) ctx_.Fail("missing \"color\"");
                    auto scope = ctx_.Key("color");
                    const engine::Color c = engine::ParseColor(k["color"], ctx_);
                    // Colours are stored as given, without the slot's setup colour mixed in.
                    timeline.values.insert(timeline.values.end(), {c.r, c.g, c.b, c.a});
                    break;
                }
            }
            // One time and one curve per key keep these arrays in step with the values.
            timeline.times.push_back(KeyTime(k, last));
            timeline.curves.push_back(ReadCurve(k, animation));
        });
        NotEmpty(timeline.times, key);
        animation.curveTimelines.push_back(std::move(timeline));
    }

    void ReadAttachmentTimeline(const Json& json, int slot, Animation& animation) {
        if (!json.contains("attachment")) return;
        AttachmentTimeline timeline;
        timeline.slot = slot;
        float last = 0;
        ForEachElement(json, "attachment", ctx_, [&](const Json& k) {
            ExpectKeys(k, ctx_, {"time", "name"});
            if (!k.contains("name")) ctx_.Fail("missing \"name\" (an attachment name, or null to show nothing)");
            auto scope = ctx_.Key("name");
            const Json& name = k["name"];
            // The name may come from any skin, not necessarily the one in use when the animation
            // plays. Null becomes -1, the same index a slot uses for showing nothing.
            timeline.attachments.push_back(name.is_null() ? -1 : AttachmentName(slot, Text(name, ctx_)));
            timeline.times.push_back(KeyTime(k, last));
        });
        NotEmpty(timeline.times, "attachment");
        animation.attachmentTimelines.push_back(std::move(timeline));
    }

    // A key's time, which must not be before the previous key's (`last`, updated).
    float KeyTime(const Json& key, float& last) {
        // A missing time counts as 0, so it passes while no earlier key lies above 0; after a key
        // at 0.5 it is refused as out of order.
        const float time = Number(key, "time", 0, ctx_);
        // Equal times are allowed: 0, 0.5, 0.5 passes, and a following 0.4 fails.
        if (time < last || time < 0) {
            auto scope = ctx_.Key("time");
            ctx_.Fail(time < 0 ? "expected a time of 0 or more" : "keys must be in time order");
        }
        last = time;
        return time;
    }

    // The key's curve, as an index into the animation's curves.
    uint32_t ReadCurve(const Json& key, Animation& animation) {
        if (!key.contains("curve")) return Animation::kLinear;
        auto scope = ctx_.Key("curve");
        const Json& curve = key["curve"];
        // Comparing an array with a text is just false, so a Bezier falls through to the check
        // below.
        if (curve == "linear") return Animation::kLinear;
        if (curve == "stepped") return Animation::kStepped;
        if (!curve.is_array() || curve.size() != 4) ctx_.Fail("expected \"linear\", \"stepped\" or a Bezier [x1, y1, x2, y2]");
        float v[4];
        for (size_t i = 0; i < 4; ++i) {
            auto item = ctx_.Index(i);
            v[i] = engine::ParseFloat(curve[i], ctx_);
            // Even positions hold x1 and x2, which Curve::Bezier needs within 0..1. The y values
            // are free, so an eased value may overshoot its keys.
            if (i % 2 == 0 && (v[i] < 0 || v[i] > 1)) ctx_.Fail("expected an x between 0 and 1");
        }
        animation.curves.push_back(Curve::Bezier(v[0], v[1], v[2], v[3]));
        // The position of the curve just added. Each Bezier key gets its own entry, even when two
        // are alike.
        return static_cast<uint32_t>(animation.curves.size() - 1);
    }

    // Opens the key's scope itself, since the walk over its elements has already closed it. The
    // duration computed in ReadAnimation depends on this check.
    void NotEmpty(const std::vector<float>& times, std::string_view key) {
        if (!times.empty()) return;
        auto scope = ctx_.Key(key);
        ctx_.Fail("expected at least one key");
    }

    // The caller must look the name up before adding its own element, or it would find itself.
    void RejectSecond(bool taken, std::string_view what, const std::string& name) {
        if (!taken) return;
        auto scope = ctx_.Key("name");
        ctx_.Fail("a second " + std::string(what) + " named \"" + name + "\"");
    }

    // Finds bones already read, which for slots means all of them, as Run finishes the bones
    // first.
    int Bone(const Json& json, std::string_view key) {
        const std::string name = RequiredText(json, key, ctx_);
        const int bone = data_.FindBone(name);
        if (bone < 0) {
            auto scope = ctx_.Key(key);
            ctx_.Fail("no bone named \"" + name + "\"");
        }
        return bone;
    }

    // Usable once the skins are read. It opens no scope, so the error appears at whatever place
    // the caller has open.
    int AttachmentName(int slot, const std::string& name) {
        const int index = data_.slots[slot].FindAttachmentName(name);
        if (index < 0) ctx_.Fail("no skin has an attachment \"" + name + "\" for slot \"" + data_.slots[slot].name + "\"");
        return index;
    }

    const Json& doc_;
    CompileContext& ctx_;
    SkeletonData& data_;
};

}  // namespace

namespace {

std::shared_ptr<const SkeletonData> BuildSkeletonData(const Json& document, const std::string& file, std::string resourcePath) {
    // Static, so the empty list outlives the context even if that keeps a reference to it.
    static const std::vector<CompileContext::Node> kNoNodes;
    CompileContext ctx(file, kNoNodes);
    auto data = std::make_shared<SkeletonData>();
    data->path = std::move(resourcePath);
    Parser(document, ctx, *data).Run();
    // Returned as pointer to const: filling ends here, and the result can be shared by many
    // skeletons.
    return data;
}

}  // namespace

// Works on text already in memory; the file name is passed along to the JSON parser and the
// context and is not opened here.
std::shared_ptr<const SkeletonData> ParseSkeletonData(std::string_view text, const std::string& file, std::string resourcePath) {
    return BuildSkeletonData(engine::ParseJson(text, file), file, std::move(resourcePath));
}

std::shared_ptr<const SkeletonData> LoadSkeletonData(std::string_view resourcePath) {
    const auto file = engine::Resources::Find(resourcePath, {".json"});
    // Null means that no such file was found; a file that exists but cannot be parsed fails
    // instead.
    if (!file) return nullptr;
    // Relative to the resource root and with forward slashes, so messages read the same wherever
    // the resources are installed.
    const std::string shown = file->lexically_relative(engine::Resources::Root()).generic_string();
    return BuildSkeletonData(engine::ReadJsonFile(*file, shown), shown, std::string(resourcePath));
}

void RegisterSkeletonLoader() {
    // The cast to a void pointer still shares ownership and destroys the object as a SkeletonData.
    // A null result stays null.
    engine::Resources::SetLoader<SkeletonData>(
        [](std::string_view path) { return std::static_pointer_cast<const void>(LoadSkeletonData(path)); });
}

}  // namespace skeleton
