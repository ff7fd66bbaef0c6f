/*
 * Watches the files of the level being worked on, reloads that level when one changes, and lists
 * the resulting errors on a full-screen panel. Build makes the hidden panel and must come before
 * the first Update. Update polls at intervals: it reads log entries from logSeen_ on for a failed
 * start, settles which level to follow, and passes changed files to Reload. Reload drops stale
 * pictures and catalogues, rebuilds the level, and shows or clears the errors. Both move logSeen_
 * past what they handled, so no failure is picked up twice.
 */
#include "app/stage_builder.h"

#include <fmt/format.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/overlay.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/registry.h"
#include "engine/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "game/core/game_constants.h"
#include "game/core/game_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/level_controller.h"
#include "game/progress/languages.h"
#include "game/progress/level_manager.h"
#include "game/ui/menu.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace Torvane::Dralen;

// Under the log console, over the game and the ad card.
constexpr int kSortingOrder = 19000;
// Counted in bytes, so text with multi-byte letters gets fewer letters to a row.
constexpr size_t kRowChars = 58;
constexpr int kRows = 44;
constexpr float kRowHeight = 38;
// The rows run from 150 to 150 + 44 * 38 = 1822 units below the panel's top.
constexpr float kTop = 150;

// The text cut into rows of at most kRowChars bytes, at spaces where it can, never inside a UTF-8
// sequence.
std::vector<std::string> Wrap(const std::string& text) {
    std::vector<std::string> rows;
    std::string rest = text;
    while (rest.size() > kRowChars) {
        size_t cut = rest.rfind(' ', kRowChars);
        // A space before byte 29 would leave a row less than half full, so the row is cut at byte
        // 58 instead and moved back off any UTF-8 continuation byte.
        if (cut == std::string::npos || cut < kRowChars / 2) {
            cut = kRowChars;
            while (cut > 0 && (static_cast<unsigned char>(rest[cut]) & 0xC0) == 0x80) --cut;
        }
        rows.push_back(rest.substr(0, cut));
        // A space at the cut is dropped, while a cut inside a word keeps every byte.
        rest = rest.substr(rest[cut] == ' ' ? cut + 1 : cut);
    }
    rows.push_back(rest);
    return rows;
}

// The zero-based level a "Level LevelNormal/Level<N> cannot be started" line names, or -1.
int LevelThatFailed(const std::string& line) {
    static const std::regex pattern(std::string(ObjTag::LevelPath) + R"((\d+) cannot be started)");
    std::smatch m;
    // The log counts levels from one: `Level7 cannot be started` gives 6.
    return std::regex_search(line, m, pattern) ? std::stoi(m[1]) - 1 : -1;
}

}  // namespace

void StageBuilder::Build(fs::path assets, std::function<void()> forgetImages) {
    assets_ = std::move(assets);
    forgetImages_ = std::move(forgetImages);
    engine::World& w = world();
    MakeOverlayCanvas(gameObject(), kSortingOrder);

    engine::GameObject* panel = w.CreateObject("Errors", &transform());
    auto* rt = panel->AddComponent<engine::RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    panel->AddComponent<engine::Image>()->color = {0.10f, 0.03f, 0.04f, 0.92f};
    for (int i = 0; i < kRows; ++i) {
        engine::GameObject* go = w.CreateObject(fmt::format("Line{}", i + 1), &panel->transform());
        auto* row = go->AddComponent<engine::RectTransform>();
        row->anchorMin = {0, 1};
        row->anchorMax = {1, 1};
        row->pivot = {0.5f, 1};
        row->sizeDelta = {-48, kRowHeight};
        // y falls as rows go down: row 0 sits at -150, row 1 at -188.
        row->SetAnchoredPosition({0, -kTop - static_cast<float>(i) * kRowHeight});
        auto* text = go->AddComponent<engine::Text>();
        text->fontSize = 28;
        text->alignment = engine::Text::Align::Left;
        text->color = {1.0f, 0.78f, 0.74f, 1};
        rows_.emplace_back(text);
    }
    panel_ = panel;
    panel->SetActive(false);
    // Errors logged before this point are not taken for a failed start.
    logSeen_ = engine::Log::Count();
}

std::vector<std::string> StageBuilder::ShownErrors() const {
    std::vector<std::string> shown;
    if (!panel_ || !panel_->activeSelf()) return shown;
    for (const auto& row : rows_)
        if (row && !row->text.empty()) shown.push_back(row->text);
    return shown;
}

