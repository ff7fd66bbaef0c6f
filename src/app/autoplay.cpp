/*
 * Plays levels automatically by running this same program headless, once for each level's right
 * path and once for each wrong item, and checks what each run leaves behind. A plan step turns
 * level outlines into scripts and seeded save folders, a run step starts the child processes, and
 * a check step reads their output and JSON dumps. Every problem lands in one list of failures
 * keyed by level number, which the report prints and turns into the exit status. Playthroughs
 * point into the caller's list of outlines, so that list must stay put from planning to the
 * report. Contact sheets are written before the report, because a sheet that fails is a failure
 * too.
 */
#include "app/autoplay.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "app/child_process.h"
#include "app/game_app.h"
#include "app/game_boot.h"
#include "app/level_outline.h"
#include "engine/engine_types.h"
#include "engine/log.h"
#include "engine/pref_store.h"
#include "engine/resources.h"
#include "game/analytics/game_analytics.h"
#include "game/core/game_config.h"
#include "game/progress/level_data.h"
#include "game/progress/section_settings.h"
#include "platform/sdl/contact_sheet.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Torvane::Dralen::ClipType;

// Also the limit on the win and fail popups that follow a pick, so it bounds each step from one
// pick to whatever it leads to.
constexpr float kChoicesWithin = 15;       // game seconds from a tap to the next stage's choices
constexpr double kFirstChoiceWithin = 10;  // game seconds from the start of play to the first choice
// Passed to the child as --seconds.
constexpr int kRunLimit = 300;             // game seconds one playthrough may take before it is cut short
// Written to services.json, which every run without a shape is given, so the ad network does not
// initialise there.
constexpr const char* kNoAds = R"({ "ads": { "initialises": false } })";
constexpr const char* kTapToStart = "Main/UI/UIMenu/TapToStart";
constexpr const char* kNextButton = "Main/UI/WinPopup/BtnNext";
constexpr int kSheetColumns = 6;
// Measured after the time spent holding cards for pictures is taken off; see CheckWin.
constexpr double kShortestRun = 25, kLongestRun = 60;  // game seconds of a perfect run, from the tap to the win
constexpr double kGagShown = 1;                        // game seconds a gag stays in view before the fail popup
// A framing run waits this long before its dump, so that focus objects are tested against
// full-size cards and not growing ones.
constexpr double kCardsGrown = 0.6;                    // seconds from tappable cards to cards at their full size
// The framing runs show a banner (interstitials fail to show, so they hold nothing up).
constexpr const char* kBannerAds =
    R"({ "ads": { "fillRate": 1, "loadLatencyMs": 100, "initialisationDelayMs": 100, "displayFailureRate": 1, "bannerRefreshMs": 0 } })";

// A screen shape the framing is checked on, with a notch and a home bar.
struct Shape {
    const char* name;
    const char* screen;
    const char* safeArea;
};
// Playthroughs keep pointers to these entries and compare shapes by address, so refer to an entry
// rather than a copy of it. The names also become folder names, by way of ShapeFolder.
constexpr Shape kShapes[] = {{"9:16", "720x1280", "90,60,0,0"},
                             {"9:19.5", "720x1560", "100,68,0,0"},
                             {"9:21", "720x1680", "100,68,0,0"},
                             {"3:4", "960x1280", "48,40,0,0"},
                             {"16:9", "1920x1080", "0,60,120,120"}};

// A script built line by line, each line with what it stands for in a failure report.
class Script {
public:
    // One call must add exactly one script line: What() finds a step by the line number in an
    // error, so a line break inside `line` would shift every later lookup.
    void Add(std::string line, std::string what = {}) { steps_.push_back({std::move(line), std::move(what)}); }
    std::string Text() const {
        std::string text;
        for (const auto& step : steps_) text += step.line + "\n";
        return text;
    }
    // What one-based line `n` stands for, or the line itself when it stands for nothing named.
    std::string What(int n) const {
        if (n < 1 || n > static_cast<int>(steps_.size())) return fmt::format("line {}", n);
        const auto& step = steps_[n - 1];
        return step.what.empty() ? "'" + step.line + "'" : step.what;
    }

private:
    struct Step {
        std::string line, what;
    };
    std::vector<Step> steps_;
};

// One playthrough of a level: its right path (stage < 0) or one wrong item of one stage; on a
// shape, a framing run.
struct Playthrough {
    // Points into the vector of outlines that Autoplay fills, which is reserved up front and not
    // changed after planning.
    const LevelOutline* level = nullptr;
    // Counts from 0, with -1 for the right path. Set it before any script line is added, because
    // StartLevel and ChooseRight ask rightPath() what to dump.
    int stage = -1;
    // Counts from 0, while the script's choose command counts from 1.
    int item = -1;
    // Null on the default screen.
    const Shape* shape = nullptr;
    double lingered = 0;  // game seconds the script held the right path up, for its pictures
    fs::path dir;
    Script script;
    ChildRun child;
    // tiles[i] goes with captions[i]; Shot() adds to both together.
    std::vector<std::string> tiles;  // screenshots it takes, in order, with their captions
    std::vector<std::string> captions;

