#include "engine/core/SceneManager.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/FreedMemory.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace engine {

SceneManager::SceneManager(Runtime& runtime)
    : runtime_(runtime),
      active_(std::make_unique<Scene>("Untitled", runtime)),
      persistent_(std::make_unique<Scene>(kPersistentSceneName, runtime)) {}

SceneManager::~SceneManager() = default;

void SceneManager::setSource(std::shared_ptr<const SceneSource> source) {
    source_ = std::move(source);
}

const SceneSource& SceneManager::source() const {
    if (!source_) {
        throw InvalidOperationError("No scene source has been set.");
    }
    return *source_;
}

void SceneManager::loadScene(const std::string& name) {
    std::promise<std::shared_ptr<const PreparedScene>> ready;
    ready.set_value(source().prepare(name));
    pending_.push_back({name, ready.get_future().share(), nullptr, runtime_.time().frameCount});
}

std::shared_ptr<SceneLoadOperation> SceneManager::loadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<SceneLoadOperation>(name);
    auto src = source_;
    if (!src) {
        throw InvalidOperationError("No scene source has been set.");
    }
    auto prepared = std::async(std::launch::async, [src, name] { return src->prepare(name); });
    pending_.push_back({name, prepared.share(), operation, runtime_.time().frameCount});
    return operation;
}

void SceneManager::finishLoads(std::int64_t frame) {
    while (!pending_.empty()) {
        Pending& next = pending_.front();
        const bool background = next.operation != nullptr;
        if (background && (frame <= next.requestedFrame ||
                           (!waitForReading_ && next.prepared.wait_for(std::chrono::seconds(0)) !=
                                                    std::future_status::ready))) {
            return;
        }
        Pending load = std::move(next);
        pending_.erase(pending_.begin());
        try {
            activate(load.name, *load.prepared.get());
        } catch (const std::exception& e) {
            Console::error(std::string("Scene '") + load.name +
                           "' could not be loaded: " + e.what());
            if (background) {
                load.operation->error_ = e.what();
            }
        }
        if (background) {
            load.operation->done_ = true;
        }
        // What the old scene held is free now.
        returnFreedMemory();
    }
}

void SceneManager::activate(const std::string& name, const PreparedScene& prepared) {
    // Built beside the old scene, so that a scene that fails to build leaves the old one running
    // (and the half-built one goes without callbacks: nothing in it woke).
    auto next = std::make_unique<Scene>(name, runtime_);
    next->setBuilding(true);
    source().build(prepared, *next);
    active_->clear();
    active_ = std::move(next);
    ++loadCount_;
    active_->setBuilding(false);
    // A component waking here may move its object out of the scene (to the persistent one) or
    // add new roots: every object the scene was built with is activated once.
    std::vector<Ref<SceneObject>> roots;
    roots.reserve(active_->rootObjects().size());
    for (const auto& root : active_->rootObjects()) {
        roots.emplace_back(root.get());
    }
    for (const Ref<SceneObject>& root : roots) {
        if (root) {
            runtime_.objectActivated(*root);
        }
    }
    sceneLoaded(*active_);
}

void SceneManager::unloadAll() {
    pending_.clear();
    active_->clear();
    persistent_->clear();
}

}  // namespace engine
