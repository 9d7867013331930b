/*
 * Keeps one process-wide argument list. set() replaces it whole, and arguments() returns a
 * reference to it, so a later set() changes what earlier callers see.
 */
#include "engine/platform/CommandLine.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<std::string>& stored() {
    static std::vector<std::string> arguments;
    return arguments;
}
}  // namespace

void CommandLine::set(std::vector<std::string> arguments) {
    stored() = std::move(arguments);
}
const std::vector<std::string>& CommandLine::arguments() {
    return stored();
}
bool CommandLine::has(std::string_view argument) {
    const auto& args = stored();
    return std::find(args.begin(), args.end(), argument) != args.end();
}

}  // namespace engine