    bool rightPath() const { return stage < 0; }
    std::string Where() const {
        const std::string on = shape ? fmt::format(", {} with a notch", shape->name) : std::string();
        if (rightPath()) return fmt::format("level {}, right path{}", level->number, on);
        const StageOutline& s = level->stages[stage];
        return fmt::format("level {}, stage {} ({}), item {} ({}){}", level->number, stage + 1, s.name, item + 1, s.items[item].name, on);
    }
};

// A file that cannot be opened reads as an empty string, so a run that left no output simply has
// no log lines to check.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Does not throw on bad text: a missing file gives null and malformed JSON gives a discarded
// value. Neither is an object, which is what callers test for.
json ReadDump(const fs::path& file) {
    std::ifstream in(file);
    return in ? json::parse(in, nullptr, false) : json();
}

// A saved record of the dump's store, parsed; null when absent or unreadable.
json Record(const json& dump, const char* key) {
    // Records are kept in the store as strings that hold JSON themselves, so the dump's value is
    // parsed a second time.
    if (!dump.is_object() || !dump["prefs"].contains(key) || !dump["prefs"][key].is_string()) return json();
    return json::parse(dump["prefs"][key].get<std::string>(), nullptr, false);
}

// Starts the data folder as a player who has just reached level `levelId` (0-based) and rated the
// game, so that the playthrough meets only the level; a watched story is skipped when asked.
bool SeedData(const fs::path& dataDir, int levelId, int levelCount, bool storyWatched, std::string& error) {
    using Torvane::Dralen::SectionSettings;
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    auto store = engine::PrefStore::Open(dataDir / kPrefsFile);
    Torvane::Dralen::LevelData level;
    // For level 3, levelId is 2, so levels 0 and 1 count as behind the player and LastWin is 1.
    // For the first level LastWin is -1, meaning nothing won yet.
    level.LastProcessing = levelId;
    level.Current = levelId;
    level.LastWin = levelId - 1;
    level.Count = levelCount;
    // The chain stops at the first write that fails, and a store that did not open fails it before
    // any write.
    bool ok = store && store->SetString(SectionSettings::LevelDataKey, level.ToJson()) && store->SetInt(SectionSettings::RateKey, 1);
    if (ok && storyWatched) ok = store->SetInt(std::string(SectionSettings::StoryIntroKey) + std::to_string(levelId), 1);
    if (!ok) error = fmt::format("cannot prepare the saved data in {}", dataDir.string());
    return ok;
}

// Call Plan for each level, then Run once, then WriteSheets if pictures were asked for, then
// Report. Failure may be called at any point before Report.
class Autoplayer {
public:
    Autoplayer(const AutoplayOptions& options, fs::path work, int levelCount)
        : options_(options), work_(std::move(work)), levelCount_(levelCount) {}

    // Builds every playthrough of a level, on the default screen and on each shape; reports what
    // cannot be played at all.
    void Plan(const LevelOutline& level) {
        // With three stages of three items, one right in each, a level gets 1 right path and 6
        // wrong items, 7 runs a screen. With framing there are six screens, the default and five
        // shapes, so 42 runs.
        if (!Playable(level)) return;
        for (const Shape* shape : ShapesOf(options_.framing)) {
            // If the right path's data cannot be prepared, the level's remaining runs are dropped
            // as well; the failure is already recorded.
            if (!AddRightPath(level, shape)) return;
            for (size_t s = 0; s < level.stages.size(); ++s)
                for (size_t i = 0; i < level.stages[s].items.size(); ++i)
                    if (level.stages[s].items[i].clipType == ClipType::Fail)
                        AddWrongItem(level, static_cast<int>(s), static_cast<int>(i), shape);
        }
    }

    // RunAll works on copies of the child records, so each exit code is copied back by index
    // before its playthrough is checked. Checking starts only when all runs are over, so failures
    // come in planning order however the runs overlapped.
    void Run() {
        std::vector<ChildRun> children;
        for (const auto& p : plays_) children.push_back(p.child);
        // Zero jobs means one for each hardware thread. hardware_concurrency() may itself return 0
        // when it cannot tell, hence the floor of 1.
        RunAll(children, options_.jobs ? options_.jobs : std::max(1u, std::thread::hardware_concurrency()));
        for (size_t i = 0; i < plays_.size(); ++i) {
            plays_[i].child.exitCode = children[i].exitCode;
            Check(plays_[i]);
        }
    }

