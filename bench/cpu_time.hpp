// CPU time of the calling thread, for benchmarks that report one cost against another measured
// in the same run.
#pragma once

#include <ctime>

namespace wrenholt::bench {

inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace wrenholt::bench
