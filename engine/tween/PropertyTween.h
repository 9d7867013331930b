#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/tween/Tween.h"

namespace engine {

// A tween of a value read and written through a getter and a setter. V needs a lerp(a, b, t)
// that goes on beyond t = 1 (found by argument lookup or as V::lerp) and operator+ for relative
// tweens; floats, vectors and colours qualify (colours not relatively).
template <class V>
class PropertyTween final : public Tween {
public:
    PropertyTween(Object& target, std::function<V()> get, std::function<void(V)> set, V end,
                  float duration, Ease ease)
        : Tween(target, duration, ease), get_(std::move(get)), set_(std::move(set)), end_(end) {}

    Tween& from() override {
        const V current = get_();
        start_ = relative() ? add(current, end_) : end_;
        end_ = current;
        markBegun();
        set_(start_);
        return *this;
    }

private:
    void begin() override {
        start_ = get_();
        if (relative()) {
            end_ = add(start_, end_);
        }
    }

    void apply(float progress) override { set_(lerp(start_, end_, progress)); }

    static V lerp(const V& a, const V& b, float t) {
        if constexpr (std::is_arithmetic_v<V>) {
            return a + (b - a) * t;
        } else {
            return V::lerp(a, b, t);
        }
    }
    static V add(const V& a, const V& b) {
        if constexpr (requires { a + b; }) {
            return a + b;
        } else {
            throw NotSupportedError("This value cannot be tweened by an amount.");
        }
    }

    std::function<V()> get_;
    std::function<void(V)> set_;
    V start_{};
    V end_;
};

}  // namespace engine
