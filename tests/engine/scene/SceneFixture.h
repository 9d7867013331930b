/*
 * Gives the scene tests a common ground: a content folder for each test, a headless driver reading
 * from it, and components that can be filled from JSON. A test writes its files, loads a scene
 * through driver(), steps frames and looks objects up by path. Probe and Special record their
 * hooks in sceneEvents, a list shared by the whole process, so that tests can compare what ran and
 * in which order. The fixture empties that list before it builds the driver.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Paths.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/TempDir.h"

namespace vesk::test {

enum class Mode { Idle, Running };

// The parameter's value is unused; its type alone selects this overload for Mode. The span stays
// valid after the return because the array is static.
inline std::span<const engine::EnumName<Mode>> enumNames(Mode) {
    static constexpr engine::EnumName<Mode> names[] = {{Mode::Idle, "Idle"},
                                                       {Mode::Running, "Running"}};
    return names;
}

struct Range {
    float low = 0;
    float high = 0;
    // The names given here are the keys of the nested object, as in "range": {"low": -1, "high":
    // 1}.
    static void describe(engine::Fields<Range>& f) {
        f.field("low", &Range::low).field("high", &Range::high);
    }
};

// What the components of the scenes under test did, in order, as "object.hook".
inline std::vector<std::string>& sceneEvents() {
    // Created at the first call and kept until the program ends, so a test sees earlier events
    // unless the list is cleared.
    static std::vector<std::string> events;
    return events;
}

// A component with an editor field of every kind.
class Probe : public engine::Component {
public:
    float speed = 0;
    int count = 0;
    bool flag = false;
    std::string label;
    Mode mode = Mode::Idle;
    engine::Color color;
    engine::Vector2 size;
    engine::Vector3 offset;
    engine::Rect area;
    std::vector<int> numbers;
    Range range;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<Probe> partner;
    engine::Template prefab;

    int level() const { return level_; }
    // Changes the value on purpose: 4 in a file reads back as 40, which tells a call of the setter
    // from a plain write.
    void setLevel(int level) { level_ = level * 10; }

    // The name of the target when the component woke: references are bound before anything wakes.
    std::string targetAtAwake;

    // Plain members are listed by pointer, while level goes through its getter and setter.
    // targetAtAwake is left out because it is a result and not something a file may set.
    static void describe(engine::Fields<Probe>& f) {
        f.field("speed", &Probe::speed)
            .field("count", &Probe::count)
            .field("flag", &Probe::flag)
            .field("label", &Probe::label)
            .field("mode", &Probe::mode)
            .field("color", &Probe::color)
            .field("size", &Probe::size)
            .field("offset", &Probe::offset)
            .field("area", &Probe::area)
            .field("numbers", &Probe::numbers)
            .field("range", &Probe::range)
            .field("target", &Probe::target)
            .field("partner", &Probe::partner)
            .field("prefab", &Probe::prefab)
            .property("level", &Probe::level, &Probe::setLevel);
    }

protected:
    void awake() override {
        targetAtAwake = target ? target->name() : "";
        record("awake");
    }
    void start() override { record("start"); }
    void onDestroy() override { record("onDestroy"); }

private:
    // Uses the name the object has at that moment, so a copy is recorded as, for example,
    // Turret(Clone).awake.
    void record(const char* hook) { sceneEvents().push_back(sceneObject().name() + "." + hook); }
    int level_ = 0;
};

// Inherits Probe's fields and adds one.
class Special : public Probe {
public:
    std::string extra;
    static void describe(engine::Fields<Special>& f) {
        // Takes over the keys described by Probe, so a file can set speed and extra side by side.
        f.inherit<Probe>().field("extra", &Special::extra);
    }
};

// A content folder of its own for each test, with a driver that reads it.
class SceneTest : public testing::Test {
protected:
    // The content path is set and both component types are registered before the driver exists, so
    // everything it loads can find them. The path and the registry are shared by the process, so
    // this is repeated for each test.
    SceneTest() {
        engine::Paths::setContent(content_.path());
        std::filesystem::create_directories(content_ / "scenes");
        std::filesystem::create_directories(content_ / "prefabs");
        engine::ComponentRegistry::instance().add<Probe>("Probe");
        engine::ComponentRegistry::instance().add<Special>("Special");
        sceneEvents().clear();
        driver_ = std::make_unique<engine::HeadlessDriver>();
    }

    void writeScene(const std::string& name, const std::string& json) {
        write(content_ / "scenes" / (name + ".json"), json);
    }
    void writeTemplate(const std::string& name, const std::string& json) {
        write(content_ / "prefabs" / (name + ".json"), json);
    }
    std::string sceneFile(const std::string& name) const {
        return (content_ / "scenes" / (name + ".json")).string();
    }
    std::string templateFile(const std::string& name) const {
        return (content_ / "prefabs" / (name + ".json")).string();
    }

    engine::HeadlessDriver& driver() { return *driver_; }
    // Asks for the active scene at each call, because a load replaces it; a reference kept across
    // a load would still mean the old scene.
    engine::Scene& scene() { return driver_->runtime().scenes().activeScene(); }
    // Throws for an unknown path, so a wrong path ends the test with that path in the message
    // instead of a null dereference.
    engine::SceneObject& object(const std::string& path) {
        engine::SceneObject* found = scene().find(path);
        if (!found) {
            throw std::runtime_error("no object " + path);
        }
        return *found;
    }

    ConsoleCapture console;

private:
    static void write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }

    // Declared before driver_ and therefore destroyed after it, so the folder object outlives the
    // driver that reads from it.
    TempDir content_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
};

}  // namespace vesk::test
