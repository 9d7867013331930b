#include "engine/core/ComponentHeap.h"

#include <array>
#include <mutex>
#include <new>

namespace engine::ComponentHeap {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kLargest = 512;
constexpr std::size_t kClasses = kLargest / kGrain;
constexpr std::size_t kBlockBytes = 64 * 1024;
// Blocks start on a cache line, so that a place of a multiple of 64 bytes never straddles two.
constexpr std::align_val_t kBlockAlignment{64};

struct FreePlace {
    FreePlace* next;
};

// One size of place: a list of freed places, and the unused rest of its newest block.
struct SizeClass {
    FreePlace* freed = nullptr;
    char* next = nullptr;
    char* end = nullptr;
};

struct Pool {
    std::mutex mutex;
    std::array<SizeClass, kClasses> classes{};
};

Pool& pool() {
    static Pool& p = *new Pool;  // never destroyed: components may outlive static destruction
    return p;
}

std::size_t classOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

bool pooled(std::size_t size) {
    return kPooled && size > 0 && size <= kLargest;
}

}  // namespace

void* allocate(std::size_t size) {
    if (!pooled(size)) {
        return ::operator new(size);
    }
    const std::size_t index = classOf(size);
    const std::size_t placeBytes = (index + 1) * kGrain;
    Pool& p = pool();
    const std::lock_guard lock(p.mutex);
    SizeClass& c = p.classes[index];
    if (FreePlace* place = c.freed) {
        c.freed = place->next;
        return place;
    }
    if (c.next == c.end) {
        const std::size_t places = kBlockBytes / placeBytes;
        c.next = static_cast<char*>(::operator new(places* placeBytes, kBlockAlignment));
        c.end = c.next + places * placeBytes;
    }
    void* place = c.next;
    c.next += placeBytes;
    return place;
}

void release(void* place, std::size_t size) noexcept {
    if (!place) {
        return;
    }
    if (!pooled(size)) {
        ::operator delete(place);
        return;
    }
    Pool& p = pool();
    const std::lock_guard lock(p.mutex);
    SizeClass& c = p.classes[classOf(size)];
    c.freed = new (place) FreePlace{c.freed};
}

}  // namespace engine::ComponentHeap
