#include "engine/platform/SharedAppendFile.h"

namespace engine {
namespace {

// Rounds a waiting thread spins before it sleeps: some eight microseconds, two batch writes or
// more, so that on a machine with cores to spare a waiter sees its record out at once. Longer
// spins only take the processor from the writing thread when the machine is busy.
constexpr int kSpinRounds = 256;
// A spinning thread tries to take the file every few rounds, so that the records left behind
// when its holder lets go find a writer at once.
constexpr int kRoundsPerTry = 4;

inline void pauseBriefly() noexcept {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__) || defined(__arm__)
    asm volatile("yield");
#endif
}

}  // namespace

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
    if (holder_.try_lock()) {
        // The usual case: the record goes out from the caller's own buffer.
        return writeHeld(&record);
    }
    Waiting mine;
    mine.record = record;
    leave(mine);
    for (int round = 1;; ++round) {
        // Read before the checks, so that a batch finished after them wakes the sleep below.
        const std::uint32_t batches = batches_.load(std::memory_order_acquire);
        if (mine.written.load(std::memory_order_acquire)) {
            return mine.result;
        }
        if ((round > kSpinRounds || round % kRoundsPerTry == 0) && holder_.try_lock()) {
            writeHeld(nullptr);
        } else if (round <= kSpinRounds) {
            pauseBriefly();
        } else {
            batches_.wait(batches, std::memory_order_acquire);
        }
    }
}

void SharedAppendFile::close() {
    holder_.lock();
    writeWaiting(nullptr);
    file_.reset();
    writeHeld(nullptr);  // records left after this find no file
}

void SharedAppendFile::leave(Waiting& waiting) {
    waiting.next = waiting_.load(std::memory_order_relaxed);
    while (!waiting_.compare_exchange_weak(waiting.next, &waiting, std::memory_order_release,
                                           std::memory_order_relaxed)) {
    }
}

std::error_code SharedAppendFile::writeHeld(const std::string_view* own) {
    std::error_code result;
    {
        std::lock_guard held(holder_, std::adopt_lock);
        result = writeWaiting(own);
    }
    // Wakes the waiters that went to sleep: their record is out, or the file is free to take.
    batches_.fetch_add(1, std::memory_order_release);
    batches_.notify_all();
    return result;
}

std::error_code SharedAppendFile::writeWaiting(const std::string_view* own) {
    Waiting* oldest = nullptr;
    for (Waiting* w = waiting_.exchange(nullptr, std::memory_order_acquire); w;) {
        Waiting* const before = w->next;
        w->next = oldest;
        oldest = w;
        w = before;
    }
    if (!oldest) {
        return own ? writeOut(*own) : std::error_code();
    }
    batch_.clear();
    for (const Waiting* w = oldest; w; w = w->next) {
        batch_ += w->record;
    }
    if (own) {
        batch_ += *own;
    }
    const std::error_code error = writeOut(batch_);
    for (Waiting* w = oldest; w;) {
        // Read before the flag: once it is set, the record's thread may return and its stack go.
        Waiting* const after = w->next;
        w->result = error;
        w->written.store(true, std::memory_order_release);
        w = after;
    }
    return error;
}

std::error_code SharedAppendFile::writeOut(std::string_view data) {
    if (!file_) {
        return {};
    }
    if (!failure_) {
        failure_ = file_->tryWriteAll(data.data(), data.size());
    }
    return failure_;
}

}  // namespace engine
