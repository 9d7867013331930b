#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace engine {

// A weak handle to a scene object or component: it reads as empty once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* target)          // NOLINT(google-explicit-constructor)
        : life_(target ? static_cast<const Object*>(target)->liveness() : nullptr), ptr_(target) {}
    Ref(T& target) : Ref(&target) {}  // NOLINT(google-explicit-constructor)

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(
        const Ref<U>& other)  // NOLINT(google-explicit-constructor)
        : Ref(other.get()) {}

    T* get() const noexcept { return life_ && life_->target ? ptr_ : nullptr; }
    explicit operator bool() const noexcept { return get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) {
            throw InvalidOperationError("A reference to a destroyed or missing " + typeName<T>() +
                                        " was used.");
        }
        return *target;
    }

    void reset() noexcept {
        life_.reset();
        ptr_ = nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.get() == b; }

private:
    std::shared_ptr<detail::Liveness> life_;
    T* ptr_ = nullptr;
};

// A Ref to the same target seen as U, empty when the target is no U.
template <class U, class T>
Ref<U> refCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.get()));
}

}  // namespace engine
