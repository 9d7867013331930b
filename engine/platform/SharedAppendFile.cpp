#include "engine/platform/SharedAppendFile.h"

namespace engine {

std::optional<SharedAppendFile> SharedAppendFile::createNew(const std::filesystem::path& path) {
    std::optional<FileDescriptor> file = FileDescriptor::createForAppending(path);
    if (!file) {
        return std::nullopt;
    }
    return SharedAppendFile(std::move(*file));
}

// Only ever moved before any thread appends.
SharedAppendFile::SharedAppendFile(SharedAppendFile&& other) noexcept
    : file_(std::move(other.file_)) {}

std::error_code SharedAppendFile::append(std::string_view record) {
    std::unique_lock lock(mutex_);
    const std::uint64_t mine = ++lastQueued_;
    if (writerBusy_) {
        queued_ += record;
        written_.wait(lock, [&] { return lastWritten_ >= mine; });
    } else if (failure_) {
        lastWritten_ = mine;
    } else {
        // Nobody writing: this record goes out from the caller's own buffer.
        writerBusy_ = true;
        lock.unlock();
        const std::error_code error = file_.tryWriteAll(record.data(), record.size());
        lock.lock();
        lastWritten_ = mine;
        if (error) {
            firstFailed_ = mine;
            failure_ = error;
        }
        writeQueued(lock);
        writerBusy_ = false;
    }
    return firstFailed_ != 0 && mine >= firstFailed_ ? failure_ : std::error_code();
}

void SharedAppendFile::writeQueued(std::unique_lock<std::mutex>& lock) {
    while (lastWritten_ < lastQueued_) {
        const std::uint64_t first = lastWritten_ + 1;
        const std::uint64_t last = lastQueued_;
        writing_.swap(queued_);
        std::error_code error = failure_;
        if (!error) {
            lock.unlock();
            error = file_.tryWriteAll(writing_.data(), writing_.size());
            lock.lock();
        }
        writing_.clear();
        if (error && !failure_) {
            firstFailed_ = first;
            failure_ = error;
        }
        lastWritten_ = last;
        written_.notify_all();
    }
}

}  // namespace engine
