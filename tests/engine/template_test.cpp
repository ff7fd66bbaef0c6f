/*
 * Turns JSON templates into live objects and checks both the results and the errors. Parse reads a
 * document into a Template or throws a LoadError at the first bad value, Instantiate builds
 * objects from it, and Check collects the bad values instead of throwing. Widget is the component
 * that the documents fill in, and Level() is the good document that the error tests spoil. Types
 * are looked up by name, so the fixture registers them before a test parses anything.
 */
#include <gtest/gtest.h>

#include "engine/codecs.h"
#include "engine/engine_types.h"
#include "engine/inspector_callback.h"
#include "engine/load_error.h"
#include "engine/template.h"
#include "engine/ui/image.h"
#include "engine/world.h"

using namespace engine;
using Json = nlohmann::json;

namespace {

enum class Mood { Calm, Angry };

// A record held in a list. Errors in it carry the index as well as the field, as in
// items[0].weight.
struct Item {
    Ref<GameObject> target;
    int weight = 0;
    static void Reflect(RecordBuilder<Item>& r) { r.Field("target", &Item::target).Field("weight", &Item::weight); }
};

// Brings together the kinds of field a template can author here: numbers, text, an enum, a vector,
// a colour, references, lists, records and callbacks. calls and awakeCount are not reflected, so
// they hold only what happened at run time.
class Widget : public Component {
public:
    int count = 0;
    float speed = 0;
    std::string label;
    Mood mood = Mood::Calm;
    Vec3 offset;
    Color tint;
    Ref<Widget> partner;
    Ref<Transform> anchor;
    std::vector<Ref<GameObject>> targets;
    std::vector<Item> items;
    InspectorCallback onDone;
    std::vector<std::string> calls;
    int awakeCount = -1;  // count as seen in Awake: fields are set before hooks run

    // The three methods stand for a callback without an argument, one with text and one with a
    // whole number. Each logs itself, so calls shows the order as well as the arguments.
    void Ping() { calls.push_back("ping"); }
    void Say(const std::string& s) { calls.push_back("say " + s); }
    void Add(int n) { calls.push_back("add " + std::to_string(n)); }

    static void Reflect(TypeBuilder<Widget>& t) {
        // Both ends of the range are checked on load: a count of 1000 is refused with "must be
        // between 0 and 100", though it fits an int.
        t.Field("count", &Widget::count, FieldRange{0, 100})
            .Field("speed", &Widget::speed)
            .Field("label", &Widget::label)
            .Field("mood", &Widget::mood)
            .Field("offset", &Widget::offset)
            .Field("tint", &Widget::tint)
            .Field("partner", &Widget::partner)
            .Field("anchor", &Widget::anchor)
            .Field("targets", &Widget::targets)
            .Field("items", &Widget::items)
            .Field("onDone", &Widget::onDone)
            .Method("Ping", &Widget::Ping)
            .Method("Say", &Widget::Say)
            .Method("Add", &Widget::Add);
    }

protected:
    void Awake() override { awakeCount = count; }
};

}  // namespace

// A template can be specialised only from a namespace that encloses it, so the unnamed namespace
// is closed before this and opened again after it.
template <>
struct engine::EnumNames<Mood> {
    // These are the spellings a document uses. The error for an unknown value lists them in this
    // order, so changing them changes the text expected below.
    static constexpr std::array values{std::pair{Mood::Calm, "Calm"}, std::pair{Mood::Angry, "Angry"}};
};

namespace {

class TemplateTest : public ::testing::Test {
protected:
    // Runs before each test, so tests sharing a process register the same types repeatedly.
    void SetUp() override {
        RegisterEngineTypes();
        RegisterType<Widget>("Widget");
    }
    // References are paths from the root: "@B/C" is the child C of B. B is inactive and C has no
    // components, which lets the tests cover both cases. Changing a name or an index here also
    // shifts the paths that the error cases expect.
    static Json Level() {
        return Json::parse(R"({
          "name": "Level", "components": [ { "type": "Widget", "count": 3, "speed": 1.5, "label": "关卡",
              "mood": "Angry", "offset": [1, 2], "tint": "#ff000080", "partner": "@B", "anchor": "@B/C",
              "targets": ["@A", null, "@B/C"], "items": [ { "target": "@A", "weight": 2 } ],
              "onDone": [ { "target": "@B", "component": "Widget", "method": "Ping" },
                          { "target": "@B", "component": "Widget", "method": "Say", "arg": "hi" },
                          { "target": "@A", "component": "Widget", "method": "Add", "arg": 4 } ] } ],
          "children": [
            { "name": "A", "position": [5, 0, 0], "components": [ { "type": "Widget" } ] },
            { "name": "B", "active": false, "components": [ { "type": "Widget" } ],
              "children": [ { "name": "C" } ] } ] })");
    }
    World world;
};

