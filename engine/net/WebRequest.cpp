/*
 * Gathers options first, then copies them into a Transfer that this object shares with the
 * WebRequestSystem. A non-null transfer_ is what marks the request as sent: it closes the setters
 * and makes a second send() throw. The outcome accessors all go through response(), which hands
 * out the transfer's response only once its collected flag is set, so callers do not read fields
 * the worker may still be filling in.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/AsciiText.h"
#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequestSystem.h"

namespace engine {
namespace {

// A static default response gives the reference-returning accessors something lasting to refer to
// before the request is done.
const WebResponse& unfinished() {
    static const WebResponse none;
    return none;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::get(std::string url) {
    RequestOptions options;
    options.url = std::move(url);
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(options)));
}

std::shared_ptr<WebRequest> WebRequest::post(std::string url, const WebForm& form) {
    return post(std::move(url), form.encoded(), WebForm::kContentType);
}

std::shared_ptr<WebRequest> WebRequest::post(std::string url, std::string body,
                                             std::string contentType) {
    RequestOptions options;
    options.url = std::move(url);
    options.body = std::move(body);
    options.headers.emplace_back("Content-Type", std::move(contentType));
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(options)));
}

WebRequest::WebRequest(RequestOptions options) : options_(std::move(options)) {}

WebRequest::~WebRequest() {
    // The worker keeps its share of the transfer until it has ended.
    if (transfer_) {
        transfer_->cancel();
    }
}

void WebRequest::requireUnsent() const {
    if (transfer_) {
        throw InvalidOperationError("The web request has already been sent.");
    }
}

void WebRequest::setHeader(std::string name, std::string value) {
    requireUnsent();
    options_.headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::setTimeout(std::chrono::milliseconds timeout) {
    requireUnsent();
    options_.timeout = timeout;
}

void WebRequest::setDownloadFile(std::filesystem::path file) {
    requireUnsent();
    options_.downloadFile = std::move(file);
}

void WebRequest::send() {
    requireUnsent();
    // The transfer gets a copy, so url() still works afterwards. If building it throws, transfer_
    // stays null and the request still counts as unsent.
    transfer_ = std::make_shared<Transfer>(options_);
    Runtime::current().system<WebRequestSystem>().start(transfer_);
}

// Only raises a flag: isDone() turns true once the worker has ended the transfer and a later
// beginFrame() has collected it. Before send() this does nothing.
void WebRequest::abort() {
    if (transfer_) {
        transfer_->cancel();
    }
}

bool WebRequest::isDone() const {
    return transfer_ && transfer_->collected;
}

float WebRequest::progress() const {
    if (isDone()) {
        // Failed and aborted requests report 1 as well.
        return 1.0f;
    }
    // An expected size of 0 means it is not known yet, so progress stays at 0; 50 of 200 bytes
    // gives 0.25.
    const std::int64_t expected = transfer_ ? transfer_->expectedBytes() : 0;
    return expected > 0
               ? static_cast<float>(transfer_->downloadedBytes()) / static_cast<float>(expected)
               : 0.0f;
}

std::int64_t WebRequest::downloadedBytes() const {
    return transfer_ ? transfer_->downloadedBytes() : 0;
}

const WebResponse& WebRequest::response() const {
    return isDone() ? transfer_->response() : unfinished();
}

WebRequestResult WebRequest::result() const {
    return response().result;
}
long WebRequest::responseCode() const {
    return response().code;
}
const std::string& WebRequest::error() const {
    return response().error;
}
const std::string& WebRequest::text() const {
    return response().body;
}

std::vector<std::uint8_t> WebRequest::bytes() const {
    const std::string& body = response().body;
    return {body.begin(), body.end()};
}

std::optional<std::string> WebRequest::responseHeader(const std::string& name) const {
    const auto& headers = response().headers;
    // Response header names are stored in lower case, so "Content-Type" has to be looked up as
    // "content-type".
    const auto it = headers.find(toLowerAscii(name));
    return it == headers.end() ? std::nullopt : std::optional<std::string>(it->second);
}

}  // namespace engine
