/*
 * Carries one curl easy handle from its set-up to a finished response. The constructor applies the
 * options; the owner then calls begin(), lets curl run the handle and passes curl's result code to
 * finish(), which settles the outcome. In between, static callbacks reach the object through the
 * pointer registered with curl and fill in the body or file, the headers and the progress counts.
 * Because curl keeps that pointer, the object must stay at the same address while the handle is in
 * use.
 */
#include "engine/net/Transfer.h"

#include <curl/curl.h>

#include <cstring>
#include <mutex>

#include "engine/core/AsciiText.h"
#include "engine/core/Errors.h"
#include "engine/net/ExtraTrust.h"

namespace engine {
namespace {

void initialiseCurlOnce() {
    static std::once_flag once;
    // If the set-up throws, call_once leaves the flag unset, so the next transfer tries again.
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw InvalidOperationError("libcurl cannot be initialised.");
        }
    });
}

}  // namespace

Transfer::Transfer(RequestOptions options)
    : options_(std::move(options)), errorBuffer_(CURL_ERROR_SIZE, '\0') {
    initialiseCurlOnce();
    handle_ = curl_easy_init();
    if (!handle_) {
        throw InvalidOperationError("A web request cannot be created.");
    }
    configure();
}

Transfer::~Transfer() {
    if (file_) {
        std::fclose(file_);
    }
    curl_slist_free_all(headerList_);
    curl_easy_cleanup(handle_);
}

void Transfer::configure() {
    curl_easy_setopt(handle_, CURLOPT_URL, options_.url.c_str());
    // Keeps curl from using signals for its time-outs, which would not work with transfers on
    // several threads.
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, errorBuffer_.data());
    // Packaged assets are read through file:// addresses; a server's redirect may only lead to
    // another web address, never to a local file.
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A request made in secret never goes on in the clear: from https, only to https.
    const bool secure = toLowerAscii(std::string_view(options_.url).substr(0, 8)) == "https://";
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, 20L);
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L);
    if (std::string pem = extraCertificateAuthorities(); !pem.empty()) {
        // curl takes its own copy, since pem is gone at the end of this block.
        curl_blob blob{pem.data(), pem.size(), CURL_BLOB_COPY};
        curl_easy_setopt(handle_, CURLOPT_CAINFO_BLOB, &blob);
    }
    // Limits the whole transfer, not just the connecting; curl takes 0 as no limit.
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeout.count()));
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle_, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(handle_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle_, CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
    curl_easy_setopt(handle_, CURLOPT_XFERINFODATA, this);
    // curl leaves the progress callback off by default, and onProgress is where a running transfer
    // notices a cancel.
    curl_easy_setopt(handle_, CURLOPT_NOPROGRESS, 0L);
    if (options_.body) {
        // Setting this also makes the request a POST. curl doesn't copy the bytes, so
        // options_.body must stay unchanged until the transfer ends; the explicit size lets the
        // body contain NUL bytes.
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, options_.body->data());
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(options_.body->size()));
    }
    if (!options_.keepAlive) {
        curl_easy_setopt(handle_, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(handle_, CURLOPT_FRESH_CONNECT, 1L);
        options_.headers.emplace_back("Connection", "close");
    }
    for (const auto& [name, value] : options_.headers) {
        // The append copies the text, so the temporary string may go, but the list itself is used
        // by curl during the transfer and is freed only in the destructor.
        headerList_ = curl_slist_append(headerList_, (name + ": ").append(value).c_str());
    }
    curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headerList_);
}

bool Transfer::begin() {
    if (!options_.downloadFile) {
        return true;
    }
    file_ = std::fopen(options_.downloadFile->c_str(), "wb");
    if (!file_) {
        // The failure is already in the response when this returns false.
        response_.result = WebRequestResult::DataProcessingError;
        response_.error = "Cannot write the file " + options_.downloadFile->string() + ": " +
                          std::strerror(errno);
        return false;
    }
    return true;
}

void Transfer::finish(int curlCode) {
    // Closing writes out what is still buffered, so a full disk may show only here. Clearing file_
    // afterwards keeps the destructor from closing it again.
    if (file_ && std::fclose(file_) != 0) {
        fileFailed_ = true;
    }
    file_ = nullptr;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &response_.code);
    const auto code = static_cast<CURLcode>(curlCode);
    // The order matters: a failed write or a cancel also makes curl return an error code, which
    // would hide the real cause if it were checked first.
    if (fileFailed_) {
        response_.result = WebRequestResult::DataProcessingError;
        response_.error = "Cannot write the file " + options_.downloadFile->string();
    } else if (cancelled_) {
        response_.result = WebRequestResult::ConnectionError;
        response_.error = "Request aborted";
    } else if (code != CURLE_OK) {
        response_.result = WebRequestResult::ConnectionError;
        response_.error = errorBuffer_[0] ? errorBuffer_.data() : curl_easy_strerror(code);
    } else if (response_.code >= 400) {
        response_.result = WebRequestResult::ProtocolError;
        response_.error =
            statusLine_.empty() ? "HTTP " + std::to_string(response_.code) : statusLine_;
    } else {
        response_.result = WebRequestResult::Success;
    }
}

std::size_t Transfer::onBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    const std::size_t length = size * count;
    if (t.file_) {
        if (std::fwrite(data, 1, length, t.file_) != length) {
            t.fileFailed_ = true;
            return 0;  // stops the transfer
        }
    } else {
        t.response_.body.append(data, length);
    }
    return length;
}

std::size_t Transfer::onHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        // A new answer (after a redirect) replaces the previous one's headers.
        t.statusLine_ = trimWhitespace(line);
        t.response_.headers.clear();
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        // Names are stored in lower case, so look-ups must use lower case. Only the first colon
        // splits the line: "X-Time: 12:30" is stored under "x-time" as "12:30". If a name repeats,
        // the last value stays.
        t.response_.headers[toLowerAscii(line.substr(0, colon))] =
            trimWhitespace(line.substr(colon + 1));
    }
    return size * count;
}

int Transfer::onProgress(void* self, std::int64_t total, std::int64_t now, std::int64_t,
                         std::int64_t) {
    auto& t = *static_cast<Transfer*>(self);
    t.downloaded_ = now;
    t.expected_ = total;
    // A non-zero result makes curl stop the transfer.
    return t.cancelled_ ? 1 : 0;
}

}  // namespace engine
