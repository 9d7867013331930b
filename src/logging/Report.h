#pragma once

#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "src/logging/Message.h"
#include "src/logging/Tags.h"

namespace VeskUtils::Common::Logging {

// One report on its way to the loggers, as views of what its caller gave; it lives for the one
// call that reports. The tags as an array and the message as a string are made only for a logger
// that asks for them, and then once.
class Report {
public:
    enum class Level { Log, Warning, Error, Exception };

    Report(Level level, const Tags& tags, std::optional<std::string_view> text,
           const std::exception_ptr* exception = nullptr, const engine::Object* context = nullptr)
        : level_(level),
          tags_(tags.list()),
          array_(tags.array()),
          text_(text),
          exception_(exception),
          context_(context) {}
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    Level level() const noexcept { return level_; }
    std::span<const std::string> tags() const noexcept { return tags_; }
    // The message's text; none for a null message and for an exception.
    const std::optional<std::string_view>& text() const noexcept { return text_; }
    // The exception of an exception report, else null.
    const std::exception_ptr* exception() const noexcept { return exception_; }
    const engine::Object* context() const noexcept { return context_; }

    const TagArray& tagArray() const;
    const Message& message() const;

private:
    Level level_;
    std::span<const std::string> tags_;
    const TagArray* array_;
    std::optional<std::string_view> text_;
    const std::exception_ptr* exception_;
    const engine::Object* context_;
    mutable std::optional<TagArray> madeArray_;
    mutable std::optional<Message> madeMessage_;
};

}  // namespace VeskUtils::Common::Logging
