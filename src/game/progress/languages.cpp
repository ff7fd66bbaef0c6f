/*
 * Reads the language catalogues, picks one and hands it to the engine's localization together with
 * a second one for missing texts. Start has to come first, since it fills the shared state that
 * the other calls look things up in. Show is the one place that changes the language in use, and
 * Choose adds the write to the store, so a language can be shown without being remembered.
 */
#include "game/progress/languages.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

#include "engine/load_error.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "engine/text/localization.h"
#include "game/progress/section_settings.h"

namespace Torvane::Dralen {
namespace {

struct Loaded {
    // Sorted by code, which gives NextCode its order; std::less<> allows lookups by string_view
    // without building a string.
    std::map<std::string, std::shared_ptr<const engine::Catalogue>, std::less<>> catalogues;  // by code
    // Either a key of the catalogues or empty when nothing is shown.
    std::string current;
};

Loaded& State() {
    static Loaded loaded;
    return loaded;
}

std::vector<std::string> FileCodes(const std::filesystem::path& assets) {
    std::vector<std::string> codes;
    std::error_code ec;
    // A missing folder sets the error code and gives an empty range instead of throwing, so the
    // list is just empty.
    for (const auto& entry : std::filesystem::directory_iterator(assets / Languages::Folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") codes.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting makes the result the same on every system.
    std::sort(codes.begin(), codes.end());
    return codes;
}

void ReadCatalogues() {
    Loaded& s = State();
    s.catalogues.clear();
    const std::filesystem::path folder = engine::Resources::Root() / Languages::Folder;
    for (const std::string& code : FileCodes(engine::Resources::Root())) {
        const std::string file = code + ".json";
        try {
            auto catalogue = std::make_shared<const engine::Catalogue>(
                engine::Catalogue::Read(folder / file, (std::filesystem::path(Languages::Folder) / file).generic_string()));
            // A catalogue with faulty entries is still offered and only its problems are logged; a
            // LoadError from Read drops the whole language.
            for (const engine::LoadError& problem : catalogue->problems())
                engine::Log::ErrorF("Language {}: {}; that text is shown in another language", code, problem.what());
            s.catalogues.emplace(code, std::move(catalogue));
        } catch (const engine::LoadError& e) {
            engine::Log::ErrorF("Language {} is not offered: {}", code, e.what());
        }
    }
    if (std::error_code ec; !std::filesystem::exists(folder / (std::string(Languages::EnglishCode) + ".json"), ec))
        engine::Log::ErrorF("{}/{}.json is missing: English is not offered", Languages::Folder, Languages::EnglishCode);
    // Made after the loop because it is derived from the English catalogue; without English it is
    // not made.
    if (const auto en = s.catalogues.find(Languages::EnglishCode); en != s.catalogues.end())
        s.catalogues.emplace(Languages::PseudoCode, std::make_shared<const engine::Catalogue>(en->second->Pseudo()));
}

// Turns the stored name back into a code, "English" into "en". The map is keyed by code, so this
// goes through the entries; empty means that no catalogue has that name.
std::string CodeNamed(std::string_view name) {
    for (const auto& [code, catalogue] : State().catalogues)
        if (code != Languages::PseudoCode && catalogue->language() == name) return code;
    return {};
}

// The order of the locales is the preference: with "en" and "zh" loaded, {"fr_FR", "zh_CN"} gives
// "zh". The English default is not looked up here, as Show copes with its absence.
std::string FirstOffered(std::span<const std::string> locales) {
    for (const std::string& locale : locales) {
        const std::string code = Languages::CodeOfLocale(locale);
        if (!code.empty() && code != Languages::PseudoCode && State().catalogues.contains(code)) return code;
    }
    return std::string(Languages::EnglishCode);
}

// The catalogue a text missing from `shown` comes from: English, or for English (and the pseudo-language
// made from it) the first other language; null when there is no other.
std::shared_ptr<const engine::Catalogue> FallbackFor(std::string_view shown) {
    // The pseudo-language counts as English, so that its gaps are not filled from English, which
    // lacks the same texts. With "en" and "zh" loaded, "zh" falls back to "en", while "en" and
    // "xx" fall back to "zh".
    const std::string_view base = shown == Languages::PseudoCode ? Languages::EnglishCode : shown;
    for (const auto& [code, catalogue] : State().catalogues)
        if (code == Languages::EnglishCode && base != Languages::EnglishCode) return catalogue;
    for (const auto& [code, catalogue] : State().catalogues)
        if (code != base && code != Languages::PseudoCode) return catalogue;
    return nullptr;
}

// Shows `code`, or English when that catalogue could not be read, or else the first language that
// can; keys alone when none can. Texts one catalogue lacks come from another.
void Show(std::string_view code) {
    Loaded& s = State();
    auto it = s.catalogues.find(code);
    if (it == s.catalogues.end()) it = s.catalogues.find(Languages::EnglishCode);
    if (it == s.catalogues.end()) it = s.catalogues.begin();
    if (it == s.catalogues.end()) {
        engine::Log::Error("No language catalogue can be read; texts show their keys");
        s.current.clear();
        engine::Localization::Use(nullptr);
        return;
    }
    // Records the code that was found and not the one asked for, so CurrentCode names what is
    // really on screen.
    s.current = it->first;
    engine::Localization::Use(it->second, FallbackFor(it->first));
}

}  // namespace

std::vector<std::string> Languages::Codes(const std::filesystem::path& assets) {
    std::vector<std::string> codes = FileCodes(assets);
    codes.emplace_back(PseudoCode);
    return codes;
}

void Languages::Start(std::string_view runCode, std::span<const std::string> preferredLocales) {
    ReadCatalogues();
    if (!runCode.empty()) {
        Show(runCode);
        return;
    }
    // Tests for the key itself, so only a store without a choice counts as a first run; Choose
    // then writes one.
    if (!engine::PlayerPrefs::HasKey(SectionSettings::CurrentLanguageKey)) {
        Choose(FirstOffered(preferredLocales));
        return;
    }
    const std::string stored = SectionSettings::CurrentLanguage();
    const std::string code = CodeNamed(stored);
    // Show and not Choose, which would overwrite the stored name with the fallback's.
    Show(code.empty() ? std::string(EnglishCode) : code);
    if (code.empty()) {
        // Looked up after Show, since without an English catalogue the fallback may have ended at
        // another language or at none.
        const auto shown = State().catalogues.find(State().current);
        engine::Log::WarningF("{} holds the language '{}', which this game does not have; {} is shown", SectionSettings::CurrentLanguageKey,
                              engine::Excerpt(stored), shown == State().catalogues.end() ? "no language" : shown->second->language());
    }
}

void Languages::Choose(std::string_view code) {
    Show(code);
    const auto it = State().catalogues.find(State().current);
    // Stores the name of the language that came up: asking for "fr" without such a catalogue shows
    // and stores English, if that is loaded. The pseudo-language is shown but not stored, so the
    // earlier choice stays.
    if (it != State().catalogues.end() && it->first != PseudoCode) SectionSettings::SetCurrentLanguage(it->second->language());
}

const std::string& Languages::CurrentCode() { return State().current; }

std::string Languages::NextCode() {
    std::vector<std::string> codes;
    for (const auto& [code, catalogue] : State().catalogues)
        if (code != PseudoCode) codes.push_back(code);
    if (codes.empty()) return std::string(EnglishCode);
    const std::string_view current = State().current == PseudoCode ? EnglishCode : std::string_view(State().current);
    // Finds the first code after the current one and wraps at the end: with "en" and "zh", "en"
    // leads to "zh" and "zh" back to "en". The current code need not be in the list, and a single
    // language leads to itself.
    const auto at = std::upper_bound(codes.begin(), codes.end(), current);
    return at == codes.end() ? codes.front() : *at;
}

std::string Languages::CodeOfLocale(std::string_view locale) {
    // Cuts at the first separator, so "zh_CN.UTF-8" leaves "zh" and "C.UTF-8" leaves "C"; without
    // one, end is npos and the whole text is kept.
    const size_t end = locale.find_first_of("_-.@");
    std::string code(locale.substr(0, end));
    // Taken as unsigned char because tolower is undefined for negative values, which a plain char
    // can hold.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (code == "c" || code == "posix") return {};
    return code;
}

}  // namespace Torvane::Dralen
