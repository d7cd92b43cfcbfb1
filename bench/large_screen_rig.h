#pragma once
// The benchmarks' interface rig (setups/large_screen.h) started for a benchmark's body, or the
// benchmark skipped with the reason it could not start.
#include <benchmark/benchmark.h>

#include <string>

#include "setups/large_screen.h"

template <class Body>
void OnLargeScreenRig(benchmark::State& state, Body body) {
    large_screen::LargeScreen screen;
    std::string error;
    if (!screen.Start(error))
        state.SkipWithError(error.c_str());
    else
        body(screen.Rig());
}
