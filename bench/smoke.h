#pragma once

// Every benchmark takes --smoke for a short run under ctest: the flag is
// taken out of the arguments before Google Benchmark reads them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <optional>

inline bool TakeSmokeFlag(int &argc, char **argv)
{
    const auto end = std::remove_if(argv + 1, argv + argc, [](const char *a) { return std::strcmp(a, "--smoke") == 0; });
    const bool smoke = end != argv + argc;
    argc = static_cast<int>(end - argv);
    return smoke;
}

// Takes --smoke, then hands the rest to Google Benchmark. Returns whether
// this is a smoke run, or nothing when an argument is not understood (the
// benchmark has said which).
inline std::optional<bool> InitialiseBenchmarks(int &argc, char **argv)
{
    const bool smoke = TakeSmokeFlag(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return std::nullopt;
    return smoke;
}
