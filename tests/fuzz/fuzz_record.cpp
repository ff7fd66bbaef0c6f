// The saved-record reader: any stored text is a record or unreadable, and a record read writes back readable.

#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "game/progress/level_data.h"
#include "game/progress/user_data.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Torvane::Dralen;
    std::string error;
    if (const auto level = LevelData::FromJson(AsText(data, size), &error))
        if (!LevelData::FromJson(level->ToJson())) std::abort();
    if (const auto user = UserData::FromJson(AsText(data, size), &error))
        if (!UserData::FromJson(user->ToJson())) std::abort();
    return 0;
}
