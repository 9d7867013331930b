#include "src/logging/FilteredCallStack.h"

#include <algorithm>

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

std::string currentFilteredCallStack() {
    return filterCallStack(engine::currentCallStack());
}

}  // namespace VeskUtils::Common::Logging
