#include "src/logging/FileLogger.h"

#include <algorithm>
#include <cctype>

#include "src/logging/CommonTags.h"
#include "src/logging/ExceptionText.h"

namespace VeskUtils::Common::Logging {

FileLogger::FileLogger() : _defaultFileWriter(std::make_unique<Logging::DefaultFileWriter>()) {}

FileLogger::~FileLogger() = default;

void FileLogger::LogError(const TagArray& tags, const Message& message) {
    Log(AddTag(tags, LevelTags::ERROR), message);
}

void FileLogger::LogException(const TagArray& tags, const std::exception_ptr& exception) {
    if (exception) {
        Log(AddTag(tags, LevelTags::EXCEPTION), exceptionFullText(exception));
    }
}

void FileLogger::LogWarning(const TagArray& tags, const Message& message) {
    Log(AddTag(tags, LevelTags::WARNING), message);
}

void FileLogger::Log(const TagArray& tags, const Message& message) {
    if (!_hasTaggedWriters.load(std::memory_order_acquire)) {
        _defaultFileWriter->Write(tags, message);  // the usual case: no lock, no list
        return;
    }
    std::vector<LogFileWriter*> writers;
    {
        std::lock_guard lock(_Lock);
        for (const std::string& tag : tags) {
            const auto found = WritersByTags.find(tag);
            if (found == WritersByTags.end()) {
                continue;
            }
            for (LogFileWriter* writer : found->second) {
                if (std::find(writers.begin(), writers.end(), writer) == writers.end()) {
                    writers.push_back(writer);
                }
            }
        }
    }
    writers.push_back(_defaultFileWriter.get());
    for (LogFileWriter* writer : writers) {
        writer->Write(tags, message);
    }
}

void FileLogger::Dispose() {
    std::lock_guard lock(_Lock);
    for (const auto& [tag, writers] : WritersByTags) {
        for (LogFileWriter* writer : writers) {
            writer->Dispose();
        }
    }
    WritersByTags.clear();
    _hasTaggedWriters = false;
    _defaultFileWriter->Dispose();
}

TagArray FileLogger::AddTag(const TagArray& existingTags, const std::string& tag) {
    if (existingTags.empty()) {
        return {tag};
    }
    const bool blank =
        std::all_of(tag.begin(), tag.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank || std::find(existingTags.begin(), existingTags.end(), tag) != existingTags.end()) {
        return existingTags;
    }
    TagArray tags{tag};
    tags.insert(tags.end(), existingTags.begin(), existingTags.end());
    return tags;
}

bool FileLogger::ProcessNewWriter(std::unique_ptr<LogFileWriter> writer) {
    const std::optional<std::set<std::string>> handledTags = writer->HandledTags();
    if (!handledTags) {
        engine::Console::warning("Custom file writers must have non null HandledTags");
        return false;
    }
    for (const std::string& tag : *handledTags) {
        WritersByTags[tag].insert(writer.get());
    }
    _hasTaggedWriters = !WritersByTags.empty();
    _registeredWriters.push_back(std::move(writer));
    return true;
}

bool FileLogger::hasWriter(const WriterMatch& matches) const {
    return std::any_of(WritersByTags.begin(), WritersByTags.end(), [&](const auto& entry) {
        return std::any_of(entry.second.begin(), entry.second.end(),
                           [&](const LogFileWriter* writer) { return matches(*writer); });
    });
}

bool FileLogger::removeFirstWriters(const WriterMatch& matches) {
    std::lock_guard lock(_Lock);
    bool removed = false;
    for (auto entry = WritersByTags.begin(); entry != WritersByTags.end();) {
        auto& writers = entry->second;
        const auto found =
            std::find_if(writers.begin(), writers.end(),
                         [&](const LogFileWriter* writer) { return matches(*writer); });
        if (found != writers.end()) {
            writers.erase(found);
            removed = true;
        }
        entry = writers.empty() ? WritersByTags.erase(entry) : std::next(entry);
    }
    _hasTaggedWriters = !WritersByTags.empty();
    return removed;
}

}  // namespace VeskUtils::Common::Logging
