/*
 * Carries components through their life (awake, enable, start, steps, disable, destroy) and
 * advances time and systems frame by frame. The flags awoken_, live_ and started_ record how far a
 * component has come and keep hooks from running twice. Starts and deferred destruction wait in
 * queues that step() empties at fixed points. Hooks may call back into the runtime, so flags are
 * set before the hook they belong to, and are read again after it where the next decision depends
 * on them.
 */
#include "engine/core/Runtime.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// The runtime constructed last. Each one keeps its predecessor in previous_ and puts it back when
// destroyed, so nested runtimes must end in reverse order.
Runtime* g_current = nullptr;

// Calls a component's hook, reporting what it throws: one faulty component must not stop the
// frame for everyone else.
template <class Hook>
void guarded(Component& component, Hook hook) {
    try {
        hook(component);
    } catch (const std::exception& e) {
        Console::exception(e);
    }
}

// Components live all over the heap: a pass over many of them waits on memory unless the
// components a few steps ahead are fetched while the current one runs.
constexpr std::size_t kPrefetchDistance = 48;

// Inlined from the start: the compiler finds a function that only prefetches free of effects
// and drops its calls.
[[gnu::always_inline]] inline void prefetch(const ComponentList& components, std::size_t i,
                                            std::size_t count) {
    // The last steps of a pass have nothing that far ahead: with 100 entries, the prefetching ends
    // at index 51, which fetches entry 99.
    if (i < count) {
        // As a number: a hole in the list is a null pointer, which takes no offset.
        const auto ahead = reinterpret_cast<std::uintptr_t>(components[i]);
        // A prefetch is a hint that does not fault on a bad address, so a null entry needs no
        // check.
        __builtin_prefetch(reinterpret_cast<const void*>(ahead));
        __builtin_prefetch(reinterpret_cast<const void*>(ahead + 64));
    }
}

}  // namespace

// Private hooks of components, reachable only from the frame loop.
class ComponentLifecycle {
public:
    static void awake(Component& c) { c.awake(); }
    static void onEnable(Component& c) { c.onEnable(); }
    static void start(Component& c) { c.start(); }
    static void update(Component& c) { c.update(); }
    static void fixedUpdate(Component& c) { c.fixedUpdate(); }
    static void lateUpdate(Component& c) { c.lateUpdate(); }
    static void onDisable(Component& c) { c.onDisable(); }
    static void onDestroy(Component& c) { c.onDestroy(); }
    static void onApplicationQuit(Component& c) { c.onApplicationQuit(); }
};

using L = ComponentLifecycle;

Runtime::Runtime(std::unique_ptr<Clock> clock)
    : clock_(std::move(clock)), previous_(g_current), scenes_(*this) {
    // Checked before g_current changes, so a failed construction leaves the former runtime
    // current.
    if (!clock_) {
        throw ArgumentNullError("clock");
    }
    g_current = this;
    // The first frame's delta is measured from here, not from the clock's zero.
    lastRealtime_ = clock_->now();
}

Runtime::~Runtime() {
    // Unloaded while g_current still points here, so hooks that call current() during destruction
    // reach this runtime.
    scenes_.unloadAll();
    g_current = previous_;
}

Runtime& Runtime::current() {
    if (!g_current) {
        throw InvalidOperationError("No engine runtime is running.");
    }
    return *g_current;
}

Runtime* Runtime::currentOrNull() noexcept {
    return g_current;
}

void Runtime::addSystem(std::type_index type, std::unique_ptr<FrameSystem> system) {
    if (systemIndex_.contains(type)) {
        throw DuplicateKeyError("A system of this type has already been added.");
    }
    // The index is a position in systems_, so systems must not be removed or reordered.
    systemIndex_.emplace(type, systems_.size());
    systems_.push_back(std::move(system));
}

void Runtime::setTimeScale(float scale) {
    if (scale < 0) {
        throw ArgumentOutOfRangeError("scale", "Time scale must not be negative.");
    }
    // Zero is allowed and halts scaled time: deltaTime becomes 0 and no fixed steps build up,
    // while unscaled time goes on.
    time_.timeScale = scale;
}

template <void (*Step)(Component&)>
void Runtime::forEachLive(ComponentPass pass, bool startedOnly) {
    ComponentList& components = list(pass);
    // Compacting shifts entries, which would upset the index of an outer pass, so it waits until
    // none is running. The Live list is compacted here too, because the passes of a normal frame
    // do not walk it.
    if (iterating_ == 0) {
        list(ComponentPass::Live).compact();
        components.compact();
    }
    ++iterating_;
    // Components made live during the pass wait for the next one.
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        prefetch(components, i + kPrefetchDistance, count);
        Component* c = components[i];
        // Not yet started (added during this frame) or marked for destruction: no steps.
        if (c && (!startedOnly || (c->started_ && !c->isDestroying()))) {
            guarded(*c, Step);
        }
    }
    --iterating_;
}