    // Prints a line a level and the total; the exit status.
    int Report(const std::vector<LevelOutline>& levels) {
        int stages = 0, items = 0, wrongTried = 0, failures = 0;
        for (const auto& level : levels) {
            int levelItems = 0, levelWrong = 0;
            for (const auto& stage : level.stages) levelItems += static_cast<int>(stage.items.size());
            // Only default-screen runs are counted, since framing repeats the same wrong items on
            // each shape and would inflate the number.
            for (const auto& p : plays_)
                if (p.level == &level && !p.rightPath() && !p.shape) ++levelWrong;
            // Indexing creates an empty list for a level without failures, which then prints as
            // "ok".
            const auto& found = failures_[level.number];
            // A timing exists only if the level's default-screen right path exited with 0 and
            // CheckWin went through to its end.
            const auto timing = timings_.find(level.number);
            const std::string time = timing == timings_.end() ? "not won"
                                                              : fmt::format("won in {:.1f} s, first choice {:.1f} s after the start",
                                                                            timing->second.win, timing->second.firstChoice);
            std::printf("Level %-3d %d stages  %2d items  %2d wrong items tried  %s  %s\n", level.number,
                        static_cast<int>(level.stages.size()), levelItems, levelWrong, time.c_str(),
                        found.empty() ? "ok" : fmt::format("{} FAILED", found.size()).c_str());
            for (const auto& f : found) std::printf("  FAIL %s\n", f.c_str());
            stages += static_cast<int>(level.stages.size());
            items += levelItems;
            wrongTried += levelWrong;
            failures += static_cast<int>(found.size());
        }
        // Level numbers start at 1, so this picks up the failures filed under 0, such as a level
        // whose outline could not be read. They belong to no line printed above but still count
        // towards the exit status.
        for (const auto& [number, found] : failures_)
            if (number <= 0)
                for (const auto& f : found) {
                    std::printf("  FAIL %s\n", f.c_str());
                    ++failures;
                }
        std::printf("%zu levels, %d stages, %d items, %d wrong items tried: %s\n", levels.size(), stages, items, wrongTried,
                    failures ? fmt::format("{} failure(s)", failures).c_str() : "all passed");
        return failures ? 1 : 0;
    }

    void Failure(int level, std::string what) { failures_[level].push_back(std::move(what)); }

    // Writes one contact sheet a level from the screenshots its playthroughs took, and one a level
    // and shape from the framing runs'.
    void WriteSheets(const std::vector<LevelOutline>& levels) {
        for (const auto& level : levels)
            for (const Shape* shape : ShapesOf(options_.framing)) {
                std::vector<sdl::SheetTile> tiles;
                // Tiles follow the order in which playthroughs were planned: the right path first,
                // then wrong items by stage and item. A run that stopped early leaves some
                // pictures untaken, and those are passed over.
                for (const auto& p : plays_)
                    if (p.level == &level && p.shape == shape)
                        for (size_t i = 0; i < p.tiles.size(); ++i)
                            if (fs::exists(p.tiles[i])) tiles.push_back({p.tiles[i], p.captions[i]});
                if (tiles.empty()) continue;
                const std::string sheet =
                    (fs::path(options_.shots) / fmt::format("Level{}{}_sheet.png", level.number, ShapeFolder(shape))).string();
                std::string error;
                if (!sdl::WriteContactSheet(tiles, kSheetColumns, sheet, error)) Failure(level.number, "contact sheet: " + error);
            }
    }

private:
    struct Timing {
        double firstChoice = 0, win = 0;  // game seconds from the start of play
    };

    // The reference points into plays_, so it holds only until the next call. Finish each
    // playthrough with Prepare before starting another.
    Playthrough& NewPlay(const LevelOutline& level, std::string name) {
        Playthrough& p = plays_.emplace_back();
        p.level = &level;
        p.dir = work_ / fmt::format("Level{}", level.number) / name;
        return p;
    }

    // Takes no picture itself: it makes the folder, records the tile and caption, and returns the
    // script command that will take it. Names must differ within a level and shape, which is why
    // right-path pictures start like "s2" and those of wrong items like "s2w3".
    std::string Shot(Playthrough& p, const std::string& name, const std::string& caption) {
        const fs::path folder = fs::path(options_.shots) / fmt::format("Level{}{}", p.level->number, ShapeFolder(p.shape));
        std::error_code ec;
        fs::create_directories(folder, ec);
        const fs::path file = folder / (name + ".png");
        p.tiles.push_back(file.string());
        p.captions.push_back(caption);
        return "screenshot " + file.string();
    }

    // start.json is dumped right after the key that starts play, and its time is the zero from
    // which CheckWin measures the first choice and the whole run.
    void StartLevel(Playthrough& p) {
        p.script.Add(fmt::format("wait_active {} 20", kTapToStart), fmt::format("level {}'s title menu", p.level->number));
        p.script.Add("wait 1.5");
        p.script.Add("key space");
        if (p.rightPath()) p.script.Add(fmt::format("dump {}", (p.dir / "start.json").string()));
    }

