// One libFuzzer harness; VIRELAP_FUZZ_HARNESS names its target.
#include <cstdio>
#include <cstdlib>

#include "fuzz/targets/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Looked up once, on the first input; a name missing from FuzzTargets aborts.
    static const auto* target = virelap::fuzz::FindFuzzTarget(VIRELAP_FUZZ_HARNESS);
    if (target == nullptr) std::abort();
    // A fault is no crash by itself, so it is printed and turned into an abort that libFuzzer
    // records.
    if (const auto fault = target->run({data, size})) {
        std::fprintf(stderr, "%s: %s\n", VIRELAP_FUZZ_HARNESS, fault->c_str());
        std::abort();
    }
    return 0;
}
