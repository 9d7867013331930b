#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSource.h"

namespace engine {

class Runtime;

// A background scene load; done on a later frame, once the new scene has replaced the old one.
class SceneLoadOperation final : public AsyncOperation {
public:
    explicit SceneLoadOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}
    bool isDone() const override { return done_; }
    const std::string& sceneName() const noexcept { return sceneName_; }
    // Empty unless the load failed; the old scene then stays.
    const std::string& error() const noexcept { return error_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    bool done_ = false;
    std::string error_;
};

// The active scene, the scene of objects that survive loads, and the loads in progress.
class SceneManager {
public:
    static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

    explicit SceneManager(Runtime& runtime);
    ~SceneManager();

    void setSource(std::shared_ptr<const SceneSource> source);

    Scene& activeScene() noexcept { return *active_; }
    Scene& persistentScene() noexcept { return *persistent_; }

    // Reads the scene now (throwing when it cannot) and replaces the active one at the end of the
    // frame.
    void loadScene(const std::string& name);
    // Reads the scene on a worker thread; it replaces the active one at the end of a later frame.
    std::shared_ptr<SceneLoadOperation> loadSceneAsync(const std::string& name);
    bool loading() const noexcept { return !pending_.empty(); }
    // When set, a background load finishes on the frame after it was asked for, waiting for the
    // reading if need be: a virtual clock then sees the same frames whatever the machine's speed.
    void setWaitForReading(bool wait) noexcept { waitForReading_ = wait; }

    // Raised after a loaded scene has replaced the active one and its objects are awake.
    Event<Scene&> sceneLoaded;
    // How many scenes have replaced the active one so far.
    std::uint64_t loadCount() const noexcept { return loadCount_; }

    // Frame loop: completes the loads that are ready.
    void finishLoads(std::int64_t frame);
    // Destroys every scene's objects with their callbacks.
    void unloadAll();

private:
    struct Pending {
        std::string name;
        std::shared_future<std::shared_ptr<const PreparedScene>> prepared;
        std::shared_ptr<SceneLoadOperation> operation;
        std::int64_t requestedFrame = 0;
    };

    const SceneSource& source() const;
    void activate(const std::string& name, const PreparedScene& prepared);

    Runtime& runtime_;
    std::shared_ptr<const SceneSource> source_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Pending> pending_;
    bool waitForReading_ = false;
    std::uint64_t loadCount_ = 0;
};

}  // namespace engine