    // Chooses stage `s`'s right item; on the right path the moment the choice can be made is dumped
    // to `offer<s>.json` (a framing run: once the cards are grown) and, with shots, the choice
    // before and after the pick and the clip are pictured.
    void ChooseRight(Playthrough& p, int s) {
        const StageOutline& stage = p.level->stages[s];
        const std::string what = fmt::format("stage {} ({})'s choices within {} s", s + 1, stage.name, kChoicesWithin);
        if (p.rightPath()) {
            // The offer is dumped before PictureChoices adds its own wait, so taking pictures does
            // not delay the measured first choice.
            p.script.Add(fmt::format("wait_choices {}", kChoicesWithin), what);
            if (p.shape) p.script.Add(fmt::format("wait {}", kCardsGrown));
            p.script.Add(fmt::format("dump {}", (p.dir / fmt::format("offer{}.json", s)).string()));
            if (p.shape && !options_.shots.empty())
                p.script.Add(Shot(p, fmt::format("s{}", s + 1), fmt::format("stage {} ({})", s + 1, p.shape->name)));
            if (!p.shape) PictureChoices(p, fmt::format("s{}", s + 1), fmt::format("stage {}", s + 1), what);
        }
        // A wrong-item run needs only this line to pass the stages before its own; the dumps and
        // pictures are the right path's job.
        p.script.Add(fmt::format("choose right {}", kChoicesWithin), what);
        if (p.rightPath() && !p.shape)
            PictureOutcome(p, fmt::format("s{}", s + 1), fmt::format("stage {}", s + 1), stage.items[stage.RightItem()].name, false);
    }

    // With shots: the choice as the player finds it, the cards grown and none picked yet.
    void PictureChoices(Playthrough& p, const std::string& name, const std::string& stage, const std::string& what) {
        if (options_.shots.empty()) return;
        p.script.Add(fmt::format("wait_choices {}", kChoicesWithin), what);
        p.script.Add(fmt::format("wait {}", kCardsGrown));
        // Holding the cards up lengthens the run without being part of play. Three stages add 3 x
        // 0.6 = 1.8 s, which CheckWin takes off again. The waits in PictureOutcome are not counted
        // here.
        p.lingered += kCardsGrown;
        p.script.Add(Shot(p, name + "_offer", stage + ": before the pick"));
    }

    // With shots: the cards with the chosen one marked, then the chosen item's clip under way.
    void PictureOutcome(Playthrough& p, const std::string& name, const std::string& stage, const std::string& item, bool wrong) {
        if (options_.shots.empty()) return;
        p.script.Add("wait 0.8");
        p.script.Add(Shot(p, name + "_choices", stage + ": picked " + item));
        p.script.Add("wait 1.5");
        p.script.Add(Shot(p, name + "_" + item, stage + ": " + item + (wrong ? " (wrong)" : "")));
    }

    // Completes the newest playthrough: seeds its save folder, writes its script and sets the
    // child's command line. Add every script line first, since the text is written out here.
    bool Prepare(Playthrough& p, bool storyWatched) {
        std::string error;
        if (!SeedData(p.dir / "data", p.level->number - 1, levelCount_, storyWatched, error)) {
            Failure(p.level->number, p.Where() + ": " + error);
            // Removes the playthrough so that Run never starts it. This is right only while `p` is
            // the last element, as it is when Prepare follows its own NewPlay.
            plays_.pop_back();
            return false;
        }
        const fs::path script = p.dir / "script.txt";
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before any child reads it.
        std::ofstream(script) << p.script.Text();
        p.child.output = p.dir / "output.txt";
        p.child.args = {OwnExecutable().string(),
                        "--headless",
                        "--assets",
                        options_.assets,
                        "--data-dir",
                        (p.dir / "data").string(),
                        "--seed",
                        std::to_string(options_.seed),
                        "--services",
                        (work_ / "services.json").string(),
                        "--seconds",
                        std::to_string(kRunLimit),
                        "--script",
                        script.string()};
        if (!options_.lang.empty()) p.child.args.insert(p.child.args.end(), {"--lang", options_.lang});
        if (p.shape) {
            p.child.args.insert(p.child.args.end(), {"--framing", "--screen", p.shape->screen, "--safe-area", p.shape->safeArea});
            // Looked up only after the last insert, because inserting can move the vector's
            // elements and leave an earlier iterator dangling. The argument after --services is
            // then swapped for the banner setup.
            const auto services = std::find(p.child.args.begin(), p.child.args.end(), "--services");
            *(services + 1) = (work_ / "banner.json").string();
        }
        return true;
    }

    // Template files are numbered from 1 like level.number, so after level 3 this looks for
    // Level4.json.
    bool NextTemplateExists(const LevelOutline& level) const {
        return fs::exists(fs::path(options_.assets) / fmt::format("LevelNormal/Level{}.json", level.number + 1));
    }

    // The default screen (none), then, when asked, each shape the framing is checked on.
    static std::vector<const Shape*> ShapesOf(bool framing) {
        // The null entry comes first and stands for the default screen, so its runs are planned
        // and its sheet written ahead of the shapes'.
        std::vector<const Shape*> shapes{nullptr};
        if (framing)
            for (const Shape& shape : kShapes) shapes.push_back(&shape);
        return shapes;
    }

    // For example, "9:16" becomes "-9x16", giving the folder Level3-9x16; the default screen adds
    // nothing and uses Level3.
    static std::string ShapeFolder(const Shape* shape) {
        if (!shape) return {};
        std::string name = shape->name;
        std::replace(name.begin(), name.end(), ':', 'x');
        return "-" + name;
    }

