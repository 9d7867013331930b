/*
 * Passes transfers through three lists: start() queues them in starting_, the worker moves them to
 * running_ and drives them with curl, and ended ones wait in finished_ until beginFrame() marks
 * them collected. The mutex guards starting_, finished_, inFlight_ and stopping_. running_ has no
 * lock because the worker alone uses it until the destructor has joined the thread.
 */
#include "engine/net/WebRequestSystem.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/net/Transfer.h"

namespace engine {

WebRequestSystem::WebRequestSystem() : multi_(curl_multi_init()) {
    if (!multi_) {
        throw InvalidOperationError("The web request worker cannot be created.");
    }
    worker_ = std::thread([this] { run(); });
}

WebRequestSystem::~WebRequestSystem() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The flag is set before the wakeup so that the worker finds it on its next pass. The join
    // must come before running_ and multi_ are touched here, and the handles must leave multi_
    // before it is cleaned up.
    curl_multi_wakeup(multi_);
    worker_.join();
    for (const auto& transfer : running_) {
        curl_multi_remove_handle(multi_, transfer->handle());
    }
    curl_multi_cleanup(multi_);
}

void WebRequestSystem::start(std::shared_ptr<Transfer> transfer) {
    {
        std::lock_guard lock(mutex_);
        starting_.push_back(std::move(transfer));
        ++inFlight_;
    }
    curl_multi_wakeup(multi_);
}

void WebRequestSystem::beginFrame() {
    std::vector<std::shared_ptr<Transfer>> done;
    {
        std::lock_guard lock(mutex_);
        done.swap(finished_);
        // A transfer counts as in flight from start() until it is collected here, not just until
        // curl is done with it.
        inFlight_ -= done.size();
    }
    for (const auto& transfer : done) {
        transfer->collected = true;
    }
}

bool WebRequestSystem::waitForCompletion(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return finishedSignal_.wait_for(lock, limit, [this] { return !finished_.empty(); });
}

std::size_t WebRequestSystem::inFlight() const {
    std::lock_guard lock(mutex_);
    return inFlight_;
}

void WebRequestSystem::run() {
    while (true) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) {
                return;
            }
        }
        addStarted();
        int active = 0;
        curl_multi_perform(multi_, &active);
        moveFinished();
        // Wakes at the latest every 100 ms so that cancelled transfers end promptly.
        curl_multi_poll(multi_, nullptr, 0, 100, nullptr);
    }
}

void WebRequestSystem::addStarted() {
    std::vector<std::shared_ptr<Transfer>> added;
    {
        std::lock_guard lock(mutex_);
        added.swap(starting_);
    }
    for (auto& transfer : added) {
        if (transfer->begin()) {
            curl_multi_add_handle(multi_, transfer->handle());
            running_.push_back(std::move(transfer));
        } else {
            // A transfer that could not begin never joins the multi handle; its response is
            // already filled in, so it goes straight to the finished ones.
            std::lock_guard lock(mutex_);
            finished_.push_back(std::move(transfer));
            finishedSignal_.notify_all();
        }
    }
}

void WebRequestSystem::moveFinished() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        // Both values are read out first, because removing the handle invalidates the message.
        CURL* handle = message->easy_handle;
        const CURLcode code = message->data.result;
        auto it = std::find_if(running_.begin(), running_.end(),
                               [handle](const auto& t) { return t->handle() == handle; });
        curl_multi_remove_handle(multi_, handle);
        (*it)->finish(code);
        // The response is complete before the transfer enters finished_, and this lock makes it
        // visible to the main thread.
        std::lock_guard lock(mutex_);
        finished_.push_back(std::move(*it));
        running_.erase(it);
        finishedSignal_.notify_all();
    }
}

}  // namespace engine
