#include "engine/core/CallStack.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <array>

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

}  // namespace

std::string currentCallStack(int skipFrames) {
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    std::string text;
    for (int i = 1 + skipFrames; i < count; ++i) {
        text += describeFrame(frames[static_cast<std::size_t>(i)]);
        text += '\n';
    }
    return text;
}

}  // namespace engine
