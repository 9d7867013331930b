#include "engine/core/ModuleSymbols.h"

#include <link.h>

#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <optional>

namespace engine {
namespace {

using Symbol = ElfW(Sym);

constexpr std::uint32_t kNoName = UINT32_MAX;

// What naming needs of a module's dynamic section.
struct DynamicTables {
    const Symbol* symbols = nullptr;
    const char* strings = nullptr;
    std::uint64_t stringsSize = 0;
    const Elf32_Word* gnuHash = nullptr;
    const Elf_Symndx* hash = nullptr;
};

// The loader moves the dynamic section's addresses by the load bias where that section is
// writable and leaves them as the file has them where it is not (the vDSO's): of the two, the
// one inside the mapping.
const void* inMapping(ElfW(Addr) value, std::uintptr_t bias, std::uintptr_t start,
                      std::uintptr_t end) {
    for (const std::uintptr_t address : {std::uintptr_t{value}, std::uintptr_t{value + bias}}) {
        if (address >= start && address < end) {
            return reinterpret_cast<const void*>(address);
        }
    }
    return nullptr;
}

std::optional<DynamicTables> readDynamic(const void* dynamic, std::uintptr_t bias,
                                         std::uintptr_t start, std::uintptr_t end) {
    DynamicTables tables;
    bool hasStringsSize = false;
    for (auto* entry = static_cast<const ElfW(Dyn)*>(dynamic); entry->d_tag != DT_NULL; ++entry) {
        const bool isTable = entry->d_tag == DT_SYMTAB || entry->d_tag == DT_STRTAB ||
                             entry->d_tag == DT_GNU_HASH || entry->d_tag == DT_HASH;
        const void* table = isTable ? inMapping(entry->d_un.d_ptr, bias, start, end) : nullptr;
        if (isTable && !table) {
            return std::nullopt;
        }
        switch (entry->d_tag) {
            case DT_SYMTAB:
                tables.symbols = static_cast<const Symbol*>(table);
                break;
            case DT_STRTAB:
                tables.strings = static_cast<const char*>(table);
                break;
            case DT_STRSZ:
                tables.stringsSize = entry->d_un.d_val;
                hasStringsSize = true;
                break;
            case DT_GNU_HASH:
                tables.gnuHash = static_cast<const Elf32_Word*>(table);
                break;
            case DT_HASH:
                tables.hash = static_cast<const Elf_Symndx*>(table);
                break;
            case DT_SYMENT:
                if (entry->d_un.d_val != sizeof(Symbol)) {
                    return std::nullopt;
                }
                break;
            default:
                break;
        }
    }
    // Name offsets must fit the table's 32 bits, with one value left for "no name".
    if (!tables.symbols || !tables.strings || !hasStringsSize || tables.stringsSize > kNoName) {
        return std::nullopt;
    }
    return tables;
}

// Whether the symbol names addresses at all. A GNU hash table lists only global symbols; a module
// without one has its every symbol looked at, so binding and visibility are checked there.
bool namesAddresses(const Symbol& symbol, bool listedByGnuHash, std::uint64_t stringsSize) {
    const bool defined = symbol.st_shndx != SHN_UNDEF || symbol.st_value != 0;
    if (!defined || symbol.st_shndx == SHN_ABS || ELF64_ST_TYPE(symbol.st_info) == STT_TLS ||
        symbol.st_name >= stringsSize) {
        return false;
    }
    if (listedByGnuHash) {
        return true;
    }
    const auto binding = ELF64_ST_BIND(symbol.st_info);
    const auto visibility = ELF64_ST_VISIBILITY(symbol.st_other);
    return (binding == STB_GLOBAL || binding == STB_WEAK) && visibility != STV_HIDDEN &&
           visibility != STV_INTERNAL;
}

// The symbols that name addresses in a module's mapping, numbered in the order the module lists
// them (the GNU hash table's buckets and chains where there is one, else the symbol table from its
// start); places are offsets into the mapping.
struct Candidates {
    std::vector<std::uint32_t> starts;
    std::vector<std::uint32_t> ends;
    std::vector<std::uint32_t> names;  // offsets into the string table

