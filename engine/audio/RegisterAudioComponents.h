#pragma once

namespace engine {

// Makes the audio component types known to scene files.
void registerAudioComponents();

}  // namespace engine
