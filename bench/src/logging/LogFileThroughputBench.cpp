// Records written to the log file per second from 1, 4 and 8 threads: the facade against spdlog
// writing the same bytes (time, line text, a call stack and the empty line) with a flush after
// every record. The facade also captures the call stack of each record; spdlog gets one captured
// beforehand. One bare write(2) of the finished record per record, from one thread, shows how
// far any logger that writes each record out before it returns can get ahead of spdlog there.

#include <benchmark/benchmark.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "bench/common/BenchRatios.h"
#include "engine/core/Console.h"
#include "engine/platform/FileDescriptor.h"
#include "engine/platform/Paths.h"
#include "src/logging/CommonTags.h"
#include "src/logging/FilteredCallStack.h"
#include "src/logging/VESKLogger.h"

namespace {

namespace Logging = VeskUtils::Common::Logging;

constexpr const char* kMessage = "Saved the settings file after a change of the layer volumes";

// A data folder of its own for the run, removed at exit.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vesk-logging-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::abort();
        }
        path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

const BenchFolder& folder() {
    static BenchFolder f;
    return f;
}

void facadeToLogFile(benchmark::State& state) {
    if (state.thread_index() == 0) {
        engine::Console::setEcho(false);
        engine::Paths::setPersistentData(folder().path());
        Logging::VESKLogger::Init();
    }
    for (auto _ : state) {
        Logging::VESKLogger::LogWarning(kMessage, Logging::CommonTags::FILE_TAG);
    }
    state.SetItemsProcessed(state.iterations());
}

std::shared_ptr<spdlog::logger> spdlogToFile() {
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(
        (folder().path() / "spdlog.log").string());
    auto logger = std::make_shared<spdlog::logger>("bench", sink);
    logger->set_pattern("[%H-%M-%S]%v");
    logger->flush_on(spdlog::level::trace);
    return logger;
}

// What spdlog is given: the line, the stack and the empty line but the last line break, which
// spdlog adds.
std::string spdlogRecord() {
    return std::string("[WARNING][SAVE_FILE] ") + kMessage + "\n" +
           Logging::currentFilteredCallStack() + "\n";
}

void spdlogToLogFile(benchmark::State& state) {
    static const std::shared_ptr<spdlog::logger> logger = spdlogToFile();
    static const std::string record = spdlogRecord();
    for (auto _ : state) {
        logger->log(spdlog::level::warn, spdlog::string_view_t(record));
    }
    state.SetItemsProcessed(state.iterations());
}

void bareWriteToLogFile(benchmark::State& state) {
    static std::optional<engine::FileDescriptor> file =
        engine::FileDescriptor::createForAppending(folder().path() / "bare.log");
    const std::string record = "[12-00-00]" + spdlogRecord() + "\n";
    for (auto _ : state) {
        if (file->tryWriteAll(record.data(), record.size())) {
            state.SkipWithError("write failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

// Records per second of the facade over spdlog's, at each thread count.
const bool kRatios = [] {
    for (const auto& [threads, goal] : {std::pair{1, 1.3}, std::pair{4, 2.0}, std::pair{8, 2.0}}) {
        const std::string run = "/real_time/threads:" + std::to_string(threads);
        vesk::bench::addRatio({"facade over spdlog, " + std::to_string(threads) + " thread(s)",
                               "facadeToLogFile" + run, "spdlogToLogFile" + run, goal});
    }
    vesk::bench::addRatio({"bare write(2) over spdlog, 1 thread (the bound at one thread)",
                           "bareWriteToLogFile/real_time", "spdlogToLogFile/real_time/threads:1",
                           1.3});
    return true;
}();

}  // namespace

// Each peer runs right after the facade at the same thread count, so that both meet the same
// state of the disk: the write-back of what the earlier runs wrote slows whoever runs later.
BENCHMARK(facadeToLogFile)->Threads(1)->UseRealTime();
BENCHMARK(spdlogToLogFile)->Threads(1)->UseRealTime();
BENCHMARK(bareWriteToLogFile)->UseRealTime();
BENCHMARK(facadeToLogFile)->Threads(4)->UseRealTime();
BENCHMARK(spdlogToLogFile)->Threads(4)->UseRealTime();
BENCHMARK(facadeToLogFile)->Threads(8)->UseRealTime();
BENCHMARK(spdlogToLogFile)->Threads(8)->UseRealTime();
