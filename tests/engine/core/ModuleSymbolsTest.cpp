/*
 * Checks that engine::ModuleSymbols names addresses as dladdr does, using ELF images built in
 * memory. Each module is laid out from a list of symbols, read back through its dynamic section
 * and asked for the name at one offset after another. The answers are held first against a table
 * worked out by hand, then against a plain restatement of the rule over random layouts. Both
 * comparisons run with a GNU and with a plain hash table, because the two admit different symbols.
 * The last test reads a dynamic section that lists no symbol table.
 */
#include <gtest/gtest.h>
#include <link.h>

#include <array>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/core/ModuleSymbols.h"

namespace {

// One symbol before it is packed into ELF form. The name is a borrowed pointer, so the string
// behind it must outlive every use of the entry.
struct FakeSymbol {
    const char* name;
    unsigned char type;
    unsigned char binding;
    unsigned char visibility;
    std::uint16_t section;
    std::uint64_t value;
    std::uint64_t size;
};

// Stands for an ordinary section. No section table is built for it to index; the naming rule only
// tells SHN_UNDEF and SHN_ABS apart from the rest.
constexpr std::uint16_t kText = 1;

// Listed in this order, after the null symbol every table starts with.
const std::vector<FakeSymbol> kSymbols = {
    {"outer", STT_FUNC, STB_GLOBAL, STV_DEFAULT, kText, 0x800, 0x100},
    {"inner", STT_FUNC, STB_GLOBAL, STV_DEFAULT, kText, 0x840, 0x20},
    {"mark", STT_NOTYPE, STB_GLOBAL, STV_DEFAULT, kText, 0x880, 0},
    {"aliasFirst", STT_FUNC, STB_GLOBAL, STV_DEFAULT, kText, 0x900, 0x10},
    {"aliasSecond", STT_FUNC, STB_WEAK, STV_DEFAULT, kText, 0x900, 0x40},
    {"threadLocal", STT_TLS, STB_GLOBAL, STV_DEFAULT, kText, 0x950, 0x10},
    {"absolute", STT_OBJECT, STB_GLOBAL, STV_DEFAULT, SHN_ABS, 0x960, 0x10},
    {"stub", STT_FUNC, STB_GLOBAL, STV_DEFAULT, SHN_UNDEF, 0x970, 0},
    {"undefined", STT_FUNC, STB_GLOBAL, STV_DEFAULT, SHN_UNDEF, 0, 0},
    {"local", STT_FUNC, STB_LOCAL, STV_DEFAULT, kText, 0x980, 0x10},
    {"hidden", STT_FUNC, STB_GLOBAL, STV_HIDDEN, kText, 0x990, 0x10},
    {"earlier", STT_FUNC, STB_GLOBAL, STV_DEFAULT, kText, 0x9a0, 0x30},
    {"later", STT_FUNC, STB_GLOBAL, STV_DEFAULT, kText, 0x9b0, 0x40},
    {"wide", STT_FUNC, STB_GLOBAL, STV_DEFAULT, kText, 0xa00, 0x40},
    {"middle", STT_FUNC, STB_GLOBAL, STV_DEFAULT, kText, 0xa10, 0x40},
    {"narrow", STT_FUNC, STB_GLOBAL, STV_DEFAULT, kText, 0xa20, 0x10},
};

// A module image in memory: symbol table, string table, and a GNU or a plain hash table, with a
// dynamic section pointing at them; its symbols' values are offsets into the image.
class FakeModule {
public:
    // The tables must fit their slots in the buffer. A symbol takes 24 bytes, so the 49 entries of
    // a random layout fill 1176 of the 4096 bytes that lie before the strings.
    FakeModule(const std::vector<FakeSymbol>& listed, bool gnuHash) {
        std::vector<ElfW(Sym)> symbols(1);  // the null symbol
        // The leading zero byte makes name offset 0 the empty string, which is what the zeroed
        // null symbol refers to.
        std::string strings(1, '\0');
        for (const FakeSymbol& fake : listed) {
            ElfW(Sym) symbol{};
            // The offset is taken before the name is appended: "outer" gets 1 and "inner" gets 1 +
            // 5 + 1 = 7.
            symbol.st_name = static_cast<std::uint32_t>(strings.size());
            // Binding goes into the high four bits and type into the low four, so a global
            // function (1 and 2) becomes 0x12.
            symbol.st_info = static_cast<unsigned char>(ELF64_ST_INFO(fake.binding, fake.type));
            symbol.st_other = fake.visibility;
            symbol.st_shndx = fake.section;
            symbol.st_value = fake.value;
            symbol.st_size = fake.size;
            symbols.push_back(symbol);
            strings += fake.name;
            strings += '\0';
        }
        std::memcpy(bytes_.data() + kSymbolsAt, symbols.data(), symbols.size() * sizeof(ElfW(Sym)));
        std::memcpy(bytes_.data() + kStringsAt, strings.data(), strings.size());
        // Counts the null symbol too: the 16 entries of kSymbols give 17. A dynamic section has no
        // entry for this number, so a reader has to get it from the hash table.
        const auto count = static_cast<std::uint32_t>(symbols.size());
        // GNU: one bucket whose chain holds every symbol after the null one, the last marked.
        // Plain: one bucket; only the chain count matters for naming.
        std::vector<std::uint32_t> hash;
        if (gnuHash) {
            // Bucket count, first hashed symbol, 64-bit bloom words, bloom shift, the bloom
            // words, the bucket.
            hash = {1, 1, 2, 0, 0, 0, 0, 0, 1};
            // A GNU chain ends at the first word whose low bit is set. Three listed symbols give
            // count 4 and the words 0, 0, 1; a 1 any earlier would cut off the symbols after it.
            for (std::uint32_t i = 1; i < count; ++i) {
                hash.push_back(i + 1 == count ? 1u : 0u);
            }
        } else {
            hash = {1, count, 0};
            hash.resize(hash.size() + count, 0);
        }
        std::memcpy(bytes_.data() + kHashAt, hash.data(), hash.size() * sizeof(std::uint32_t));
        // These are absolute addresses inside this object's own buffer, so a module must stay
        // where it was built: a copy would still point at the tables of the first one.
        dynamic_ = {
            {DT_SYMTAB, {base() + kSymbolsAt}},
            {DT_STRTAB, {base() + kStringsAt}},
            {DT_STRSZ, {strings.size()}},
            {DT_SYMENT, {sizeof(ElfW(Sym))}},
            {gnuHash ? static_cast<ElfW(Sxword)>(DT_GNU_HASH) : DT_HASH, {base() + kHashAt}},
            {DT_NULL, {0}}};
    }

