/*
 * Checks how still names become file paths under a set folder and how requests for them queue
 * until taken.
 */
#include "engine/stills.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {
using engine::Stills;
using testing::ElementsAre;
using testing::IsEmpty;

class StillsTest : public testing::Test {
protected:
    // The folder is static state, so it would otherwise carry over into the next test.
    void TearDown() override { Stills::SetFolder({}); }
};

TEST_F(StillsTest, WithoutAFolderNothingIsAskedFor) {
    EXPECT_TRUE(Stills::FileOf("gag_0_0_Pump").empty());
    Stills::Request("gag_0_0_Pump");
    EXPECT_THAT(Stills::TakeRequests(), IsEmpty());
}

TEST_F(StillsTest, RequestsAreTakenOnceInOrderUnderSafeNames) {
    Stills::SetFolder("/data/stills");
    EXPECT_EQ(Stills::FileOf("gag_3_1_Hot-Dog"), "/data/stills/gag_3_1_Hot-Dog.png");
    // One underscore per byte: ü is two bytes in UTF-8, which with the slash makes the last three.
    EXPECT_EQ(Stills::FileOf("../x y/ü"), "/data/stills/___x_y___.png") << "nothing leaves the folder";
    Stills::Request("b");
    Stills::Request("a");
    Stills::Request("b");
    EXPECT_THAT(Stills::TakeRequests(), ElementsAre("/data/stills/b.png", "/data/stills/a.png"));
    EXPECT_THAT(Stills::TakeRequests(), IsEmpty());
}

}  // namespace
