/*
 * Checks how scene and template files in JSON become objects and components, and how faults in
 * them are reported. Each test writes small files into the fixture's content folder, loads them
 * through the driver and compares the resulting Probe or Special fields. Broken files go through
 * loadSceneAsync, where the fault ends up in the operation's error text and the running scene has
 * to survive. The last test covers loadScene, which throws at the call instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/scene/Instantiate.h"
#include "tests/engine/scene/SceneFixture.h"

using engine::SceneObject;
using testing::ElementsAre;
using testing::HasSubstr;
using vesk::test::Mode;
using vesk::test::Probe;
using vesk::test::sceneEvents;
using vesk::test::Special;

namespace {

using SceneFileTest = vesk::test::SceneTest;

TEST_F(SceneFileTest, EveryKindOfFieldIsRead) {
    // The scene's prefab field refers to this template by name, so the file has to exist before
    // the scene is loaded.
    writeTemplate("Enemy", R"({"name": "Enemy"})");
    // Some values have a short form: a single number as rotation turns about z, and a single
    // number as scale applies to all three axes. Inner uses the long forms. References are written
    // as paths from the scene's top level, such as Holder/Inner.
    writeScene("Fields", R"({"objects": [
        {"name": "Holder", "tag": "Player", "hidden": true,
         "transform": {"position": [1, 2, 3], "rotation": 90, "scale": 2},
         "components": [{"type": "Probe", "speed": 2.5, "count": 7, "flag": true,
                         "label": "hello", "mode": "Running", "color": "#FF000080",
                         "size": [3, 4], "offset": [5, 6], "area": [0, 1, 2, 3],
                         "numbers": [1, 2, 3], "range": {"low": -1, "high": 1},
                         "target": "Holder/Inner", "partner": "Holder", "prefab": "Enemy",
                         "level": 4}],
         "children": [{"name": "Inner", "active": false,
                       "transform": {"rotation": [0, 0, 45], "scale": [1, 2, 1]}}]}
    ]})");
    driver().loadScene("Fields");

    SceneObject& holder = object("Holder");
    EXPECT_EQ(holder.tag(), "Player");
    EXPECT_TRUE(holder.hidden());
    EXPECT_EQ(holder.transform().localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_NEAR(holder.transform().localEulerAngles().z, 90, 1e-4);
    EXPECT_EQ(holder.transform().localScale(), engine::Vector3(2, 2, 2));

    const Probe& p = *holder.getComponent<Probe>();
    EXPECT_FLOAT_EQ(p.speed, 2.5f);
    EXPECT_EQ(p.count, 7);
    EXPECT_TRUE(p.flag);
    EXPECT_EQ(p.label, "hello");
    EXPECT_EQ(p.mode, Mode::Running);
    EXPECT_FLOAT_EQ(p.color.r, 1);
    EXPECT_FLOAT_EQ(p.color.g, 0);
    // The last two digits of #FF000080 are the alpha: hexadecimal 80 is 128, and 128 / 255 is
    // about 0.502.
    EXPECT_NEAR(p.color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(p.size, engine::Vector2(3, 4));
    // Two numbers are enough for a Vector3 field; z is then 0.
    EXPECT_EQ(p.offset, engine::Vector3(5, 6, 0));
    EXPECT_EQ(p.area, (engine::Rect{0, 1, 2, 3}));
    EXPECT_THAT(p.numbers, ElementsAre(1, 2, 3));
    EXPECT_FLOAT_EQ(p.range.low, -1);
    EXPECT_FLOAT_EQ(p.range.high, 1);
    EXPECT_EQ(p.target.get(), &object("Holder/Inner"));
    // The path names Holder, and the reference is bound to the Probe on it, which here is the very
    // component that holds the reference.
    EXPECT_EQ(p.partner.get(), &p);
    EXPECT_EQ(p.prefab.name(), "Enemy");
    // The file says 4 and setLevel multiplies by 10, so 40 shows that the value was not written to
    // the member directly.
    EXPECT_EQ(p.level(), 40);  // through its setter

    SceneObject& inner = object("Holder/Inner");
    EXPECT_FALSE(inner.activeSelf());
    EXPECT_NEAR(inner.transform().localEulerAngles().z, 45, 1e-4);
    EXPECT_EQ(driver().runtime().scenes().activeScene().name(), "Fields");
}

TEST_F(SceneFileTest, InheritedFieldsAreReadWithTheirOwn) {
    writeScene("Inherit", R"({"objects": [
        {"name": "S", "components": [{"type": "Special", "speed": 3, "extra": "more"}]}]})");
    driver().loadScene("Inherit");
    // speed is described by Probe and extra by Special; both are set from one flat list of keys.
    const auto& s = *object("S").getComponent<Special>();
    EXPECT_FLOAT_EQ(s.speed, 3);
    EXPECT_EQ(s.extra, "more");
}

// References are bound before any component wakes, even to objects later in the file.
TEST_F(SceneFileTest, ReferencesAreBoundBeforeAwake) {
    writeScene("Refs", R"({"objects": [
        {"name": "First", "components": [{"type": "Probe", "target": "Second/Leaf"}]},
        {"name": "Second", "children": [{"name": "Leaf", "components": [{"type": "Probe"}]}]}]})");
    driver().loadScene("Refs");
    // targetAtAwake is filled inside awake, so it holds Leaf only if the reference was bound by
    // then, although Second comes after First in the file.
    EXPECT_EQ(object("First").getComponent<Probe>()->targetAtAwake, "Leaf");
    // Every awake before any start.
    EXPECT_THAT(sceneEvents(), ElementsAre("First.awake", "Leaf.awake"));
    // Loading alone only wakes the components; start follows in the next frame, in the same order.
    driver().step();
    EXPECT_THAT(sceneEvents(),
                ElementsAre("First.awake", "Leaf.awake", "First.start", "Leaf.start"));
}

TEST_F(SceneFileTest, TemplateInstancesTakeTheirOverridesAndBindTheirOwnReferences) {
    // Paths in a template count from its own root, so Eye is written without the template's name
    // and still resolves after an instance has been renamed.
    writeTemplate("Enemy", R"({"name": "Enemy", "tag": "Foe",
        "components": [{"type": "Probe", "target": "Eye", "partner": ""}],
        "children": [{"name": "Eye"}]})");
    // Name, transform and active state given here replace the template's. What is not given, such
    // as the tag, comes from the template.
    writeScene("WithTemplates", R"({"objects": [
        {"template": "Enemy", "name": "Left", "transform": {"position": [-1, 0, 0]}},
        {"template": "Enemy", "name": "Right", "active": false}]})");
    driver().loadScene("WithTemplates");

    SceneObject& left = object("Left");
    SceneObject& right = object("Right");
    EXPECT_EQ(left.tag(), "Foe");
    EXPECT_EQ(left.transform().localPosition(), engine::Vector3(-1, 0, 0));
    EXPECT_FALSE(right.activeSelf());
    EXPECT_EQ(left.getComponent<Probe>()->target.get(), &object("Left/Eye"));
    EXPECT_EQ(left.getComponent<Probe>()->partner.get(), left.getComponent<Probe>());
    // An inactive instance has its references bound as well, and to its own Eye rather than
    // Left's.
    EXPECT_EQ(right.getComponent<Probe>()->target.get(), &object("Right/Eye"));
}

// The scene is the whole text of the file. The path and the problem are searched for as parts of
// the error message, so the wording around them may change freely. The name becomes the test's
// suffix and must be unique.
struct BrokenCase {
    const char* name;
    const char* scene;
    const char* jsonPath;
    const char* problem;
};

// Each scene file is wrong in one place; the load fails naming the file and the place.
const BrokenCase kBroken[] = {
    {"BrokenReference",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "A/Missing"}]}]})",
     "objects[0].components[0].target", "no object at path 'A/Missing'"},
    {"ReferenceToAMissingComponent",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "partner": "B"}]},
                     {"name": "B"}]})",
     "objects[0].components[0].partner", "no component of the referenced type"},
    {"UnknownField",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "sped": 1}]}]})",
     "objects[0].components[0].sped", "unknown field 'sped'"},
    {"UnknownFieldInAStructure",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "range": {"lo": 1}}]}]})",
     "objects[0].components[0].range.lo", "unknown field 'lo'"},
    {"UnknownType",
     R"({"objects": [{"name": "A", "children": [{"components": [{"type": "Nope"}]}]}]})",
     "objects[0].children[0].components[0].type", "unknown component type 'Nope'"},
    {"UnknownObjectKey", R"({"objects": [{"name": "A", "colour": "red"}]})", "objects[0].colour",
     "unknown key 'colour'"},
    {"WrongValueType",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "speed": "fast"}]}]})",
     "objects[0].components[0].speed", "expected a number"},
    {"WrongValueTypeInAList",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "numbers": [1, 2.5]}]}]})",
     "objects[0].components[0].numbers[1]", "expected a whole number"},
    {"UnknownEnumName",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "mode": "Flying"}]}]})",
     "objects[0].components[0].mode", "unknown value 'Flying'"},
    {"BadColour",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "color": "#12"}]}]})",
     "objects[0].components[0].color", "expected a colour"},
    {"WrongTransform", R"({"objects": [{"name": "A", "transform": {"position": [1]}}]})",
     "objects[0].transform.position", "expected a list of 3 numbers"},
    {"WrongHeaderType", R"({"objects": [{"name": 5}]})", "objects[0].name", "expected a text"},
    {"UnknownTemplate", R"({"objects": [{"template": "Ghost"}]})", "objects[0].template",
     "No template named 'Ghost'"},
    {"NoObjectList", R"({"things": []})", "", "\"objects\" list"},
    {"NotJson", R"({"objects": [)", "", "parse error"},
    {"NumberBeyondEveryType", R"({"objects": [{"name": "A", "tag": 1e999}]})", "",
     "number overflow"},
};

class BrokenSceneTest : public vesk::test::SceneTest,
                        public testing::WithParamInterface<BrokenCase> {};

// For the case UnknownField, for example, the error has to contain the path of Broken.json, then
// objects[0].components[0].sped and unknown field 'sped'.
TEST_P(BrokenSceneTest, FailsWithTheFileAndThePathAndKeepsTheOldScene) {
    // Survivor carries a Probe so that destroying it would leave an event behind.
    writeScene("Good", R"({"objects": [{"name": "Survivor", "components": [{"type": "Probe"}]}]})");
    driver().loadScene("Good");
    writeScene("Broken", GetParam().scene);

    // A background load does not throw for a bad file. The step lets it finish, and the fault is
    // then read from the operation.
    const auto load = driver().runtime().scenes().loadSceneAsync("Broken");
    driver().step();
    ASSERT_TRUE(load->isDone());
    EXPECT_THAT(load->error(), HasSubstr(sceneFile("Broken")));
    EXPECT_THAT(load->error(), HasSubstr(GetParam().jsonPath));
    EXPECT_THAT(load->error(), HasSubstr(GetParam().problem));
    // The same text must also reach the console, for callers that do not look at the operation.
    EXPECT_TRUE(console.contains(load->error()));

    EXPECT_EQ(scene().name(), "Good");
    EXPECT_NE(scene().find("Survivor"), nullptr);
    // Finding Survivor could also mean that the scene was loaded again; the absence of onDestroy
    // shows that the old one was never taken down.
    EXPECT_THAT(sceneEvents(), testing::Not(testing::Contains("Survivor.onDestroy")));
}

// Makes one test of each row in the table, so a new row needs no further code.
INSTANTIATE_TEST_SUITE_P(Files, BrokenSceneTest, testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneFileTest, AFaultInATemplateNamesTheTemplatesFile) {
    // The template is valid JSON with a known field, but speed is a number and gets true.
    writeTemplate("Faulty", R"({"name": "F", "components": [{"type": "Probe", "speed": true}]})");
    writeScene("UsesFaulty", R"({"objects": [{"template": "Faulty"}]})");
    const auto load = driver().runtime().scenes().loadSceneAsync("UsesFaulty");
    driver().step();
    ASSERT_TRUE(load->isDone());
    // The message has to lead to the template's file, since the scene that uses it has no fault of
    // its own. A template holds a single object, so the path within it begins at components.
    EXPECT_THAT(load->error(), HasSubstr(templateFile("Faulty")));
    EXPECT_THAT(load->error(), HasSubstr("components[0].speed"));
}

// Loading at once reads and checks the file at the call: structural faults throw there.
TEST_F(SceneFileTest, LoadingAtOnceThrowsForAFileThatCannotBeRead) {
    writeScene("Typo", R"({"objects": [{"name": "A", "components": [{"type": "Prob"}]}]})");
    // Caught by hand because the message is examined. An exception of another type is not caught
    // here and fails the test through the framework.
    try {
        driver().runtime().scenes().loadScene("Typo");
        FAIL() << "no error";
    } catch (const engine::FormatError& e) {
        EXPECT_THAT(e.what(), HasSubstr(sceneFile("Typo")));
        EXPECT_THAT(e.what(), HasSubstr("objects[0].components[0].type"));
    }
    // This name is well formed but has no file, which is an IOError. Names that hold a path are
    // refused as arguments instead.
    EXPECT_THROW(driver().runtime().scenes().loadScene("Absent"), engine::IOError);
    for (const char* name : {"../Good", "sub/Good", ""}) {
        EXPECT_THROW(driver().runtime().scenes().loadScene(name), engine::ArgumentError) << name;
    }
}

}  // namespace
