#pragma once
// The languages the game is shown in: one catalogue per file "Languages/<code>.json" ("en", "zh"),
// and the pseudo-language "xx" made from English. The player's choice is kept in the store under the
// language's name ("English", "Chinese").

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Torvane::Dralen {

class Languages {
public:
    Languages() = delete;

    static constexpr std::string_view Folder = "Languages";
    static constexpr std::string_view EnglishCode = "en";
    static constexpr std::string_view PseudoCode = "xx";

    // The language codes of an asset folder, sorted, and the pseudo-language's.
    static std::vector<std::string> Codes(const std::filesystem::path& assets);
    // Reads the catalogues under the asset root and shows the game in the run's language: `runCode`
    // when given (not stored); else the stored choice; else, on the first run, the first of
    // `preferredLocales` ("zh_CN") the game has, or English, which is then stored. A stored language
    // the game does not have falls back to English with a warning, and stays stored.
    static void Start(std::string_view runCode, std::span<const std::string> preferredLocales);
    // Shows the game in the language `code` from now on and stores the choice.
    static void Choose(std::string_view code);
    // The code of the language in use ("" before Start).
    static const std::string& CurrentCode();
    // Where the settings switch goes from the language in use: the next language, in code order.
    static std::string NextCode();
    // The language code a locale asks for ("zh_CN.UTF-8" and "zh-Hans" give "zh"); "" for "C" and "POSIX".
    static std::string CodeOfLocale(std::string_view locale);
};

}  // namespace Torvane::Dralen
