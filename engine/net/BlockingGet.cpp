#include "engine/net/BlockingGet.h"

#include <curl/curl.h>

#include "engine/net/Transfer.h"

namespace engine {

WebResponse blockingGet(const std::string& url, std::chrono::milliseconds timeout) {
    RequestOptions options;
    options.url = url;
    options.timeout = timeout;
    options.keepAlive = false;
    Transfer transfer(std::move(options));
    transfer.begin();
    transfer.finish(curl_easy_perform(transfer.handle()));
    return transfer.response();
}

}  // namespace engine
