/*
 * Compares the text FrameNamer gives for an address with the text built from dladdr, over tens of
 * thousands of addresses. The symbol tables and segments of the loaded modules supply the
 * addresses, chosen mostly at edges, where a lookup is most easily off by one. One test walks the
 * list on a single thread, and another has eight threads share a new namer. The last test checks
 * that a module stays loaded once one of its frames has been named.
 */
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <link.h>
#include <sys/auxv.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/FrameNamer.h"
#include "engine/core/TypeName.h"

namespace {

// The text dladdr's answer gives: what every frame of a call stack read before frames were named
// from tables.
std::string dladdrText(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) {
        return "??";
    }
    std::string line = info.dli_sname ? engine::demangle(info.dli_sname) : std::string("??");
    if (info.dli_fname) {
        const std::string module = info.dli_fname;
        // Only the last path component is shown: "/usr/lib/libc.so.6" gives "libc.so.6", and a
        // name without a slash is kept whole.
        const auto slash = module.rfind('/');
        line += " (" + (slash == std::string::npos ? module : module.substr(slash + 1)) + ")";
    }
    return line;
}

// The bias is what must be added to an address in the module's image to get its address in memory.
// Segments are pairs of start and end, with the end not included.
struct LoadedModule {
    std::string name;
    std::uintptr_t bias;
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> segments;
};

std::vector<LoadedModule> loadedModules() {
    std::vector<LoadedModule> modules;
    // The C interface takes a plain function pointer, so the lambda captures nothing and reaches
    // the vector through the data argument. Returning 0 continues with the next module; any other
    // value would stop the walk.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            LoadedModule module{info->dlpi_name, info->dlpi_addr, {}};
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const auto& header = info->dlpi_phdr[i];
                if (header.p_type == PT_LOAD) {
                    const std::uintptr_t start = info->dlpi_addr + header.p_vaddr;
                    // Uses the size in memory, not the size in the file, so zero-filled data at
                    // the end of a segment counts as part of it.
                    module.segments.emplace_back(start, start + header.p_memsz);
                }
            }
            static_cast<std::vector<LoadedModule>*>(data)->push_back(std::move(module));
            return 0;
        },
        &modules);
    return modules;
}

// A read-only view of a whole file, unmapped on destruction. If opening, sizing or mapping fails,
// data() is null, so test it before use; size() alone does not tell, as it may be set when the
// mapping failed.
class MappedFile {
public:
    explicit MappedFile(const std::string& path) {
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (file >= 0 && fstat(file, &status) == 0) {
            size_ = static_cast<std::size_t>(status.st_size);
            void* data = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, file, 0);
            data_ = data == MAP_FAILED ? nullptr : static_cast<const unsigned char*>(data);
        }
        // The mapping stays valid after its descriptor is closed.
        if (file >= 0) {
            close(file);
        }
    }
    ~MappedFile() {
        if (data_) {
            munmap(const_cast<unsigned char*>(data_), size_);
        }
    }
    // A copy would unmap the same range a second time.
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const unsigned char* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
};

// Around every function a module's image lists in its section symbol tables (the full table and
// the dynamic one, which the namer never reads): its first, middle and last byte, and the bytes
// just before and just after it, which often lie between symbols.
void addFunctionEdges(const unsigned char* image, std::size_t size, std::uintptr_t bias,
                      std::vector<const void*>& addresses) {
    const auto& header = *reinterpret_cast<const ElfW(Ehdr)*>(image);
    if (size < sizeof(ElfW(Ehdr)) || header.e_shoff + header.e_shnum * sizeof(ElfW(Shdr)) > size) {
        return;
    }
    const auto* sections = reinterpret_cast<const ElfW(Shdr)*>(image + header.e_shoff);
    for (std::size_t s = 0; s < header.e_shnum; ++s) {
        const ElfW(Shdr)& section = sections[s];
        // A table that reaches past the given size is skipped, so symbols are read only within the
        // image.
        if ((section.sh_type != SHT_SYMTAB && section.sh_type != SHT_DYNSYM) ||
            section.sh_offset + section.sh_size > size) {
            continue;
        }
        const auto* symbols = reinterpret_cast<const ElfW(Sym)*>(image + section.sh_offset);
        for (std::size_t i = 0; i < section.sh_size / sizeof(ElfW(Sym)); ++i) {
            const ElfW(Sym)& symbol = symbols[i];
            // Undefined symbols have no address in this module, and a symbol of size zero has no
            // first or last byte to try.
            if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_shndx == SHN_UNDEF ||
                symbol.st_size == 0) {
                continue;
            }
            const std::uintptr_t start = bias + symbol.st_value;
            // With bias 0x1000, value 0x200 and size 0x40, the addresses are 0x11ff, 0x1200,
            // 0x1220, 0x123f and 0x1240.
            for (const std::uintptr_t at : {start - 1, start, start + symbol.st_size / 2,
                                            start + symbol.st_size - 1, start + symbol.st_size}) {
                addresses.push_back(reinterpret_cast<const void*>(at));
            }
        }
    }
}

