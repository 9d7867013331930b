#pragma once

#include <ctime>

namespace vesk::bench {

// The processor time this thread has used: on a shared machine, time spent waiting for a core
// is not the code's cost.
inline double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace vesk::bench