TEST_F(TemplateTest, InstantiatesFieldsReferencesAndCallbacks) {
    auto t = Template::Parse(Level(), "Level.json", "Level");
    GameObject* root = t->Instantiate(nullptr);
    auto* w = root->GetComponent<Widget>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->awakeCount, 3);
    EXPECT_EQ(w->speed, 1.5f);
    EXPECT_EQ(w->label, "关卡");
    EXPECT_EQ(w->mood, Mood::Angry);
    // The document gives only two numbers, so z stays 0.
    EXPECT_EQ(w->offset, (Vec3{1, 2, 0}));
    // The last two hex digits of the colour are alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(w->tint.a, 128 / 255.f, 1e-6);
    GameObject* a = root->transform().Find("A")->gameObject().transform().parent() ? &root->transform().Find("A")->gameObject() : nullptr;
    GameObject* b = &root->transform().Find("B")->gameObject();
    // The same "@B" form gives a component, an object or a transform, depending on the type of the
    // field; here it is B's Widget, found although B is inactive.
    EXPECT_EQ(w->partner.Get(), b->GetComponent<Widget>());
    ASSERT_EQ(w->targets.size(), 3u);
    EXPECT_EQ(w->targets[0].Get(), a);
    EXPECT_FALSE(w->targets[1]);
    EXPECT_EQ(w->targets[2].Get(), &root->transform().Find("B/C")->gameObject());
    EXPECT_EQ(w->anchor.Get(), root->transform().Find("B/C"));  // an object with no components still has its transform
    EXPECT_EQ(w->items.at(0).weight, 2);
    EXPECT_EQ(a->transform().localPosition().x, 5);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->GetComponent<Widget>()->awakeCount, -1);  // inactive: not created yet

    // Calls run in the order listed, and B's methods are called even though it is inactive and has
    // not had its Awake.
    w->onDone.Invoke();
    EXPECT_EQ(b->GetComponent<Widget>()->calls, (std::vector<std::string>{"ping", "say hi"}));
    EXPECT_EQ(a->GetComponent<Widget>()->calls, (std::vector<std::string>{"add 4"}));

    // Two copies of one parsed template are independent, and a destroyed target is skipped.
    GameObject* second = t->Instantiate(nullptr);
    EXPECT_NE(second->GetComponent<Widget>()->partner.Get(), w->partner.Get());
    // The reference is tested only after the flush. From then on b is a stale pointer, so the
    // checks below go through w and a.
    world.Destroy(b);
    world.FlushDestroyed();
    EXPECT_FALSE(w->partner);
    w->onDone.Invoke();
    // One "add 4" from each Invoke: the two entries aimed at B are passed over, and the third
    // still runs.
    EXPECT_EQ(a->GetComponent<Widget>()->calls.size(), 2u);
}

// "type" is the component's own key in a template, so a field of that name could never be set.
TEST_F(TemplateTest, EveryFieldCanBeAuthoredAndAFilledImageLoads) {
    for (const TypeInfo* type : TypeRegistry::All())
        type->ForEachField([&](const FieldInfo& field) { EXPECT_NE(field.name, "type") << type->name; });

    // The Image member called type is authored as "imageType", since "type" already names the
    // component.
    auto t = Template::Parse(Json::parse(R"({ "name": "Ring", "components": [
        { "type": "Image", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.25 } ] })"),
                             "Ring.json", "Ring");
    const auto* image = t->Instantiate(nullptr)->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->type, Image::Type::Filled);
    EXPECT_EQ(image->fillMethod, Image::FillMethod::Horizontal);
    EXPECT_EQ(image->fillAmount, 0.25f);
}

// One way to spoil the good document, with the path and part of the message that the error must
// carry. The first member also becomes the test's name.
struct BadCase {
    const char* what;
    const char* patch;  // JSON merge patch applied to the good template
    const char* path;
    const char* message;
};

class TemplateErrorTest : public TemplateTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(TemplateErrorTest, NamesTheFileAndTheJsonPath) {
    Json doc = Level();
    // A merge patch merges objects but replaces arrays whole. A patch to "components" therefore
    // leaves a Widget with only the fields it lists, and one to "children" drops B. In the unknown
    // component case the root's "@B" then dangles too, yet the unknown type must be the error
    // reported.
    doc.merge_patch(Json::parse(GetParam().patch));
    try {
        Template::Parse(doc, "LevelNormal/Level9.json", "LevelNormal/Level9");
        FAIL() << "expected a load error";
    } catch (const LoadError& e) {
        EXPECT_EQ(e.file(), "LevelNormal/Level9.json");
        EXPECT_EQ(e.jsonPath(), GetParam().path);
        EXPECT_NE(e.message().find(GetParam().message), std::string::npos) << e.message();
    }
}

