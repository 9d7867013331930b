/*
 * Builds the place named in error messages from the stack of open segments, and resolves the
 * deferred references once their objects exist.
 */
#include "engine/scene/LoadContext.h"

#include "engine/core/Errors.h"

namespace engine {

std::string LoadContext::path() const {
    std::string text;
    for (const std::string& s : segments_) {
        // "objects[2]" then "color" gives "objects[2].color"; a segment that starts with a bracket
        // joins without a dot.
        if (!text.empty() && s.front() != '[') {
            text += '.';
        }
        text += s;
    }
    return text;
}

void LoadContext::fail(const std::string& message) const {
    throw FormatError(file_ + ": " + (segments_.empty() ? "" : path() + ": ") + message);
}

void LoadContext::deferReference(std::string objectPath, Binder bind) {
    deferred_.push_back({std::move(objectPath), segments_, std::move(bind)});
}

void LoadContext::resolveReferences(const std::function<SceneObject*(const std::string&)>& lookup) {
    const auto saved = segments_;
    for (Deferred& d : deferred_) {
        // Reading has long moved on, so the segments saved with the reference are put back: a
        // failure then names the place where it was written.
        segments_ = d.segments;
        SceneObject* target = lookup(d.objectPath);
        if (!target) {
            fail("no object at path '" + d.objectPath + "'");
        }
        d.bind(*target, *this);
    }
    segments_ = saved;
    deferred_.clear();
}

}  // namespace engine
