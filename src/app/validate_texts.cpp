/*
 * Checks the texts by bringing two sides together. The templates, the key lists in code and the
 * names derived from the level files are gathered as uses, by key; the catalogues are read, and
 * the union of their keys is compared with those uses. Gathering must be finished before that
 * comparison, or a key would be reported as unused. Problems go to one list in the order they are
 * found, and a file that fails to load does not stop the run.
 */
#include "app/validate_texts.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "app/ad_card.h"
#include "engine/json_read.h"
#include "engine/load_error.h"
#include "engine/text/catalogue.h"
#include "game/core/game_constants.h"
#include "game/progress/gag_album.h"
#include "game/progress/languages.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Methods whose string argument is a catalogue key.
constexpr std::string_view kKeyMethods[] = {"DisplayNotice", "ShowNotice"};
// Component fields that list catalogue keys: (component type, field).
constexpr std::pair<std::string_view, std::string_view> kKeyListFields[] = {{"WinResult", "messages"}};

struct Use {
    std::string where;  // file and JSON path
    size_t args;        // arguments given; SIZE_MAX when the code fills them in
};

struct Scan {
    std::map<std::string, std::vector<Use>> uses;  // by key
    std::vector<TextProblem> problems;
};

// The union over a key's forms: if one form uses argument 0 and another uses 0 and 1, the result
// is {0, 1}. A single form may thus leave an argument out without the key differing between
// languages.
std::set<int> ArgumentsOfKey(const engine::Catalogue::Forms& forms) {
    std::set<int> all;
    for (const auto& [form, text] : forms) all.merge(engine::ArgumentsOf(text));
    return all;
}

bool HasLetters(const std::string& text) {
    // Bytes from 0x80 up belong to non-ASCII UTF-8 characters and all count as letters, so a
    // Cyrillic word is caught while "100%" is not. The cast is needed because isalpha is undefined
    // for negative values other than EOF.
    for (const char c : text)
        if (std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

// A component's type, or "" for an object that has none or a "type" that is not a string: a broken
// template is the template check's error, never a reason to stop here.
std::string_view TypeOf(const Json& object) {
    const auto type = object.find("type");
    return type != object.end() && type->is_string() ? std::string_view(type->get_ref<const std::string&>()) : std::string_view();
}

// Walks the document depth first, building the JSON path as it goes: the third entry of a root
// member `children` is $.children[2]. Each object is tested for all three ways of naming a key,
// wherever it sits in the tree.
void ScanValue(const Json& value, const std::string& file, const std::string& path, Scan& scan) {
    if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i) ScanValue(value[i], file, fmt::format("{}[{}]", path, i), scan);
        return;
    }
    if (!value.is_object()) return;
    const std::string where = file + ": " + path;
    const std::string_view type = TypeOf(value);
    if (type == "Text") {
        // A key wins over a literal: `text` is looked at only when `key` is absent, empty or not a
        // string. Missing or non-array `args` count as none given.
        if (const auto key = value.find("key"); key != value.end() && key->is_string() && !key->get<std::string>().empty()) {
            const auto args = value.find("args");
            scan.uses[key->get<std::string>()].push_back({where, args != value.end() && args->is_array() ? args->size() : 0});
        } else if (const auto text = value.find("text"); text != value.end() && text->is_string() && HasLetters(*text)) {
            scan.problems.push_back(
                {false, fmt::format("{}: a literal text \"{}\"; name a catalogue key", where, text->get<std::string>())});
        }
    }
    for (const auto& [listType, field] : kKeyListFields) {
        if (type != listType) continue;
        // Recorded as giving no arguments, so a text here that needs one becomes an error later;
        // the same goes for method arguments below.
        if (const auto list = value.find(std::string(field)); list != value.end() && list->is_array())
            for (const auto& key : *list)
                if (key.is_string()) scan.uses[key.get<std::string>()].push_back({where, 0});
    }
    if (const auto method = value.find("method");
        method != value.end() && method->is_string() &&
        std::find(std::begin(kKeyMethods), std::end(kKeyMethods), *method) != std::end(kKeyMethods)) {
        if (const auto arg = value.find("arg"); arg != value.end() && arg->is_string()) scan.uses[*arg].push_back({where, 0});
    }
    for (const auto& [name, member] : value.items()) ScanValue(member, file, path + "." + name, scan);
}