    void reserve(std::size_t count) {
        starts.reserve(count);
        ends.reserve(count);
        names.reserve(count);
    }
};

// Nothing where a symbol that reaches into the mapping starts below it: the 32-bit places could
// not rank it.
std::optional<Candidates> candidates(const DynamicTables& tables, std::uintptr_t bias,
                                     std::uintptr_t start, std::uintptr_t end) {
    Candidates found;
    bool placeable = true;
    const auto consider = [&](std::size_t index, bool listedByGnuHash) {
        const Symbol& symbol = tables.symbols[index];
        if (!namesAddresses(symbol, listedByGnuHash, tables.stringsSize)) {
            return;
        }
        const std::uintptr_t from = bias + symbol.st_value;
        const std::uintptr_t size = std::max<std::uintptr_t>(symbol.st_size, 1);
        const std::uintptr_t to = from + size < from ? UINTPTR_MAX : from + size;
        if (to <= start || from >= end) {
            return;
        }
        placeable = placeable && from >= start;
        found.starts.push_back(static_cast<std::uint32_t>(from - start));
        found.ends.push_back(static_cast<std::uint32_t>(std::min(to, end) - start));
        found.names.push_back(symbol.st_name);
    };
    if (const Elf32_Word* gnuHash = tables.gnuHash) {
        const Elf32_Word buckets = gnuHash[0];
        const Elf32_Word firstHashed = gnuHash[1];
        const Elf32_Word bloomWords = gnuHash[2];
        const auto* bucket = reinterpret_cast<const Elf32_Word*>(
            reinterpret_cast<const ElfW(Addr)*>(gnuHash + 4) + bloomWords);
        const Elf32_Word* chain = bucket + buckets;  // entry i is symbol firstHashed + i's
        // The chain of the bucket that starts highest ends the hashed symbols.
        Elf32_Word last = buckets > 0 ? *std::max_element(bucket, bucket + buckets) : 0;
        if (last >= firstHashed) {
            while ((chain[last - firstHashed] & 1u) == 0) {
                ++last;
            }
            found.reserve(last + 1 - firstHashed);
        }
        for (Elf32_Word b = 0; b < buckets; ++b) {
            Elf32_Word index = bucket[b];
            if (index == 0) {
                continue;
            }
            if (index < firstHashed) {
                return std::nullopt;
            }
            do {
                consider(index, true);
            } while ((chain[index++ - firstHashed] & 1u) == 0);
        }
    } else {
        // A plain hash table counts the symbols; without one the string table, which follows the
        // symbol table, ends it.
        const auto* symbolsAt = reinterpret_cast<const char*>(tables.symbols);
        const std::size_t count =
            tables.hash ? tables.hash[1]
            : tables.strings > symbolsAt
                ? static_cast<std::size_t>(tables.strings - symbolsAt) / sizeof(Symbol)
                : 0;
        found.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            consider(i, false);
        }
    }
    if (!placeable || found.names.size() >= UINT32_MAX) {
        return std::nullopt;
    }
    return found;
}

// The candidates' numbers by start, and of those starting together the first listed last.
std::vector<std::uint32_t> byStart(const std::vector<std::uint32_t>& starts) {
    std::vector<std::uint32_t> sorted(starts.size());
    std::iota(sorted.begin(), sorted.end(), 0u);
    std::sort(sorted.begin(), sorted.end(), [&starts](std::uint32_t a, std::uint32_t b) {
        return starts[a] != starts[b] ? starts[a] < starts[b] : a > b;
    });
    return sorted;
}

}  // namespace

// Sweeps the mapping from low addresses to high, symbol start by symbol start, keeping the symbols
// that hold the place swept to on a stack: pushed in the order of their starts, the top is the one
// that started last (of those that started together, the first listed), which names the place.
std::unique_ptr<ModuleSymbols> ModuleSymbols::read(std::uintptr_t bias, const void* dynamic,
                                                   std::uintptr_t start, std::uintptr_t end) {
    if (!dynamic || end <= start || end - start > UINT32_MAX) {
        return nullptr;
    }
    const auto tables = readDynamic(dynamic, bias, start, end);
    if (!tables) {
        return nullptr;
    }
    auto found = candidates(*tables, bias, start, end);
    if (!found) {
        return nullptr;
    }

    std::vector<Range> ranges;
    ranges.reserve(2 * found->names.size() + 1);  // a symbol starts one range and may end one
    const auto nameFrom = [&ranges](std::uint32_t at, std::uint32_t name) {
        if (!ranges.empty() && ranges.back().start == at) {
            ranges.pop_back();  // another symbol names the place after all
        }
        if (ranges.empty() ? name != kNoName : ranges.back().name != name) {
            ranges.push_back({at, name});
        }
    };
    std::vector<std::uint32_t> holding;
    const auto& ends = found->ends;
    const auto& names = found->names;
    const auto sweepTo = [&](std::uint64_t at) {
        while (!holding.empty() && ends[holding.back()] <= at) {
            const std::uint32_t endedAt = ends[holding.back()];
            holding.pop_back();
            while (!holding.empty() && ends[holding.back()] <= endedAt) {
                holding.pop_back();
            }
            nameFrom(endedAt, holding.empty() ? kNoName : names[holding.back()]);
        }
    };
    for (const std::uint32_t number : byStart(found->starts)) {
        const std::uint32_t at = found->starts[number];
        sweepTo(at);
        holding.push_back(number);
        nameFrom(at, names[number]);
    }
    sweepTo(UINT64_MAX);
    ranges.shrink_to_fit();
    return std::unique_ptr<ModuleSymbols>(
        new ModuleSymbols(start, end, tables->strings, std::move(ranges)));
}
ModuleSymbols::ModuleSymbols(std::uintptr_t start, std::uintptr_t end, const char* strings,
                             std::vector<Range> ranges)
    : start_(start), end_(end), strings_(strings), ranges_(std::move(ranges)) {}

const char* ModuleSymbols::symbolAt(std::uintptr_t address) const {
    if (address < start_ || address >= end_) {
        return nullptr;
    }
    const auto offset = static_cast<std::uint32_t>(address - start_);
    const auto after =
        std::upper_bound(ranges_.begin(), ranges_.end(), offset,
                         [](std::uint32_t at, const Range& range) { return at < range.start; });
    if (after == ranges_.begin() || std::prev(after)->name == kNoName) {
        return nullptr;
    }
    return strings_ + std::prev(after)->name;
}

}  // namespace engine