    std::uintptr_t base() const { return reinterpret_cast<std::uintptr_t>(bytes_.data()); }

    // The base is passed twice, as the address that symbol values are relative to and as the start
    // of the image; the end is exclusive.
    std::unique_ptr<engine::ModuleSymbols> read() const {
        return engine::ModuleSymbols::read(base(), dynamic_.data(), base(), base() + bytes_.size());
    }

private:
    static constexpr std::size_t kSymbolsAt = 0;
    static constexpr std::size_t kStringsAt = 0x1000;
    static constexpr std::size_t kHashAt = 0x1800;
    // Zero-filled and aligned, with each table at a multiple of 16, so that symbols and hash words
    // can be read in place.
    alignas(16) std::array<unsigned char, 0x2000> bytes_{};
    std::vector<ElfW(Dyn)> dynamic_;
};

// Turns a null answer into "-", since a std::string may not be built from a null pointer and the
// tables need a way to write "no name".
std::string nameAt(const engine::ModuleSymbols& symbols, std::uintptr_t address) {
    const char* name = symbols.symbolAt(address);
    return name ? name : "-";
}

struct Case {
    std::uint64_t offset;
    const char* withGnuHash;
    const char* withPlainHash;
};

// The innermost (highest) symbol holding an address names it; a symbol without size names only
// its own address; among symbols at one address the first listed names the addresses both hold.
// Only a plain hash table's symbols are sifted by binding and visibility.
const std::vector<Case> kCases = {
    {0x7ff, "-", "-"},
    {0x800, "outer", "outer"},
    {0x83f, "outer", "outer"},
    {0x840, "inner", "inner"},
    {0x85f, "inner", "inner"},
    {0x860, "outer", "outer"},
    {0x880, "mark", "mark"},
    {0x881, "outer", "outer"},
    {0x8ff, "outer", "outer"},
    {0x900, "aliasFirst", "aliasFirst"},
    {0x90f, "aliasFirst", "aliasFirst"},
    {0x910, "aliasSecond", "aliasSecond"},
    {0x93f, "aliasSecond", "aliasSecond"},
    {0x940, "-", "-"},
    {0x950, "-", "-"},
    {0x960, "-", "-"},
    {0x970, "stub", "stub"},
    {0x971, "-", "-"},
    {0x980, "local", "-"},
    {0x990, "hidden", "-"},
    {0x9a0, "earlier", "earlier"},
    {0x9b0, "later", "later"},
    {0x9cf, "later", "later"},
    {0x9ef, "later", "later"},
    {0x9f0, "-", "-"},
    {0xa05, "wide", "wide"},
    {0xa15, "middle", "middle"},
    {0xa25, "narrow", "narrow"},
    {0xa30, "middle", "middle"},
    {0xa4f, "middle", "middle"},
    {0xa50, "-", "-"},
    {0xfff, "-", "-"},
};

// Walks the table once per kind of hash table. At 0x9cf, for example, both "earlier" (0x9a0 up to
// 0x9d0) and "later" (0x9b0 up to 0x9f0) hold the address, and the higher start wins. At 0x910
// "aliasFirst" has just ended, so the longer "aliasSecond" takes over.
TEST(ModuleSymbols, NamesEachAddressByTheSymbolDladdrWouldChoose) {
    for (const bool gnuHash : {true, false}) {
        const FakeModule module(kSymbols, gnuHash);
        const auto symbols = module.read();
        ASSERT_NE(symbols, nullptr);
        for (const Case& c : kCases) {
            EXPECT_EQ(nameAt(*symbols, module.base() + c.offset),
                      gnuHash ? c.withGnuHash : c.withPlainHash)
                << std::hex << c.offset << (gnuHash ? " GNU hash" : " plain hash");
        }
        // One byte before the image and the first byte past its 0x2000 bytes must both go unnamed.
        EXPECT_EQ(symbols->symbolAt(module.base() - 1), nullptr);
        EXPECT_EQ(symbols->symbolAt(module.base() + 0x2000), nullptr);
    }
}

// dladdr's rule as it is applied, one symbol after another in listing order.
std::string byTheRule(const std::vector<FakeSymbol>& listed, bool gnuHash, std::uint64_t offset) {
    const FakeSymbol* match = nullptr;
    for (const FakeSymbol& s : listed) {
        // An undefined symbol still counts if it has a value, as "stub" does; with value 0 it is
        // dropped, which also covers entries like the null symbol.
        const bool names =
            (s.section != SHN_UNDEF || s.value != 0) && s.section != SHN_ABS && s.type != STT_TLS &&
            (gnuHash || ((s.binding == STB_GLOBAL || s.binding == STB_WEAK) &&
                         s.visibility != STV_HIDDEN && s.visibility != STV_INTERNAL));
        const bool holds =
            offset >= s.value && (((s.section == SHN_UNDEF || s.size == 0) && offset == s.value) ||
                                  offset < s.value + s.size);
        // The comparison is strict, so a later symbol with the same value does not replace the one
        // listed first.
        if (names && holds && (!match || match->value < s.value)) {
            match = &s;
        }
    }
    return match ? match->name : "-";
}

TEST(ModuleSymbols, NamesAsTheRuleDoesForRandomLayouts) {
    // The fixed seed repeats the same layouts on every run with a given standard library.
    std::mt19937 random(18);
    const auto pick = [&random](std::uint32_t most) {
        return std::uniform_int_distribution<std::uint32_t>(0, most)(random);
    };
    // All names are built before any c_str() is taken, because growing the vector would move the
    // strings and leave the symbols with dangling pointers.
    std::vector<std::string> names;
    for (int i = 0; i < 48; ++i) {
        names.push_back("s" + std::to_string(i));
    }
    for (int layout = 0; layout < 40; ++layout) {
        std::vector<FakeSymbol> listed;
        for (const std::string& name : names) {
            constexpr std::array<unsigned char, 4> kTypes = {STT_FUNC, STT_OBJECT, STT_NOTYPE,
                                                             STT_TLS};
            constexpr std::array<unsigned char, 3> kBindings = {STB_GLOBAL, STB_WEAK, STB_LOCAL};
            constexpr std::array<unsigned char, 3> kVisibilities = {STV_DEFAULT, STV_PROTECTED,
                                                                    STV_HIDDEN};
            // kText appears twice so that about half of the symbols lie in an ordinary section.
            constexpr std::array<std::uint16_t, 4> kSections = {kText, kText, SHN_UNDEF, SHN_ABS};
            // Starts bunched so that symbols share them, sizes from none to overlapping several.
            const std::uint64_t value = pick(9) == 0 ? 0 : 0x700 + 8 * pick(48);
            // Starts go up to 0x700 + 8 * 48 = 0x880 and sizes up to 0x81. One symbol in four has
            // no size.
            const std::uint64_t size = pick(3) == 0 ? 0 : 1 + pick(0x80);
            listed.push_back({name.c_str(), kTypes[pick(3)], kBindings[pick(2)],
                              kVisibilities[pick(2)], kSections[pick(3)], value, size});
        }
        for (const bool gnuHash : {true, false}) {
            const FakeModule module(listed, gnuHash);
            const auto symbols = module.read();
            ASSERT_NE(symbols, nullptr);
            // Begins 16 bytes below the lowest bunched start. Symbols with value 0 end by 0x81 at
            // the latest, so they must never name an offset scanned here.
            for (std::uint64_t offset = 0x6f0; offset < 0x900; ++offset) {
                ASSERT_EQ(nameAt(*symbols, module.base() + offset),
                          byTheRule(listed, gnuHash, offset))
                    << "layout " << layout << " at " << std::hex << offset;
            }
        }
    }
}

// Without DT_SYMTAB there is nothing to name addresses with, and read must answer with null
// instead of an empty object.
TEST(ModuleSymbols, AModuleWithoutASymbolTableIsNotRead) {
    const std::array<ElfW(Dyn), 2> dynamic = {{{DT_STRSZ, {1}}, {DT_NULL, {0}}}};
    static const std::array<unsigned char, 64> image{};
    const auto base = reinterpret_cast<std::uintptr_t>(image.data());
    EXPECT_EQ(engine::ModuleSymbols::read(base, dynamic.data(), base, base + image.size()),
              nullptr);
}

}  // namespace
