/*
 * Draws a panel across the top of the screen with a line of frame statistics and a window onto the
 * log. Build creates the objects and has to run before the rest has anything to show. Toggle and
 * OnKey only change state and mark the rows stale; the next Update notices and calls Refresh,
 * which rewrites the rows. Only the child panel is switched off when the console closes, so the
 * frame statistics go on being measured.
 */
#include "app/log_console.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/overlay.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world.h"

namespace app {
namespace {

// Above the ad card, which is above the game.
constexpr int kSortingOrder = 20000;
constexpr float kRowHeight = 40;
constexpr float kHeaderHeight = 64;
constexpr float kMargin = 16;
// Characters kept of a long line, so it stays on one row.
constexpr size_t kMaxLineBytes = 96;
// The stats are measured over this many real seconds.
constexpr double kStatsWindow = 0.5;

engine::Color LevelColour(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Warning: return {1.0f, 0.82f, 0.35f, 1};
        case engine::LogLevel::Error: return {1.0f, 0.5f, 0.45f, 1};
        case engine::LogLevel::Info: break;
    }
    return {0.86f, 0.88f, 0.92f, 1};
}

// The line cut to the row's width, never inside a UTF-8 sequence.
std::string OneRow(const engine::LogEntry& entry) {
    std::string line = fmt::format("{} {}", engine::LogLevelName(entry.level), entry.text);
    // A line break inside an entry would spill onto the row below.
    std::replace(line.begin(), line.end(), '\n', ' ');
    if (line.size() <= kMaxLineBytes) return line;
    // Steps back over continuation bytes (10xxxxxx) to the start of a character. If a three-byte
    // character fills bytes 95 to 97, the cut moves from 96 to 95 and the whole character is
    // dropped.
    size_t cut = kMaxLineBytes;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    return line.substr(0, cut) + "…";
}

engine::Text& AddText(engine::World& world, engine::GameObject& parent, const std::string& name, float top, float height, float size) {
    engine::GameObject* go = world.CreateObject(name, &parent.transform());
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    // The anchors stretch the text across its parent, so a width of -32 leaves 16 units free on
    // each side.
    rt->sizeDelta = {-2 * kMargin, height};
    rt->SetAnchoredPosition({0, -top});
    auto* text = go->AddComponent<engine::Text>();
    text->fontSize = size;
    text->alignment = engine::Text::Align::Left;
    return *text;
}

}  // namespace

void LogConsole::Build(bool open) {
    engine::World& w = world();
    MakeOverlayCanvas(gameObject(), kSortingOrder);

    engine::GameObject* panel = w.CreateObject("Panel", &transform());
    auto* rt = panel->AddComponent<engine::RectTransform>();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, kHeaderHeight + kRows * kRowHeight + kMargin};
    auto* shade = panel->AddComponent<engine::Image>();
    shade->color = {0.04f, 0.05f, 0.08f, 0.78f};
    shade->raycastTarget = false;  // the game under it stays playable

    stats_ = &AddText(w, *panel, "Stats", kMargin * 0.5f, kHeaderHeight, 36);
    stats_->color = {0.55f, 0.95f, 0.6f, 1};
    stats_->bold = true;
    for (int i = 0; i < kRows; ++i)
        rows_.emplace_back(
            &AddText(w, *panel, fmt::format("Line{}", i + 1), kHeaderHeight + static_cast<float>(i) * kRowHeight, kRowHeight, 28));
    panel_ = panel;
    panel->SetActive(open);
    // The first measuring window starts here, so time before the console existed does not count in
    // its average.
    statsSince_ = w.time().realClock;
    Refresh();
}

void LogConsole::Toggle() {
    if (!panel_) return;
    panel_->SetActive(!panel_->activeSelf());
    scrollBack_ = 0;
    // No real count equals the largest size_t, so the next Update refreshes an open panel even if
    // nothing new was logged.
    shownEntries_ = static_cast<size_t>(-1);
}

bool LogConsole::isOpen() const { return panel_ && panel_->activeSelf(); }

// False lets the caller pass the key on to the game's controls, as GameApp does; a closed console
// therefore claims no keys.
bool LogConsole::OnKey(const std::string& key) {
    if (!isOpen() || (key != "pageup" && key != "pagedown")) return false;
    const size_t total = engine::Log::Count();
    // The furthest scroll puts the oldest entry in the top row: with three entries more than rows,
    // it is 3.
    const size_t most = total > static_cast<size_t>(kRows) ? total - kRows : 0;
    // Moves half a panel at a time, so some lines stay in view; the comparison before subtracting
    // keeps the unsigned value from wrapping below zero.
    scrollBack_ = key == "pageup" ? std::min(most, scrollBack_ + kRows / 2) : (scrollBack_ > kRows / 2 ? scrollBack_ - kRows / 2 : 0);
    shownEntries_ = static_cast<size_t>(-1);
    return true;
}

// Rows are rewritten only while the panel is open, so a closed console returns the text of its
// last refresh.
std::vector<std::string> LogConsole::ShownLines() const {
    std::vector<std::string> lines;
    for (const auto& row : rows_) lines.push_back(row ? row->text : std::string());
    return lines;
}

std::string LogConsole::Stats() const { return stats_ ? stats_->text : std::string(); }

void LogConsole::Update() {
    const engine::Time& time = world().time();
    ++statsFrames_;
    const double elapsed = time.realClock - statsSince_;
    if (stats_ && elapsed >= kStatsWindow) {
        // The frame was counted above, so the divisor is at least 1. 30 frames in 0.5 s give 16.7
        // ms and 60 fps.
        const double frameMs = elapsed * 1000.0 / statsFrames_;
        stats_->text = fmt::format("{:.1f} ms  {:.0f} fps  ·  fill {:.1f}x  ·  {} log lines", frameMs, statsFrames_ / elapsed, fill_,
                                   engine::Log::Count());
        statsSince_ = time.realClock;
        statsFrames_ = 0;
    }
    // Formatting the rows is skipped while the panel is hidden or the log has not grown.
    if (isOpen() && engine::Log::Count() != shownEntries_) Refresh();
}

void LogConsole::Refresh() {
    shownEntries_ = engine::Log::Count();
    // The newest line at the bottom, unless scrolled back; the rows above fill with older lines.
    const size_t end = shownEntries_ > scrollBack_ ? shownEntries_ - scrollBack_ : 0;
    // The window is measured back from the newest entry: with 100 entries and a scroll of 5 it
    // ends before index 95. New entries therefore shift the view even when scrolled back.
    const size_t begin = end > static_cast<size_t>(kRows) ? end - kRows : 0;
    const std::vector<engine::LogEntry> shown = engine::Log::Slice(begin, end);
    for (size_t i = 0; i < rows_.size(); ++i) {
        engine::Text* row = rows_[i].Get();
        if (!row) continue;
        if (i < shown.size()) {
            row->text = OneRow(shown[i]);
            row->color = LevelColour(shown[i].level);
        } else {
            // With fewer entries than rows, the text starts at the top and the rows left over are
            // blanked.
            row->text.clear();
        }
    }
}

void LogConsole::Reflect(engine::TypeBuilder<LogConsole>& t) { t.Method("Toggle", &LogConsole::Toggle); }

}  // namespace app
