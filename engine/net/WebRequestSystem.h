#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/FrameSystem.h"

typedef void CURLM;

namespace engine {

class Transfer;

// Runs the frame's web requests on one worker thread (a libcurl multi handle) and hands the
// finished ones back on the main thread, once per frame, at the start of the frame.
class WebRequestSystem final : public FrameSystem {
public:
    WebRequestSystem();
    ~WebRequestSystem() override;

    void start(std::shared_ptr<Transfer> transfer);

    void beginFrame() override;

    // Blocks until a finished transfer waits to be collected, or the time is up; true when one
    // waits. Lets a headless loop (or a test) step on as soon as an answer is in.
    bool waitForCompletion(std::chrono::milliseconds limit);
    std::size_t inFlight() const;

private:
    void run();
    void addStarted();
    void moveFinished();

    CURLM* multi_;
    mutable std::mutex mutex_;
    std::condition_variable finishedSignal_;
    std::vector<std::shared_ptr<Transfer>> starting_;
    std::vector<std::shared_ptr<Transfer>> running_;
    std::vector<std::shared_ptr<Transfer>> finished_;
    std::size_t inFlight_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
