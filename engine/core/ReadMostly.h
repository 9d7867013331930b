#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// A value that threads read far more often than it changes, such as a list of listeners read on
// every message: a read takes no lock and writes no shared memory, so readers on many threads
// never contend. Each change publishes a new copy. The copies before it stay until the owner
// goes, since a reader on another thread may still be walking one; values of this kind change a
// handful of times in a run, so few are kept.
template <class T>
class ReadMostly {
public:
    explicit ReadMostly(T initial = T()) { publish(std::make_unique<T>(std::move(initial))); }
    ReadMostly(const ReadMostly&) = delete;
    ReadMostly& operator=(const ReadMostly&) = delete;

    // The value as of the latest change; it stays valid, unchanged, as long as the owner.
    const T& read() const noexcept { return *current_.load(std::memory_order_acquire); }

    // Applies `change` to a copy of the value and publishes the copy, one change at a time;
    // returns what `change` returns.
    template <class Change>
    decltype(auto) update(Change&& change) {
        std::lock_guard lock(mutex_);
        auto next = std::make_unique<T>(*current_.load(std::memory_order_relaxed));
        if constexpr (std::is_void_v<std::invoke_result_t<Change&, T&>>) {
            change(*next);
            publish(std::move(next));
        } else {
            auto result = change(*next);
            publish(std::move(next));
            return result;
        }
    }

private:
    void publish(std::unique_ptr<T> next) {
        current_.store(next.get(), std::memory_order_release);
        copies_.push_back(std::move(next));
    }

    std::mutex mutex_;
    std::vector<std::unique_ptr<T>> copies_;
    std::atomic<const T*> current_{nullptr};
};

}  // namespace engine
