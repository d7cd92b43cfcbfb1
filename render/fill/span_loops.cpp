/*
 * Picks the span loops once at start: the AVX2 build where this CPU has AVX2, else the plain one.
 */
#include "render/fill/span_loops.h"

#include "platform/cpu_features.h"

// The plain loops run anywhere, and the only other choice, Avx2, needs the CPU's AVX2.
bool RunsSpanLoops(SSpanLoops loops) { return loops == SSpanLoops::Plain || platform::CpuHasAvx2(); }

SSpanLoops BestSpanLoops() { return RunsSpanLoops(SSpanLoops::Avx2) ? SSpanLoops::Avx2 : SSpanLoops::Plain; }

SSpanLoops g_spanLoops = BestSpanLoops();
