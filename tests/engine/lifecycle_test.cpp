/*
 * Checks the order in which components get their callbacks as objects are created, activated,
 * stepped, reparented and destroyed, and how transforms compose. A Probe component writes each
 * callback as "tag:event" into the fixture's list through a global pointer, and the tests compare
 * that list with the expected sequence. Creation and enabling happen at once, starting and
 * updating happen in World::Step, and destruction waits for FlushDestroyed.
 */
#include <gtest/gtest.h>

#include "engine/world.h"

using namespace engine;

namespace {

// Points at the running fixture's list. It is not cleared after a test, so a Probe may be used
// only inside a LifecycleTest.
std::vector<std::string>* g_events = nullptr;

// Records its own callbacks. The tag tells several probes in one list apart.
class Probe : public Component {
public:
    // WantUpdates is called here so that the probe is already signed up when the first step comes.
    explicit Probe(std::string t) : tag(std::move(t)) { WantUpdates(); }
    std::string tag;

protected:
    void Awake() override { Record("awake"); }
    void OnEnable() override { Record("enable"); }
    void Start() override { Record("start"); }
    void Update() override { Record("update"); }
    void OnDisable() override { Record("disable"); }
    void OnDestroy() override { Record("destroy"); }

private:
    void Record(const char* what) { g_events->push_back(tag + ":" + what); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // Must run before a Probe is added, because on an active object Awake already records during
    // AddComponent.
    void SetUp() override { g_events = &events; }
    Probe* Add(GameObject* o, std::string tag) { return o->AddComponent<Probe>(std::move(tag)); }
    std::vector<std::string> events;  // outlives the world, whose teardown still records
    World world;
};

TEST_F(LifecycleTest, CreatedEnabledStartedUpdatedInFrameOrder) {
    GameObject* a = world.CreateObject("a");
    Add(a, "a");
    // Both events are there before any step; only the start waits for the first one.
    EXPECT_EQ(events, (std::vector<std::string>{"a:awake", "a:enable"}));
    world.Step(1 / 60.f);
    world.Step(1 / 60.f);
    EXPECT_EQ(events, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update", "a:update"}));
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedOnFirstActivation) {
    GameObject* parent = world.CreateObject("parent");
    parent->SetActive(false);
    GameObject* child = world.CreateObject("child", &parent->transform());
    Add(child, "child");
    // The child is active itself, but its inactive parent holds back even the awake event.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"child:awake", "child:enable"}));
    parent->SetActive(false);
    parent->SetActive(true);
    // Awake does not come again: later switches of the parent give only disable and enable.
    EXPECT_EQ(events, (std::vector<std::string>{"child:awake", "child:enable", "child:disable", "child:enable"}));
}

TEST_F(LifecycleTest, DisabledBeforeFirstFrameStartsOnlyAfterReenabling) {
    GameObject* o = world.CreateObject("o");
    Add(o, "o");
    // The object has been awakened and enabled but not yet started, so the step that follows must
    // skip its start.
    o->SetActive(false);
    world.Step(0.1f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "o:start"), 0);
    o->SetActive(true);
    world.Step(0.1f);
    world.Step(0.1f);
    // Two steps after enabling it again still give a single start.
    EXPECT_EQ(std::count(events.begin(), events.end(), "o:start"), 1);
}

TEST_F(LifecycleTest, DestroyIsDeferredToFrameEndAndRunsDisableThenDestroyOnTheSubtree) {
    GameObject* parent = world.CreateObject("parent");
    GameObject* child = world.CreateObject("child", &parent->transform());
    Add(parent, "p");
    Add(child, "c");
    Ref<GameObject> childRef(child);
    // Drops the awake and enable events, so the list below holds only what destruction causes.
    events.clear();
    world.Destroy(parent);
    // Until the flush the whole subtree is still alive and no callback has run; afterwards the Ref
    // reports the child as gone.
    EXPECT_TRUE(childRef);
    EXPECT_TRUE(events.empty());
    world.FlushDestroyed();
    EXPECT_FALSE(childRef);
    // The whole subtree is disabled before the first destroy event, and in both passes the parent
    // comes before the child.
    EXPECT_EQ(events, (std::vector<std::string>{"p:disable", "c:disable", "p:destroy", "c:destroy"}));
    EXPECT_TRUE(world.roots().empty());
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables) {
    GameObject* hidden = world.CreateObject("hidden");
    hidden->SetActive(false);
    GameObject* o = world.CreateObject("o");
    Add(o, "o");
    events.clear();
    // The object's own active flag is untouched: moving below an inactive parent is enough to
    // disable it, and its path changes with the move.
    o->transform().SetParent(&hidden->transform());
    EXPECT_EQ(events, (std::vector<std::string>{"o:disable"}));
    EXPECT_EQ(o->Path(), "hidden/o");
    EXPECT_EQ(world.Find("hidden/o"), o);
}

TEST(TransformTest, WorldPositionComposesParentRotationAndScale) {
    World world;
    GameObject* parent = world.CreateObject("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* child = world.CreateObject("child", &parent->transform());
    child->transform().SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then the offset: (1, 0) becomes (2, 0), turned by 90
    // degrees (0, 2), and moved by 10 it is (10, 2).
    const Vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    // The way back undoes these steps in reverse: (0, 0) less the offset is (-10, 0), turned back
    // (0, 10), and halved (0, 5).
    child->transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child->transform().localPosition().x, 0, 1e-5);
    EXPECT_NEAR(child->transform().localPosition().y, 5, 1e-5);
}

}  // namespace
