#include "render/fill/span_loops.h"

bool RunsSpanLoops(SSpanLoops loops) {
    if (loops == SSpanLoops::Plain) return true;
#if defined(__x86_64__)
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    return hasAvx2;
#else
    return false;
#endif
}

SSpanLoops BestSpanLoops() { return RunsSpanLoops(SSpanLoops::Avx2) ? SSpanLoops::Avx2 : SSpanLoops::Plain; }

SSpanLoops g_spanLoops = BestSpanLoops();