// The large numbers would slip through a careless conversion: 18446744073709551615 is 2^64 - 1,
// which becomes -1 as a signed number, and 4294967296 is 2^32, which becomes 0 in 32 bits. 1e300
// is far beyond the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateErrorTest,
    ::testing::Values(
        BadCase{"unknown component", R"({"children": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                "$.children[0].components[0].type", "unknown component type 'Nope'"},
        BadCase{"unknown field", R"({"components": [{"type": "Widget", "cont": 1}]})", "$.components[0].cont", "unknown field 'cont'"},
        BadCase{"type mismatch", R"({"components": [{"type": "Widget", "count": "three"}]})", "$.components[0].count", "whole number"},
        BadCase{"unknown enum", R"({"components": [{"type": "Widget", "mood": "Sad"}]})", "$.components[0].mood", "unknown value 'Sad'"},
        BadCase{"dangling reference", R"({"components": [{"type": "Widget", "partner": "@Z"}]})", "$.components[0].partner",
                "names no object"},
        BadCase{"ambiguous reference",
                R"({"children": [{"name": "A"}, {"name": "A"}], "components": [{"type": "Widget", "partner": "@A"}]})",
                "$.components[0].partner", "ambiguous"},
        BadCase{"reference without the component", R"({"components": [{"type": "Widget", "partner": "@B/C"}]})", "$.components[0].partner",
                "has no Widget"},
        BadCase{"unknown method",
                R"({"components": [{"type": "Widget", "onDone": [{"target": "@A", "component": "Widget", "method": "Pong"}]}]})",
                "$.components[0].onDone[0].method", "unknown method 'Pong'"},
        BadCase{"argument of the wrong kind",
                R"({"components": [{"type": "Widget", "onDone": [{"target": "@A", "component": "Widget", "method": "Add", "arg": "x"}]}]})",
                "$.components[0].onDone[0].arg", "whole number"},
        BadCase{"unknown node key", R"({"postion": [0, 0]})", "$.postion", "unknown key 'postion'"},
        BadCase{"count beyond its range", R"({"components": [{"type": "Widget", "count": 2147483647}]})", "$.components[0].count",
                "must be between 0 and 100"},
        BadCase{"whole number at the unsigned limit",
                R"({"components": [{"type": "Widget", "items": [{"weight": 18446744073709551615}]}]})", "$.components[0].items[0].weight",
                "out of range"},
        BadCase{
            "argument beyond int",
            R"({"components": [{"type": "Widget", "onDone": [{"target": "@A", "component": "Widget", "method": "Add", "arg": 4294967296}]}]})",
            "$.components[0].onDone[0].arg", "out of range"},
        BadCase{"number beyond float", R"({"components": [{"type": "Widget", "speed": 1e300}]})", "$.components[0].speed", "float range"},
        BadCase{"unknown record field", R"({"components": [{"type": "Widget", "items": [{"wieght": 1}]}]})",
                "$.components[0].items[0].wieght", "unknown field 'wieght'"}),
    [](const ::testing::TestParamInfo<BadCase>& info) {
        // Test names allow only letters, digits and underscores and must be unique, so two
        // descriptions may not differ in punctuation alone. The cast is needed because isalnum is
        // undefined for a negative char.
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// A check goes past each bad value to the next, and names the object that holds it; Parse still stops
// at the first.
TEST_F(TemplateTest, CheckFindsEveryBadValueAndNamesItsObject) {
    // Six bad values, spread over the root, B and C, so that the check has to go on within a
    // record list, within a component and from one object to the next.
    Json doc = Level();
    doc["components"][0]["speed"] = "fast";
    doc["components"][0]["items"] = Json::parse(R"([{"weight": "x"}, {"target": "@Nowhere"}])");
    doc["children"][1]["position"] = "up";
    doc["children"][1]["children"][0]["components"] = Json::parse(R"([{"type": "Widget", "mood": "Sad", "count": 1000}])");
    const Template::Checked checked = Template::Check(doc, "Level.json", "Level");
    EXPECT_FALSE(checked.loaded);
    std::vector<std::string> errors;
    for (const LoadError& e : checked.errors) errors.push_back(e.what());
    // The root's components come before its children, although "children" sorts first; within a
    // component the keys are sorted, so items precedes speed and count precedes mood.
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  // in the order the reader gives the keys of an object: sorted
                  "Level.json: $.components[0].items[0].weight: expected a whole number",
                  "Level.json: $.components[0].items[1].target: reference '@Nowhere' names no object of this template",
                  "Level.json: $.components[0].speed: expected a number",
                  "Level.json: B (children[1]).position: expected [x, y] or [x, y, z]",
                  "Level.json: B/C (children[1].children[0]).components[0].count: must be between 0 and 100",
                  "Level.json: B/C (children[1].children[0]).components[0].mood: unknown value 'Sad' (expected one of: Calm, Angry)",
              }));
    EXPECT_EQ(checked.errors[5].jsonPath(), "$.children[1].children[0].components[0].mood") << "the JSON path itself stays numeric";
    EXPECT_THROW(Template::Parse(doc, "Level.json", "Level"), LoadError);

    // The unspoiled document shows the other outcome: loaded is set and the list of errors is
    // empty.
    const Template::Checked good = Template::Check(Level(), "Level.json", "Level");
    EXPECT_TRUE(good.loaded);
    EXPECT_TRUE(good.errors.empty());
}

}  // namespace
