/*
 * Holds one program-wide pair of catalogues and answers lookups from the current one, then the
 * fallback, then with the key itself. Use swaps the pair, raises the generation and clears the
 * reported keys, so gaps in the new catalogue are logged afresh.
 */
#include "engine/text/localization.h"

#include <set>

#include "engine/log.h"

namespace engine {
namespace {

struct State {
    std::shared_ptr<const Catalogue> catalogue;
    std::shared_ptr<const Catalogue> fallback;
    uint64_t generation = 1;
    std::set<std::string, std::less<>> reported;  // keys already logged as missing from this catalogue
};

// Built on the first call, so static initialisers in other files can use it too.
State& Shared() {
    static State state;
    return state;
}

}  // namespace

void Localization::Use(std::shared_ptr<const Catalogue> catalogue, std::shared_ptr<const Catalogue> fallback) {
    State& s = Shared();
    s.catalogue = std::move(catalogue);
    s.fallback = std::move(fallback);
    ++s.generation;
    s.reported.clear();
}

uint64_t Localization::Generation() { return Shared().generation; }

std::string Localization::Text(std::string_view key, std::span<const std::string> args) {
    State& s = Shared();
    if (!s.catalogue) return std::string(key);
    if (auto text = s.catalogue->Format(key, args)) return std::move(*text);
    // Both log branches share this result, so a label read every frame logs its key once until the
    // next Use.
    const bool first = s.reported.insert(std::string(key)).second;
    if (auto text = s.fallback ? s.fallback->Format(key, args) : std::nullopt) {
        if (first)
            Log::WarningF("{}: the text {} is missing or does not take {} argument(s); {}'s is shown", s.catalogue->file(), key,
                          args.size(), s.fallback->file());
        return std::move(*text);
    }
    if (first) Log::ErrorF("{}: the text {} is missing or does not take {} argument(s)", s.catalogue->file(), key, args.size());
    return std::string(key);
}

bool Localization::Has(std::string_view key) {
    const State& s = Shared();
    // The fallback is not asked, so Text may still find a text when this is false.
    return s.catalogue && s.catalogue->Find(key);
}

}  // namespace engine
