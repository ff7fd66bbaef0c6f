// The script parser: any text is a list of steps or a bad line with its number.

#include <cstdlib>
#include <string>

#include "app/script.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    app::ScriptError error{};
    if (!app::ParseScript(std::string(AsText(data, size)), error) && error.line < 1) std::abort();
    return 0;
}
