#pragma once

namespace engine {

// Makes the video component types known to scene files.
void registerVideoComponents();

}  // namespace engine
