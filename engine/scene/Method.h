#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeindex>

#include "engine/core/Component.h"

namespace engine {

// A member function of a component type that scene files may name as the target of a call.
// `call` holds a std::function<void(Component&, Args...)> for the signature void(Args...).
struct Method {
    std::string name;
    std::type_index signature;
    std::any call;

    template <class... Args>
    using Call = std::function<void(Component&, Args...)>;

    template <class... Args>
    bool takes() const {
        return signature == std::type_index(typeid(void(Args...)));
    }
    // The call for a site that passes Args: a method taking exactly those, or one taking
    // nothing, which ignores them. Empty when the method fits neither.
    template <class... Args>
    Call<Args...> callFor() const {
        if (takes<Args...>()) {
            return std::any_cast<Call<Args...>>(call);
        }
        if (takes<>()) {
            return
                [bare = std::any_cast<Call<>>(call)](Component& target, Args...) { bare(target); };
        }
        return {};
    }
};

}  // namespace engine