// Whether `catalogue` left `key` out as a bad entry, which is reported already.
bool Refused(const engine::Catalogue& catalogue, const std::string& key) {
    // For the key `win` this matches problems at $.win and $.win.other but not at $.winner, which
    // is why the dot is part of the prefix.
    const std::string path = "$." + key;
    return std::any_of(catalogue.problems().begin(), catalogue.problems().end(), [&](const engine::LoadError& problem) {
        return problem.jsonPath() == path || problem.jsonPath().starts_with(path + ".");
    });
}

void ScanTemplates(const fs::path& assets, Scan& scan) {
    for (const char* folder : {"Scenes", "LevelNormal", "Prefabs"}) {
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(assets / folder, ec)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            const std::string file = fs::relative(entry.path(), assets).generic_string();
            try {
                ScanValue(engine::ReadJsonFile(entry.path(), file), file, "$", scan);
            } catch (const engine::LoadError&) {
                // A file that is not JSON is the template check's error already.
            }
        }
    }
}

// The name keys of the levels in LevelNormal and of their wrong items, each with what it names.
std::vector<std::pair<std::string, std::string>> ContentNames(const fs::path& assets) {
    std::vector<std::pair<std::string, std::string>> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(assets / "LevelNormal", ec)) {
        const std::string stem = entry.path().stem().string();
        const std::string_view prefix = "Level";
        if (entry.path().extension() != ".json" || !stem.starts_with(prefix)) continue;
        int number = 0;
        const auto [end, error] = std::from_chars(stem.data() + prefix.size(), stem.data() + stem.size(), number);
        // Level12 gives 12; Level, Level0 and Level12b are dropped, the last because parsing stops
        // before the end of the stem.
        if (error != std::errc() || end != stem.data() + stem.size() || number < 1) continue;
        const std::string file = "LevelNormal/" + entry.path().filename().string();
        // Added before the file is read, so a level with broken contents still has its own name
        // checked.
        names.emplace_back(Torvane::Dralen::Strings::LEVEL_NAME_PREFIX + std::to_string(number), file);
        try {
            // The level number is passed on counted from zero: 11 for Level12.
            for (const auto& gag : Torvane::Dralen::GagAlbum::ReadLevelFile(entry.path(), file, number - 1))
                names.emplace_back(gag.NameKey(), fmt::format("{}: the wrong item {} of stage {}", file, gag.item, gag.stageId));
        } catch (const engine::LoadError&) {
            // The level checks report the broken file.
        }
    }
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::vector<TextProblem> CheckTexts(const fs::path& assets) {
    Scan scan;
    ScanTemplates(assets, scan);
    // SIZE_MAX exempts these uses from the argument count below, since no template shows how many
    // the code passes.
    for (const char* key : Torvane::Dralen::Strings::All) scan.uses[key].push_back({"the game's code", SIZE_MAX});
    for (const char* key : AdCard::kTextKeys) scan.uses[key].push_back({"the ad card's code", SIZE_MAX});

    std::map<std::string, std::unique_ptr<engine::Catalogue>> catalogues;  // by file name
    for (const std::string& code : Torvane::Dralen::Languages::Codes(assets)) {
        if (code == Torvane::Dralen::Languages::PseudoCode) continue;
        const fs::path file = assets / Torvane::Dralen::Languages::Folder / (code + ".json");
        const std::string shown = fs::relative(file, assets).generic_string();
        try {
            auto catalogue = std::make_unique<engine::Catalogue>(engine::Catalogue::Read(file, shown));
            // Bad entries are errors, yet the catalogue is kept and its other keys are compared;
            // only a file that fails as a whole is left out.
            for (const engine::LoadError& problem : catalogue->problems()) scan.problems.push_back({true, problem.what()});
            catalogues.emplace(shown, std::move(catalogue));
        } catch (const engine::LoadError& e) {
            scan.problems.push_back({true, e.what()});
        }
    }
    const fs::path english =
        fs::path(Torvane::Dralen::Languages::Folder) / (std::string(Torvane::Dralen::Languages::EnglishCode) + ".json");
    if (std::error_code ec; !fs::is_regular_file(assets / english, ec))
        scan.problems.push_back(
            {true, fmt::format("{}: no such file; every other language falls back to English", english.generic_string())});
    // Without this return, every key in use would also be reported as missing from the catalogues.
    if (catalogues.empty()) {
        scan.problems.push_back({true, fmt::format("{}: no language catalogue", Torvane::Dralen::Languages::Folder)});
        return scan.problems;
    }

    std::set<std::string> keys;
    for (const auto& [file, catalogue] : catalogues)
        for (std::string& key : catalogue->Keys()) keys.insert(std::move(key));
    // Level and gag names are looked up in code by the content they name; one missing is shown
    // without, so it is only a warning.
    for (const auto& [key, where] : ContentNames(assets)) {
        // Must come before the loop over the keys, which would otherwise call these names unused.
        // A name in no catalogue is not added to the uses, so the last loop does not report it
        // again as an error.
        if (keys.contains(key))
            scan.uses[key].push_back({where, SIZE_MAX});
        else
            scan.problems.push_back({false, fmt::format("{}: no catalogue names it ({})", where, key)});
    }
    for (const std::string& key : keys) {
        // The first catalogue by file name that has the key; the others are compared with it, not
        // with each other.
        const engine::Catalogue::Forms* first = nullptr;
        std::string firstFile;
        for (const auto& [file, catalogue] : catalogues) {
            const engine::Catalogue::Forms* forms = catalogue->Find(key);
            if (!forms) {
                if (!Refused(*catalogue, key)) scan.problems.push_back({true, fmt::format("{}: lacks the key {}", file, key)});
                continue;
            }
            if (!first) {
                first = forms;
                firstFile = file;
            } else if (ArgumentsOfKey(*forms) != ArgumentsOfKey(*first)) {
                scan.problems.push_back(
                    {true, fmt::format("{}: {} takes the arguments {{{}}}, but {{{}}} in {}", file, key,
                                       fmt::join(ArgumentsOfKey(*forms), ", "), fmt::join(ArgumentsOfKey(*first), ", "), firstFile)});
            }
        }
        const auto used = scan.uses.find(key);
        if (used == scan.uses.end()) {
            scan.problems.push_back({false, fmt::format("{}: the key {} is used by nothing", firstFile, key)});
            continue;
        }
        // No catalogue gave a usable entry, so there are no arguments to check.
        if (!first) continue;
        const std::set<int> arguments = ArgumentsOfKey(*first);
        // Arguments are numbered from zero, so the highest decides: a text using 0 and 2 needs 3,
        // and a use giving 2 is an error. Giving more than needed is accepted.
        const size_t needed = arguments.empty() ? 0 : static_cast<size_t>(*arguments.rbegin()) + 1;
        for (const Use& use : used->second)
            if (use.args != SIZE_MAX && use.args < needed)
                scan.problems.push_back(
                    {true, fmt::format("{}: {} needs {} argument(s), \"args\" gives {}", use.where, key, needed, use.args)});
    }
    // The opposite direction: keys in use that no catalogue lists, with one line for each place of
    // use.
    for (const auto& [key, uses] : scan.uses)
        if (!keys.contains(key))
            for (const Use& use : uses) scan.problems.push_back({true, fmt::format("{}: the key {} is in no catalogue", use.where, key)});
    return scan.problems;
}

}  // namespace app
