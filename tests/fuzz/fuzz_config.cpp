// The configuration readers: game configuration, services simulation, ad settings and language
// catalogues (with every text formatted). Any text is read, or refused with a LoadError or a ConfigError.

#include "engine/json_read.h"
#include "engine/load_error.h"
#include "engine/text/catalogue.h"
#include "fuzz/fuzz_input.h"
#include "game/core/game_config.h"
#include "services/ad_settings.h"
#include "services/config_reader.h"
#include "services/service_simulation.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

namespace {

// Swallows the two exceptions that mean a refusal. Another exception type leaves the fuzz target
// uncaught, which the fuzzer reports as a crash.
template <class Read>
void Attempt(Read read) {
    try {
        read();
    } catch (const engine::LoadError&) {
    } catch (const services::ConfigError&) {}
}

void FormatEveryText(const engine::Catalogue& catalogue) {
    const std::string args[] = {"7", "Kelo"};
    for (const std::string& key : catalogue.Keys()) catalogue.Format(key, args);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Each reader gets its own Attempt, so a refusal by one doesn't keep the next from seeing the
    // same input.
    Attempt([&] {
        const auto catalogue = engine::Catalogue::Parse(AsText(data, size), "fuzz.json");
        FormatEveryText(catalogue);
        FormatEveryText(catalogue.Pseudo());
    });
    nlohmann::json document;
    // Parsed outside Attempt because the three readers below share the document; text that isn't
    // JSON has nothing to give them and ends the run here.
    try {
        document = engine::ParseJson(AsText(data, size), "fuzz.json");
    } catch (const engine::LoadError&) {
        return 0;
    }
    Attempt([&] { Torvane::Dralen::GameConfig::Parse(document, "fuzz.json"); });
    Attempt([&] { services::ReadServiceSimulation(document, "fuzz.json"); });
    // The lookup answers every name with an empty optional, so it adds no value from outside the
    // fuzz input.
    Attempt([&] { services::ReadAdSettings(&document, "fuzz.json", [](const char*) { return std::optional<std::string>(); }); });
    return 0;
}
