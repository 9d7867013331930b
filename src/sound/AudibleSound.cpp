/*
 * Plays one clip through an audio source on a host object and reports its end. create() builds the
 * sound, then construct() finds or adds the component that runs its routines, listens to the
 * clip's layer and starts playback. Play() enters the sound with the manager and starts a timed
 * wait; when that runs out on a sound that does not loop, the sound leaves the manager and
 * SoundComplete fires. Pause() and Stop() cancel the wait, so neither leads to the event.
 */
#include "src/sound/AudibleSound.h"

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"
#include "src/sound/SoundManagerEventProccessor.h"

namespace VeskUtils::Sound {

std::shared_ptr<AudibleSound> AudibleSound::create(std::shared_ptr<SoundClip> sound,
                                                   engine::SceneObject* target) {
    // Built in two steps because shared_from_this() and weak_from_this() need an owning
    // shared_ptr, which does not exist yet inside the constructor.
    std::shared_ptr<AudibleSound> made(new AudibleSound(std::move(sound), target));
    made->construct();
    return made;
}

AudibleSound::AudibleSound(std::shared_ptr<SoundClip> sound, engine::SceneObject* target)
    : _sound(std::move(sound)), targetHost(target) {}

AudibleSound::~AudibleSound() {
    unsubscribeFromLayer();
}

void AudibleSound::construct() {
    try {
        proccessor = targetHost->getComponent<SoundManagerEventProccessor>();
        subscribeToLayer();
        if (!proccessor) {
            proccessor = &targetHost->addComponent<SoundManagerEventProccessor>();
        }
        Play();
    } catch (const std::exception&) {
        // A failure is only logged: create() still returns the sound, and without a proccessor its
        // Play() warns and does nothing.
        engine::Console::warning("Sound contruction failed!");
    }
}

void AudibleSound::subscribeToLayer() {
    if (layerToken_ || !_sound->ParentLayer()) {
        return;
    }
    // The handler holds a weak pointer, so the subscription does not keep the sound alive. The
    // token check above prevents a second subscription.
    std::weak_ptr<AudibleSound> weak = weak_from_this();
    layerToken_ = _sound->ParentLayer()->VolumeChangedEvent.add([weak](float volume) {
        if (auto self = weak.lock()) {
            self->HandleVolumeChangedEvent(volume);
        }
    });
}

void AudibleSound::unsubscribeFromLayer() {
    if (layerToken_ && _sound && _sound->ParentLayer()) {
        _sound->ParentLayer()->VolumeChangedEvent.remove(layerToken_);
    }
    layerToken_ = {};
}

void AudibleSound::setUpdateVolumeFromLayer(bool update) {
    _updateVolumeFromLayer = update;
    if (update) {
        subscribeToLayer();
    } else {
        unsubscribeFromLayer();
    }
}

void AudibleSound::HandleVolumeChangedEvent(float newVolume) {
    // A relative volume of 0.5 under a layer at 0.8 gives 0.4. With no source, as after CleanUp(),
    // the sound unsubscribes and leaves the manager instead.
    if (source_) {
        source_->setVolume(_sound->RelativeVolume() * newVolume);
        return;
    }
    unsubscribeFromLayer();
    if (const auto manager = SoundManager::currentInstance()) {
        manager->removePlaying(*this);
    }
}

bool AudibleSound::loop() const {
    return source_ && source_->loop();
}

void AudibleSound::setLoop(bool loop) {
    if (!source_) {
        engine::Console::error("Cannot set loop, source does not yet exist. (Call play first)");
        return;
    }
    source_->setLoop(loop);
}

bool AudibleSound::isPlaying() const {
    return source_ && source_->isPlaying();
}
float AudibleSound::Length() const {
    return _sound->Length();
}
const std::string& AudibleSound::Name() const {
    return _sound->Name();
}
float AudibleSound::ActualVolume() const {
    return source_ ? source_->volume() : 0.0f;
}
void AudibleSound::setActualVolume(float volume) {
    if (source_) {
        source_->setVolume(volume);
    }
}
float AudibleSound::Position() const {
    return source_ ? source_->time() : 0.0f;
}

void AudibleSound::setPosition(float seconds) {
    if (!source_) {
        return;
    }
    // Seeking to 50 in a 30-second clip lands on 30. A running wait is restarted because the time
    // left has changed; a paused sound has none and gets one from Play().
    source_->setTime(std::min(seconds, Length()));
    if (dispatcher.running()) {
        startCompletion();
    }
}

void AudibleSound::Play() {
    if (!proccessor) {
        engine::Console::warning("Dew to construcor failure sound cannot play!");
        return;
    }
    SoundManager::getInstance()->addPlaying(shared_from_this());
    if (!source_) {
        engine::AudioSource& made = targetHost->addComponent<engine::AudioSource>();
        made.setPlayOnAwake(false);
        made.setClip(_sound->Clip());
        if (SoundManager::mixer()) {
            made.setMixerGroup(SoundManager::mixer());
        }
        const auto& layer = _sound->ParentLayer();
        // A clip without a layer plays at its relative volume alone.
        made.setVolume(_sound->RelativeVolume() * (layer ? layer->Volume() : 1.0f));
        source_ = &made;
    }
    source_->play();
    startCompletion();
}

void AudibleSound::startCompletion() {
    // One wait per play: a second Play() on a running sound (the seek path of a player) would
    // otherwise leave the first wait running and complete the sound twice.
    stopCompletion();
    // The routine owns a shared pointer to the sound, which keeps it alive while the wait is
    // pending.
    dispatcher = proccessor->startRoutine(dispatchCompleteEvent(shared_from_this()));
}

void AudibleSound::stopCompletion() {
    if (proccessor && dispatcher.running()) {
        proccessor->stopRoutine(dispatcher);
    }
    dispatcher = {};
}

engine::Routine AudibleSound::dispatchCompleteEvent(std::shared_ptr<AudibleSound> self) {
    // A 30-second clip resumed at 12 waits 18 seconds.
    const float remaining = self->source_ ? self->Length() - self->source_->time() : 0.0f;
    co_yield engine::wait::seconds(remaining);
    // Checked after the wait, so looping switched on during playback still suppresses the
    // completion.
    if (self->loop()) {
        co_return;
    }
    // Removal comes before the event, or a listener that plays the sound again would lose its new
    // entry.
    if (const auto manager = SoundManager::currentInstance()) {
        manager->removePlaying(*self);
    }
    self->SoundComplete(*self);
}

void AudibleSound::Pause(bool removeFromPlaying) {
    if (!source_) {
        return;
    }
    source_->pause();
    if (removeFromPlaying) {
        if (const auto manager = SoundManager::currentInstance()) {
            manager->removePlaying(*this);
        }
    }
    stopCompletion();
}

void AudibleSound::Stop() {
    stopCompletion();
    if (const auto manager = SoundManager::currentInstance()) {
        manager->removePlaying(*this);
    }
    // The source is stopped but kept, so a later Play() reuses it.
    if (source_) {
        source_->stop();
    }
}

void AudibleSound::CleanUp() {
    if (source_) {
        source_->destroy();
    }
    // With the reference empty, a later Play() builds and configures a new source.
    source_.reset();
}

}  // namespace VeskUtils::Sound
