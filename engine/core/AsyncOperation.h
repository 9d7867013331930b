#pragma once

namespace engine {

// Something that completes on a later frame; a routine can wait for it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
    virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

}  // namespace engine
