#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "src/ui/ObjectSequence.h"
#include "tests/support/ConsoleCapture.h"

namespace VeskUtils::Visual::test {

// Counts how often its object was shown and hidden.
class EnableCounter : public engine::Component {
public:
    int enables = 0;
    int disables = 0;

protected:
    void onEnable() override { ++enables; }
    void onDisable() override { ++disables; }
};

// A headless run whose scenes come from tests/data/gametoolkit/scenes, with sequences made in
// code: each child "<name>/<index>" carries an EnableCounter.
class SequenceFixture : public testing::Test {
protected:
    SequenceFixture();

    ObjectSequence& sequence(const std::string& name, int childCount,
                             engine::SceneObject* parent = nullptr);
    // The indices of the children shown.
    static std::vector<int> shown(const ObjectSequence& sequence);
    static EnableCounter& counter(const ObjectSequence& sequence, int child);

    vesk::test::ConsoleCapture console;
    engine::HeadlessDriver driver;
};

}  // namespace VeskUtils::Visual::test
