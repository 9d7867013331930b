#pragma once

#include <memory>
#include <shared_mutex>
#include <string>
#include <unordered_map>

struct dl_find_object;

namespace engine {

// Names code addresses as a call stack shows them: "function (module)", "?? (module)" where no
// symbol of the module holds the address, "??" outside every module, just as dladdr's answer
// reads. dladdr looks at every symbol of the module for each address; this reads each module's
// symbols once, on its first address, into a table sorted by address and searches that. Several
// threads may name addresses at once.
class FrameNamer {
public:
    FrameNamer();
    ~FrameNamer();
    FrameNamer(const FrameNamer&) = delete;
    FrameNamer& operator=(const FrameNamer&) = delete;

    std::string describe(const void* address);

private:
    struct Module;

    static std::unique_ptr<const Module> readModule(const dl_find_object& found,
                                                    const void* address);
    const Module& module(const dl_find_object& found, const void* address);

    std::shared_mutex mutex_;
    std::unordered_map<const void*, std::unique_ptr<const Module>> modules_;
};

}  // namespace engine
