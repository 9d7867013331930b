#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "src/magazine/CapitolInterface.h"
#include "src/navigation/InterfaceAction.h"
#include "src/navigation/NavigationEventParams.h"
#include "tests/support/ConsoleCapture.h"

namespace VeskUtils::Interface::test {

using Actions = std::vector<InterfacePlayList::InterfaceAction>;

// A headless run over the product's scenes, in which the scenes the chapter map leads to (the
// video player, games, the difficulty choice) are empty stand-ins from tests/data/magazine.
// The navigation start events of each loaded scene are written down.
class ChapterMapTest : public ::testing::Test {
protected:
    ChapterMapTest();
    ~ChapterMapTest() override;

    // The product's chapters, replaced by these playlists.
    static void setChapters(const std::vector<Actions>& chapters);
    // Loads a scene, lets its components start and listens to its navigation start events.
    void load(const std::string& scene);
    // The chapter map of the chapter at `index`, started.
    CapitolInterface::CapitolInterface& openMap(int index, bool skipNoneVisual = true);
    engine::SceneObject& object(const std::string& path) const;
    // A tap on the object, or two taps 0.1 s apart; the frames they take are stepped.
    void click(const std::string& path);
    void doubleClick(const std::string& path);
    // Steps until the active scene is `scene`.
    bool reaches(const std::string& scene);
    std::string activeScene();
    // The name of the element the map has selected; "" for none.
    std::string selected() const;
    bool markerShown(const std::string& marker) const;

    vesk::test::ConsoleCapture console;
    std::vector<Events::NavigationEventParams> started;
    engine::HeadlessDriver driver;
};

}  // namespace VeskUtils::Interface::test
