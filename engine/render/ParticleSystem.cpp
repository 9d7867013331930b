/*
 * Emits, ages, moves and draws particles. update() passes game time to simulate(), which moves and
 * expires the particles already out before it emits new ones, and submit() turns each live
 * particle into one draw item. Two members steer this together: state_ says whether the system
 * plays, is paused or is stopped, and emitting_ whether the current cycle still produces. A system
 * that is done emitting stays Playing until its last particle is gone, and only then stops and
 * raises finished.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/BoundingRect.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr int kDotPixels = 32;

// A soft white disc, the particle when no sprite is given.
Sprite& defaultDot() {
    static const auto texture = [] {
        auto t = Texture::create(kDotPixels, kDotPixels);
        const float r = kDotPixels / 2.0f;
        for (int y = 0; y < kDotPixels; ++y) {
            for (int x = 0; x < kDotPixels; ++x) {
                // Distance from the centre as a fraction of the radius. The alpha below is 1 up to
                // a third of the way out, 0.5 at two thirds and 0 at the rim.
                const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
                t->setPixel(x, y,
                            Color::white().withAlpha(std::clamp(1.5f - 1.5f * d, 0.0f, 1.0f)));
            }
        }
        t->setName("particle");
        return t;
    }();
    // As many pixels per unit as the texture is wide, so the dot measures one unit.
    static const auto sprite =
        Sprite::create(*texture, {0, 0, kDotPixels, kDotPixels}, {0.5f, 0.5f}, kDotPixels);
    return *sprite;
}

}  // namespace

void ParticleSystem::describe(Fields<ParticleSystem>& f) {
    f.inherit<Renderer>()
        .field("playOnAwake", &ParticleSystem::playOnAwake_)
        .field("duration", &ParticleSystem::duration_)
        .field("looping", &ParticleSystem::looping_)
        .field("emissionRate", &ParticleSystem::emissionRate_)
        .field("burst", &ParticleSystem::burst_)
        .field("startLifetime", &ParticleSystem::lifetime_)
        .field("startSpeed", &ParticleSystem::speed_)
        .field("speedVariation", &ParticleSystem::speedVariation_)
        .field("startSize", &ParticleSystem::size_)
        .field("endSize", &ParticleSystem::endSize_)
        .field("startColor", &ParticleSystem::color_)
        .field("colors", &ParticleSystem::colors_)
        .field("fadeOut", &ParticleSystem::fadeOut_)
        .field("gravityModifier", &ParticleSystem::gravity_)
        .field("spreadAngle", &ParticleSystem::spreadAngle_)
        .field("spinSpeed", &ParticleSystem::spinSpeed_)
        .field("maxParticles", &ParticleSystem::maxParticles_)
        .field("sprite", &ParticleSystem::sprite_);
}

ParticleSystem::ParticleSystem() : random_(std::random_device{}()) {}
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::awake() {
    if (playOnAwake_) {
        play();
    }
}

void ParticleSystem::play() {
    // Only a stopped system begins a new cycle. From Paused it resumes with its time, emission
    // remainder and pending burst intact; while Playing, the call changes nothing.
    if (state_ == State::Stopped) {
        time_ = 0;
        emitDebt_ = 0;
        emitting_ = true;
        burstDue_ = true;
        state_ = State::Playing;
        return;
    }
    state_ = State::Playing;
}

void ParticleSystem::stop() {
    state_ = State::Stopped;
    emitting_ = false;
}

void ParticleSystem::clear() {
    stop();
    particles_.clear();
}

void ParticleSystem::pause() {
    if (state_ == State::Playing) {
        state_ = State::Paused;
    }
}

bool ParticleSystem::isAlive() const noexcept {
    return (emitting_ && state_ != State::Stopped) || !particles_.empty();
}

void ParticleSystem::emit(int count) {
    // Particles beyond maxParticles_ are dropped, not queued for later. A zero or negative count
    // emits nothing.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles_; ++i) {
        emitOne();
    }
}

float ParticleSystem::uniform(float from, float to) {
    return std::uniform_real_distribution<float>(from, to)(random_);
}

void ParticleSystem::emitOne() {
    const Transform& t = transform();
    // The spread is split evenly around up: 90 degrees gives angles from -45 to 45, here in
    // radians.
    const float half = std::clamp(spreadAngle_, 0.0f, 360.0f) / 2 * static_cast<float>(M_PI) / 180;
    const float angle = uniform(-half, half);
    // Angle 0 is (0, 1, 0), the object's own up once rotated.
    const Vector3 direction = t.rotation() * Vector3{-std::sin(angle), std::cos(angle), 0};
    Particle p;
    p.position = t.position();
    // A speed of 5 with a variation of 0.2 gives 4 to 6 units a second.
    p.velocity = direction * (speed_ * (1 + uniform(-speedVariation_, speedVariation_)));
    // Kept above zero because submit() divides the age by it.
    p.lifetime = std::max(lifetime_, 1e-3f);
    p.size = size_;
    p.spin = spinSpeed_ * uniform(-1, 1);
    p.rotation = uniform(0, 360);
    // The integer distribution includes both ends, hence size() - 1, which would wrap around if an
    // empty list were not handled first.
    p.color =
        colors_.empty()
            ? color_
            : colors_[std::uniform_int_distribution<std::size_t>(0, colors_.size() - 1)(random_)];
    particles_.push_back(p);
}

void ParticleSystem::simulate(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= kGravity * gravity_ * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // Done before emitting, so that the places freed here count towards maxParticles_ in the same
    // step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Particles already out have moved by now, so they live on after stop(); only emission ends
    // here.
    if (!emitting_ || state_ != State::Playing) {
        return;
    }
    if (burstDue_) {
        // On the first frame of a cycle rather than at play(), so that an effect placed right
        // after it was made bursts where it was placed.
        burstDue_ = false;
        emit(burst_);
    }
    const float before = time_;
    time_ += dt;
    // Only the part of the step inside the duration emits. With a duration of 5, a step from 4.9
    // to 5.2 counts as 0.1 seconds.
    const float emitFor = std::min(time_, duration_) - std::min(before, duration_);
    emitDebt_ += emitFor * emissionRate_;
    // Whole particles go out now and the fraction is carried over. At 10 a second and 60 frames a
    // second each frame adds about 0.17, so one comes out roughly every sixth frame.
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    emit(due);
    if (time_ >= duration_) {
        if (looping_) {
            // Keeps the overshoot, 5.2 becoming 0.2 for a duration of 5, so cycles do not drift.
            // The next burst waits for the next step.
            time_ -= duration_;
            burstDue_ = true;
        } else {
            emitting_ = false;
        }
    }
}

void ParticleSystem::update() {
    if (state_ == State::Paused) {
        return;
    }
    const bool wasAlive = isAlive();
    simulate(static_cast<float>(Time::deltaTime()));
    // Comparing with the state before the step raises finished on the change alone. After stop()
    // the state is no longer Playing, so the last particle then goes silently.
    if (state_ == State::Playing && wasAlive && !isAlive()) {
        // Set before the event, so that a handler calling play() starts a fresh cycle.
        state_ = State::Stopped;
        finished(*this);
    }
}

Sprite& ParticleSystem::particleSprite() const {
    return sprite_ ? *sprite_ : defaultDot();
}

Rect ParticleSystem::bounds() const {
    std::vector<Vector3> points;
    for (const Particle& p : particles_) {
        points.push_back(p.position);
    }
    if (points.empty()) {
        const Vector3 at = transform().position();
        return {at.x, at.y, 0, 0};
    }
    const Rect r = boundingRect(points);
    // The points are particle centres, so the box grows by half of size_ on each side: centres
    // from x 0 to 4 with size 1 give x -0.5 and width 5.
    return {r.x - size_ / 2, r.y - size_ / 2, r.width + size_, r.height + size_};
}

void ParticleSystem::submit(DrawList& list) {
    Sprite& sprite = particleSprite();
    if (!sprite.texture()) {
        return;
    }
    const Rect local = sprite.bounds();
    // Dividing by the longer side makes that side measure the particle's size: a 2 by 1 sprite at
    // size 1 is drawn 1 by 0.5.
    const float spriteSize = std::max(local.width, local.height);
    for (const Particle& p : particles_) {
        const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // Grows linearly over the life: size 1 with endSize_ 3 is 2 at half its lifetime.
        const float size = p.size * (1 + (endSize_ - 1) * life) / spriteSize;
        DrawItem item;
        item.texture = sprite.texture();
        item.source = sprite.rect();
        item.place(Matrix4::trs(p.position, Quaternion::euler({0, 0, p.rotation}), {size, size, 1}),
                   local);
        item.color = fadeOut_ ? p.color.withAlpha(p.color.a * (1 - life)) : p.color;
        stamp(item);
        list.add(std::move(item));
    }
}

}  // namespace engine
