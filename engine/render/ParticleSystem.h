#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Particles shot out from the object's position, good for celebrations: stars, sparks, confetti.
// While playing it emits `emissionRate` particles a second (and `burst` at once when it starts)
// for `duration` seconds, again and again when looping. Each particle lives `startLifetime`
// seconds, flies off at `startSpeed` in a direction within `spreadAngle` degrees around the
// object's up, falls with gravity, grows to `endSize` times its start size and, with `fadeOut`,
// fades away. Its colour is `startColor`, or one of `colors` picked at random. Particles live in
// the world: moving the object does not move those already out. Game time drives it.
class ParticleSystem final : public Renderer {
public:
    enum class State { Playing, Paused, Stopped };

    static void describe(Fields<ParticleSystem>& f);

    ParticleSystem();
    ~ParticleSystem() override;

    void play();
    // Stops emitting; particles already out live on.
    void stop();
    // Stops emitting and removes every particle.
    void clear();
    // Freezes everything until play().
    void pause();
    // Shoots `count` particles now, playing or not.
    void emit(int count);

    bool isPlaying() const noexcept { return state_ == State::Playing; }
    bool isPaused() const noexcept { return state_ == State::Paused; }
    bool isStopped() const noexcept { return state_ == State::Stopped; }
    // Emitting, or particles still out.
    bool isAlive() const noexcept;
    std::size_t particleCount() const noexcept { return particles_.size(); }
    // Seconds into the current cycle.
    float time() const noexcept { return time_; }

    bool playOnAwake() const noexcept { return playOnAwake_; }
    void setPlayOnAwake(bool on) noexcept { playOnAwake_ = on; }
    float duration() const noexcept { return duration_; }
    void setDuration(float seconds) noexcept { duration_ = seconds; }
    bool looping() const noexcept { return looping_; }
    void setLooping(bool looping) noexcept { looping_ = looping; }
    float emissionRate() const noexcept { return emissionRate_; }
    void setEmissionRate(float perSecond) noexcept { emissionRate_ = perSecond; }
    int burst() const noexcept { return burst_; }
    void setBurst(int count) noexcept { burst_ = count; }
    float startLifetime() const noexcept { return lifetime_; }
    void setStartLifetime(float seconds) noexcept { lifetime_ = seconds; }
    float startSpeed() const noexcept { return speed_; }
    void setStartSpeed(float unitsPerSecond) noexcept { speed_ = unitsPerSecond; }
    float startSize() const noexcept { return size_; }
    void setStartSize(float units) noexcept { size_ = units; }
    Color startColor() const noexcept { return color_; }
    void setStartColor(Color color) noexcept { color_ = color; }
    int maxParticles() const noexcept { return maxParticles_; }
    void setMaxParticles(int count) noexcept { maxParticles_ = count; }
    // Seeds the random choices, for effects that must repeat exactly.
    void setSeed(std::uint32_t seed) { random_.seed(seed); }

    // Raised once when the system stops by itself: not looping, done emitting, last particle gone.
    Event<ParticleSystem&> finished;

    Rect bounds() const override;
    void submit(DrawList& list) override;

protected:
    void awake() override;
    void update() override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
        float spin = 0;
        Color color;
    };

    void simulate(float dt);
    void emitOne();
    float uniform(float from, float to);
    Sprite& particleSprite() const;

    bool playOnAwake_ = true;
    float duration_ = 5;
    bool looping_ = true;
    float emissionRate_ = 10;
    int burst_ = 0;
    float lifetime_ = 5;
    float speed_ = 5;
    float speedVariation_ = 0;
    float size_ = 1;
    float endSize_ = 1;
    Color color_ = Color::white();
    std::vector<Color> colors_;
    bool fadeOut_ = true;
    float gravity_ = 0;
    float spreadAngle_ = 360;
    float spinSpeed_ = 0;
    int maxParticles_ = 1000;
    Ref<Sprite> sprite_;

    State state_ = State::Stopped;
    float time_ = 0;
    float emitDebt_ = 0;
    bool emitting_ = false;
    bool burstDue_ = false;
    std::vector<Particle> particles_;
    std::mt19937 random_;
};

}  // namespace engine
