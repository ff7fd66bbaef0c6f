/*
 * Turns the command line into one of three runs: checking the authored data, autoplay, or the game
 * itself. The options are bound to local variables that the parse fills. Values kept as plain
 * text, such as screenshots and screen sizes, are then converted and checked, and the first bad
 * one ends the program with status 2 before any run starts. The order matters: the language check
 * reads the asset folder, so it waits for the parse, and validation branches off ahead of it.
 */
#include "app/app.h"

#include <fmt/ranges.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "app/autoplay.h"
#include "app/game_app.h"
#include "app/options.h"
#include "app/validate.h"
#include "engine/log.h"
#include "engine/std_compat.h"
#include "game/progress/languages.h"

namespace app {
namespace {

// The assets beside the working directory, else the ones in the source tree this program was built from.
std::string DefaultAssets() {
    if (std::filesystem::is_directory("assets")) return "assets";
    return DRALEN_SOURCE_ASSETS;
}

// Splits at the first colon, so the file name may hold more of them: "2.5:C:/a.png" gives 2.5 and
// "C:/a.png". An empty time or file fails. On false `out` may already hold a time, so it is to be
// used only on true.
bool ParseScreenshot(const std::string& arg, Screenshot& out) {
    const size_t colon = arg.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == arg.size()) return false;
    try {
        size_t used = 0;
        out.time = std::stof(arg.substr(0, colon), &used);
        // std::stof stops at the first character it cannot read. "2x:a.png" gives 2 with one
        // character used, but the colon is at 2, so it is refused.
        if (used != colon) return false;
    } catch (const std::exception&) {
        // std::stof throws when there is no number or it is out of a float's range.
        return false;
    }
    out.file = arg.substr(colon + 1);
    return true;
}

// A game-time bound: a number of seconds, not negative, that a float can hold.
const CLI::Validator kGameSeconds(
    [](const std::string& text) -> std::string {
        double value = 0;
        const auto [end, ec] = engine::FromChars(text.data(), text.data() + text.size(), value);
        // Read as a double so that 1e39, too large for a float, can be told apart and refused. The
        // end check refuses "10s", where characters are left over. NaN needs the finite check, as
        // it would pass both comparisons.
        if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0 ||
            value > std::numeric_limits<float>::max())
            return "expected a finite number of seconds, not negative, got '" + text + "'";
        // An empty string tells CLI11 that the value is accepted.
        return {};
    },
    "SECONDS");

// A file that can be made or overwritten now, so that a run does not end to find it cannot report.
const CLI::Validator kWritableFile(
    [](const std::string& file) -> std::string {
        if (file.empty() || std::filesystem::is_directory(file)) return "expected a file to write, got '" + file + "'";
        // Appending keeps what an existing file holds, which matters if a later argument ends the
        // program. A file that does not exist is created empty by this probe.
        std::ofstream probe(file, std::ios::binary | std::ios::app);
        if (!probe) return "cannot write to '" + file + "'";
        return {};
    },
    "FILE");

}  // namespace

