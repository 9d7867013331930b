// The main of every benchmark program: runs the benchmarks with the library's console output,
// then prints each registered ratio between two of the runs against its goal.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <vector>

#include "bench/common/BenchRatios.h"

namespace vesk::bench {
namespace {

std::vector<Ratio>& ratios() {
    static std::vector<Ratio> all;
    return all;
}

// Passes everything on to the console and keeps each run's speed by name; with repetitions, the
// median stands for the run.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                continue;
            }
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) {
                continue;
            }
            const auto items = run.counters.find("items_per_second");
            const auto figure = run.counters.find("figure");
            const double speed = figure != run.counters.end()  ? 1 / figure->second.value
                                 : items != run.counters.end() ? items->second.value
                                                               : 1 / run.GetAdjustedRealTime();
            const std::string name = run.run_name.str();
            if (median || !speeds_.contains(name)) {
                speeds_[name] = speed;
            }
        }
    }

    void printRatios() const {
        for (const Ratio& r : ratios()) {
            const auto first = speeds_.find(r.first);
            const auto second = speeds_.find(r.second);
            if (first == speeds_.end() || second == speeds_.end()) {
                continue;  // filtered out of this run
            }
            const double value = first->second / second->second;
            const bool met = r.atMost ? value <= r.goal : value >= r.goal;
            std::printf("%-48s %8.3f   goal %s %.2f: %s\n", r.label.c_str(), value,
                        r.atMost ? "<=" : ">=", r.goal, met ? "met" : "missed");
        }
    }

private:
    std::map<std::string, double> speeds_;
};

}  // namespace

bool addRatio(Ratio ratio) {
    ratios().push_back(std::move(ratio));
    return true;
}

}  // namespace vesk::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    vesk::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fflush(stdout);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
