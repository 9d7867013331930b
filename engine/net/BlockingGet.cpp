/*
 * Runs one GET to its end on the calling thread by driving a curl multi handle, whose wait another
 * thread can interrupt. run() adds the transfer, performs and polls until it is done or cancelled,
 * and takes the handle out again before it settles the response.
 */
#include "engine/net/BlockingGet.h"

#include <curl/curl.h>

#include "engine/core/Errors.h"

namespace engine {
namespace {

RequestOptions getOptions(std::string url, std::chrono::milliseconds timeout) {
    RequestOptions options;
    options.url = std::move(url);
    options.timeout = timeout;
    options.keepAlive = false;
    return options;
}

// How long one wait for the connection lasts at most; cancel() cuts it short.
constexpr int kPollMilliseconds = 1000;

}  // namespace

BlockingGet::BlockingGet(std::string url, std::chrono::milliseconds timeout)
    : transfer_(getOptions(std::move(url), timeout)), multi_(curl_multi_init()) {
    if (!multi_) {
        throw InvalidOperationError("A web request cannot be created.");
    }
    // A name still being resolved is abandoned, not waited for, when the request ends early.
    curl_easy_setopt(transfer_.handle(), CURLOPT_QUICK_EXIT, 1L);
}

BlockingGet::~BlockingGet() {
    curl_multi_cleanup(multi_);
}

WebResponse BlockingGet::run() {
    transfer_.begin();
    curl_multi_add_handle(multi_, transfer_.handle());
    // This value stands if cancel() ends the loop before curl has reported a result.
    CURLcode outcome = CURLE_ABORTED_BY_CALLBACK;
    for (int running = 1; running > 0 && !cancelled_;) {
        if (curl_multi_perform(multi_, &running) != CURLM_OK) {
            outcome = CURLE_FAILED_INIT;
            break;
        }
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg == CURLMSG_DONE) {
                outcome = message->data.result;
            }
        }
        if (running > 0) {
            curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
        }
    }
    curl_multi_remove_handle(multi_, transfer_.handle());
    transfer_.finish(outcome);
    return transfer_.response();
}

void BlockingGet::cancel() noexcept {
    transfer_.cancel();
    cancelled_ = true;
    // Comes after the flags, so the woken loop finds them set. A wake-up sent while nobody is
    // waiting makes the next poll return at once, so a cancel just before the poll isn't lost.
    curl_multi_wakeup(multi_);
}

WebResponse blockingGet(const std::string& url, std::chrono::milliseconds timeout) {
    return BlockingGet(url, timeout).run();
}

}  // namespace engine
