/*
 * Builds the shared manager on demand, registers clips on its layers and starts sounds for them.
 * The short and the delayed ways of playing end in the same three-argument Play, which checks the
 * clip, host and layer, clears out idle sounds when many are kept, and then reuses or creates a
 * sound. Refusals there are logged and give null, whereas a repeated layer name throws.
 */
#include "src/sound/SoundManager.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "src/sound/AudibleSound.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManagerEventProccessor.h"
#include "src/sound/SoundPlaylist.h"

namespace VeskUtils::Sound {

engine::Event<SoundManager&> SoundManager::OnSoundManagerCreated;
std::shared_ptr<SoundManager> SoundManager::instance;
engine::AudioMixerGroup SoundManager::mixer_;

// The three standard layers exist from the start, and clips added without a layer go to SFX. The
// default host is not made here but in getInstance.
SoundManager::SoundManager() {
    addLayer(BACKGROUND);
    addLayer(VOICE);
    defaultLayer = addLayer(SFX);
}

// The instance is stored and given its host before the event is raised, so a listener may call
// getInstance itself: it gets this same manager, and the event is not raised a second time. The
// local copy keeps the manager alive and returnable even if a listener resets it.
std::shared_ptr<SoundManager> SoundManager::getInstance() {
    const bool built = !instance;
    if (built) {
        instance.reset(new SoundManager());
    }
    auto current = instance;
    current->ensureDefaultHost();
    if (built) {
        OnSoundManagerCreated(*current);
    }
    return current;
}

// Only the static reference is dropped, so a manager that someone else still holds lives on. The
// mixer is static and survives.
void SoundManager::reset() {
    instance.reset();
}

void SoundManager::setMixer(engine::AudioMixerGroup mixer) {
    mixer_ = std::move(mixer);
}

// Checked on every getInstance call, so a host reference that has become empty is filled again
// with a new object.
void SoundManager::ensureDefaultHost() {
    if (!defaultHost) {
        defaultHost = &engine::SceneObject::create(kDefaultHostName);
    }
}

std::shared_ptr<SoundLayer> SoundManager::addLayer(const std::string& name) {
    return addLayer(std::make_shared<SoundLayer>(name));
}

// The layer must not be null, as its name is read at once. Names are compared exactly, and since a
// layer's name cannot change later, this check keeps them unique.
std::shared_ptr<SoundLayer> SoundManager::addLayer(const std::shared_ptr<SoundLayer>& layer) {
    if (getLayerByName(layer->Name())) {
        throw engine::ArgumentError("Layer names should be unique, layer with name " +
                                    layer->Name() + " already exists.");
    }
    layers.push_back(layer);
    return layer;
}

std::shared_ptr<SoundClip> SoundManager::addSound(const engine::AudioClip& clip) {
    return addSound(clip, defaultLayer);
}

std::shared_ptr<SoundClip> SoundManager::addSound(const engine::AudioClip& clip,
                                                  const std::string& layerName) {
    const auto layer = getLayerByName(layerName);
    return layer ? addSound(clip, layer) : nullptr;
}

// Each call wraps the clip in a new SoundClip, so adding the same clip twice gives two independent
// sounds. The layer must not be null here; only the overload by name handles a layer that is not
// found.
std::shared_ptr<SoundClip> SoundManager::addSound(const engine::AudioClip& clip,
                                                  const std::shared_ptr<SoundLayer>& layer) {
    auto sound = std::make_shared<SoundClip>(clip);
    layer->addSound(sound);
    return sound;
}

std::vector<std::shared_ptr<SoundClip>> SoundManager::addSounds(
    const std::vector<engine::AudioClip>& clips) {
    return addSounds(clips, defaultLayer);
}

std::vector<std::shared_ptr<SoundClip>> SoundManager::addSounds(
    const std::vector<engine::AudioClip>& clips, const std::string& layerName) {
    std::vector<std::shared_ptr<SoundClip>> added;
    added.reserve(clips.size());
    for (const auto& clip : clips) {
        // An unknown layer name adds a null for each clip, so the result keeps the size and order
        // of the input: three clips give three nulls.
        added.push_back(addSound(clip, layerName));
    }
    return added;
}

std::vector<std::shared_ptr<SoundClip>> SoundManager::addSounds(
    const std::vector<engine::AudioClip>& clips, const std::shared_ptr<SoundLayer>& layer) {
    std::vector<std::shared_ptr<SoundClip>> added;
    added.reserve(clips.size());
    for (const auto& clip : clips) {
        added.push_back(addSound(clip, layer));
    }
    return added;
}

std::shared_ptr<SoundLayer> SoundManager::getLayerByName(const std::string& name) const {
    const auto it = std::find_if(layers.begin(), layers.end(),
                                 [&](const auto& layer) { return layer->Name() == name; });
    return it == layers.end() ? nullptr : *it;
}

std::shared_ptr<AudibleSound> SoundManager::Play(const std::shared_ptr<SoundClip>& sound) {
    return Play(sound, DefaultHost(), false);
}

std::shared_ptr<AudibleSound> SoundManager::Play(const std::shared_ptr<SoundClip>& sound,
                                                 engine::SceneObject* playOn, bool tryToReUse) {
    if (!sound || !playOn) {
        engine::Console::warning(std::string("Invalid parameters:") +
                                 (sound ? sound->Name() : std::string()) + "," +
                                 (playOn ? playOn->name() : std::string()));
        return nullptr;
    }
    // The threshold starts a sweep and is not a limit: with 200 kept and 150 idle, 50 stay, but
    // with all 200 playing none go and the new sound is still added. The sweep also discards idle
    // sounds that could have been reused below.
    if (static_cast<int>(persistentAudibleList.size()) >= MaxAudioSourceThershold) {
        CleanUp();
    }
    const auto& layer = sound->ParentLayer();
    if (!layer) {
        engine::Console::warning("Cannot play " + sound->Name() + " because it's not on a layer!");
        return nullptr;
    }
    // isActive asks the current manager, not this one. After a reset, clips on the former
    // manager's layers are therefore refused, even by a caller who still holds that manager.
    if (!layer->isActive()) {
        engine::Console::warning("Cannot play " + sound->Name() +
                                 " because its layer is not managed by SoundManager, returning "
                                 "null.");
        return nullptr;
    }
    std::shared_ptr<AudibleSound> audible;
    if (tryToReUse) {
        // Only an idle sound of the very same SoundClip qualifies; the search runs to the end, so
        // the most recently listed match is taken.
        for (const auto& candidate : persistentAudibleList) {
            if (candidate->Sound() == sound && !candidate->isPlaying()) {
                audible = candidate;
            }
        }
    }
    if (audible) {
        audible->Play();
    } else {
        audible = AudibleSound::create(sound, playOn);
    }
    // The sound put itself on the playing list already; listing it twice would keep a finished
    // sound there after its completion removes it once.
    addPlaying(audible);
    persistentAudibleList.push_back(audible);
    return audible;
}

engine::Routine SoundManager::PlayWithDelay(std::shared_ptr<SoundClip> sound,
                                            engine::Ref<engine::SceneObject> playOn,
                                            float delayInSeconds) {
    co_yield engine::wait::seconds(delayInSeconds);
    // Fetched after the wait, because the manager may have been reset meanwhile; nothing of this
    // object is used after resuming. The parameters are taken by value so that they live in the
    // routine while it waits. If the clip's layer is not among the current manager's, Play refuses
    // it.
    const auto manager = getInstance();
    manager->Play(sound, playOn ? playOn.get() : manager->DefaultHost(), false);
}

engine::Routine SoundManager::PlayWithDelay(std::shared_ptr<SoundClip> sound,
                                            float delayInSeconds) {
    return PlayWithDelay(std::move(sound), nullptr, delayInSeconds);
}

std::shared_ptr<SoundPlaylist> SoundManager::createPlaylist(
    std::vector<std::shared_ptr<SoundClip>> sounds) {
    return createPlaylist(std::move(sounds), DefaultHost());
}

std::shared_ptr<SoundPlaylist> SoundManager::createPlaylist(
    std::vector<std::shared_ptr<SoundClip>> sounds, engine::SceneObject* playOn) {
    // The playlist takes a reference, so a null host is replaced by the default one before it is
    // dereferenced.
    return std::make_shared<SoundPlaylist>(std::move(sounds), playOn ? *playOn : *DefaultHost());
}

std::vector<std::shared_ptr<AudibleSound>> SoundManager::getAudibleSoundByName(
    const std::string& name) const {
    std::vector<std::shared_ptr<AudibleSound>> found;
    for (const auto& s : currentlyPlayingSounds) {
        if (s->Name() == name) {
            found.push_back(s);
        }
    }
    return found;
}

std::vector<std::shared_ptr<AudibleSound>> SoundManager::getAudibleSoundsByLayer(
    const std::shared_ptr<SoundLayer>& layer) const {
    return layer ? getAudibleSoundsByLayer(layer->Name())
                 : std::vector<std::shared_ptr<AudibleSound>>{};
}

std::vector<std::shared_ptr<AudibleSound>> SoundManager::getAudibleSoundsByLayer(
    const std::string& layerName) const {
    std::vector<std::shared_ptr<AudibleSound>> found;
    for (const auto& s : currentlyPlayingSounds) {
        // Matched by layer name, not identity; sounds whose clip has lost its layer are passed
        // over.
        const auto& layer = s->Sound()->ParentLayer();
        if (layer && layer->Name() == layerName) {
            found.push_back(s);
        }
    }
    return found;
}

void SoundManager::StopAll() {
    // Works on a copy, so the playing list may lose entries while the sounds are being stopped.
    const auto snapshot = currentlyPlayingSounds;
    for (const auto& s : snapshot) {
        s->Stop();
    }
}

bool SoundManager::IsPlaying(const std::shared_ptr<SoundClip>& soundClip) const {
    const auto snapshot = currentlyPlayingSounds;
    return std::any_of(snapshot.begin(), snapshot.end(),
                       [&](const auto& s) { return s->Sound() == soundClip && s->isPlaying(); });
}

void SoundManager::CleanUp() {
    // Walks a copy because idle sounds are erased from the list itself inside the loop. Sounds
    // still playing stay.
    const auto snapshot = persistentAudibleList;
    for (const auto& s : snapshot) {
        if (!s->isPlaying()) {
            s->CleanUp();
            std::erase(persistentAudibleList, s);
        }
    }
}

SoundManagerEventProccessor& SoundManager::getProcessor(engine::SceneObject& host) {
    return host.getOrAddComponent<SoundManagerEventProccessor>();
}

void SoundManager::removePlaying(const AudibleSound& sound) {
    // Compares addresses, since the caller passes a plain reference and not the shared pointer on
    // the list.
    std::erase_if(currentlyPlayingSounds, [&](const auto& s) { return s.get() == &sound; });
}

void SoundManager::addPlaying(const std::shared_ptr<AudibleSound>& sound) {
    if (std::find(currentlyPlayingSounds.begin(), currentlyPlayingSounds.end(), sound) ==
        currentlyPlayingSounds.end()) {
        currentlyPlayingSounds.push_back(sound);
    }
}

}  // namespace VeskUtils::Sound
