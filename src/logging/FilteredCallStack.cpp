#include "src/logging/FilteredCallStack.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/core/CallStack.h"

namespace VeskUtils::Common::Logging {
namespace {

constexpr std::string_view kLoggingNamespace = "VeskUtils::Common::Logging::";
constexpr std::string_view kStackCapture = "engine::currentCallStack";

// A demangled frame may begin with the function's return type ("void
// VeskUtils::...::Log<int>(...)", "decltype(auto) std::..."). The qualified name is what follows
// the last blank before the parameter list, blanks inside template arguments, lambda names and
// decltype not counting.
std::string_view qualifiedName(std::string_view frame) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const char c = frame[i];
        const bool nestedParen =
            c == '(' && (depth > 0 || frame.substr(0, i).ends_with("decltype"));
        if (c == '<' || c == '{' || nestedParen) {
            ++depth;
        } else if ((c == '>' || c == '}' || c == ')') && depth > 0) {
            --depth;
        } else if (depth == 0 && c == ' ') {
            start = i + 1;
        } else if (depth == 0 && c == '(') {
            return frame.substr(start, i - start);
        }
    }
    return frame.substr(start);
}

std::string_view withoutLeadingBlanks(std::string_view line) {
    const auto first = line.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

}  // namespace

bool isLoggingFrame(std::string_view frame) {
    const std::string_view name = qualifiedName(frame);
    return name.starts_with(kLoggingNamespace) || name.starts_with(kStackCapture) ||
           (name.starts_with("std::") && name.find(kLoggingNamespace) != std::string_view::npos);
}

std::string filterCallStack(std::string_view stack) {
    std::string kept;
    std::size_t begin = 0;
    while (begin <= stack.size()) {
        // Not find_first_of: it would look for '\r' through the whole rest of the stack each line.
        const auto breakAt =
            std::find_if(stack.begin() + static_cast<std::ptrdiff_t>(begin), stack.end(),
                         [](char c) { return c == '\r' || c == '\n'; });
        const auto end = static_cast<std::size_t>(breakAt - stack.begin());
        const std::string_view line = withoutLeadingBlanks(stack.substr(begin, end - begin));
        if (!line.empty() && !isLoggingFrame(line)) {
            if (!kept.empty()) {
                kept += '\n';
            }
            kept += line;
        }
        begin = end + 1;
    }
    return kept;
}

namespace {

// Naming and filtering a stack costs far more than taking it, and a program logs from few places:
// the filtered text of each chain of return addresses is kept, for every thread, up to a bound.
// An entry once published never changes and stays for the rest of the run, so a thread finds one
// with plain loads and no lock; only a chain never seen before takes the lock to add its entry.
class FilteredStacks {
public:
    const std::string& of(const engine::CallStackFrames& frames) {
        const std::uint64_t key = hash(frames);
        if (const Entry* entry = find(key, frames)) {
            return entry->text;
        }
        std::lock_guard lock(adding_);
        if (const Entry* entry = find(key, frames)) {
            return entry->text;
        }
        std::string text = filterCallStack(engine::describeCallStack(frames));
        if (count_ >= kMostStacks) {
            static thread_local std::string uncached;
            uncached = std::move(text);
            return uncached;
        }
        ++count_;
        const auto* entry =
            new Entry{key,
                      {frames.addresses.begin(), frames.addresses.begin() + frames.count},
                      std::move(text)};
        slots_[freeSlot(key)].store(entry, std::memory_order_release);
        return entry->text;
    }

private:
    static constexpr std::size_t kMostStacks = 256;
    // Twice the bound and a power of two: probes stay short and always meet an empty slot.
    static constexpr std::size_t kSlots = 512;

    struct Entry {
        std::uint64_t key;
        std::vector<void*> frames;
        std::string text;
    };

    static std::uint64_t hash(const engine::CallStackFrames& frames) {
        std::uint64_t h = 14695981039346656037u;
        for (std::size_t i = 0; i < frames.count; ++i) {
            h = (h ^ reinterpret_cast<std::uintptr_t>(frames.addresses[i])) * 1099511628211u;
        }
        return h;
    }

    static bool same(const Entry& entry, std::uint64_t key, const engine::CallStackFrames& frames) {
        return entry.key == key &&
               std::equal(entry.frames.begin(), entry.frames.end(), frames.addresses.begin(),
                          frames.addresses.begin() + static_cast<std::ptrdiff_t>(frames.count));
    }

    const Entry* find(std::uint64_t key, const engine::CallStackFrames& frames) const {
        for (std::size_t at = key;; ++at) {
            const Entry* entry = slots_[at % kSlots].load(std::memory_order_acquire);
            if (!entry || same(*entry, key, frames)) {
                return entry;
            }
        }
    }

    // Guarded by adding_.
    std::size_t freeSlot(std::uint64_t key) const {
        std::size_t at = key;
        while (slots_[at % kSlots].load(std::memory_order_relaxed)) {
            ++at;
        }
        return at % kSlots;
    }

    std::array<std::atomic<const Entry*>, kSlots> slots_{};
    std::mutex adding_;
    std::size_t count_ = 0;  // guarded by adding_
};

}  // namespace

const std::string& filteredCallStack(const engine::CallStackFrames& frames) {
    // Never destroyed: threads still logging while the program exits may read it.
    static FilteredStacks& stacks = *new FilteredStacks();
    return stacks.of(frames);
}

}  // namespace VeskUtils::Common::Logging
