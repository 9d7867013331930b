/*
 * Turns the registered drawables into a frame and hands it to the target. draw() has buildFrame()
 * collect the items of all drawables once into list_, then make one pass per camera from the world
 * items and one overlay from the screen items, each sorted for drawing. The result stays in frame_
 * whether or not there is a target. Drawables and cameras are held as plain pointers, so each must
 * be removed before it is destroyed.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Console.h"
#include "engine/core/FreedMemory.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderAssets.h"

namespace engine {
namespace {

template <class T>
void removeFrom(std::vector<T*>& list, T& item, bool keepSlots) {
    const auto it = std::find(list.begin(), list.end(), &item);
    if (it == list.end()) {
        return;
    }
    // During a walk by index the slot is only emptied. Erasing it would shift the later items
    // down, and the walk would skip one.
    if (keepSlots) {
        *it = nullptr;
    } else {
        list.erase(it);
    }
}

DrawCommand commandOf(const DrawItem& item) {
    DrawCommand c;
    c.texture = item.texture;
    // Recorded now, as the Ref may read empty by the time the command is drawn.
    c.textured = static_cast<bool>(item.texture);
    c.source = item.source;
    c.color = item.color;
    c.effect = item.effect;
    c.effectAmount = item.effectAmount;
    c.layer = item.layer;
    c.order = item.order;
    c.owner = item.owner;
    return c;
}

// What drawing order looks at in a command, and where the command is.
struct SortKey {
    int layer;
    int order;
    float depth;
    std::uint32_t at;
};

bool before(const SortKey& a, const SortKey& b) {
    if (a.layer != b.layer) {
        return a.layer < b.layer;
    }
    if (a.order != b.order) {
        return a.order < b.order;
    }
    // Farther first, so that nearer quads paint over them: depth 10 comes before depth 2.
    return a.depth > b.depth;
}

// Puts commands in drawing order, those that tie in the order they came. Sorting small keys and
// then moving each command once costs far less than moving the large commands while sorting.
void sortForDrawing(std::vector<DrawCommand>& commands) {
    std::vector<SortKey> keys;
    keys.reserve(commands.size());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        keys.push_back({c.layer, c.order, c.depth, static_cast<std::uint32_t>(i)});
    }
    std::stable_sort(keys.begin(), keys.end(), before);
    std::vector<DrawCommand> sorted;
    sorted.reserve(commands.size());
    for (const SortKey& key : keys) {
        // Each key carries a different index, so no command is moved from twice.
        sorted.push_back(std::move(commands[key.at]));
    }
    commands = std::move(sorted);
}

}  // namespace

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

void RenderSystem::add(Drawable& drawable) {
    // Adding a drawable twice has no effect; otherwise it would submit its items twice a frame.
    if (std::find(drawables_.begin(), drawables_.end(), &drawable) == drawables_.end()) {
        drawables_.push_back(&drawable);
    }
}

void RenderSystem::remove(Drawable& drawable) {
    // A drawable may be removed from within a submit(), while collect() is still walking the list.
    removeFrom(drawables_, drawable, collecting_);
}

void RenderSystem::addCamera(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) {
        cameras_.push_back(&camera);
    }
}

void RenderSystem::removeCamera(Camera& camera) {
    removeFrom(cameras_, camera, false);
}

void RenderSystem::collect(DrawList& list) {
    collecting_ = true;
    // Goes by index and asks for the size each time, because submit() may add drawables and so
    // reallocate the vector. Those added are collected in the same frame.
    for (std::size_t i = 0; i < drawables_.size(); ++i) {
        if (Drawable* d = drawables_[i]) {
            // Caught for each drawable, so one that fails does not keep the rest from drawing.
            // Items it added before failing stay in the list.
            try {
                d->submit(list);
            } catch (const std::exception& e) {
                Console::exception(e);
            }
        }
    }
    collecting_ = false;
    // Drops the slots emptied by remove() during the walk.
    std::erase(drawables_, nullptr);
}

CameraPass RenderSystem::passFor(Camera& camera, const std::vector<DrawItem>& items) const {
    CameraPass pass;
    pass.camera = &camera;
    pass.viewport = camera.pixelRect();
    if (camera.clearFlags() == CameraClearFlags::SolidColor) {
        pass.clear = camera.backgroundColor();
    }
    // A camera without any area still gets its pass, but with no commands.
    if (pass.viewport.width <= 0 || pass.viewport.height <= 0) {
        return pass;
    }
    const Matrix4 toScreen = camera.worldToScreenMatrix();
    pass.commands.reserve(items.size());
    for (const DrawItem& item : items) {
        if (item.space != DrawSpace::World) {
            continue;
        }
        DrawCommand c = commandOf(item);
        float depth = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const Vector3 s = toScreen.multiplyPoint(item.corners[k]);
            c.corners[k] = {s.x, s.y};
            // The depth is the mean of the four corners: 4, 4, 6 and 6 give 5. The quad is kept or
            // dropped as a whole by this one value and sorted by it.
            depth += s.z / 4;
        }
        c.depth = depth;
        const bool inRange = depth >= camera.nearClipPlane() && depth <= camera.farClipPlane();
        // The bounds come from the screen corners, so these have to be filled in first.
        if (inRange && c.screenBounds().overlaps(pass.viewport)) {
            pass.commands.push_back(std::move(c));
        }
    }
    sortForDrawing(pass.commands);
    return pass;
}

std::vector<DrawCommand> RenderSystem::overlayFor(const std::vector<DrawItem>& items) const {
    std::vector<DrawCommand> overlay;
    for (const DrawItem& item : items) {
        if (item.space != DrawSpace::Screen) {
            continue;
        }
        DrawCommand c = commandOf(item);
        for (std::size_t k = 0; k < 4; ++k) {
            // Screen items are already in pixels and need no camera. Their depth stays 0, so
            // layer, then order, then the order of submission decides.
            c.corners[k] = {item.corners[k].x, item.corners[k].y};
        }
        overlay.push_back(std::move(c));
    }
    sortForDrawing(overlay);
    return overlay;
}

RenderFrame RenderSystem::buildFrame() {
    list_.clear();
    collect(list_);
    RenderFrame frame;
    frame.width = Screen::width();
    frame.height = Screen::height();
    // Sorts a copy, so cameras_ keeps the order of registration, which decides between equal
    // depths. Cameras with a lower depth draw first and end up beneath.
    std::vector<Camera*> ordered = cameras_;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    for (Camera* camera : ordered) {
        frame.passes.push_back(passFor(*camera, list_.items()));
    }
    frame.overlay = overlayFor(list_.items());
    return frame;
}

// The first frame after a scene load no longer draws what only the old scene showed: the assets
// nothing refers to now go, and the memory with them.
void RenderSystem::releaseWhatEndedScenesUsed() {
    const std::uint64_t loads = Runtime::current().scenes().loadCount();
    if (loads == drawnLoads_) {
        return;
    }
    drawnLoads_ = loads;
    // Freed memory is handed back only when something was released, so frames without a new scene
    // load cost just the comparison above.
    if (RenderAssets::instance().releaseUnreferenced() > 0) {
        returnFreedMemory();
    }
}

void RenderSystem::draw() {
    // Replaced before the release below: the previous frame's commands hold Refs to their textures
    // and would keep the old scene's alive. The new frame's Refs in turn protect the textures
    // about to be rendered.
    frame_ = buildFrame();
    releaseWhatEndedScenesUsed();
    if (target_) {
        target_->render(frame_);
    }
}

}  // namespace engine
