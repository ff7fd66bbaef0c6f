#pragma once
// RunGame: runs the real program headless in a scratch data folder and reads its state dump.

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/scratch_dir.h"

// Services under which no ad ever loads: a flow without interstitials or rewarded videos.
inline constexpr const char* kNoAds = R"({ "ads": { "initialises": false } })";

// The level count the shipped configuration declares.
inline int ShippedLevelCount() {
    std::ifstream in(std::string(DRALEN_ASSETS) + "/0GameConfig/GameConfig.json");
    return nlohmann::json::parse(in)["levelCount"].get<int>();
}

struct GameRun {
    int exitCode = -1;
    nlohmann::json dump;
    std::string output;  // stdout and stderr
};

class GameRunner {
public:
    // Runs `dralen --headless` with `arguments`, the data folder and a dump file added, under the locale
    // variables set last (the others cleared).
    GameRun Run(const std::string& arguments) const {
        const auto dumpFile = scratch_ / "dump.json";
        const auto outFile = scratch_ / "out.txt";
        std::filesystem::remove(dumpFile);
        const std::string command = "env -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u LANG " + locale_ + " " + std::string(DRALEN_BINARY) +
                                    " --headless --assets " + assets_.string() + " --data-dir " + dataDir().string() + " --dump-state " +
                                    dumpFile.string() + " " + arguments + " > " + outFile.string() + " 2>&1";
        GameRun run;
        const int status = std::system(command.c_str());
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream out(outFile);
        std::stringstream text;
        text << out.rdbuf();
        run.output = text.str();
        std::ifstream dump(dumpFile);
        if (dump) run.dump = nlohmann::json::parse(dump, nullptr, false);
        return run;
    }
    std::filesystem::path dataDir() const { return scratch_ / "data"; }
    // The locale variables of later runs, as shell assignments ("LANG=en_US.UTF-8" unless set).
    void SetLocale(std::string assignments) { locale_ = std::move(assignments); }
    // Runs on a copy of the shipped assets from now on, and returns it for the test to change.
    std::filesystem::path CopyAssets() {
        assets_ = scratch_ / "assets";
        std::filesystem::copy(DRALEN_ASSETS, assets_, std::filesystem::copy_options::recursive);
        return assets_;
    }
    // A service simulation file in the scratch folder with this JSON, as a --services argument.
    std::string Services(const std::string& json) const {
        const auto file = scratch_ / "services.json";
        std::ofstream(file) << json;
        return "--services " + file.string();
    }
    // A script file in the scratch folder with these lines.
    std::string Script(const std::string& lines) const {
        const auto file = scratch_ / "script.txt";
        std::ofstream(file) << lines;
        return file.string();
    }

private:
    ScratchDir scratch_;
    std::filesystem::path assets_ = DRALEN_ASSETS;
    std::string locale_ = "LANG=en_US.UTF-8";
};

// A `dump` step into the scratch folder, read back with Read().
class Dumps {
public:
    explicit Dumps(const GameRunner& runner) : folder_(runner.dataDir().parent_path()) {}
    std::string Step(const std::string& name) const { return "dump " + (folder_ / (name + ".json")).string() + "\n"; }
    nlohmann::json Read(const std::string& name) const {
        std::ifstream in(folder_ / (name + ".json"));
        return nlohmann::json::parse(in, nullptr, false);
    }

private:
    std::filesystem::path folder_;
};
