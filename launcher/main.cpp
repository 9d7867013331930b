/*
 * Starts the program: it reads the options, answers help and version at once, sets up the folders,
 * settings and component types, and then runs frames headless or in a window. Both ways share the
 * helpers for the first scene, screenshots, tracing and the end of the run, and differ in the
 * driver that steps the frames. The exit status is 2 for a malformed command line, 1 for a missing
 * display or a caught failure, and 0 otherwise.
 */
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/backend/sdl/ScreenshotRecorder.h"
#include "engine/backend/sdl/Window.h"
#include "engine/backend/sdl/WindowDriver.h"
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Template.h"
#include "launcher/InstalledContent.h"
#include "launcher/Options.h"
#include "launcher/RegisterComponentTypes.h"
#include "launcher/SceneTrace.h"
#include "src/app/AndroidInit.h"
#include "src/common/ProductSettings.h"

namespace {

// Without --content an installed tree's folder is used, and without either the path is left as it
// was. This comes before the first reading of settings, which are looked for through these paths.
void applyFolders(const vesk::Options& o) {
    if (o.content) {
        engine::Paths::setContent(*o.content);
    } else if (const auto installed = vesk::installedContent()) {
        engine::Paths::setContent(*installed);
    }
    if (o.dataDir) {
        engine::Paths::setPersistentData(*o.dataDir);
    }
    if (o.documentsDir) {
        engine::Paths::setDocuments(*o.documentsDir);
    }
    if (o.appDataDir) {
        engine::Paths::setApplicationData(*o.appDataDir);
    }
}

std::string firstScene(const vesk::Options& o) {
    if (o.firstScene) {
        return *o.firstScene;
    }
    // Read only when --first-scene is absent. A missing or malformed "firstScene" throws, and main
    // reports it.
    const auto launch = engine::readJsonFile(engine::Paths::settings() / "launch.json");
    return launch.at("firstScene").get<std::string>();
}

void recordScreenshots(const vesk::Options& o, engine::Runtime& runtime) {
    if (o.screenshotDir) {
        runtime.addSystem(std::make_unique<engine::ScreenshotRecorder>(
            *o.screenshotDir, o.screenshotEvery.value_or(1.0)));
    }
}

// Null when tracing is off, which frameDone accepts, so the loops need no test of their own.
std::unique_ptr<vesk::SceneTrace> traceScenes(const vesk::Options& o, engine::Runtime& runtime) {
    return o.traceScenes ? std::make_unique<vesk::SceneTrace>(runtime) : nullptr;
}

void frameDone(vesk::SceneTrace* trace) {
    if (trace) {
        trace->frameDone();
    }
}

// Asked before each frame, so a run may pass its limit by part of a frame, and --run-seconds 0
// steps none.
bool keepRunning(const vesk::Options& o, engine::Runtime& runtime) {
    return !runtime.quitRequested() && (!o.runSeconds || runtime.time().time < *o.runSeconds);
}

// A run that --run-seconds ended says where it ended, for whoever scripted it.
int finish(const vesk::Options& o, engine::Runtime& runtime) {
    // A quit asked for by the application prints nothing, even with a limit set. The figure is the
    // limit given, not the time reached.
    if (o.runSeconds && !runtime.quitRequested()) {
        std::printf("vesk: ran %g s, ending in scene \"%s\"\n", *o.runSeconds,
                    runtime.scenes().activeScene().name().c_str());
    }
    return 0;
}

// On the virtual clock; screenshots come from an offscreen image of the window's default size.
int runHeadless(const vesk::Options& o) {
    engine::HeadlessDriver driver;
    engine::Runtime& runtime = driver.runtime();
    // Without --screenshot-dir no renderer is attached at all.
    if (o.screenshotDir) {
        const engine::Window::Options window;
        engine::OffscreenRenderer::attach(runtime, window.width, window.height);
        recordScreenshots(o, runtime);
    }
    // Made after the driver, so it is destroyed first and can still remove its listener from the
    // runtime, and before loadScene, so it hears of the first scene.
    const auto trace = traceScenes(o, runtime);
    runtime.scenes().loadScene(firstScene(o));
    while (keepRunning(o, runtime)) {
        runtime.step();
        frameDone(trace.get());
    }
    return finish(o, runtime);
}

int runInWindow(const vesk::Options& o) {
    engine::Window::Options window;
    window.title = "VESK";
    engine::WindowDriver driver(window);
    engine::Runtime& runtime = driver.runtime();
    recordScreenshots(o, runtime);
    const auto trace = traceScenes(o, runtime);
    runtime.scenes().loadScene(firstScene(o));
    // The limit and a quit request are tested first, so neither lets another frame start. When the
    // driver's step returns false the loop ends without a frameDone.
    while (keepRunning(o, runtime) && driver.step()) {
        frameDone(trace.get());
    }
    return finish(o, runtime);
}

}  // namespace

int main(int argc, char** argv) {
    vesk::Options options;
    try {
        options = vesk::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "vesk: %s\n%s", e.what(), vesk::kUsage);
        return 2;
    }
    // Help and version come before the display check and the folders, so they work without a
    // display or content. Given both, help wins.
    if (options.help) {
        std::printf("%s%s", vesk::kUsage, vesk::kOptionHelp);
        return 0;
    }
    if (options.version) {
        std::printf("vesk %s\n", engine::Application::version().c_str());
        return 0;
    }
    // Without a display the window would open nowhere and the program would seem to hang.
    if (!options.headless && !engine::Window::displayAvailable()) {
        std::fprintf(stderr,
                     "vesk: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are "
                     "unset); run it with --headless to go without a window\n");
        return 1;
    }
    try {
        applyFolders(options);
        engine::CommandLine::set(options.passThrough);
        // A build without usable product settings stops here, not at the first request.
        VeskUtils::ProductSettings::get();
        vesk::registerComponentTypes();
        VeskUtils::Interface::AndroidInit::DisableAnalytcs();
        // The driver and trace live inside these calls, so an exception has already destroyed them
        // when the message is printed.
        return options.headless ? runHeadless(options) : runInWindow(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vesk: %s\n", e.what());
        return 1;
    }
}
