#pragma once
// The catalogue the game's texts are shown in now. Labels that name a key follow a change of
// catalogue the next time they are read, so every open text changes at once.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/catalogue.h"

namespace engine {

class Localization {
public:
    // Shows every text in `catalogue` from now on (null: texts show their keys); a text it lacks, or
    // cannot format, is taken from `fallback` when that has it.
    static void Use(std::shared_ptr<const Catalogue> catalogue, std::shared_ptr<const Catalogue> fallback = nullptr);
    // Rises with each Use, so that a label knows its text is out of date.
    static uint64_t Generation();
    // `key`'s text with `args` in the current catalogue, else in the fallback with a warning logged once
    // per key; the key itself, with an error logged once per key, when neither has a text taking them.
    static std::string Text(std::string_view key, std::span<const std::string> args = {});
    // The current catalogue has `key`.
    static bool Has(std::string_view key);
};

}  // namespace engine
