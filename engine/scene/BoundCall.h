#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

// A call written in a scene file: a method (declared with Fields::method) of the component of a
// named type on a target object. The site that holds it passes Args; a method taking nothing
// may be bound there too. Nothing happens once the target or its component is gone.
template <class... Args>
struct BoundCall {
    Ref<SceneObject> target;
    const ComponentType* type = nullptr;
    std::string method;
    Method::Call<Args...> call;

    void operator()(Args... args) const {
        SceneObject* object = target.get();
        Component* component = object && type ? type->findOn(*object) : nullptr;
        if (component && call) {
            call(*component, args...);
        }
    }
};

// The calls a scene file binds to one event of a component, made in their order.
template <class... Args>
struct BoundCalls {
    std::vector<BoundCall<Args...>> calls;

    bool empty() const noexcept { return calls.empty(); }
    void operator()(Args... args) const {
        // A copy: a call may load a scene or change the list's owner.
        const std::vector<BoundCall<Args...>> snapshot = calls;
        for (const BoundCall<Args...>& call : snapshot) {
            call(args...);
        }
    }
};

// {"target": "Canvas/Menu", "component": "Menu", "method": "open"}; unknown types and methods,
// or a method taking other arguments than the site passes, fail the load.
template <class... Args>
struct FieldCodec<BoundCall<Args...>> {
    static void read(const Json& json, BoundCall<Args...>& value, LoadContext& context) {
        if (!json.is_object() || !json.contains("target") || !json["target"].is_string() ||
            !json.contains("component") || !json.contains("method")) {
            context.fail("expected {\"target\", \"component\", \"method\"}");
        }
        const std::string typeName = json["component"].get<std::string>();
        value.method = json["method"].get<std::string>();
        value.type = ComponentRegistry::instance().find(typeName);
        if (!value.type) {
            context.fail("unknown component type '" + typeName + "'");
        }
        const Method* method = value.type->method(value.method);
        if (!method) {
            context.fail("component type '" + typeName + "' has no method '" + value.method + "'");
        }
        value.call = method->callFor<Args...>();
        if (!value.call) {
            context.fail("method '" + value.method + "' of '" + typeName +
                         "' does not take what this event passes");
        }
        FieldCodec<Ref<SceneObject>>::read(json["target"], value.target, context);
        context.deferReference(
            json["target"].get<std::string>(),
            [type = value.type, typeName](SceneObject& target, const LoadContext& ctx) {
                if (!type->findOn(target)) {
                    ctx.fail("object '" + target.path() + "' has no " + typeName);
                }
            });
    }
    static void copy(const BoundCall<Args...>& from, BoundCall<Args...>& to,
                     const CopyContext& copies) {
        to = from;
        FieldCodec<Ref<SceneObject>>::copy(from.target, to.target, copies);
    }
};

template <class... Args>
struct FieldCodec<BoundCalls<Args...>> {
    static void read(const Json& json, BoundCalls<Args...>& value, LoadContext& context) {
        FieldCodec<std::vector<BoundCall<Args...>>>::read(json, value.calls, context);
    }
    static void copy(const BoundCalls<Args...>& from, BoundCalls<Args...>& to,
                     const CopyContext& copies) {
        FieldCodec<std::vector<BoundCall<Args...>>>::copy(from.calls, to.calls, copies);
    }
};

}  // namespace engine