    // Whether a right path can be played at all; reports why not, naming the clip that does not lead on.
    bool Playable(const LevelOutline& level) {
        // Goes through every stage and item before returning, so one run reports all of a level's
        // problems. Only those that block the right path make it false: no stages, no Pass item,
        // or a Pass clip that leads elsewhere. A missing focus or an odd clip type is a failure,
        // yet the level is still played.
        bool playable = !level.stages.empty();
        if (!playable) Failure(level.number, fmt::format("level {}: no stages", level.number));
        for (size_t s = 0; s < level.stages.size(); ++s) {
            const StageOutline& stage = level.stages[s];
            const std::string where = fmt::format("level {}, stage {} ({})", level.number, s + 1, stage.name);
            if (!stage.focus)
                Failure(level.number, where + ": it marks no focus, the hero and the problem (a Focus component on the stage)");
            if (stage.RightItem() < 0) {
                Failure(level.number, where + ": no item plays a Pass clip; the level cannot be won");
                playable = false;
            }
            for (size_t i = 0; i < stage.items.size(); ++i) {
                const ItemOutline& item = stage.items[i];
                const std::string which = fmt::format("{}, item {} ({})", where, i + 1, item.name);
                if (item.clipType != ClipType::Pass && item.clipType != ClipType::Fail)
                    Failure(level.number, which + ": plays no Pass or Fail clip");
                if (item.clipType == ClipType::Fail && !item.focus)
                    Failure(level.number, which + ": its Fail clip marks no focus, where its gag happens (a Focus component on the clip)");
                // Only Pass clips have to lead on, and the last stage's ends in the win popup, so
                // it needs no nextStage.
                if (item.clipType != ClipType::Pass || s + 1 == level.stages.size()) continue;
                if (item.nextStage.empty()) {
                    Failure(level.number, fmt::format("{}: its Pass clip has no nextStage, so it does not lead on to stage {} ({})", which,
                                                      s + 2, level.stages[s + 1].name));
                    playable = false;
                } else if (item.nextStage != level.stages[s + 1].name) {
                    Failure(level.number, fmt::format("{}: its Pass clip leads to {}, not to stage {} ({})", which, item.nextStage, s + 2,
                                                      level.stages[s + 1].name));
                    playable = false;
                }
            }
        }
        return playable;
    }

    // The script picks the right item in each stage and dumps the state at the win popup. On the
    // default screen it goes on to press the next button and dumps again. Returns false when the
    // saved data could not be prepared.
    bool AddRightPath(const LevelOutline& level, const Shape* shape) {
        Playthrough& p = NewPlay(level, "right" + ShapeFolder(shape));
        p.shape = shape;
        StartLevel(p);
        for (size_t s = 0; s < level.stages.size(); ++s) ChooseRight(p, static_cast<int>(s));
        p.script.Add(fmt::format("wait_popup winPopup {}", kChoicesWithin), "the win popup after the last stage");
        p.script.Add(fmt::format("dump {}", (p.dir / "win.json").string()));
        // A framing run ends at the win popup: its checks use only the offer dumps, and win.json
        // is not read for it.
        if (shape) return Prepare(p, false);
        p.script.Add(fmt::format("wait_active {} 15", kNextButton), "the win popup's next button");
        p.script.Add("wait 1");
        // Taken once the popup has settled: every star in and its buttons faded in.
        if (!options_.shots.empty()) p.script.Add(Shot(p, "win", "win"));
        p.script.Add(fmt::format("tap {}", kNextButton), "the win popup's next button");
        // The next button goes wherever a template is; past the last one it tells of levels to come.
        if (NextTemplateExists(level))
            p.script.Add(fmt::format("wait_active {} 30", kTapToStart),
                         fmt::format("level {}'s title menu after the next button", level.number + 1));
        else
            p.script.Add("wait_popup comingSoonPopup 10", "the coming-soon popup after the last level");
        // Taken for either outcome of the button, but CheckWin examines it only when there is a
        // next level to load.
        p.script.Add(fmt::format("dump {}", (p.dir / "next.json").string()));
        return Prepare(p, false);
    }