// The size is read anew each round, so a system added during a phase still gets that phase. The
// pointer is fetched before the call, so the vector may grow meanwhile.
void Runtime::stepSystems(void (FrameSystem::*phase)()) {
    // By index: a system may make another on first use while being stepped.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        (systems_[i].get()->*phase)();
    }
}

void Runtime::step() {
    clock_->beginFrame();
    advanceTime();
    stepSystems(&FrameSystem::beginFrame);
    // Starts come before the fixed steps so that components queued since the last frame take part
    // in them; the second call serves those the fixed steps brought in, ahead of their first
    // update.
    runStarts();
    runFixedSteps();
    runStarts();
    forEachLive<&L::update>(ComponentPass::Update, true);
    routines_.resumeFrame(time_);
    stepSystems(&FrameSystem::afterUpdate);
    forEachLive<&L::lateUpdate>(ComponentPass::LateUpdate, true);
    stepSystems(&FrameSystem::draw);
    routines_.resumeEndOfFrame(time_);
    processDestroyQueue();
    // Objects of a scene activated here are started by the first runStarts() of the next frame.
    scenes_.finishLoads(time_.frameCount);
    stepSystems(&FrameSystem::endFrame);
}

void Runtime::advanceTime() {
    const double now = clock_->now();
    // A clock that goes backwards counts as no time passed.
    const double realDelta = std::max(0.0, now - lastRealtime_);
    lastRealtime_ = now;
    // A long stall advances the game by at most the maximum, which also limits the fixed steps to
    // catch up on; realtime keeps the full value. A delta of 0.02 at time scale 0.5 gives a
    // deltaTime of 0.01.
    const double delta = std::min(realDelta, Time::kMaximumDeltaTime);
    time_.realtime = now;
    time_.unscaledDeltaTime = delta;
    time_.unscaledTime += delta;
    time_.deltaTime = delta * time_.timeScale;
    time_.time += time_.deltaTime;
    ++time_.frameCount;
}

void Runtime::runFixedSteps() {
    // The remainder carries over: with a step of 0.02 and frames of 0.03, the first frame runs one
    // step and keeps 0.01, the next reaches 0.04 and runs two.
    fixedAccumulator_ += time_.deltaTime;
    // A little slack so a frame of exactly N fixed steps runs N, not N - 1.
    while (fixedAccumulator_ + 1e-9 >= Time::kFixedDeltaTime) {
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        time_.fixedTime += Time::kFixedDeltaTime;
        time_.inFixedStep = true;
        forEachLive<&L::fixedUpdate>(ComponentPass::FixedUpdate, true);
        stepSystems(&FrameSystem::fixedStep);
        time_.inFixedStep = false;
    }
}

void Runtime::runStarts() {
    while (!pendingStart_.empty()) {
        // Moved out because a start may queue more components; the outer loop starts those in the
        // same call.
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (const Ref<Component>& ref : batch) {
            Component* c = ref.get();
            // A component enabled, disabled and enabled again before its start is queued twice;
            // started_ drops the second entry.
            if (!c || c->started_ || c->isDestroying()) {
                continue;
            }
            if (!c->live_) {
                continue;  // queued again when it is enabled
            }
            // Set before the hook, so a component that disables and re-enables itself in start()
            // is not queued again.
            c->started_ = true;
            guarded(*c, &L::start);
        }
    }
}

void Runtime::makeLive(Component& c) {
    if (c.live_) {
        return;
    }
    c.live_ = true;
    for (std::size_t p = 0; p < kComponentPasses; ++p) {
        if (c.takesStep(static_cast<ComponentPass>(p))) {
            lists_[p].add(c);
        }
    }
    guarded(c, &L::onEnable);
    // onEnable may have disabled the component again, so live_ is read once more.
    if (!c.started_ && c.live_) {
        pendingStart_.emplace_back(&c);
    }
}

void Runtime::makeDormant(Component& c) {
    if (!c.live_) {
        return;
    }
    // started_ is left as it is: a component enabled again gets onEnable but no second start.
    c.live_ = false;
    for (ComponentList& l : lists_) {
        l.remove(c);  // the hole is closed before the next pass
    }
    guarded(c, &L::onDisable);
}

void Runtime::componentLeftStep(Component& component, ComponentPass pass) {
    list(pass).remove(component);
}

