/*
 * Works out what a click would reach at this moment, so that the keyboard can offer the same
 * targets as the pointer. findFocusables gathers candidates from the canvases and the active
 * scene, passes each through focusableOf and sorts those that remain by rows. focusableOf tries an
 * object as a UI widget first and as a sprite second; both tests aim at the centre of the object's
 * screen rectangle and ask what is hit there. Nothing is cached, so a result holds only for the
 * moment of the call.
 */
#include "src/input/Focusable.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

// The object counts as within itself. A null inner gives false because the loop never starts,
// which widgetFocusable relies on when uiHit finds nothing.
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
    // A widget that is no Selectable, such as a bare click handler, has no interactable flag, so
    // being active and enabled is enough for it.
    const auto* selectable = dynamic_cast<const engine::Selectable*>(&widget);
    return !selectable || selectable->isInteractable();
}

bool isWidget(const engine::Component* c) {
    return dynamic_cast<const engine::Selectable*>(c) ||
           dynamic_cast<const engine::PointerClickHandler*>(c);
}

std::optional<Focusable> widgetFocusable(engine::SceneObject& object) {
    const auto* rect = object.getComponent<engine::RectTransform>();
    const auto& components = object.components();
    const bool usable = std::any_of(components.begin(), components.end(), [](const auto& c) {
        return !c->isDestroying() && isWidget(c.get()) && takesClicks(*c);
    });
    if (!rect || !usable) {
        return std::nullopt;
    }
    const engine::Rect screen = rect->screenRect();
    // The graphic that is hit may be a child of the widget, such as a button's label, so the test
    // walks up from the hit instead of comparing the two objects.
    if (!isWithin(uiHit(screen.center()), object)) {
        return std::nullopt;  // covered, or showing nothing that takes the pointer
    }
    return Focusable{&object, screen, object.getComponent<engine::Slider>()};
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
    // The projection may swap the corners, so the result is built from minimum and distance:
    // corners at x 300 and 100 give x 100 and width 200.
    const engine::Vector3 low = camera.worldToScreenPoint({world.x, world.y, 0});
    const engine::Vector3 high = camera.worldToScreenPoint({world.xMax(), world.yMax(), 0});
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
            std::abs(high.y - low.y)};
}

std::optional<Focusable> spriteFocusable(engine::SceneObject& object) {
    const auto* receiver = object.getComponent<IMouseEventSystem>();
    const auto* collider = object.getComponent<engine::Collider2D>();
    const engine::Camera* camera = engine::Camera::main();
    // The last two conditions mirror those under which the pointer processor handles events.
    // Instance() creates the processor when there is none, so this check can add an object to the
    // scene.
    if (!receiver || !receiver->isActiveAndEnabled() || !collider ||
        !collider->isActiveAndEnabled() || !camera ||
        !MouseEventProccessor::Instance().captureEvents() || MouseEventProccessor::heldByOverlay) {
        return std::nullopt;
    }
    const engine::Rect screen = screenRectOf(*camera, collider->bounds());
    // Any UI graphic at the centre rules the sprite out. The topmost sprite must be this very
    // object; unlike with widgets, hitting a child does not count.
    if (uiHit(screen.center()) || spriteHit(*camera, screen.center()) != &object) {
        return std::nullopt;
    }
    return Focusable{&object, screen, nullptr};
}

// Every object that might take clicks, once each: the widgets on canvases, then the sprites.
std::vector<engine::SceneObject*> candidates() {
    std::vector<engine::SceneObject*> objects;
    // Keeps the order of first discovery and drops repeats, which arise when one object is both a
    // Selectable and a click handler.
    const auto add = [&objects](engine::SceneObject& object) {
        if (std::find(objects.begin(), objects.end(), &object) == objects.end()) {
            objects.push_back(&object);
        }
    };
    if (const auto* events = ui()) {
        for (const engine::Canvas* canvas : events->canvasesTopFirst()) {
            for (auto* s : canvas->sceneObject().getComponentsInChildren<engine::Selectable>()) {
                add(s->sceneObject());
            }
            for (auto* h :
                 canvas->sceneObject().getComponentsInChildren<engine::PointerClickHandler>()) {
                add(dynamic_cast<engine::Component*>(h)->sceneObject());
            }
        }
    }
    for (const auto& root : engine::Runtime::current().scenes().activeScene().rootObjects()) {
        for (auto* receiver : root->getComponentsInChildren<IMouseEventSystem>()) {
            add(receiver->sceneObject());
        }
    }
    return objects;
}

// Sorts by height, cuts the list into rows, then sorts each row by x. One comparison with the
// tolerance built in would break the ordering std::sort requires: of heights 40, 20 and 0,
// neighbours would tie while 40 and 0 would not.
void sortInReadingOrder(std::vector<Focusable>& found) {
    std::sort(found.begin(), found.end(), [](const Focusable& a, const Focusable& b) {
        return a.screenRect.center().y > b.screenRect.center().y;
    });
    auto rowStart = found.begin();
    while (rowStart != found.end()) {
        const float top = rowStart->screenRect.center().y;
        // A row is measured from its highest centre, not from neighbour to neighbour. With centres
        // at 500, 480 and 470, the first two share a row, while 470 lies 30 below 500 and starts
        // the next. The first element is 0 from itself, so each pass takes at least one and the
        // loop ends.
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

std::optional<Focusable> focusableOf(engine::SceneObject& object) {
    if (auto widget = widgetFocusable(object)) {
        return widget;
    }
    return spriteFocusable(object);
}

std::vector<Focusable> findFocusables() {
    std::vector<Focusable> found;
    for (engine::SceneObject* object : candidates()) {
        if (auto focusable = focusableOf(*object)) {
            found.push_back(*focusable);
        }
    }
    sortInReadingOrder(found);
    return found;
}

}  // namespace VeskUtils::Events