    // Plays the right items up to `stage` and then the wrong one. For stage 1 and item 2, both
    // from 0, it chooses right once and then runs "choose 3".
    void AddWrongItem(const LevelOutline& level, int stage, int item, const Shape* shape) {
        Playthrough& p = NewPlay(level, fmt::format("s{}i{}{}", stage + 1, item + 1, ShapeFolder(shape)));
        p.stage = stage;
        p.item = item;
        p.shape = shape;
        StartLevel(p);
        for (int s = 0; s < stage; ++s) ChooseRight(p, s);
        const StageOutline& st = level.stages[stage];
        const std::string what = fmt::format("stage {} ({})'s choices within {} s", stage + 1, st.name, kChoicesWithin);
        if (!shape) PictureChoices(p, fmt::format("s{}w{}", stage + 1, item + 1), fmt::format("stage {}", stage + 1), what);
        p.script.Add(fmt::format("choose {} {}", item + 1, kChoicesWithin), what);
        if (!shape)
            PictureOutcome(p, fmt::format("s{}w{}", stage + 1, item + 1), fmt::format("stage {}", stage + 1), st.items[item].name, true);
        p.script.Add(fmt::format("wait_popup failPopup {}", kChoicesWithin), "the fail popup after the wrong item");
        if (shape) {
            // When the popup comes, then the popup grown over the scene.
            const std::string name = fmt::format("s{}w{}", stage + 1, item + 1);
            // Two dumps a second apart serve CheckGagFraming: popup.json tells how long the gag
            // had been in view when the popup came, and fail.json what the grown popup covers.
            p.script.Add(fmt::format("dump {}", (p.dir / "popup.json").string()));
            if (!options_.shots.empty()) p.script.Add(Shot(p, name + "_end", st.items[item].name + ": its gag's end"));
            p.script.Add("wait 1");
            if (!options_.shots.empty()) p.script.Add(Shot(p, name + "_popup", st.items[item].name + ": fail popup"));
        }
        if (!options_.shots.empty() && !shape) p.script.Add(Shot(p, fmt::format("s{}w{}_popup", stage + 1, item + 1), "fail popup"));
        p.script.Add(fmt::format("dump {}", (p.dir / "fail.json").string()));
        // The story has been told on the right path; the wrong items need not hear it again.
        Prepare(p, true);
    }

    // Why the script stopped, from the run's own error line; empty when it did not.
    std::string ScriptFailure(const Playthrough& p, const std::string& output) const {
        const std::string mark = (p.dir / "script.txt").string() + ": line ";
        const size_t at = output.find(mark);
        if (at == std::string::npos) return {};
        size_t pos = at + mark.size();
        const int line = std::atoi(output.c_str() + pos);
        const size_t colon = output.find(": ", pos);
        const size_t end = output.find('\n', pos);
        // Comparing with the line's end keeps a ": " on a later line from being taken for the
        // reason. If the output ends without a line break, `end` is npos and the reason runs to
        // the end of the text.
        const std::string why = colon < end ? output.substr(colon + 2, end - colon - 2) : std::string();
        return fmt::format("{}: {}", p.script.What(line), why);
    }