void Runtime::wake(Component& c) {
    // Awake runs even for a disabled component once its object is active.
    if (!c.awoken_) {
        c.awoken_ = true;
        guarded(c, &L::awake);
    }
    // Read after awake, which may have disabled or destroyed the component or deactivated its
    // object.
    if (c.enabled_ && !c.isDestroying() && c.owner_->activeInHierarchy_) {
        makeLive(c);
    }
}

void Runtime::componentAdded(Component& c) {
    if (c.owner_->activeInHierarchy_) {
        wake(c);
    }
}

void Runtime::componentEnabledChanged(Component& c) {
    // Before awake only enabled_ matters, and wake() reads it when the time comes.
    if (!c.owner_->activeInHierarchy_ || !c.awoken_) {
        return;
    }
    if (c.enabled_) {
        makeLive(c);
    } else {
        makeDormant(c);
    }
}

void Runtime::objectActivated(SceneObject& object) {
    if (object.activeInHierarchy_ || !object.activeSelf_ || object.isDestroying()) {
        return;
    }
    // Set before the hooks: what they add is woken by the adding call, and the flags make these
    // loops pass over it. A hook that deactivates the object ends both loops. The caller must have
    // made sure that the parent is active.
    object.activeInHierarchy_ = true;
    // Indexes, not iterators: a hook may add components or children.
    for (std::size_t i = 0; i < object.components_.size() && object.activeInHierarchy_; ++i) {
        wake(*object.components_[i]);
    }
    for (std::size_t i = 0; i < object.children_.size() && object.activeInHierarchy_; ++i) {
        objectActivated(*object.children_[i]);
    }
}

void Runtime::objectDeactivated(SceneObject& object) {
    if (!object.activeInHierarchy_) {
        return;
    }
    object.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // Routines are stopped when the object is deactivated; componentEnabledChanged() does not
        // stop them.
        routines_.stopAll(&c);
        makeDormant(c);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        objectDeactivated(*object.children_[i]);
    }
}

void Runtime::destroyLater(SceneObject& object) {
    if (object.isDestroying()) {
        return;
    }
    // The whole tree is marked at once but only its top is queued, since the children go with it.
    // A later request for a marked child returns early.
    markTree(object);
    destroyObjects_.emplace_back(&object);
}

void Runtime::markTree(SceneObject& object) {
    object.markDestroying();
    for (const auto& c : object.components_) {
        c->markDestroying();
    }
    for (const auto& child : object.children_) {
        markTree(*child);
    }
}

void Runtime::destroyLater(Component& component) {
    if (component.isDestroying()) {
        return;
    }
    component.markDestroying();
    destroyComponents_.emplace_back(&component);
}

void Runtime::destroyNow(Component& component) {
    component.markDestroying();
    finishDestroy(component);
    auto& list = component.owner_->components_;
    // Searched after the hooks have run, as they may have changed the list.
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const auto& p) { return p.get() == &component; });
    if (it != list.end()) {
        // Held until the entry is erased, so the destructor runs with the list already in order.
        auto owned = std::move(*it);
        list.erase(it);
    }
}

void Runtime::finishDestroy(Component& c) {
    routines_.stopAll(&c);
    makeDormant(c);
    // Only a component that was awoken gets onDestroy, and clearing the flag keeps it to one call.
    if (c.awoken_) {
        c.awoken_ = false;
        guarded(c, &L::onDestroy);
    }
}

void Runtime::finishDestroy(SceneObject& object) {
    object.markDestroying();
    // Deactivating the whole tree first lets its onDisable hooks run before the first onDestroy.
    objectDeactivated(object);
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        c.markDestroying();
        finishDestroy(c);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        finishDestroy(*object.children_[i]);
    }
}

void Runtime::destroyNow(SceneObject& object) {
    finishDestroy(object);
    // Detached after the hooks, which can thus still see the parent; the object is freed on
    // return.
    auto owned = object.detach();
}

void Runtime::processDestroyQueue() {
    // Repeated because onDestroy may queue more. A Ref whose target already went with something
    // else gives null and is skipped.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (const Ref<Component>& ref : components) {
            if (Component* c = ref.get()) {
                destroyNow(*c);
            }
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (const Ref<SceneObject>& ref : objects) {
            if (SceneObject* o = ref.get()) {
                destroyNow(*o);
            }
        }
    }
}

void Runtime::shutdown() {
    if (shutDown_) {
        return;
    }
    // Set first, so a quit hook that calls shutdown() again returns at once.
    shutDown_ = true;
    // Components that have not started yet are told too.
    forEachLive<&L::onApplicationQuit>(ComponentPass::Live, false);
    applicationQuitting();
    processQuitting()();
    scenes_.unloadAll();
}

Event<>& Runtime::processQuitting() {
    // Shared by all runtimes of the process, so its listeners carry over from one to the next.
    static Event<> quitting;
    return quitting;
}

}  // namespace engine
