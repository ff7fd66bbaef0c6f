#pragma once
// One language's texts: stable keys ("menu.tapToStart") to fmt texts with numbered arguments
// ("Level {0}"); a text with plural forms picks its form by the whole number in argument {0}.
// Read from a JSON file: "@language" and "@plural" name the language and its plural rule, every
// other member is a key with a string, or with an object of plural forms ("one", "other"). A bad
// entry (a text too long, a width too wide) leaves its key out and is listed among the problems, so
// that the rest of the catalogue still shows.

#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/load_error.h"

namespace engine {

// The longest text a catalogue entry may hold, in characters: the game's longest is under a hundred.
inline constexpr size_t kMaxCatalogueText = 400;
// The widest width or precision a text's placeholder may ask for ("{0:>12}").
inline constexpr int kMaxFormatWidth = 64;

// How a language picks a plural form from a count.
enum class PluralRule {
    OneOther,  // "one" for 1, "other" for every other count (English)
    Other,     // one form for every count (Chinese)
};

class Catalogue {
public:
    // A key's text: a plain text has the single form "other".
    using Forms = std::map<std::string, std::string, std::less<>>;

    // Reads a catalogue file, named `shown` in errors (else by its path); throws LoadError naming the
    // file and the JSON path of what is wrong with the whole of it (not JSON, no language or plural rule).
    static Catalogue Read(const std::filesystem::path& file, const std::string& shown = {});
    // Parses catalogue text; `file` names it in errors.
    static Catalogue Parse(std::string_view json, const std::string& file);

    // The language's own name as the game stores it ("English", "Chinese").
    const std::string& language() const { return language_; }
    PluralRule pluralRule() const { return rule_; }
    const std::string& file() const { return file_; }
    // The entries left out, each naming its key's JSON path and what is wrong.
    const std::vector<LoadError>& problems() const { return problems_; }
    // The forms of `key`; null when the catalogue lacks it.
    const Forms* Find(std::string_view key) const;
    std::vector<std::string> Keys() const;
    // The text of `key` with `args` filled in; nothing when the key is missing or its text is malformed.
    std::optional<std::string> Format(std::string_view key, std::span<const std::string> args) const;

    // The pseudo-language made from this catalogue: every formatted text lengthened by 40 % and bracketed,
    // so that a screenshot shows which boxes are too small for a longer translation.
    Catalogue Pseudo() const;

private:
    static Catalogue FromJson(const nlohmann::json& doc, const std::string& file);

    std::string language_;
    std::string file_;
    PluralRule rule_ = PluralRule::OneOther;
    std::map<std::string, Forms, std::less<>> entries_;
    bool pseudo_ = false;
    std::vector<LoadError> problems_;
};

// The argument numbers a text uses: {0} and {1:>3} give {0, 1}; "{{" is a plain brace.
std::set<int> ArgumentsOf(std::string_view text);
// What is wrong with a text as a catalogue entry (too long, a placeholder too wide or taking its width
// from an argument); empty when nothing is. Such a text could take the machine's memory to draw.
std::string TextRefusal(std::string_view text);
// A text lengthened by 40 % of its characters and bracketed, the pseudo-language's form of it.
std::string PseudoText(std::string_view text);

}  // namespace engine