    // A bad exit status and logged warnings or errors are reported for every run. The dumps are
    // read only after a clean exit, since a run that stopped early may not have written them.
    void Check(const Playthrough& p) {
        const int n = p.level->number;
        const std::string output = ReadFile(p.child.output);
        const std::string stopped = ScriptFailure(p, output);
        if (p.child.exitCode != 0)
            Failure(n, fmt::format("{}: {}", p.Where(),
                                   !stopped.empty() ? stopped
                                                    : fmt::format("the run ended with status {} (output in {})", p.child.exitCode,
                                                                  p.child.output.string())));
        // Lines that name the script are left out here because ScriptFailure has already reported
        // the stop in clearer words.
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);)
            if ((line.starts_with("[warning]") || line.starts_with("[error]")) &&
                line.find((p.dir / "script.txt").string()) == std::string::npos)
                Failure(n, fmt::format("{}: logged {}", p.Where(), line));
        if (p.child.exitCode != 0) return;
        if (p.shape)
            p.rightPath() ? CheckChoiceFraming(p) : CheckGagFraming(p);
        else
            p.rightPath() ? CheckWin(p) : CheckFail(p);
    }

    // At each choice: the stage's focus objects wholly in the safe view and under no card, top bar or banner.
    void CheckChoiceFraming(const Playthrough& p) {
        const LevelOutline& level = *p.level;
        for (size_t s = 0; s < level.stages.size(); ++s) {
            // The number counts from 0, matching the name ChooseRight gave the file, while the
            // messages count stages from 1.
            const json offer = ReadDump(p.dir / fmt::format("offer{}.json", s));
            const std::string where =
                fmt::format("level {}, stage {} ({}), {} with a notch", level.number, s + 1, level.stages[s].name, p.shape->name);
            // An object with an empty or absent "trouble" counts as well framed.
            for (const auto& object : offer["framing"].value("focus", json::array()))
                if (!object.value("trouble", "").empty())
                    Failure(level.number,
                            fmt::format("{}: {} is {} at the choice", where, object.value("object", "?"), object.value("trouble", "")));
        }
    }

    // A wrong item's gag: its focus in view for its last second before the fail popup, and the
    // popup's panels and picture over none of it.
    void CheckGagFraming(const Playthrough& p) {
        const int n = p.level->number;
        const std::string item = p.level->stages[p.stage].items[p.item].name;
        const json popup = ReadDump(p.dir / "popup.json");
        const json grown = ReadDump(p.dir / "fail.json");
        const json atPopup = popup["framing"]["gags"].value(item, json::array());
        const double opened = popup.value("time", 0.0);
        for (const auto& object : atPopup) {
            const std::string name = object.value("object", "?");
            // Not a number means the object was not in view when the popup came. If the popup
            // opened at 12.4 s and the object came into view at 11.6 s, it was seen for 0.8 s and
            // fails. The 1e-3 allows for rounding in the dumped times.
            const json since = object["inViewSince"];
            if (!since.is_number() || opened - since.get<double>() < kGagShown - 1e-3)
                Failure(n, fmt::format("{}: {} is in view only {:.1f} s before the fail popup, under {:.0f} s ({})", p.Where(), name,
                                       since.is_number() ? opened - since.get<double>() : 0.0, kGagShown,
                                       since.is_number() ? "came into view late" : object.value("trouble", "")));
        }
        for (const auto& object : grown["framing"]["gags"].value(item, json::array())) {
            // At this later moment only being covered by the popup matters; other trouble is
            // ignored, as time in view was judged from the first dump.
            const std::string trouble = object.value("trouble", "");
            if (trouble.starts_with("under the fail popup"))
                Failure(n, fmt::format("{}: {} is {}", p.Where(), object.value("object", "?"), trouble));
        }
    }

    void CheckWin(const Playthrough& p) {
        const LevelOutline& level = *p.level;
        const int n = level.number;
        const json win = ReadDump(p.dir / "win.json");
        const json levelData = Record(win, "DataLevelNormal");
        if (win.value("status", "") != "Win")
            Failure(n, fmt::format("{}: the status at the win popup is {}", p.Where(), win.value("status", "?")));
        // The run was seeded with LastWin at n - 2, so n - 1 shows that this win was saved. For
        // level 3 it goes from 1 to 2. The default of -2 can never match, so a record without the
        // field fails.
        if (!levelData.is_object() || levelData.value("LastWin", -2) != n - 1)
            Failure(n, fmt::format("{}: the win is not saved (DataLevelNormal {})", p.Where(), levelData.dump()));
        // Counts events by name, with the stage added where there is one, so that finishing stage
        // 2 of level 3 is expected exactly once as "next_stage 3.2". Counting shows up repeated
        // events as well as absent ones.
        std::map<std::string, int> events;
        for (const auto& e : win.value("analytics", json::array())) {
            std::string name = e.value("event", "");
            if (e.contains("params") && e["params"].contains("CurStage")) name += " " + e["params"]["CurStage"].get<std::string>();
            ++events[name];
        }
        for (size_t s = 0; s < level.stages.size(); ++s) {
            const std::string name = fmt::format("next_stage {}.{}", n, s + 1);
            if (events[name] != 1) Failure(n, fmt::format("{}: analytics hold '{}' {} times, not once", p.Where(), name, events[name]));
        }
        // Only some levels' first wins are reported: 1 to 10, then every fifth.
        const int reported = Torvane::Analytics::GameAnalytics::GetActualLevelId(n - 1);
        const std::string completed = fmt::format("{}{}", Torvane::Analytics::GameAnalytics::EVENT_LEVEL_COMPLETE, reported);
        if (reported >= 1 && events[completed] != 1)
            Failure(n, fmt::format("{}: analytics hold '{}' {} times, not once", p.Where(), completed, events[completed]));
        // Looking up `completed` above may have added it with a count of 0, but it is skipped here
        // by name, so every match is an event that was really logged.
        for (const auto& [name, times] : events)
            if (name.starts_with(Torvane::Analytics::GameAnalytics::EVENT_LEVEL_COMPLETE) && name != completed)
                Failure(n, fmt::format("{}: analytics hold '{}', which this win does not report", p.Where(), name));

        const json next = ReadDump(p.dir / "next.json");
        // Saved ids count from 0 and n from 1, so the level after level 3 has id 3, which is n
        // itself.
        if (n < levelCount_ && NextTemplateExists(level)) {
            const json after = Record(next, "DataLevelNormal");
            if (next.value("levelId", -1) != n || !after.is_object() || after.value("Current", -1) != n)
                Failure(n, fmt::format("{}: the next button did not load and save level {} (levelId {}, DataLevelNormal {})", p.Where(),
                                       n + 1, next.value("levelId", -1), after.dump()));
        }
        const double start = ReadDump(p.dir / "start.json").value("time", 0.0);
        const double firstChoice = ReadDump(p.dir / "offer0.json").value("time", 0.0) - start;
        if (firstChoice > kFirstChoiceWithin)
            Failure(n, fmt::format("{}: the first choice came {:.1f} s after the start of play, over {:.0f} s", p.Where(), firstChoice,
                                   kFirstChoiceWithin));
        // With play starting at 4.0 s, the win at 48.0 s and 1.8 s held for pictures, the run
        // counts as 42.2 s, inside the limits.
        const double run = win.value("time", 0.0) - start - p.lingered;
        if (run < kShortestRun || run > kLongestRun)
            Failure(n, fmt::format("{}: the perfect run takes {:.1f} s from the tap to the win, outside {:.0f}-{:.0f} s", p.Where(), run,
                                   kShortestRun, kLongestRun));
        // Recorded even when a check above failed, so the report still shows the times of a level
        // that was won.
        timings_[n] = {firstChoice, run};
    }

    void CheckFail(const Playthrough& p) {
        const json fail = ReadDump(p.dir / "fail.json");
        const int n = p.level->number;
        if (fail.value("status", "") != "Lose")
            Failure(n, fmt::format("{}: the status at the fail popup is {}", p.Where(), fail.value("status", "?")));
        // Both sides count from 0; the message adds 1. The retry form depends on progress: failing
        // in the first stage must show "plain", and any later one "continue".
        if (fail.value("currentStage", -1) != p.stage)
            Failure(n, fmt::format("{}: the fail popup opened in stage {}", p.Where(), fail.value("currentStage", -1) + 1));
        const std::string expected = p.stage == 0 ? "plain" : "continue";
        if (fail.value("failForm", "") != expected)
            Failure(n,
                    fmt::format("{}: the fail popup shows the {} form, not the {} one", p.Where(), fail.value("failForm", "?"), expected));
    }

    // Held by reference, so the options must outlive the player.
    const AutoplayOptions& options_;
    fs::path work_;
    int levelCount_;
    // May reallocate while planning, so keep no reference to an element from one NewPlay to the
    // next.
    std::vector<Playthrough> plays_;
    std::map<int, std::vector<std::string>> failures_;  // by level number; 0: not tied to a level
    // By level number; filled by CheckWin.
    std::map<int, Timing> timings_;
};

