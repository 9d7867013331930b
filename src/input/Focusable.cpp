#include "src/input/Focusable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEventSystem.h"
#include "src/input/IMouseEventSystem.h"
#include "src/input/MouseEventProccessor.h"
#include "src/input/RenderOrder.h"

namespace VeskUtils::Events {

namespace {

// Centres closer than this in height share a row.
constexpr float kRowTolerance = 24;

bool isWithin(const engine::SceneObject* inner, const engine::SceneObject& outer) {
    for (const engine::SceneObject* o = inner; o; o = o->parent()) {
        if (o == &outer) {
            return true;
        }
    }
    return false;
}

const engine::UiEventSystem* ui() {
    return engine::Runtime::current().findSystem<engine::UiEventSystem>();
}

// The UI element a click at the point reaches: the topmost graphic's object.
engine::SceneObject* uiHit(engine::Vector2 point) {
    const auto* events = ui();
    const engine::Graphic* hit = events ? events->raycast(point) : nullptr;
    return hit ? &hit->sceneObject() : nullptr;
}

bool takesClicks(const engine::Component& widget) {
    if (!widget.isActiveAndEnabled()) {
        return false;
    }
    const auto* selectable = dynamic_cast<const engine::Selectable*>(&widget);
    return !selectable || selectable->isInteractable();
}

void addWidgets(std::vector<Focusable>& found) {
    const auto* events = ui();
    if (!events) {
        return;
    }
    for (const engine::Canvas* canvas : events->canvasesTopFirst()) {
        std::vector<engine::Component*> widgets;
        for (auto* s : canvas->sceneObject().getComponentsInChildren<engine::Selectable>()) {
            widgets.push_back(s);
        }
        for (auto* h :
             canvas->sceneObject().getComponentsInChildren<engine::PointerClickHandler>()) {
            widgets.push_back(dynamic_cast<engine::Component*>(h));
        }
        for (engine::Component* widget : widgets) {
            engine::SceneObject& object = widget->sceneObject();
            const auto* rect = object.getComponent<engine::RectTransform>();
            const bool known = std::any_of(found.begin(), found.end(),
                                           [&](const Focusable& f) { return f.object == &object; });
            if (known || !rect || !takesClicks(*widget)) {
                continue;
            }
            const engine::Rect screen = rect->screenRect();
            if (!isWithin(uiHit(screen.center()), object)) {
                continue;  // covered, or showing nothing that takes the pointer
            }
            found.push_back({&object, screen, object.getComponent<engine::Slider>()});
        }
    }
}

// The object a pointer click at the point reaches among the scene's sprites, as the pointer
// processor chooses it.
engine::SceneObject* spriteHit(const engine::Camera& camera, engine::Vector2 point) {
    const engine::Ray ray = camera.screenPointToRay(point);
    const auto hits = engine::PhysicsWorld::current().raycastAll(
        {ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y});
    const engine::RaycastHit2D* top = topmostHit(hits);
    return top && top->collider ? &top->collider->sceneObject() : nullptr;
}

engine::Rect screenRectOf(const engine::Camera& camera, const engine::Rect& world) {
    const engine::Vector3 low = camera.worldToScreenPoint({world.x, world.y, 0});
    const engine::Vector3 high = camera.worldToScreenPoint({world.xMax(), world.yMax(), 0});
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
            std::abs(high.y - low.y)};
}

void addSprites(std::vector<Focusable>& found) {
    const engine::Camera* camera = engine::Camera::main();
    std::vector<IMouseEventSystem*> receivers;
    for (const auto& root : engine::Runtime::current().scenes().activeScene().rootObjects()) {
        for (auto* r : root->getComponentsInChildren<IMouseEventSystem>()) {
            receivers.push_back(r);
        }
    }
    if (!camera || receivers.empty() || !MouseEventProccessor::Instance().captureEvents() ||
        MouseEventProccessor::heldByOverlay) {
        return;
    }
    for (IMouseEventSystem* receiver : receivers) {
        engine::SceneObject& object = receiver->sceneObject();
        const auto* collider = object.getComponent<engine::Collider2D>();
        if (!receiver->isActiveAndEnabled() || !collider || !collider->isActiveAndEnabled()) {
            continue;
        }
        const engine::Rect screen = screenRectOf(*camera, collider->bounds());
        if (uiHit(screen.center()) || spriteHit(*camera, screen.center()) != &object) {
            continue;
        }
        const bool known = std::any_of(found.begin(), found.end(),
                                       [&](const Focusable& f) { return f.object == &object; });
        if (!known) {
            found.push_back({&object, screen, nullptr});
        }
    }
}

void sortInReadingOrder(std::vector<Focusable>& found) {
    std::sort(found.begin(), found.end(), [](const Focusable& a, const Focusable& b) {
        return a.screenRect.center().y > b.screenRect.center().y;
    });
    auto rowStart = found.begin();
    while (rowStart != found.end()) {
        const float top = rowStart->screenRect.center().y;
        auto rowEnd = std::find_if(rowStart, found.end(), [top](const Focusable& f) {
            return top - f.screenRect.center().y > kRowTolerance;
        });
        std::sort(rowStart, rowEnd, [](const Focusable& a, const Focusable& b) {
            return a.screenRect.center().x < b.screenRect.center().x;
        });
        rowStart = rowEnd;
    }
}

}  // namespace

std::vector<Focusable> findFocusables() {
    std::vector<Focusable> found;
    addWidgets(found);
    addSprites(found);
    sortInReadingOrder(found);
    return found;
}

}  // namespace VeskUtils::Events
