// Child lists stay in order through end-of-frame destruction, reparenting and reordering.

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/world.h"

namespace {

// Joins the children's names in list order, so one string comparison checks both which children
// are left and how they are ordered. One-letter names keep the joined string unambiguous.
std::string Names(const engine::Transform& parent) {
    std::string names;
    for (const engine::Transform* child : parent.children()) names += child->gameObject().name();
    return names;
}

TEST(HierarchyTest, DestroyedSiblingsLeaveTheOthersInOrderWithTheirIndices) {
    engine::World world;
    engine::GameObject* parent = world.CreateObject("P");
    std::vector<engine::GameObject*> kids;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) kids.push_back(world.CreateObject(name, &parent->transform()));
    // The first, a middle and the last child go in a single flush, so b, d and e must close up to
    // indices 0, 1 and 2.
    world.Destroy(kids[0]);
    world.Destroy(kids[2]);
    world.Destroy(kids[5]);
    world.FlushDestroyed();
    EXPECT_EQ(Names(parent->transform()), "bde");
    EXPECT_EQ(parent->transform().childCount(), 3);
    EXPECT_EQ(kids[3]->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(parent->transform().GetChild(2), &kids[4]->transform());

    // Moving e to the front gives e, b, d; g then joins at the end, and b leaving for the root
    // makes it e, d, g, with d back at index 1.
    kids[4]->transform().SetSiblingIndex(0);
    world.CreateObject("g", &parent->transform());
    kids[1]->transform().SetParent(nullptr);
    EXPECT_EQ(Names(parent->transform()), "edg");
    EXPECT_EQ(kids[3]->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(parent->transform().Find("g")->gameObject().name(), "g");

    world.Destroy(parent);
    world.FlushDestroyed();
    EXPECT_EQ(world.roots().size(), 1u) << "only the reparented child is left";
}

}  // namespace
