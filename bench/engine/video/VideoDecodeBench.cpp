// Decoding a 1080p H.264 clip headless, beside libavcodec decoding the same file in the same
// process with the same thread settings (the peer), and beside FFmpeg's own command line; and
// the peak resident memory of a process while the player plays the clip:
//   build/default/bench/engine/video/engine_video_bench
// The clip (five seconds at 30 frames a second, with an AAC tone) is made with ffmpeg into a
// temporary folder when the benchmark starts and removed at the end.
#include <benchmark/benchmark.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/common/BenchRatios.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/video/MediaFile.h"
#include "engine/video/VideoPlayer.h"

namespace {

constexpr double kClipSeconds = 5;
constexpr int kClipFps = 30;
constexpr double kGoalMegabytesPlaying = 150;

void run(const std::string& command) {
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("failed: " + command);
    }
}

class Clip {
public:
    Clip() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vesk-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        folder_ = pattern;
        file_ = folder_ / "clip1080.mp4";
        run("ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i testsrc2=size=1920x1080:"
            "rate=" +
            std::to_string(kClipFps) + ":duration=" + std::to_string(kClipSeconds) +
            " -f lavfi -i sine=frequency=440:sample_rate=48000:duration=" +
            std::to_string(kClipSeconds) +
            " -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -shortest '" +
            file_.string() + "'");
    }
    ~Clip() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path file_;
};

const Clip& clip() {
    static const Clip made;
    return made;
}

std::string ffmpegNullCommand() {
    return "ffmpeg -nostdin -hide_banner -loglevel error -i '" + clip().file().string() +
           "' -f null -";
}

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void playToTheEnd() {
    engine::HeadlessDriver driver(1.0 / kClipFps);
    auto& player = engine::SceneObject::create("Screen").addComponent<engine::VideoPlayer>();
    bool finished = false;
    player.events.add(
        [&](engine::VideoPlayer&, engine::VideoEventType type, engine::VideoErrorCode) {
            if (type == engine::VideoEventType::Error) {
                throw std::runtime_error("the clip did not play");
            }
            finished = finished || type == engine::VideoEventType::FinishedPlaying;
        });
    player.open(engine::VideoLocation::AbsolutePath, clip().file().string());
    driver.runUntil([&] { return finished; }, 10 * kClipFps * static_cast<int>(kClipSeconds));
    benchmark::DoNotOptimize(player.texture()->version());
}

// The peak resident memory of a process made (forked) for playing the clip once, in MB: what
// this program holds before (its libraries, FFmpeg's included) counts too, as it would in vesk.
// It runs before every other benchmark, so that it inherits only what is loaded.
void BM_PeakMemoryPlaying1080p(benchmark::State& state) {
    clip();
    double megabytes = 0;
    for (auto _ : state) {
        const pid_t child = fork();
        if (child < 0) {
            throw std::runtime_error("cannot fork");
        }
        if (child == 0) {
            playToTheEnd();
            _exit(0);
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the clip did not play");
            return;
        }
        megabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    }
    state.counters["figure"] = megabytes;
}
BENCHMARK(BM_PeakMemoryPlaying1080p)->Iterations(1)->Repetitions(3);

void goalMemory(benchmark::State& state) {
    for (auto _ : state) {
    }
    state.counters["figure"] = kGoalMegabytesPlaying;
}
BENCHMARK(goalMemory)->Name("goal/peakMemoryPlaying1080p")->Iterations(1);

