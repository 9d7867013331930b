#pragma once

#include <cstddef>

namespace engine::ComponentHeap {

// Where components live: side by side in blocks of one size each, so that a frame pass over
// many components streams through memory instead of jumping across the whole heap. Freed places
// are used again for components of the same size; the blocks stay for the life of the process.
// Sizes above a few hundred bytes, and every size under the address sanitizer (which must see
// each component on its own), come from the ordinary heap. Safe from any thread.
void* allocate(std::size_t size);
void release(void* place, std::size_t size) noexcept;

}  // namespace engine::ComponentHeap
