/*
 * Starts SDL's audio subsystem and quits it only if that start succeeded, which keeps SDL's
 * reference count for the subsystem balanced.
 */
#include "engine/backend/sdl/SdlAudioSystem.h"

#include <SDL.h>

#include <string>

#include "engine/core/Console.h"

namespace engine {

SdlAudioSystem::SdlAudioSystem() {
    started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started_) {
        Console::warning(std::string("No sound output: ") + SDL_GetError());
    }
}

SdlAudioSystem::~SdlAudioSystem() {
    if (started_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

}  // namespace engine
