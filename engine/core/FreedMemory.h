#pragma once

namespace engine {

// Hands memory the process has freed back to the system. The first call also makes the C
// library keep large blocks (pictures, decoded frames) in mappings of their own, so that freeing
// one unmaps it, and serve all threads from a few arenas, each of which would otherwise keep
// freed memory of its own. Called after every scene load.
void returnFreedMemory();

}  // namespace engine
