#pragma once

#include <optional>
#include <string>

#include "engine/core/Errors.h"
#include "engine/scene/Json.h"

namespace VeskUtils::Net {

enum class APIStatus { OK = 0, ERROR = 1 };

// The envelope of every answer of the publisher's API. T reads its Data with a static
// fromJson(const engine::Json&).
template <class T>
struct APIResponse {
    APIStatus Status = APIStatus::OK;
    std::string Message;
    std::optional<T> Data;

    // Members by name; Status as its number or its name. Throws FormatError on another shape.
    static APIResponse fromJson(const engine::Json& json);
    static APIResponse parse(const std::string& text);
    static APIResponse error(std::string message) {
        return {APIStatus::ERROR, std::move(message), std::nullopt};
    }
};

APIStatus apiStatusFromJson(const engine::Json& json);

template <class T>
APIResponse<T> APIResponse<T>::fromJson(const engine::Json& json) {
    if (!json.is_object()) {
        throw engine::FormatError("An API answer is a JSON object.");
    }
    APIResponse response;
    if (json.contains("Status")) {
        response.Status = apiStatusFromJson(json["Status"]);
    }
    if (json.contains("Message") && !json["Message"].is_null()) {
        if (!json["Message"].is_string()) {
            throw engine::FormatError("An API answer's Message is a text.");
        }
        response.Message = json["Message"].template get<std::string>();
    }
    if (json.contains("Data") && !json["Data"].is_null()) {
        response.Data = T::fromJson(json["Data"]);
    }
    return response;
}

template <class T>
APIResponse<T> APIResponse<T>::parse(const std::string& text) {
    try {
        return fromJson(engine::Json::parse(text));
    } catch (const engine::Json::exception& e) {
        throw engine::FormatError(std::string("An API answer is not valid JSON: ") + e.what());
    }
}

}  // namespace VeskUtils::Net
