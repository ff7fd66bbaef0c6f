#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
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

}  // namespace