// Addresses in and around the test program, the C and C++ libraries and the vDSO, the edges of
// every loaded module's segments, and addresses outside every module.
std::vector<const void*> addressesToName() {
    std::vector<const void*> addresses;
    int sawFunctionsOf = 0;
    for (const LoadedModule& module : loadedModules()) {
        const std::string& name = module.name;
        // The loader reports the main program with an empty name, so its file is opened through
        // /proc/self/exe instead.
        const bool program = name.empty();
        if (program || name.find("/libc.so") != std::string::npos ||
            name.find("/libstdc++.so") != std::string::npos) {
            const MappedFile file(program ? "/proc/self/exe" : name);
            const std::size_t before = addresses.size();
            if (file.data()) {
                addFunctionEdges(file.data(), file.size(), module.bias, addresses);
            }
            // Five addresses come from each function, so more than 1000 means over 200 functions.
            // A table that was missing or hardly read leaves the count short of three.
            sawFunctionsOf += addresses.size() - before > 1000 ? 1 : 0;
        }
        for (const auto& [start, end] : module.segments) {
            for (const std::uintptr_t at : {start - 1, start, end - 1, end, end + 64}) {
                addresses.push_back(reinterpret_cast<const void*>(at));
            }
        }
    }
    EXPECT_EQ(sawFunctionsOf, 3) << "the test program, libc and libstdc++";
    // The kernel maps the vDSO straight into memory, so its image is read in place and its address
    // serves as the bias too. Without one, getauxval gives 0 and this part is skipped.
    if (const auto vdso = getauxval(AT_SYSINFO_EHDR)) {
        const std::size_t before = addresses.size();
        addFunctionEdges(reinterpret_cast<const unsigned char*>(vdso), 2 * 4096, vdso, addresses);
        EXPECT_GT(addresses.size(), before) << "the vDSO's functions";
    }
    static const int inTheProgramsData = 0;
    const auto heap = std::make_unique<int>(0);
    const int onTheStack = 0;
    // The heap and stack objects are gone once this function returns; the tests use their
    // addresses only as values to name and never read through them. The static constant differs
    // from the rest: it lies inside the program, but in no function.
    for (const void* outside :
         {static_cast<const void*>(nullptr), reinterpret_cast<const void*>(1),
          reinterpret_cast<const void*>(UINTPTR_MAX), static_cast<const void*>(heap.get()),
          static_cast<const void*>(&onTheStack), static_cast<const void*>(&inTheProgramsData)}) {
        addresses.push_back(outside);
    }
    return addresses;
}

TEST(FrameNamer, NamesEveryAddressAsDladdrDoes) {
    engine::FrameNamer namer;
    const auto addresses = addressesToName();
    ASSERT_GT(addresses.size(), 30000u);
    int differ = 0;
    for (const void* address : addresses) {
        const std::string expected = dladdrText(address);
        const std::string named = namer.describe(address);
        // The count goes up only when the texts differ, and only the first ten differences are
        // printed in full.
        if (named != expected && ++differ <= 10) {
            ADD_FAILURE() << address << ": " << named << " where dladdr gives " << expected;
        }
    }
    EXPECT_EQ(differ, 0) << "of " << addresses.size();
}

TEST(FrameNamer, ThreadsNamingAtOnceAllGetDladdrsText) {
    std::vector<const void*> addresses;
    std::vector<std::string> expected;
    const auto all = addressesToName();
    // Every thirteenth address is enough here. The expected text is made beforehand on one thread,
    // so the threads only read both lists.
    for (std::size_t i = 0; i < all.size(); i += 13) {
        addresses.push_back(all[i]);
        expected.push_back(dladdrText(all[i]));
    }
    engine::FrameNamer namer;  // new: its threads read every module's table at once
    std::atomic<int> differ = 0;
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            // Each thread starts elsewhere in the list, so that they meet on new modules.
            for (std::size_t n = 0; n < addresses.size(); ++n) {
                // With 8000 addresses, thread 3 starts at 3000, wraps to 0 after 7999 and ends at
                // 2999, so each thread still covers the whole list.
                const std::size_t i = (n + t * addresses.size() / 8) % addresses.size();
                differ += namer.describe(addresses[i]) != expected[i] ? 1 : 0;
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(differ.load(), 0) << "of " << 8 * addresses.size();
}

// The namer's table of a module points into it: a module opened after start-up, whose frames have
// been named, stays loaded when its owner closes it.
TEST(FrameNamer, AModuleWithNamedFramesStaysLoadedWhenItsOwnerClosesIt) {
    constexpr const char* kLibrary = "libvorbisfile.so.3";  // not among the test program's own
    // RTLD_NOLOAD loads nothing and gives a handle only if the library is already present. The
    // test proves something only if its own dlopen is what brings the library in.
    if (dlopen(kLibrary, RTLD_NOW | RTLD_NOLOAD)) {
        GTEST_SKIP() << kLibrary << " is loaded already: kept loaded by an earlier run";
    }
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    const void* function = dlsym(library, "ov_clear");
    ASSERT_NE(function, nullptr);
    engine::FrameNamer namer;
    const std::string named = namer.describe(function);
    EXPECT_EQ(named, "ov_clear (libvorbisfile.so.3)");
    dlclose(library);
    // The owner's handle is closed by now, so finding the library still loaded means that
    // something else holds it.
    EXPECT_NE(dlopen(kLibrary, RTLD_NOW | RTLD_NOLOAD), nullptr);
    EXPECT_EQ(namer.describe(function), named);
}

}  // namespace
