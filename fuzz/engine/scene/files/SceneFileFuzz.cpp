// A scene file of the content, with every component type of the product known. Reading and
// building it either makes its objects (asleep: nothing wakes in a scene being built) or fails
// with a FormatError or an IOError naming the file; any other failure is a finding.

#include <cstdint>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "fuzz/support/ProductRuntime.h"
#include "fuzz/support/Scratch.h"

namespace {

std::filesystem::path scenes;
engine::HeadlessDriver* driver = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::filesystem::path scratch = vesk::fuzz::scratchFolder();
    scenes = scratch / "scenes";
    driver = &vesk::fuzz::startProductRuntime(scratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vesk::fuzz::writeFile(scenes / "Fuzzed.json",
                          std::string_view(reinterpret_cast<const char*>(data), size));
    const engine::SceneFiles files(scenes);
    try {
        const auto prepared = files.prepare("Fuzzed");
        engine::Scene scene("Fuzzed", driver->runtime());
        scene.setBuilding(true);
        files.build(*prepared, scene);
    } catch (const engine::FormatError&) {
    } catch (const engine::IOError&) {
    }
    return 0;
}