int Main(int argc, char** argv) {
    CLI::App cli{"Dralen: a story-and-choice game"};
    Options options;
    // Set before the option is bound, so it stands unless --assets replaces it.
    options.assets = DefaultAssets();
    std::vector<std::string> screenshots;
    std::string screen, safeArea;
    cli.add_option("--assets", options.assets, "Resource root")->check(CLI::ExistingDirectory);
    cli.add_option("--data-dir", options.dataDir, "Folder for saved progress and settings");
    cli.add_option("--seed", options.seed, "Seed of the random source");
    cli.add_flag("--headless", options.headless, "Run without a window on a virtual clock");
    cli.add_flag("--real-time", options.realTime, "Headless: keep each frame to the wall clock, as a window does");
    cli.add_option("--seconds", options.seconds, "Headless: game seconds to run (an upper bound with a script)")->check(kGameSeconds);
    cli.add_option("--script", options.script, "Headless: script of steps to run")->check(CLI::ExistingFile);
    cli.add_option("--dump-state", options.dumpState, "Write the state dump here when the run ends");
    cli.add_option("--screenshot", screenshots, "T:FILE: write a PNG of the frame at game time T");
    cli.add_flag("--console", options.console, "Open the log console at start (the backquote key toggles it)");
    cli.add_option("--services", options.services, "Service simulation file (ad fill, failures, analytics check, review)")
        ->check(CLI::ExistingFile);
    cli.add_option("--lang", options.lang, "This run's language: en, zh, or xx (the pseudo-language)");
    cli.add_option("--frame-stats", options.frameStats, "Write each frame's work time, its median, 95th percentile and worst here")
        ->check(kWritableFile);
    cli.add_flag("--framing", options.framing, "Follow when each focus object came into view, for the state dump's framing");
    cli.add_flag("--builder", options.builder, "Builder mode: the reload button, and the level read again whenever its files change");
    // Kept so that --stage can name it as a requirement: a stage without a level fails in the
    // parse.
    CLI::Option* level =
        cli.add_option("--level", options.level, "N: start at this one-based level; the saved progress changes only once play saves")
            ->check(CLI::PositiveNumber);
    cli.add_option("--stage", options.stage, "S: with --level, start at this one-based stage")->check(CLI::PositiveNumber)->needs(level);
    cli.add_option("--screen", screen, "WxH: the screen's size in pixels, window and headless alike");
    cli.add_option("--safe-area", safeArea, "TOP,BOTTOM,LEFT,RIGHT: simulated insets in pixels (a notch, a home bar)");

    std::string validateDir;
    CLI::App* validate = cli.add_subcommand("validate", "Check the authored data and report every error");
    validate->add_option("dir", validateDir, "Asset folder (default: the resource root)");
    AutoplayOptions autoplay;
    std::string levels;
    CLI::App* autoplayCommand =
        cli.add_subcommand("autoplay", "Play every level's right path and each wrong item headless, and check what they leave");
    autoplayCommand->add_option("--levels", levels, "A-B: one-based levels to play (default: all)");
    autoplayCommand->add_option("--shots", autoplay.shots, "Folder for each choice screen and outcome, and a contact sheet a level");
    autoplayCommand->add_option("--jobs", autoplay.jobs, "Playthroughs at once (default: one a core)");
    autoplayCommand->add_flag("--framing", autoplay.framing,
                              "Play every path again on five screen shapes with a notch, checking each stage's and gag's focus is seen");
    // Lets main options follow the command's name, as in "autoplay --levels 1-3 --seed 7". A
    // --framing after the name is the command's own; one before it sets the game's option instead.
    autoplayCommand->fallthrough();
    // None or one command; with none, the game runs.
    cli.require_subcommand(0, 1);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help is a success; any bad argument is the usage error status.
        const int status = cli.exit(e);
        // CLI11 has a different code for each kind of error; they all become 2 here, the status of
        // the checks below.
        return status == 0 ? 0 : 2;
    }
    for (const auto& arg : screenshots) {
        Screenshot shot;
        if (!ParseScreenshot(arg, shot)) {
            engine::Log::ErrorF("--screenshot expects TIME:FILE, got '{}'", engine::Excerpt(arg));
            return 2;
        }
        options.screenshots.push_back(shot);
    }
    // The assignment is part of the test: an empty result means the text was malformed. When the
    // option is left out, the parser is not called and `options.screen` stays as it was.
    if (!screen.empty() && !(options.screen = ParseScreenSize(screen))) {
        engine::Log::ErrorF("--screen expects WIDTHxHEIGHT in pixels, got '{}'", engine::Excerpt(screen));
        return 2;
    }
    if (!safeArea.empty() && !(options.safeArea = ParseSafeArea(safeArea))) {
        engine::Log::ErrorF("--safe-area expects TOP,BOTTOM,LEFT,RIGHT in pixels, got '{}'", engine::Excerpt(safeArea));
        return 2;
    }
    if (const auto file = std::filesystem::path(options.assets) / fmt::format("LevelNormal/Level{}.json", options.level);
        options.level > 0 && !std::filesystem::exists(file)) {
        engine::Log::ErrorF("--level {}: there is no {}", options.level, file.string());
        return 2;
    }
    // A folder given to the command wins over --assets. Leaving here means that --lang is not
    // checked for a validation.
    if (validate->parsed()) return Validate(validateDir.empty() ? options.assets : validateDir);
    // The accepted codes come from the chosen assets. Only a language given on the command line is
    // checked, not the default one.
    if (const auto codes = Torvane::Dralen::Languages::Codes(options.assets);
        cli.count("--lang") > 0 && std::find(codes.begin(), codes.end(), options.lang) == codes.end()) {
        engine::Log::ErrorF("--lang expects one of {}, got '{}'", fmt::join(codes, ", "), engine::Excerpt(options.lang));
        return 2;
    }
    if (autoplayCommand->parsed()) {
        // Without --levels, `first` and `last` keep the defaults of AutoplayOptions.
        if (!levels.empty() && !ParseLevelRange(levels, autoplay.first, autoplay.last)) {
            engine::Log::ErrorF("--levels expects A-B or A with 1 <= A <= B, got '{}'", engine::Excerpt(levels));
            return 2;
        }
        // Made absolute so that the path still names the same folder if the working directory
        // changes. Of the main options, only the assets, the seed and the language are handed to
        // autoplay.
        autoplay.assets = std::filesystem::absolute(options.assets).string();
        autoplay.seed = options.seed;
        autoplay.lang = options.lang;
        return Autoplay(autoplay);
    }
    return RunGame(options);
}

}  // namespace app