std::vector<fs::path> StageBuilder::FilesOf(int levelId) const {
    const fs::path level = assets_ / (GamePlayController::LevelPath(levelId) + ".json");
    std::vector<fs::path> files{level};
    std::error_code ec;
    // With ec, a missing folder yields no entries where it would otherwise throw.
    for (const auto& entry : fs::directory_iterator(assets_ / Languages::Folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::stringstream text;
    text << std::ifstream(level).rdbuf();
    const std::string json = text.str();
    static const std::regex picture(R"re("(Sprites/[^"]+)")re");
    std::set<std::string> named;
    // Searches the raw text, so a level whose JSON is broken mid-edit can still have its pictures
    // watched; the set keeps a picture named twice from being listed twice.
    for (auto it = std::sregex_iterator(json.begin(), json.end(), picture); it != std::sregex_iterator(); ++it) named.insert((*it)[1]);
    // A picture may be drawn as either file; watching both notices one replacing the other.
    for (const auto& name : named)
        for (const char* ext : {".svg", ".png"}) files.push_back(assets_ / (name + ext));
    return files;
}

std::vector<std::string> StageBuilder::ErrorsSince(size_t since) const {
    std::vector<std::string> errors;
    for (const auto& entry : engine::Log::Slice(since, engine::Log::Count()))
        if (entry.level == engine::LogLevel::Error) errors.push_back(entry.text);
    return errors;
}

void StageBuilder::ShowErrors(const std::vector<std::string>& errors) {
    if (!panel_) return;
    std::vector<std::string> lines;
    for (const auto& error : errors) {
        for (auto& row : Wrap(error)) lines.push_back(std::move(row));
        lines.emplace_back();
    }
    if (lines.size() > rows_.size()) {
        // One row goes to the note itself: 50 lines in 44 rows keep 43 and report 7 hidden.
        const size_t hidden = lines.size() - rows_.size() + 1;
        lines.resize(rows_.size() - 1);
        lines.push_back(fmt::format("and {} more lines in the log", hidden));
    }
    // Rows past the last line are emptied, so a shorter list leaves nothing of a longer one before
    // it.
    for (size_t i = 0; i < rows_.size(); ++i)
        if (engine::Text* row = rows_[i].Get()) row->text = i < lines.size() ? lines[i] : std::string();
    panel_->SetActive(!errors.empty());
}

void StageBuilder::Update() {
    const double now = world().time().realClock;
    // nextPoll_ is left alone while one of these instances is unset, so the next update tries
    // again.
    if (now < nextPoll_ || !GameManager::instance || !Menu::instance || !GamePlayController::instance) return;
    nextPoll_ = now + kPollSeconds;

    // A start that failed names its level: that is the one being built, shown with its errors.
    int failed = -1;
    for (const auto& entry : engine::Log::Slice(logSeen_, engine::Log::Count()))
        if (entry.level == engine::LogLevel::Error && LevelThatFailed(entry.text) >= 0) failed = LevelThatFailed(entry.text);
    if (failed >= 0) {
        // Must run before logSeen_ moves on, or these errors would fall outside the range.
        ShowErrors(ErrorsSince(logSeen_));
        levelId_ = failed;
        watch_.Watch(FilesOf(levelId_));
    } else if (const LevelController* level = GamePlayController::instance->currentLevel.Get();
               level && level->levelId != levelId_ && !panel_->activeSelf()) {
        // Reached only with the panel closed: while errors show, the failed level stays the one
        // watched, whichever level is running.
        levelId_ = level->levelId;
        watch_.Watch(FilesOf(levelId_));
    }
    logSeen_ = engine::Log::Count();
    if (levelId_ < 0) return;
    if (const auto changed = watch_.Changed(); !changed.empty()) Reload(changed);
}

void StageBuilder::Reload(const std::vector<fs::path>& changed) {
    bool pictures = false, catalogues = false;
    for (const auto& file : changed) {
        pictures |= file.parent_path().string().find("Sprites") != std::string::npos;
        catalogues |= file.parent_path().filename() == Languages::Folder;
    }
    for (const auto& file : changed) engine::Log::InfoF("Builder: {} changed", file.string());
    if (pictures) {
        // Resource names are relative and have no extension: Sprites/a/b.png under the assets is
        // evicted as Sprites/a/b.
        for (const auto& file : changed)
            if (file.parent_path().string().find("Sprites") != std::string::npos)
                engine::Resources::Evict(fs::relative(file, assets_).replace_extension().generic_string());
        if (forgetImages_) forgetImages_();
    }
    if (catalogues) Languages::Start(Languages::CurrentCode(), {});
    // Pictures and catalogues are refreshed above, before the reload, so that it does not build on
    // the old ones; the mark is taken here so the panel shows only errors logged from the reload
    // on.
    const size_t before = engine::Log::Count();
    if (Menu::instance->ReloadLevel(levelId_)) {
        if (LevelManager::instance) LevelManager::instance->UpdateCurrentLevel(levelId_, false);
        ShowErrors({});
    } else {
        ShowErrors(ErrorsSince(before));
    }
    // The level may name other pictures now.
    watch_.Watch(FilesOf(levelId_));
    // Steps over any failure line this reload logged; Update would otherwise take it for a new
    // failed start.
    logSeen_ = engine::Log::Count();
}

void StageBuilder::Reflect(engine::TypeBuilder<StageBuilder>&) {}

}  // namespace app
