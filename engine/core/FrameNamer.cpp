#include "engine/core/FrameNamer.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdint>
#include <mutex>
#include <string_view>

#include "engine/core/ModuleSymbols.h"
#include "engine/core/TypeName.h"

namespace engine {

struct FrameNamer::Module {
    std::string file;                        // as dladdr gives it
    std::unique_ptr<ModuleSymbols> symbols;  // none: dladdr names the module's frames
};

namespace {

std::string frameLine(const char* symbol, const char* file) {
    std::string line = symbol ? demangle(symbol) : std::string("??");
    if (file) {
        const std::string_view path = file;
        const auto slash = path.rfind('/');
        line += " (";
        line += slash == std::string_view::npos ? path : path.substr(slash + 1);
        line += ")";
    }
    return line;
}

std::string describedByDladdr(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) {
        return "??";
    }
    return frameLine(info.dli_sname, info.dli_fname);
}

// A module's table points into the module, so the module must stay loaded: those loaded with the
// program stay anyway; one opened later is held open, never to be closed, once a frame of it has
// been named.
bool keepLoaded(const link_map& module) {
    if (module.l_name[0] == '\0') {
        return true;  // the program itself
    }
    void* handle = dlopen(module.l_name, RTLD_LAZY | RTLD_NOLOAD);
    if (!handle) {
        dlerror();  // leaves no error behind for the program's own dlerror calls
        return false;
    }
    link_map* opened = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &opened) != 0 || opened != &module) {
        dlclose(handle);
        return false;
    }
    return true;
}

}  // namespace

FrameNamer::FrameNamer() = default;
FrameNamer::~FrameNamer() = default;

std::unique_ptr<const FrameNamer::Module> FrameNamer::readModule(const dl_find_object& found,
                                                                 const void* address) {
    auto module = std::make_unique<Module>();
    const link_map& map = *found.dlfo_link_map;
    if (map.l_name[0] != '\0') {
        module->file = map.l_name;
    } else {
        // The program's own file name is the one it was started by, which dladdr knows.
        Dl_info info{};
        if (dladdr(address, &info) == 0 || !info.dli_fname) {
            return module;
        }
        module->file = info.dli_fname;
    }
    if (keepLoaded(map)) {
        module->symbols = ModuleSymbols::read(
            map.l_addr, map.l_ld, reinterpret_cast<std::uintptr_t>(found.dlfo_map_start),
            reinterpret_cast<std::uintptr_t>(found.dlfo_map_end));
    }
    return module;
}

std::string FrameNamer::describe(const void* address) {
    dl_find_object found{};
    if (_dl_find_object(const_cast<void*>(address), &found) != 0) {
        return describedByDladdr(address);
    }
    const Module& in = module(found, address);
    if (!in.symbols) {
        return describedByDladdr(address);
    }
    return frameLine(in.symbols->symbolAt(reinterpret_cast<std::uintptr_t>(address)),
                     in.file.c_str());
}

const FrameNamer::Module& FrameNamer::module(const dl_find_object& found, const void* address) {
    {
        std::shared_lock lock(mutex_);
        if (const auto known = modules_.find(found.dlfo_link_map); known != modules_.end()) {
            return *known->second;
        }
    }
    // Read without the lock: reading waits for the loader's lock, whose holder (a library's
    // initialisers, say) may be naming frames too. Two threads may then read the same module.
    auto read = readModule(found, address);
    std::unique_lock lock(mutex_);
    return *modules_.try_emplace(found.dlfo_link_map, std::move(read)).first->second;
}

}  // namespace engine
