#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace vesk::test {

// The hooks that components received, in order, as "label.hook".
class HookLog {
public:
    void add(std::string line) { lines_.push_back(std::move(line)); }
    // Everything logged since the last call.
    std::vector<std::string> take() { return std::exchange(lines_, {}); }

private:
    std::vector<std::string> lines_;
};

// Logs every life-cycle hook it receives; a test may attach an action to any hook.
class Recorder : public engine::Component {
public:
    Recorder(HookLog& log, std::string label) : log_(log), label_(std::move(label)) {}

    // Runs `action` after logging `hook` ("awake", "update", ...), every time it is reached.
    void on(const std::string& hook, std::function<void(Recorder&)> action) {
        actions_[hook] = std::move(action);
    }

protected:
    void awake() override { hook("awake"); }
    void onEnable() override { hook("onEnable"); }
    void start() override { hook("start"); }
    void update() override { hook("update"); }
    void fixedUpdate() override { hook("fixedUpdate"); }
    void lateUpdate() override { hook("lateUpdate"); }
    void onDisable() override { hook("onDisable"); }
    void onDestroy() override { hook("onDestroy"); }
    void onApplicationQuit() override { hook("onApplicationQuit"); }

private:
    void hook(const std::string& name) {
        log_.add(label_ + "." + name);
        if (const auto it = actions_.find(name); it != actions_.end()) {
            // A copy: the action may replace itself or destroy this component.
            auto action = it->second;
            action(*this);
        }
    }

    HookLog& log_;
    std::string label_;
    std::map<std::string, std::function<void(Recorder&)>> actions_;
};

}  // namespace vesk::test
