#pragma once

// Every benchmark takes --smoke for a short run under ctest: the flag is
// taken out of the arguments before Google Benchmark reads them.

#include <algorithm>
#include <cstring>

inline bool TakeSmokeFlag(int &argc, char **argv)
{
    const auto end = std::remove_if(argv + 1, argv + argc, [](const char *a) { return std::strcmp(a, "--smoke") == 0; });
    const bool smoke = end != argv + argc;
    argc = static_cast<int>(end - argv);
    return smoke;
}
