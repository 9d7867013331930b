#include "src/logging/LogFileWriter.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Runtime.h"
#include "engine/platform/LocalTime.h"
#include "engine/platform/Paths.h"
#include "src/logging/FilteredCallStack.h"
#include "src/logging/LineText.h"

namespace VeskUtils::Common::Logging {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxNameSuffix = 10;
constexpr std::string_view kExtension = ".log";

void writeTwoDigits(char* out, int value) {
    out[0] = static_cast<char>('0' + value / 10 % 10);
    out[1] = static_cast<char>('0' + value % 10);
}

std::string twoDigits(int value) {
    std::string text(2, '0');
    writeTwoDigits(text.data(), value);
    return text;
}

// "HH-mm-ss" over the eight characters at `out`.
void writeTimeOfDay(char* out, const engine::LocalDateTime& t) {
    writeTwoDigits(out, t.hour);
    out[2] = '-';
    writeTwoDigits(out + 3, t.minute);
    out[5] = '-';
    writeTwoDigits(out + 6, t.second);
}

// The local time of day as writeTimeOfDay writes it. The text changes once a second, and each
// thread makes it again only when it has.
void writeTimeOfDayNow(char* out) {
    struct Made {
        int hour = -1, minute = -1, second = -1;
        char text[8];
    };
    static thread_local Made made;
    const engine::LocalDateTime t = engine::LocalTime::now();
    if (t.second != made.second || t.minute != made.minute || t.hour != made.hour) {
        made.hour = t.hour;
        made.minute = t.minute;
        made.second = t.second;
        writeTimeOfDay(made.text, t);
    }
    std::memcpy(out, made.text, sizeof made.text);
}

std::string timeOfDay(const engine::LocalDateTime& t) {
    std::string text(8, '0');
    writeTimeOfDay(text.data(), t);
    return text;
}

// "dd-MM-yyyy-HH-mm-ss"
std::string fileStamp(const engine::LocalDateTime& t) {
    return twoDigits(t.day) + '-' + twoDigits(t.month) + '-' + std::to_string(t.year) + '-' +
           timeOfDay(t);
}

bool isBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

// The guard's pattern "*" + base + "*.log": the base name anywhere before the extension.
bool matchesLogPattern(const std::string& name, const std::string& base) {
    if (!name.ends_with(kExtension)) {
        return false;
    }
    const auto found = name.find(base);
    return found != std::string::npos && found + base.size() <= name.size() - kExtension.size();
}

std::string quoted(const std::string& base) {
    return " (" + base + ")";
}

}  // namespace

LogFileWriter::LogFileWriter(std::string baseFileName)
    : _baseFileName(std::move(baseFileName)),
      _quitToken(engine::Runtime::processQuitting().add([this] { Dispose(); })) {}

LogFileWriter::~LogFileWriter() {
    engine::Runtime::processQuitting().remove(_quitToken);
}

// The file object stays: another thread may be appending a record to it.
void LogFileWriter::Dispose() {
    std::lock_guard lock(_WriteLock);
    if (_isDisposed) {
        return;
    }
    _isDisposed = true;
    if (Writer) {
        Writer->close();
    }
}

void LogFileWriter::Write(const TagArray& tags, const Message& message) {
    Write(WriteTag(tags, message));
}

std::string LogFileWriter::WriteTag(const TagArray& tags, const Message& message) {
    return lineText(tags, message, TagCase::Upper);
}

// "[" time "]" line "\n" stack "\n" "\n", built in the thread's own buffer, which keeps its room
// from one record to the next. Inlined: each frame between the caller and the stack walk costs a
// step of the walk.
[[gnu::always_inline]] inline LogFileWriter::Record LogFileWriter::record(
    const LineTags& tags, const std::optional<std::string_view>& message,
    const engine::CallStackFrames& frames) {
    static thread_local std::string buffer;
    constexpr std::size_t kStampSize = sizeof "[HH-mm-ss]" - 1;
    const std::string& stack = filteredCallStack(frames);
    const std::size_t lineSize = lineTextSize(tags, message);
    buffer.resize(kStampSize + lineSize + stack.size() + 3);
    char* out = buffer.data();
    *out = '[';
    writeTimeOfDayNow(out + 1);
    out[kStampSize - 1] = ']';
    out = writeLineText(out + kStampSize, tags, message, TagCase::Upper);
    *out++ = '\n';
    std::memcpy(out, stack.data(), stack.size());
    out += stack.size();
    out[0] = '\n';
    out[1] = '\n';
    const std::string_view whole = buffer;
    return {whole, whole.substr(kStampSize, lineSize)};
}

