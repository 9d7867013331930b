#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>

#include "engine/core/ComponentList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

class SceneObject;
class Transform;

// Behaviour attached to a scene object. Its life: awake when its object is first active, enabled
// while it and its object are active, start once before its first frame step, then frame, fixed
// and after-frame steps until it is disabled or destroyed.
class Component : public Object {
public:
    ~Component() override = default;

    // Components are kept side by side (see ComponentHeap); over-aligned ones on their own.
    static void* operator new(std::size_t size);
    static void operator delete(void* place, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* place, std::align_val_t alignment) noexcept;

    SceneObject& sceneObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const noexcept { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and awake.
    bool isActiveAndEnabled() const;

    // The first component of type T on this component's object.
    template <class T, class Owner = SceneObject>
    T* getComponent() const {
        return static_cast<Owner*>(owner_)->template getComponent<T>();
    }

    // Routines run on this component and stop when it is destroyed or its object deactivated.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(const RoutineHandle& handle);
    void stopAllRoutines();

    // Removes the component at the end of the frame, or at once.
    void destroy();
    void destroyImmediate();

protected:
    Component() = default;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // The default frame steps do nothing and take the component out of that step's list for
    // good; an override that calls its base's default leaves the list too.
    virtual void update();
    virtual void fixedUpdate();
    virtual void lateUpdate();
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationQuit() {}

private:
    friend class SceneObject;
    friend class Runtime;
    friend class ComponentLifecycle;
    friend class ComponentList;
    friend class RoutineScheduler;
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;

    void leaveStep(ComponentPass pass);
    bool takesStep(ComponentPass pass) const noexcept;

    // The small fields first, where they fill the end of Object: a component with one word of
    // its own then takes one cache line.
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;              // enabled and active: in the frame loop's lists
    std::uint8_t defaultSteps_ = 0;  // the frame steps it was found not to take, by pass bit
    // Routines were started on it since they were last all stopped: stopping the routines of
    // the many components that never had one looks through none.
    bool mayHaveRoutines_ = false;
    // Its index in each of the frame loop's lists; kNoSlot where it is not in one.
    std::array<std::uint32_t, kComponentPasses> slots_{kNoSlot, kNoSlot, kNoSlot, kNoSlot};
    SceneObject* owner_ = nullptr;
};

}  // namespace engine