// Each iteration plays the clip, then runs the command line on it, so that both see the same
// machine; the time is the player's, x_ffmpeg its share of the command line's.
void BM_VideoPlayerBesideFfmpeg1080p(benchmark::State& state) {
    clip();
    const std::string command = ffmpegNullCommand();
    double player = 0;
    double ffmpeg = 0;
    for (auto _ : state) {
        const double played = secondsOf(playToTheEnd);
        state.SetIterationTime(played);
        player += played;
        ffmpeg += secondsOf([&] { run(command); });
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["fps"] = kClipSeconds * kClipFps * iterations / player;
    state.counters["ffmpeg_ms"] = 1000 * ffmpeg / iterations;
    state.counters["x_ffmpeg"] = player / ffmpeg;
}
BENCHMARK(BM_VideoPlayerBesideFfmpeg1080p)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

void BM_FfmpegNullOutput1080p(benchmark::State& state) {
    const std::string command = ffmpegNullCommand();
    for (auto _ : state) {
        run(command);
    }
    state.counters["fps"] = benchmark::Counter(kClipSeconds * kClipFps * state.iterations(),
                                               benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FfmpegNullOutput1080p)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void check(int code, const char* what) {
    if (code < 0) {
        throw std::runtime_error(what);
    }
}

// The peer: every picture of the clip decoded by libavcodec, threaded as the player's decoder is
// (as many frame and slice threads), and dropped.
void decodeWithLibavcodec() {
    AVFormatContext* format = nullptr;
    check(avformat_open_input(&format, clip().file().c_str(), nullptr, nullptr), "open");
    check(avformat_find_stream_info(format, nullptr), "streams");
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    check(stream, "picture stream");
    const AVCodecParameters* parameters = format->streams[stream]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    AVCodecContext* decoder = avcodec_alloc_context3(codec);
    check(avcodec_parameters_to_context(decoder, parameters), "parameters");
    decoder->thread_count = engine::pictureDecoderThreads(parameters->width, parameters->height);
    decoder->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    check(avcodec_open2(decoder, codec, nullptr), "decoder");
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int pictures = 0;
    const auto receive = [&] {
        while (avcodec_receive_frame(decoder, frame) >= 0) {
            ++pictures;
            av_frame_unref(frame);
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == stream) {
            check(avcodec_send_packet(decoder, packet), "send");
            receive();
        }
        av_packet_unref(packet);
    }
    avcodec_send_packet(decoder, nullptr);
    receive();
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
    if (pictures != static_cast<int>(kClipSeconds) * kClipFps) {
        throw std::runtime_error("the peer decoded " + std::to_string(pictures) + " pictures");
    }
}

// The clip is made before the first run, so that no run counts its encoding.
// The player and the peer take turns, so that both see the same machine however its load
// changes; the peer's run reports the times its turns took beside the player's run.
std::vector<double>& peerTurns() {
    static std::vector<double> seconds;
    return seconds;
}

void BM_PlayerDecoding1080p(benchmark::State& state) {
    clip();
    peerTurns().clear();
    for (auto _ : state) {
        state.SetIterationTime(secondsOf(playToTheEnd));
        peerTurns().push_back(secondsOf(decodeWithLibavcodec));
    }
}
BENCHMARK(BM_PlayerDecoding1080p)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

// Alone (the player's run filtered out) the peer times its own runs.
void BM_LibavcodecDecoding1080p(benchmark::State& state) {
    clip();
    std::size_t turn = 0;
    for (auto _ : state) {
        state.SetIterationTime(turn < peerTurns().size() ? peerTurns()[turn]
                                                         : secondsOf(decodeWithLibavcodec));
        ++turn;
    }
}
BENCHMARK(BM_LibavcodecDecoding1080p)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);

// The player's speed over the peer's; the player converts every picture to RGBA as well.
const bool kRatio =
    vesk::bench::addRatio({"player over libavcodec, 1080p",
                           "BM_PlayerDecoding1080p/iterations:7/manual_time",
                           "BM_LibavcodecDecoding1080p/iterations:7/manual_time", 0.9}) &&
    // Above 1 the goal is met: 150 MB over the peak.
    vesk::bench::addRatio({"peak memory playing 1080p: 150 MB over peak",
                           "BM_PeakMemoryPlaying1080p/iterations:1/repeats:3",
                           "goal/peakMemoryPlaying1080p/iterations:1", 1});

}  // namespace