// A fresh folder for the playthroughs' data and scripts.
std::optional<fs::path> MakeWorkFolder() {
    // With the error code, a missing temporary folder gives an error instead of an exception, and
    // /tmp is used. mkdtemp then creates a uniquely named folder and writes its name over the X's
    // in `pattern`, so the string must be writable, and runs side by side do not share data.
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec || !fs::is_directory(base)) base = "/tmp";
    std::string pattern = (base / "dralen-autoplay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::nullopt;
    return fs::path(pattern);
}

}  // namespace

// Accepts "7" as 7 to 7 and "3-8" as 3 to 8. On false, `first` and `last` are left as they were.
bool ParseLevelRange(const std::string& text, int& first, int& last) {
    int a = 0, b = 0;
    char dash = 0, extra = 0;
    // The final %c is there to catch trailing text: "3-8x" reads four fields and is refused, as is
    // "3-", which reads two.
    const int read = std::sscanf(text.c_str(), "%d%c%d%c", &a, &dash, &b, &extra);
    if (read == 1)
        b = a;
    else if (read != 3 || dash != '-')
        return false;
    if (a < 1 || b < a) return false;
    first = a;
    last = b;
    return true;
}

// Returns 0 when everything passed, 1 when a level failed and 2 when the run could not be started
// as asked.
int Autoplay(const AutoplayOptions& options) {
    engine::Log::SetEcho(false);
    engine::Resources::SetRoot(options.assets);
    engine::RegisterEngineTypes();
    RegisterGameLayers();
    const int levelCount = Torvane::Dralen::GameConfig::Load().levelCount;
    // A negative `last` means up to the last configured level.
    const int last = options.last < 0 ? levelCount : options.last;
    if (options.first < 1 || last > levelCount || options.first > last) {
        std::fprintf(stderr, "autoplay: levels %d-%d are outside the %d configured levels\n", options.first, last, levelCount);
        return 2;
    }
    // Script lines are split at white space, so the pictures' folder cannot hold any.
    if (options.shots.find_first_of(" \t\n") != std::string::npos) {
        std::fprintf(stderr, "autoplay: --shots '%s' holds white space\n", options.shots.c_str());
        return 2;
    }
    const auto work = MakeWorkFolder();
    if (!work) {
        std::fprintf(stderr, "autoplay: cannot make a scratch folder in %s\n", fs::temp_directory_path().c_str());
        return 2;
    }
    // Both files must exist before Run, because each child's --services argument names one of
    // them.
    std::ofstream(*work / "services.json") << kNoAds;
    std::ofstream(*work / "banner.json") << kBannerAds;

    Autoplayer player(options, *work, levelCount);
    std::vector<LevelOutline> levels;
    // Room for every level up front keeps the elements from moving. Planning starts only after the
    // list is complete, so the pointers stored in playthroughs stay valid.
    levels.reserve(static_cast<size_t>(last - options.first + 1));
    for (int n = options.first; n <= last; ++n) {
        std::string error;
        auto outline = OutlineLevel(n, error);
        if (!outline) {
            // Filed under 0 because a level without an outline is not in `levels` and has no line
            // of its own in the report.
            player.Failure(0, fmt::format("level {}: {}", n, error));
            continue;
        }
        levels.push_back(std::move(*outline));
    }
    for (const auto& level : levels) player.Plan(level);
    player.Run();
    if (!options.shots.empty()) player.WriteSheets(levels);
    const int status = player.Report(levels);
    std::error_code ec;
    // After a failure the folder stays, with each run's script, saved data, output and dumps, so
    // that the failing playthrough can be examined.
    if (status == 0)
        fs::remove_all(*work, ec);
    else
        std::printf("playthroughs kept in %s\n", work->c_str());
    return status;
}

}  // namespace app
