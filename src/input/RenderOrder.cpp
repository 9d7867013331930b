#include "src/input/RenderOrder.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "src/input/IMouseEventSystem.h"

namespace VeskUtils::Events {
namespace {

// What the comparison looks at on a hit, looked up once per hit. The layer number is only read
// when two layered hits meet, so a clickable object on a layer without a number works as long
// as it never overlaps another one.
struct HitOrder {
    explicit HitOrder(const engine::RaycastHit2D& hit) {
        if (const engine::Collider2D* collider = hit.collider.get()) {
            hasCollider = true;
            const engine::SceneObject& object = collider->sceneObject();
            receiver = object.getComponent<IMouseEventSystem>();
            renderer = object.getComponent<engine::Renderer>();
        }
    }

    int layer() const {
        if (!layerNumber) {
            layerNumber = sortingLayerNumber(renderer->sortingLayerName());
        }
        return *layerNumber;
    }

    bool hasCollider = false;
    const IMouseEventSystem* receiver = nullptr;
    const engine::Renderer* renderer = nullptr;
    mutable std::optional<int> layerNumber;
};

// -1, 0 or 1 as the first of two flags is missing, both agree, or the second is missing.
int presence(bool a, bool b) {
    return static_cast<int>(a) - static_cast<int>(b);
}

int threeWay(int a, int b) {
    return (a > b) - (a < b);
}

int compare(const HitOrder& a, const HitOrder& b) {
    if (!a.hasCollider || !b.hasCollider) {
        return presence(a.hasCollider, b.hasCollider);
    }
    if (!a.receiver || !b.receiver) {
        return presence(a.receiver != nullptr, b.receiver != nullptr);
    }
    if (!a.renderer || !b.renderer) {
        return presence(a.renderer != nullptr, b.renderer != nullptr);
    }
    if (const int layers = threeWay(a.layer(), b.layer()); layers != 0) {
        return layers;
    }
    return threeWay(a.renderer->sortingOrder(), b.renderer->sortingOrder());
}

}  // namespace

int sortingLayerNumber(std::string_view layerName) {
    if (layerName == engine::SortingLayers::kDefault) {
        return -1;
    }
    const char* const end = layerName.data() + layerName.size();
    const char* const digits =
        std::find_if(layerName.data(), end, [](char c) { return c >= '0' && c <= '9'; });
    int number = 0;
    if (digits == end || std::from_chars(digits, end, number).ec != std::errc()) {
        throw engine::FormatError("Wrong sortingLayerName format: " + std::string(layerName));
    }
    return number;
}

int compareRenderOrder(const engine::RaycastHit2D& a, const engine::RaycastHit2D& b) {
    return compare(HitOrder(a), HitOrder(b));
}

const engine::RaycastHit2D* topmostHit(std::span<const engine::RaycastHit2D> hits) {
    std::vector<HitOrder> orders(hits.begin(), hits.end());
    std::size_t top = 0;
    for (std::size_t i = 1; i < orders.size(); ++i) {
        if (compare(orders[i], orders[top]) >= 0) {
            top = i;
        }
    }
    return hits.empty() ? nullptr : &hits[top];
}

}  // namespace VeskUtils::Events
