/*
 * Writes reports to the general log and to extra writers registered for particular tags. Each
 * operation, and Take, adds the tag of its severity (plain logs get none) and passes the line to
 * write, which goes straight to the default writer or through writeTagged when tagged writers
 * exist. WritersByTags holds plain pointers, while _registeredWriters owns the objects.
 * _hasTaggedWriters mirrors whether the map has entries, so code that changes the map must refresh
 * the flag afterwards.
 */
#include "src/logging/FileLogger.h"

#include <algorithm>
#include <cctype>

#include "src/logging/CommonTags.h"
#include "src/logging/ExceptionText.h"

namespace VeskUtils::Common::Logging {

FileLogger::FileLogger() : _defaultFileWriter(std::make_unique<Logging::DefaultFileWriter>()) {}

FileLogger::~FileLogger() = default;

// Inlined into its callers: each frame between the reporter and the stack walk costs a step of
// the walk. For the same reason the default writer gets the stack taken here, where every frame
// inward is this system's own and left out of the record anyway.
[[gnu::always_inline]] inline void FileLogger::write(
    const LineTags& tags, const std::optional<std::string_view>& message) {
    // Read without the lock; acquire pairs with the stores made after the map was changed. The map
    // itself is read only under the lock, in writeTagged.
    if (_hasTaggedWriters.load(std::memory_order_acquire)) {
        writeTagged(tags, message);
    } else {
        // The usual case: no lock, no list, no copy.
        _defaultFileWriter->Write(tags, message, engine::currentCallStackFrames());
    }
}

void FileLogger::LogError(const TagArray& tags, const Message& message) {
    write(withTag(tags, LevelTags::ERROR), textOf(message));
}

void FileLogger::LogException(const TagArray& tags, const std::exception_ptr& exception) {
    writeException(tags, exception);
}

void FileLogger::LogWarning(const TagArray& tags, const Message& message) {
    write(withTag(tags, LevelTags::WARNING), textOf(message));
}

void FileLogger::Log(const TagArray& tags, const Message& message) {
    write({std::nullopt, tags}, textOf(message));
}

// The operations above, straight from the caller's tags and text.
void FileLogger::Take(const Report& report, bool) {
    switch (report.level()) {
        case Report::Level::Error:
            return write(withTag(report.tags(), LevelTags::ERROR), report.text());
        case Report::Level::Warning:
            return write(withTag(report.tags(), LevelTags::WARNING), report.text());
        case Report::Level::Log:
            return write({std::nullopt, report.tags()}, report.text());
        case Report::Level::Exception:
            return writeException(report.tags(), *report.exception());
    }
}

void FileLogger::writeException(TagList tags, const std::exception_ptr& exception) {
    // A null pointer writes nothing; exceptionFullText must not be given one. The text is a local
    // because write takes only a view of it.
    if (exception) {
        const std::string text = exceptionFullText(exception);
        write(withTag(tags, LevelTags::EXCEPTION), text);
    }
}

// Collects the writers of all the line's tags, each once: a writer filed under both ERROR and
// SAVE_FILE gets a line with both tags a single time. The lock covers only the lookup, so file
// output does not hold up other threads that need the map.
void FileLogger::writeTagged(const LineTags& tags, const std::optional<std::string_view>& message) {
    const TagArray array = tags.array();
    std::vector<LogFileWriter*> writers;
    {
        std::lock_guard lock(_Lock);
        for (const std::string& tag : array) {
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
    // Added outside the lookup, so the general log gets the line even when no tag matches.
    writers.push_back(_defaultFileWriter.get());
    // A missing message stays missing and does not become an empty string.
    const Message text = message ? Message(std::string(*message)) : Message();
    for (LogFileWriter* writer : writers) {
        writer->Write(array, text);
    }
}

void FileLogger::Dispose() {
    std::lock_guard lock(_Lock);
    for (const auto& [tag, writers] : WritersByTags) {
        // A writer filed under several tags is reached once for each, so its Dispose must bear
        // repeated calls.
        for (LogFileWriter* writer : writers) {
            writer->Dispose();
        }
    }
    WritersByTags.clear();
    _hasTaggedWriters = false;
    _defaultFileWriter->Dispose();
}

TagArray FileLogger::AddTag(const TagArray& existingTags, const std::string& tag) {
    return withTag(existingTags, tag).array();
}

// Adding ERROR to [SAVE_FILE] gives both tags; adding it to [ERROR, SAVE_FILE] leaves the list
// unchanged. With no existing tags the new one is returned at once, even if blank. The result
// refers to the caller's tags, so they must outlive it.
LineTags FileLogger::withTag(TagList existingTags, std::string_view tag) {
    if (existingTags.empty()) {
        return {tag, {}};
    }
    const bool blank =
        std::all_of(tag.begin(), tag.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank || std::find(existingTags.begin(), existingTags.end(), tag) != existingTags.end()) {
        return {std::nullopt, existingTags};
    }
    return {tag, existingTags};
}

// Takes ownership in every case: a writer refused for its null tag set is destroyed on return. An
// empty set is accepted, but such a writer is filed under no tag and gets no lines.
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
    // The move comes last because the loop above still needs the pointer; the object's address
    // stays the same, so the map entries remain valid.
    _registeredWriters.push_back(std::move(writer));
    return true;
}

// Searches the tag map only, so the default writer is never matched.
bool FileLogger::hasWriter(const WriterMatch& matches) const {
    return std::any_of(WritersByTags.begin(), WritersByTags.end(), [&](const auto& entry) {
        return std::any_of(entry.second.begin(), entry.second.end(),
                           [&](const LogFileWriter* writer) { return matches(*writer); });
    });
}

// Removes at most one matching writer from each tag's set, not one overall. Only map entries go;
// the objects stay in _registeredWriters, so pointers that writeTagged has already collected
// remain usable.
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
        // Drops a tag whose set has become empty, so that an empty map means no tagged writers;
        // erase returns the next entry, which keeps the loop valid.
        entry = writers.empty() ? WritersByTags.erase(entry) : std::next(entry);
    }
    _hasTaggedWriters = !WritersByTags.empty();
    return removed;
}

}  // namespace VeskUtils::Common::Logging
