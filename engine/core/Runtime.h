#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Event.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class SceneObject;

// The frame loop and the life of every component in it. One frame, in order: systems' frame
// start (input), starts of new components, fixed steps with physics, starts again, frame steps,
// routines, systems' after-update (tweens), after-frame steps, drawing, end-of-frame routines,
// deferred destruction, finished scene loads, systems' frame end.
class Runtime {
public:
    explicit Runtime(std::unique_ptr<Clock> clock);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime of this process; throws when none exists.
    static Runtime& current();
    static Runtime* currentOrNull() noexcept;

    void step();

    const TimeState& time() const noexcept { return time_; }
    void setTimeScale(float scale);
    SceneManager& scenes() noexcept { return scenes_; }
    RoutineScheduler& routines() noexcept { return routines_; }
    Clock& clock() noexcept { return *clock_; }

    // Systems by type, created on first use.
    template <class S>
    S& system() {
        if (auto* found = findSystem<S>()) {
            return *found;
        }
        auto created = std::make_unique<S>();
        S& s = *created;
        addSystem(std::type_index(typeid(S)), std::move(created));
        return s;
    }
    template <class S>
    S* findSystem() const {
        auto it = systemIndex_.find(std::type_index(typeid(S)));
        return it == systemIndex_.end() ? nullptr : static_cast<S*>(systems_[it->second].get());
    }
    template <class S>
    S& addSystem(std::unique_ptr<S> system) {
        S& s = *system;
        addSystem(std::type_index(typeid(S)), std::move(system));
        return s;
    }

    // Asks the loop to stop; quitRequested() tells the program's loop to call shutdown().
    void quit() noexcept { quitRequested_ = true; }
    bool quitRequested() const noexcept { return quitRequested_; }
    // Tells every live component and the listeners that the application quits, then destroys
    // every scene.
    void shutdown();
    Event<> applicationQuitting;
    // Raised after applicationQuitting by whichever runtime shuts down: for services that outlive
    // one runtime and hold resources of the process, such as open log files. Main thread only.
    static Event<>& processQuitting();

    // Life cycle, driven by scene objects and components.
    void objectActivated(SceneObject& object);
    void objectDeactivated(SceneObject& object);
    void componentAdded(Component& component);
    void componentEnabledChanged(Component& component);
    void destroyLater(SceneObject& object);
    void destroyLater(Component& component);
    void destroyNow(SceneObject& object);
    void destroyNow(Component& component);

    void componentLeftStep(Component& component, ComponentPass pass);

    std::size_t liveComponentCount() const noexcept { return list(ComponentPass::Live).count(); }

private:
    void addSystem(std::type_index type, std::unique_ptr<FrameSystem> system);
    void stepSystems(void (FrameSystem::*phase)());
    void advanceTime();
    void runStarts();
    void runFixedSteps();
    // The hook is a template argument so that it is called directly, not through a pointer.
    template <void (*Step)(Component&)>
    void forEachLive(ComponentPass pass, bool startedOnly);
    ComponentList& list(ComponentPass pass) { return lists_[static_cast<std::size_t>(pass)]; }
    const ComponentList& list(ComponentPass pass) const {
        return lists_[static_cast<std::size_t>(pass)];
    }
    void makeLive(Component& component);
    void makeDormant(Component& component);
    void wake(Component& component);
    void markTree(SceneObject& object);
    void finishDestroy(SceneObject& object);
    void finishDestroy(Component& component);
    void processDestroyQueue();

    std::unique_ptr<Clock> clock_;
    TimeState time_;
    double fixedAccumulator_ = 0;
    double lastRealtime_ = 0;
    RoutineScheduler routines_;
    std::array<ComponentList, kComponentPasses> lists_{
        ComponentList(ComponentPass::Live), ComponentList(ComponentPass::FixedUpdate),
        ComponentList(ComponentPass::Update), ComponentList(ComponentPass::LateUpdate)};
    int iterating_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<SceneObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<std::unique_ptr<FrameSystem>> systems_;
    std::unordered_map<std::type_index, std::size_t> systemIndex_;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    Runtime* previous_;
    // Last, so that scenes are destroyed while everything above still exists.
    SceneManager scenes_;
};

}  // namespace engine
