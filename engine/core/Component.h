#pragma once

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
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationQuit() {}

private:
    friend class SceneObject;
    friend class Runtime;
    friend class ComponentLifecycle;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;     // enabled and active: in the frame loop's lists
    std::size_t slot_ = 0;  // index in the frame loop's list while live
};

}  // namespace engine
