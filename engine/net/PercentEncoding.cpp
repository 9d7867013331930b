#include "engine/net/PercentEncoding.h"

#include <curl/curl.h>

#include <limits>
#include <memory>
#include <new>

#include "engine/core/Errors.h"

namespace engine {

std::string percentEncode(std::string_view text) {
    // curl reads a length of 0 as "up to the first NUL", so the empty text never reaches it.
    if (text.empty()) {
        return {};
    }
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw ArgumentError("The text is too long to percent-encode. (Parameter 'text')");
    }
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    if (!encoded) {
        throw std::bad_alloc();
    }
    return encoded.get();
}

std::string fileUrl(const std::filesystem::path& file) {
    std::string url = "file://";
    for (const auto& part : std::filesystem::absolute(file).relative_path()) {
        url += '/' + percentEncode(part.string());
    }
    return url;
}

}  // namespace engine
