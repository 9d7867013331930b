#include "engine/core/CallStack.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <shared_mutex>
#include <string_view>
#include <unordered_map>

#include "engine/core/TypeName.h"

namespace engine {
namespace {

std::string describeFrame(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) {
        return "??";
    }
    std::string line = info.dli_sname ? demangle(info.dli_sname) : std::string("??");
    if (info.dli_fname) {
        std::string module = info.dli_fname;
        const auto slash = module.rfind('/');
        line += " (" + (slash == std::string::npos ? module : module.substr(slash + 1)) + ")";
    }
    return line;
}

// Naming a frame costs far more than walking the stack, and the same return addresses come back
// over and over (a logger takes a stack for every record): each address is named once.
const std::string& frameName(void* address) {
    static std::shared_mutex mutex;
    static std::unordered_map<void*, std::string> names;
    {
        std::shared_lock lock(mutex);
        if (const auto found = names.find(address); found != names.end()) {
            return found->second;
        }
    }
    std::string name = describeFrame(address);
    std::unique_lock lock(mutex);
    return names.try_emplace(address, std::move(name)).first->second;
}

// The frame of currentCallStack itself: the first, unless a sanitizer's stand-in for backtrace
// came before it.
int ownFrame(const std::array<void*, 64>& frames, int count) {
    constexpr std::string_view kOwnName = "engine::currentCallStack";
    for (int i = 0; i < std::min(count, 3); ++i) {
        if (frameName(frames[static_cast<std::size_t>(i)]).starts_with(kOwnName)) {
            return i;
        }
    }
    return 0;
}

}  // namespace

std::string currentCallStack(int skipFrames) {
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    std::string text;
    for (int i = ownFrame(frames, count) + 1 + skipFrames; i < count; ++i) {
        text += frameName(frames[static_cast<std::size_t>(i)]);
        text += '\n';
    }
    return text;
}

}  // namespace engine
