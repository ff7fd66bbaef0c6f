#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/engine_types.h"
#include "engine/load_error.h"
#include "engine/resources.h"
#include "engine/sprite.h"
#include "engine/template.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineTypes();
        root = fs::temp_directory_path() / ("dralen-res-" + std::to_string(::getpid()));
        fs::create_directories(root / "Sprites");
        fs::create_directories(root / "LevelNormal");
        Write("Sprites/Star.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80px"></svg>)");
        Write("LevelNormal/Level1.json", R"({"name": "Level1"})");
        Write("LevelNormal/Broken.json", R"({"name": "Level1",)");
        Resources::SetRoot(root);
    }
    void TearDown() override { fs::remove_all(root); }
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }
    fs::path root;
};

TEST_F(ResourcesTest, PathsAreConfinedToTheRoot) {
    for (const char* bad : {"", "/etc/passwd", "../secret", "Sprites/../../x", "Sprites//Star", "C:/x", "Sprites\\Star", "./Sprites/Star"})
        EXPECT_FALSE(Resources::IsSafePath(bad)) << bad;
    EXPECT_TRUE(Resources::IsSafePath("Sprites/Star"));
    fs::create_directory_symlink("/etc", root / "Escape");
    EXPECT_FALSE(Resources::Find("Escape/hostname", {""}));
}

TEST_F(ResourcesTest, LoadsAndCachesSpritesAndTemplates) {
    auto star = Resources::Load<Sprite>("Sprites/Star");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->width, 120);
    EXPECT_EQ(star->height, 80);
    EXPECT_EQ(Resources::Load<Sprite>("Sprites/Star"), star);
    EXPECT_FALSE(Resources::Load<Sprite>("Sprites/Missing"));
    EXPECT_TRUE(Resources::Load<Template>("LevelNormal/Level1"));
    EXPECT_FALSE(Resources::Load<Template>("LevelNormal/Level2"));
    try {
        Resources::Load<Template>("LevelNormal/Broken");
        FAIL();
    } catch (const LoadError& e) {
        EXPECT_EQ(e.file(), "LevelNormal/Broken.json");
        EXPECT_NE(e.message().find("not valid JSON"), std::string::npos);
    }
}

}  // namespace
