#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// The symbols a loaded module exports, laid out as address ranges sorted by address, so that the
// symbol holding a code address is found by binary search. It names an address as dladdr does:
// of the defined symbols whose [value, value + size) holds the address (a symbol without size
// only its own address), the one with the highest value; of those with the same value, the one
// the module lists first. Undefined, thread-local and absolute symbols name nothing.
class ModuleSymbols {
public:
    // The table of the module loaded at `bias` whose dynamic section is at `dynamic` and whose
    // mapping spans [start, end); nullptr where the dynamic section lacks what naming needs. The
    // module must stay loaded for as long as the table is used.
    static std::unique_ptr<ModuleSymbols> read(std::uintptr_t bias, const void* dynamic,
                                               std::uintptr_t start, std::uintptr_t end);

    // The (mangled) name of the symbol holding `address`; nullptr where none does.
    const char* symbolAt(std::uintptr_t address) const;

private:
    // From `start` (an offset into the mapping) up to the next range's start, the symbol whose
    // name is at `name` in the string table holds, or none where `name` is all ones.
    struct Range {
        std::uint32_t start;
        std::uint32_t name;
    };

    ModuleSymbols(std::uintptr_t start, std::uintptr_t end, const char* strings,
                  std::vector<Range> ranges);

    std::uintptr_t start_;
    std::uintptr_t end_;
    const char* strings_;
    std::vector<Range> ranges_;
};

}  // namespace engine
