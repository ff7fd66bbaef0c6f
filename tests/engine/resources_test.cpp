/*
 * Checks how Resources turns an asset path and a list of extensions into a file below a root
 * folder, and how sprites and templates load from there. SetUp registers the types, writes a small
 * tree into a temporary folder and points Resources at it; tests add the links or prefabs they
 * need. A refused or malformed asset shows as a LoadError, while a missing one shows as an empty
 * result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/codecs.h"
#include "engine/engine_types.h"
#include "engine/load_error.h"
#include "engine/resources.h"
#include "engine/sprite.h"
#include "engine/template.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives a template a field that names another template, so that loading one file makes the loader
// go on to the next. The cycle test chains its prefabs through this field.
class Holder : public Component {
public:
    std::shared_ptr<const Template> prefab;
    static void Reflect(TypeBuilder<Holder>& t) { t.Field("prefab", &Holder::prefab); }
};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineTypes();
        RegisterType<Holder>("Holder");
        // The process id keeps runs at the same time apart. Tests within one process share the
        // folder, so TearDown has to empty it before the next SetUp.
        root = fs::temp_directory_path() / ("dralen-res-" + std::to_string(::getpid()));
        fs::create_directories(root / "Sprites");
        fs::create_directories(root / "LevelNormal");
        fs::create_directories(root / "Prefabs");
        Write("Sprites/Star.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80px"></svg>)");
        Write("LevelNormal/Level1.json", R"({"name": "Level1"})");
        Write("LevelNormal/Broken.json", R"({"name": "Level1",)");
        Resources::SetRoot(root);
    }
    void TearDown() override { fs::remove_all(root); }
    // An ofstream creates no folders, so the parent of the path must already exist.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }
    fs::path root;
};

// The message of the LoadError `load` throws; empty when it throws none.
template <class Load>
std::string RefusalOf(Load load) {
    try {
        load();
    } catch (const LoadError& e) {
        return e.what();
    }
    // Searching the empty text for a phrase gives npos, so an EXPECT_NE against npos also fails
    // when nothing was thrown.
    return "";
}

TEST_F(ResourcesTest, PathsAreConfinedToTheRoot) {
    for (const char* bad : {"", "/etc/passwd", "../secret", "Sprites/../../x", "Sprites//Star", "C:/x", "Sprites\\Star", "./Sprites/Star"})
        EXPECT_FALSE(Resources::IsSafePath(bad)) << bad;
    EXPECT_TRUE(Resources::IsSafePath("Sprites/Star"));
    for (const char* leaving : {"/etc/passwd", "../secret", "Sprites/../../x"})
        EXPECT_NE(RefusalOf([&] { Resources::Find(leaving, {""}); }).find("leaves the asset root"), std::string::npos) << leaving;
    // A level file that is a link out of the root is refused as such, not taken for a missing level.
    fs::create_directory_symlink("/etc", root / "Escape");
    fs::create_symlink("/etc/hostname", root / "LevelNormal/Level7.json");
    EXPECT_NE(RefusalOf([] { Resources::Find("Escape/hostname", {""}); }).find("a link that leaves the asset root"), std::string::npos);
    EXPECT_NE(RefusalOf([] { Resources::Load<Template>("LevelNormal/Level7"); }).find("LevelNormal/Level7.json: $: refused: a link"),
              std::string::npos);
    // Links that stay inside the root are followed, and a link to nothing is a missing file.
    fs::create_directory_symlink(root / "Sprites", root / "Alias");
    // A relative link target is resolved from the folder that holds the link, here LevelNormal, so
    // this one stays inside the root.
    fs::create_symlink("../Sprites/Star.svg", root / "LevelNormal/Star.svg");
    fs::create_symlink(root / "Nowhere.svg", root / "Sprites/Dangling.svg");
    // No Star.png exists, so the second extension matches. The result keeps the path through the
    // link, not the link's target.
    EXPECT_EQ(Resources::Find("Alias/Star", {".png", ".svg"}), root / "Alias/Star.svg");
    EXPECT_EQ(Resources::Find("LevelNormal/Star", {".svg"}), root / "LevelNormal/Star.svg");
    EXPECT_EQ(Resources::Find("Sprites/Dangling", {".svg"}), std::nullopt);
    EXPECT_EQ(Resources::Find("Sprites", {""}), std::nullopt) << "a folder is no resource";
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
        // Reached only if the broken file loads without an exception.
        FAIL();
    } catch (const LoadError& e) {
        EXPECT_EQ(e.file(), "LevelNormal/Broken.json");
        EXPECT_NE(e.message().find("not valid JSON"), std::string::npos);
    }
}

TEST_F(ResourcesTest, ATemplateThatIncludesItselfIsRefusedNamingTheChain) {
    const auto holding = [](const char* name, const char* prefab) {
        // For A and Prefabs/B this gives {"name": "A", "components": [{"type": "Holder", "prefab":
        // "Prefabs/B"}]}. The type must be the name registered in SetUp.
        return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "Holder", "prefab": ")" + prefab + R"("}]})";
    };
    Write("Prefabs/Self.json", holding("Self", "Prefabs/Self"));
    Write("Prefabs/A.json", holding("A", "Prefabs/B"));
    Write("Prefabs/B.json", holding("B", "Prefabs/C"));
    Write("Prefabs/C.json", holding("C", "Prefabs/A"));
    EXPECT_NE(RefusalOf([] { Resources::Load<Template>("Prefabs/Self"); }).find("includes itself through Prefabs/Self -> Prefabs/Self"),
              std::string::npos);
    // Loading A asks for B, B for C, and C for A while A is still being loaded, so the chain
    // begins and ends with the same path.
    const std::string cycle = RefusalOf([] { Resources::Load<Template>("Prefabs/A"); });
    EXPECT_NE(cycle.find("includes itself through Prefabs/A -> Prefabs/B -> Prefabs/C -> Prefabs/A"), std::string::npos) << cycle;
    // Nothing of the cycle stays half-loaded: a fixed file loads.
    Write("Prefabs/C.json", R"({"name": "C"})");
    Resources::ClearCache();
    EXPECT_TRUE(Resources::Load<Template>("Prefabs/A"));
}

}  // namespace
