#pragma once

#include <string>

namespace vesk::bench {

// A figure printed after every run of a benchmark program: how fast `first` ran against
// `second` (items per second where the runs count items, otherwise the inverse of the time per
// iteration: wall time for runs timed by it, processor time for the others; a run that measures
// something else, such as memory, reports it as the counter "figure" and counts as 1 / figure),
// and whether that meets `goal`. Runs are named as the benchmark library names them,
// such as "frame/10000/0" or "facadeToLogFile/real_time/threads:4".
struct Ratio {
    std::string label;
    std::string first;
    std::string second;
    double goal;
    bool atMost = false;  // the goal is a ceiling rather than a floor
};

// Registers a ratio at static initialisation; returns true so it can initialise a variable.
bool addRatio(Ratio ratio);

}  // namespace vesk::bench
