#pragma once
// UseShippedLanguage: shows the game's texts in one of the shipped catalogues ("en", "zh").

#include <memory>
#include <string>

#include "engine/text/catalogue.h"
#include "engine/text/localization.h"

inline void UseShippedLanguage(const std::string& code) {
    engine::Localization::Use(
        std::make_shared<const engine::Catalogue>(engine::Catalogue::Read(std::string(DRALEN_ASSETS) + "/Languages/" + code + ".json")));
}
