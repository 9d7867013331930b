#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Routine;

// What a routine waits for, given to co_yield.
namespace wait {
struct NextFrame {};
struct EndOfFrame {};
struct GameSeconds {
    double seconds;
};
struct RealSeconds {
    double seconds;
};
struct Until {
    std::function<bool()> condition;
};

inline NextFrame nextFrame() {
    return {};
}
inline EndOfFrame endOfFrame() {
    return {};
}
inline GameSeconds seconds(double s) {
    return {s};
}
inline RealSeconds realSeconds(double s) {
    return {s};
}
inline Until until(std::function<bool()> condition) {
    return {std::move(condition)};
}
inline Until whileTrue(std::function<bool()> condition) {
    return {[c = std::move(condition)] { return !c(); }};
}
}  // namespace wait

using YieldInstruction =
    std::variant<wait::NextFrame, wait::EndOfFrame, wait::GameSeconds, wait::RealSeconds,
                 wait::Until, std::shared_ptr<Routine>, std::shared_ptr<AsyncOperation>>;

// A routine spanning frames, written as a C++20 coroutine that co_yields what it waits for:
//   co_yield wait::seconds(2);  co_yield wait::until(...);  co_yield otherRoutine();
//   co_yield asyncOperation;    co_yield nullptr;  (the next frame)
// It runs only when stepped: by the frame loop, honouring each wait, or by hand with step(), which
// ignores the waits.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ResumeAwaiter {
        promise_type* promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle) const noexcept {}
        // A nested routine's error surfaces in the routine that waited for it.
        void await_resume() const {
            if (auto error = std::exchange(promise->nestedError, nullptr)) {
                std::rethrow_exception(error);
            }
        }
    };

    struct promise_type {
        YieldInstruction yielded;
        std::exception_ptr error;
        std::exception_ptr nestedError;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        ResumeAwaiter yield_value(std::nullptr_t) { return yieldInstruction(wait::NextFrame{}); }
        ResumeAwaiter yield_value(wait::NextFrame w) { return yieldInstruction(w); }
        ResumeAwaiter yield_value(wait::EndOfFrame w) { return yieldInstruction(w); }
        ResumeAwaiter yield_value(wait::GameSeconds w) { return yieldInstruction(w); }
        ResumeAwaiter yield_value(wait::RealSeconds w) { return yieldInstruction(w); }
        ResumeAwaiter yield_value(wait::Until w) { return yieldInstruction(std::move(w)); }
        ResumeAwaiter yield_value(Routine&& nested) {
            return yieldInstruction(std::make_shared<Routine>(std::move(nested)));
        }
        template <class Op>
        requires std::is_base_of_v<AsyncOperation, Op> ResumeAwaiter
        yield_value(std::shared_ptr<Op> operation) {
            return yieldInstruction(std::shared_ptr<AsyncOperation>(std::move(operation)));
        }

    private:
        ResumeAwaiter yieldInstruction(YieldInstruction instruction) {
            yielded = std::move(instruction);
            return ResumeAwaiter{this};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    // Runs to the next co_yield or the end. Returns whether more steps follow; an error raised in
    // this step comes out of it and ends the routine.
    bool step();
    bool done() const noexcept { return !handle_ || handle_.done(); }
    explicit operator bool() const noexcept { return static_cast<bool>(handle_); }

    // What the last step yielded.
    YieldInstruction& yielded() { return handle_.promise().yielded; }
    // Hands an error of a routine this one waited for to its next step.
    void failNested(std::exception_ptr error) { handle_.promise().nestedError = std::move(error); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void destroy() noexcept {
        if (handle_) {
            handle_.destroy();
            handle_ = nullptr;
        }
    }

    Handle handle_;
};

}  // namespace engine