void LogFileWriter::Write(const std::string& text) {
    WriteLine({}, text, engine::currentCallStackFrames());
}

void LogFileWriter::WriteLine(const LineTags& tags, const std::optional<std::string_view>& message,
                              const engine::CallStackFrames& frames) {
    if (!_createWasCalled) {
        engine::Console::error("CreateFile should be called before Write" + quoted(_baseFileName));
        return;
    }
    if (!_isUsable) {
        return;
    }
    const Record built = record(tags, message, frames);
    if (const std::error_code error = Writer->append(built.whole)) {
        _isUsable = false;
        // The complaint is captured and comes back through this writer, which skips it now.
        engine::Console::warning("Error during file writing" + quoted(_baseFileName) + " - " +
                                 error.message() + " - " + std::string(built.line));
    }
}

fs::path LogFileWriter::FullFilePath() const {
    std::lock_guard lock(_WriteLock);
    return _fullFilePath;
}

fs::path LogFileWriter::GetDefaultLogFolder() {
    return engine::Paths::persistentData();
}

void LogFileWriter::CreateFile() {
    _createWasCalled = true;
    const fs::path folder = FolderPath();
    if (isBlank(_baseFileName) || isBlank(folder.string())) {
        engine::Console::warning("BaseFileName or FolderPath is null or empty" +
                                 quoted(_baseFileName));
        return;
    }
    const std::string stem = _baseFileName + "_" + fileStamp(engine::LocalTime::now());
    if (!EnforceFileCountGuard()) {
        _isUsable = false;
        engine::Console::warning("Failed to enforce file count guard, will not log to file" +
                                 quoted(_baseFileName));
        return;
    }
    try {
        fs::create_directories(folder);
        open(folder, stem);
    } catch (const std::exception&) {
        engine::Console::warning("Error during file creation" + quoted(_baseFileName));
    }
}

// Takes the first free name of stem.log, stem_1.log ... stem_10.log. Creating the file only if
// the name is free keeps two writers starting in the same second from sharing one. Nothing is
// buffered: each record goes out in one write, and a failed one is not kept to be written later.
void LogFileWriter::open(const fs::path& folder, const std::string& stem) {
    for (int suffix = 0; suffix <= kMaxNameSuffix; ++suffix) {
        const fs::path path =
            folder / (stem + (suffix == 0 ? "" : "_" + std::to_string(suffix)) + ".log");
        if (std::optional<engine::SharedAppendFile> file =
                engine::SharedAppendFile::createNew(path)) {
            std::lock_guard lock(_WriteLock);
            Writer.emplace(std::move(*file));
            _fullFilePath = path;
            _isUsable = true;
            return;
        }
    }
    engine::Console::warning("Failed to find available file name" + quoted(_baseFileName));
}

// Keeps MaxFileCount - 1 files of this base name, deleting the oldest by last write time, so that
// the file about to be created makes MaxFileCount.
bool LogFileWriter::EnforceFileCountGuard() {
    if (!GuardFileCount()) {
        return true;
    }
    const fs::path folder = FolderPath();
    try {
        if (!fs::exists(folder)) {
            return true;
        }
        std::vector<std::pair<fs::file_time_type, fs::path>> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.is_regular_file() &&
                matchesLogPattern(entry.path().filename().string(), _baseFileName)) {
                files.emplace_back(entry.last_write_time(), entry.path());
            }
        }
        std::sort(files.begin(), files.end());
        const long excess = static_cast<long>(files.size()) - MaxFileCount();
        if (excess >= 0) {
            const auto doomed = std::min(files.size(), static_cast<std::size_t>(excess) + 1);
            for (std::size_t i = 0; i < doomed; ++i) {
                fs::remove(files[i].second);
            }
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace VeskUtils::Common::Logging
