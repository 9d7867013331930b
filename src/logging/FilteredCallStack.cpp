#include "src/logging/FilteredCallStack.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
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
// each thread keeps the filtered text of the stacks it met, up to a bound.
class FilteredStacks {
public:
    const std::string& of(const engine::CallStackFrames& frames) {
        const std::size_t key = hash(frames);
        const auto [first, last] = texts_.equal_range(key);
        for (auto it = first; it != last; ++it) {
            if (it->second.frames == frames) {
                return it->second.text;
            }
        }
        Entry entry{frames, filterCallStack(engine::describeCallStack(frames))};
        if (texts_.size() >= kMostStacks) {
            uncached_ = std::move(entry.text);
            return uncached_;
        }
        return texts_.emplace(key, std::move(entry))->second.text;
    }

private:
    static constexpr std::size_t kMostStacks = 256;

    struct Entry {
        engine::CallStackFrames frames;
        std::string text;
    };

    static std::size_t hash(const engine::CallStackFrames& frames) {
        std::uint64_t h = 14695981039346656037u;
        for (std::size_t i = 0; i < frames.count; ++i) {
            h = (h ^ reinterpret_cast<std::uintptr_t>(frames.addresses[i])) * 1099511628211u;
        }
        return static_cast<std::size_t>(h);
    }

    std::unordered_multimap<std::size_t, Entry> texts_;
    std::string uncached_;
};

}  // namespace

const std::string& currentFilteredCallStack() {
    static thread_local FilteredStacks stacks;
    return stacks.of(engine::currentCallStackFrames());
}

}  // namespace VeskUtils::Common::Logging
