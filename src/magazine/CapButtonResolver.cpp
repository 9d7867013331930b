/*
 * Gives the number-named children of a chapter object their Element components when the object
 * awakes. The children are gathered and sorted first, then typed by their place in that order,
 * alternating lesson and game.
 */
#include "src/magazine/CapButtonResolver.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "src/common/StringUtils.h"
#include "src/logging/VESKLogger.h"
#include "src/magazine/Element.h"

namespace VeskUtils::Interface::CapitolInterface {

void CapButtonResolver::awake() {
    std::vector<std::pair<int, engine::SceneObject*>> numbered;
    for (const auto& child : sceneObject().children()) {
        if (Common::StringUtils::isInt(child->name())) {
            numbered.emplace_back(std::stoi(child->name()), child.get());
        }
    }
    // From here on the code works only with the local list and uses nothing of this component.
    destroy();
    // Sorting by value puts "10" after "2", which sorting by name would not; equal numbers keep
    // their child order.
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string sorted;
    for (const auto& [number, child] : numbered) {
        sorted += (sorted.empty() ? "" : ",") + child->name();
    }
    Common::Logging::VESKLogger::Log("Sorted elements: " + sorted);
    int id = 1;
    // Place in the order counts, not the number itself: "1", "2", "4" become lesson 1, game 1,
    // lesson 2. The id rises only after a game, so each pair shares one.
    for (std::size_t i = 0; i < numbered.size(); ++i) {
        auto& element = numbered[i].second->addComponent<Element>();
        element.type = i % 2 == 0 ? CapElementType::LESSON : CapElementType::GAME;
        element.ElementID = id;
        element.addColliderForType();
        if (element.type == CapElementType::GAME) {
            ++id;
        }
    }
}

}  // namespace VeskUtils::Interface::CapitolInterface
