#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Json.h"

namespace engine {

class SceneObject;

// Where a value being read comes from (file and JSON path, for messages) and the references to
// resolve once every object of the tree exists.
class LoadContext {
public:
    explicit LoadContext(std::string file) : file_(std::move(file)) {}

    const std::string& file() const noexcept { return file_; }
    std::string path() const;
    [[noreturn]] void fail(const std::string& message) const;

    // Scopes a JSON path segment: "objects[2]", "components[0]", "color".
    class Segment {
    public:
        Segment(LoadContext& context, std::string segment) : context_(context) {
            context_.segments_.push_back(std::move(segment));
        }
        ~Segment() { context_.segments_.pop_back(); }
        Segment(const Segment&) = delete;
        Segment& operator=(const Segment&) = delete;

    private:
        LoadContext& context_;
    };

    // A reference by object path, bound once the tree is complete. bind throws (through fail)
    // when the object lacks what the reference needs.
    using Binder = std::function<void(SceneObject& target, const LoadContext& context)>;
    void deferReference(std::string objectPath, Binder bind);

    // Resolves the deferred references against a lookup of object paths.
    void resolveReferences(const std::function<SceneObject*(const std::string&)>& lookup);

private:
    struct Deferred {
        std::string objectPath;
        std::vector<std::string> segments;
        Binder bind;
    };

    std::string file_;
    std::vector<std::string> segments_;
    std::vector<Deferred> deferred_;
};

}  // namespace engine
