#pragma once

#include <memory>
#include <string>

#include "src/sound/AudibleSound.h"

namespace VeskUtils::Interface {

// Plays a packaged narration on the VOICE layer of a fresh sound manager; null, with the error
// "Failed to load audio clip from Resources.", when there is no such clip.
std::shared_ptr<Sound::AudibleSound> playNarration(const std::string& resourcePath);

// Stops every sound of the scene and forgets them, before the scene is left.
void stopNarration();

}  // namespace VeskUtils::Interface
