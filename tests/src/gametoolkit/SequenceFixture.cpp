/*
 * Builds ObjectSequence objects in code and reads back which children are active, so a test can
 * check a sequence without a scene file. The constructor prepares what scene loading depends on:
 * the component types are registered and the scene source is set before a test body runs.
 */
#include "tests/src/gametoolkit/SequenceFixture.h"

#include <filesystem>
#include <memory>

#include "engine/scene/SceneFiles.h"
#include "src/gametoolkit/RegisterGameToolkitComponents.h"
#include "src/ui/RegisterUiComponents.h"
#include "tests/support/SourceDir.h"

namespace VeskUtils::Visual::test {

SequenceFixture::SequenceFixture() {
    Interface::UI::registerUiComponents();
    GameUtil::registerGameToolkitComponents();
    driver.runtime().scenes().setSource(std::make_shared<engine::SceneFiles>(
        vesk::test::sourceDir() / "tests/data/gametoolkit/scenes"));
}

ObjectSequence& SequenceFixture::sequence(const std::string& name, int childCount,
                                          engine::SceneObject* parent) {
    auto& object = parent ? parent->createChild(name) : engine::SceneObject::create(name);
    auto& result = object.addComponent<ObjectSequence>();
    for (int i = 0; i < childCount; ++i) {
        auto& child = object.createChild(std::to_string(i));
        child.addComponent<EnableCounter>();
        // Children go in by index, so a child's name, its place in children and the number shown()
        // reports agree: child "2" is children[2].
        result.children.emplace_back(child);
    }
    return result;
}

std::vector<int> SequenceFixture::shown(const ObjectSequence& sequence) {
    std::vector<int> indices;
    for (std::size_t i = 0; i < sequence.children.size(); ++i) {
        if (sequence.children[i]->activeSelf()) {
            indices.push_back(static_cast<int>(i));
        }
    }
    return indices;
}

// Works for children made by sequence(), which gives each an EnableCounter; the result of
// getComponent is dereferenced without a null test.
EnableCounter& SequenceFixture::counter(const ObjectSequence& sequence, int child) {
    return *sequence.children.at(child)->getComponent<EnableCounter>();
}

}  // namespace VeskUtils::Visual::test
