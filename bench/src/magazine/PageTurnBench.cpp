// Turning a spread of the product's magazine: the reader loads the spread that enters the cache
// window and the four detail images of the new current spread, releases what leaves, and the
// area loader makes the new spread's areas. Pictures are SVG, drawn when they load, so this is
// the pause a child sees after tapping next.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Console.h"
#include "engine/core/Scene.h"
#include "engine/platform/Paths.h"
#include "engine/scene/SceneFiles.h"
#include "launcher/RegisterComponentTypes.h"
#include "src/magazine/VirtualRevista.h"

namespace {

std::filesystem::path sourceDir() {
    const char* root = std::getenv("VESK_SOURCE_DIR");
    return root ? root : ".";
}

void BM_TurnSpreadForward(benchmark::State& state) {
    engine::Console::setEcho(false);
    engine::Paths::setContent(sourceDir() / "content");
    vesk::registerComponentTypes();
    engine::HeadlessDriver driver;
    driver.runtime().scenes().setSource(
        std::make_shared<engine::SceneFiles>(sourceDir() / "content/scenes"));
    driver.loadScene("Revista");
    driver.step(2);
    auto* reader = driver.runtime()
                       .scenes()
                       .activeScene()
                       .find("Revista")
                       ->getComponent<VeskUtils::Interface::VirtualRevista::VirtualRevista>();
    int page = 0;
    for (auto _ : state) {
        // Forward through the magazine, then from the last spread back to the first.
        page = page >= 18 ? 0 : page + 2;
        reader->LoadPage(page);
        driver.step();
    }
}
BENCHMARK(BM_TurnSpreadForward)->Unit(benchmark::kMillisecond);

}  // namespace
