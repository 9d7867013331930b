#include "src/magazine/CapButtonResolver.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "src/logging/VESKLogger.h"
#include "src/magazine/Element.h"

namespace VeskUtils::Interface::CapitolInterface {
namespace {

std::optional<int> nameNumber(const std::string& name) {
    int value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (name.empty() || error != std::errc() || end != name.data() + name.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

void CapButtonResolver::awake() {
    std::vector<std::pair<int, engine::SceneObject*>> numbered;
    for (const auto& child : sceneObject().children()) {
        if (const auto number = nameNumber(child->name())) {
            numbered.emplace_back(*number, child.get());
        }
    }
    destroy();
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string sorted;
    for (const auto& [number, child] : numbered) {
        sorted += (sorted.empty() ? "" : ",") + child->name();
    }
    Common::Logging::VESKLogger::Log("Sorted elements: " + sorted);
    int id = 1;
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
