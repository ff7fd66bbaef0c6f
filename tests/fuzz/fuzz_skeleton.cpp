// The skeleton loader: any text must load, or be refused with a LoadError.

#include "engine/load_error.h"
#include "fuzz/fuzz_input.h"
#include "skeleton/skeleton_loader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        skeleton::ParseSkeletonData(AsText(data, size), "fuzz.json", "Skeletons/Fuzz");
    } catch (const engine::LoadError&) {}
    return 0;
}
