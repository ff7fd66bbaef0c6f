/*
 * Turns script text into a list of steps, one line at a time, stopping at the first line it cannot
 * accept. Each line loses its comment and is split at white space, and its first word picks the
 * branch that checks the word count and fills the step. Numbers, ordinals and key names go through
 * helpers that take the whole word or nothing, so a slip such as `5s` is an error and not a 5.
 * Whether a path or popup exists is not checked here.
 */
#include "app/script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>

#include "engine/std_compat.h"

namespace app {
namespace {

constexpr float kDefaultTimeout = 10;

// A finite number, the whole word.
std::optional<float> Number(const std::string& word) {
    float value = 0;
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = engine::FromChars(word.data(), end, value);
    // Parsing may stop early or read `inf` or `nan`: `1.5s` leaves ptr at the `s`, and the other
    // two fail the finite test.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A whole number from 1 up, the whole word in decimal digits.
std::optional<int> Ordinal(const std::string& word) {
    int value = 0;
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // `0`, `-2` and `2x` fail here, as does a number too large for int, which sets ec.
    if (ec != std::errc() || ptr != end || value < 1) return std::nullopt;
    return value;
}

// The keys the game answers, by the names the window gives them.
constexpr std::array<std::string_view, 15> kKeyNames{"space", "return", "escape", "backquote", "pageup", "pagedown", "1", "2",
                                                     "3",     "4",      "5",      "6",         "7",      "8",        "9"};

// `word` as a key name: the window's names are lower case, and a script may spell them either way.
std::optional<std::string> KeyName(const std::string& word) {
    std::string name = word;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (std::find(kKeyNames.begin(), kKeyNames.end(), name) == kKeyNames.end()) return std::nullopt;
    return name;
}

}  // namespace

std::optional<std::vector<ScriptStep>> ParseScript(const std::string& text, ScriptError& error) {
    std::vector<ScriptStep> steps;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    // Captures lineNo by reference, so the error carries the line being read at the time of the
    // call; the nullopt it returns becomes ParseScript's own result.
    auto fail = [&](std::string message) {
        error = {lineNo, std::move(message)};
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // A # cuts the line wherever it stands, even inside a word, so no name or file can contain
        // one.
        if (const size_t hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        // Blank and comment-only lines give no step but have been counted, so later line numbers
        // still match the file.
        if (w.empty()) continue;
        const std::string& verb = w[0];
        // Every step starts with the 10 second timeout; `wait` and an explicit timeout overwrite
        // it.
        ScriptStep step{ScriptStep::Kind::Wait, lineNo, {}, 0, 0, kDefaultTimeout, 0};
        // An absent word keeps the default and passes; 0 is accepted, a negative or malformed
        // number is not.
        auto timeoutAt = [&](size_t index) -> bool {
            if (w.size() <= index) return true;
            auto t = Number(w[index]);
            if (!t || *t < 0) return false;
            step.seconds = *t;
            return true;
        };
        if (verb == "wait") {
            if (w.size() != 2 || !Number(w[1]) || *Number(w[1]) < 0) return fail("expected: wait SECONDS");
            step.seconds = *Number(w[1]);
        } else if (verb == "wait_active" || verb == "wait_popup") {
            if (w.size() < 2 || w.size() > 3 || !timeoutAt(2)) return fail("expected: " + verb + " NAME [TIMEOUT]");
            step.kind = verb == "wait_active" ? ScriptStep::Kind::WaitActive : ScriptStep::Kind::WaitPopup;
            step.target = w[1];
        } else if (verb == "wait_choices") {
            if (w.size() > 2 || !timeoutAt(1)) return fail("expected: wait_choices [TIMEOUT]");
            step.kind = ScriptStep::Kind::WaitChoices;
        } else if (verb == "tap") {
            if (w.size() != 2) return fail("expected: tap PATH");
            step.kind = ScriptStep::Kind::Tap;
            step.target = w[1];
        } else if (verb == "tap_at") {
            if (w.size() != 3 || !Number(w[1]) || !Number(w[2])) return fail("expected: tap_at X Y");
            step.kind = ScriptStep::Kind::TapAt;
            step.x = *Number(w[1]);
            step.y = *Number(w[2]);
        } else if (verb == "choose") {
            const bool named = w.size() >= 2 && (w[1] == "right" || w[1] == "wrong");
            const auto nth = w.size() >= 2 && !named ? Ordinal(w[1]) : std::nullopt;
            if (!(named || nth) || w.size() > 3 || !timeoutAt(2)) return fail("expected: choose right|wrong|N [TIMEOUT]");
            step.kind = ScriptStep::Kind::Choose;
            // `choose 2` gives item 2; `choose right` has no number, so item is 0 and target
            // decides.
            step.item = nth.value_or(0);
            step.target = w[1];
        } else if (verb == "key" || verb == "screenshot" || verb == "dump") {
            if (w.size() != 2) return fail("expected: " + verb + (verb == "key" ? " NAME" : " FILE"));
            step.kind = verb == "key"          ? ScriptStep::Kind::Key
                        : verb == "screenshot" ? ScriptStep::Kind::Screenshot
                                               : ScriptStep::Kind::Dump;
            step.target = w[1];
            if (step.kind == ScriptStep::Kind::Key) {
                const auto key = KeyName(w[1]);
                if (!key) return fail("unknown key '" + w[1] + "'");
                // The lower-case name replaces the one typed, so `key Space` is sent as `space`.
                step.target = *key;
            }
        } else {
            return fail("unknown step '" + verb + "'");
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace app
