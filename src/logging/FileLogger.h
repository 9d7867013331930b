#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Console.h"
#include "src/logging/DefaultFileWriter.h"
#include "src/logging/UnfilteredLogger.h"

namespace VeskUtils::Common::Logging {

// Writes every report, captured console lines included, to the default log file and to the
// writers registered for any of its tags.
class FileLogger final : public UnfilteredLogger {
public:
    FileLogger();
    ~FileLogger() override;

    void LogError(const TagArray& tags, const Message& message) override;
    void LogException(const TagArray& tags, const std::exception_ptr& exception) override;
    void LogWarning(const TagArray& tags, const Message& message) override;
    void Log(const TagArray& tags, const Message& message) override;
    // Closes every writer's file.
    void Dispose() override;
    void Take(const Report& report, bool isCapture) override;

    // Adds a writer of type T made with its parameterless constructor; false when refused.
    template <class T>
    bool RegisterWriter() {
        std::lock_guard lock(_Lock);
        return VerifyWriterType<T>() && ProcessNewWriter(std::make_unique<T>());
    }

    // Adds a writer made by `constructor` from `param`; false when refused or `param` is null.
    template <class ParamType, class WriterType>
    bool RegisterWriter(
        const ParamType& param,
        const std::function<std::unique_ptr<WriterType>(const ParamType&)>& constructor) {
        std::lock_guard lock(_Lock);
        if constexpr (requires { param == nullptr; }) {
            if (!param) {
                return false;
            }
        }
        return VerifyWriterType<WriterType>() && ProcessNewWriter(constructor(param));
    }

    // Unlists the first writer of type T under every tag; the writer stays open.
    template <class T>
    bool RemoveWriter() {
        if constexpr (std::is_same_v<T, Logging::DefaultFileWriter>) {
            return false;
        } else {
            return removeFirstWriters(
                [](const LogFileWriter& writer) { return dynamic_cast<const T*>(&writer); });
        }
    }

    Logging::DefaultFileWriter& DefaultFileWriter() noexcept { return *_defaultFileWriter; }

    // The tags with `tag` put first, unless it is blank or already there.
    static TagArray AddTag(const TagArray& existingTags, const std::string& tag);

private:
    using TagList = std::span<const std::string>;
    using WriterMatch = std::function<bool(const LogFileWriter&)>;

    template <class T>
    bool VerifyWriterType() {
        if constexpr (std::is_same_v<T, Logging::DefaultFileWriter>) {
            engine::Console::error("DefaultFileWriter cannot be registered");
            return false;
        } else {
            return !hasWriter(
                [](const LogFileWriter& writer) { return dynamic_cast<const T*>(&writer); });
        }
    }

    // The tags AddTag makes, as views.
    static LineTags withTag(TagList existingTags, std::string_view tag);
    void writeException(TagList tags, const std::exception_ptr& exception);
    // Writes a record to the default writer and to the writers registered for any of its tags.
    void write(const LineTags& tags, const std::optional<std::string_view>& message);
    void writeTagged(const LineTags& tags, const std::optional<std::string_view>& message);
    bool ProcessNewWriter(std::unique_ptr<LogFileWriter> writer);
    bool hasWriter(const WriterMatch& matches) const;
    bool removeFirstWriters(const WriterMatch& matches);

    // Recursive: the console complaints made while it is held come back here as captured lines.
    mutable std::recursive_mutex _Lock;
    std::map<std::string, std::set<LogFileWriter*>> WritersByTags;
    // Whether WritersByTags holds any writer, readable without the lock.
    std::atomic<bool> _hasTaggedWriters{false};
    // Every writer ever registered, open until the logger goes: a writer that was removed may
    // still be writing on another thread.
    std::vector<std::unique_ptr<LogFileWriter>> _registeredWriters;
    std::unique_ptr<Logging::DefaultFileWriter> _defaultFileWriter;
};

}  // namespace VeskUtils::Common::Logging
