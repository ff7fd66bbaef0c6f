#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/scratch_dir.h"

namespace {

struct Validation {
    int exitCode;
    std::string output;
};

Validation Validate(const std::filesystem::path& assets) {
    const std::string command = std::string(DRALEN_BINARY) + " validate " + assets.string() + " 2>&1";
    Validation v{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) v.output += buffer;
    const int status = pclose(pipe);
    v.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return v;
}

TEST(ValidateTest, TheShippedAssetsAreClean) {
    const Validation v = Validate(DRALEN_ASSETS);
    EXPECT_EQ(v.exitCode, 0) << v.output;
    EXPECT_NE(v.output.find(" 0 error(s), 0 warning(s)"), std::string::npos) << v.output;
}

TEST(ValidateTest, EveryBrokenFileIsReportedWithItsPlace) {
    ScratchDir assets;
    std::filesystem::copy(DRALEN_ASSETS, assets.Path(), std::filesystem::copy_options::recursive);
    std::ofstream(assets / "LevelNormal/Level2.json") << R"({"name": "Level2", "components": [{"type": "LevelController", "speed": 3}]})";
    std::ofstream(assets / "Skeletons/Broken.json") << "{ not json";
    const Validation v = Validate(assets.Path());
    EXPECT_EQ(v.exitCode, 1) << v.output;
    EXPECT_NE(v.output.find("Level2.json"), std::string::npos) << v.output;
    EXPECT_NE(v.output.find("speed"), std::string::npos) << v.output;
    EXPECT_NE(v.output.find("Broken"), std::string::npos) << v.output;
    EXPECT_NE(v.output.find("2 error(s)"), std::string::npos) << v.output;
}

// Rewrites a catalogue of the copied assets through `change`.
void EditCatalogue(const std::filesystem::path& file, const std::function<void(nlohmann::ordered_json&)>& change) {
    std::ifstream in(file);
    auto doc = nlohmann::ordered_json::parse(in);
    change(doc);
    std::ofstream(file) << doc.dump(2);
}

TEST(ValidateTest, CataloguesAreCheckedAgainstEachOtherAndAgainstWhatUsesThem) {
    ScratchDir assets;
    std::filesystem::copy(DRALEN_ASSETS, assets.Path(), std::filesystem::copy_options::recursive);
    EditCatalogue(assets / "Languages/zh.json", [](auto& zh) {
        zh.erase("win.next");
        zh["menu.level"] = "关卡 {1}";
        zh["menu.unused"] = "没用";
    });
    EditCatalogue(assets / "Languages/en.json", [](auto& en) {
        en.erase("fail.saveHer");  // named by the game's code
        en["menu.unused"] = "Unused";
    });
    {
        std::ifstream in(assets / "Scenes/Main.json");
        std::string scene((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto replace = [&scene](const std::string& from, const std::string& to) { scene.replace(scene.find(from), from.size(), to); };
        replace(R"("key": "menu.tapToStart")", R"("text": "Tap to start")");
        replace(R"("key": "levels.title")", R"("key": "levels.titel")");
        replace(R"("args": ["1"])", R"("args": [])");
        std::ofstream(assets / "Scenes/Main.json") << scene;
    }
    const Validation v = Validate(assets.Path());
    EXPECT_EQ(v.exitCode, 1) << v.output;
    for (const char* line : {
             "error: Languages/zh.json: lacks the key win.next",
             "error: Languages/zh.json: menu.level takes the arguments {1}, but {0} in Languages/en.json",
             "error: Languages/en.json: lacks the key fail.saveHer",
             "menu.level needs 1 argument(s), \"args\" gives 0",
             "the key levels.titel is in no catalogue",
             "warning: Languages/en.json: the key menu.unused is used by nothing",
             "warning: Languages/en.json: the key menu.tapToStart is used by nothing",
             "a literal text \"Tap to start\"; name a catalogue key",
             "5 error(s), 4 warning(s)",
         }) {
        EXPECT_NE(v.output.find(line), std::string::npos) << line << "\n" << v.output;
    }
}

}  // namespace
