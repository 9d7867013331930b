// A template file of the content, placed in a scene by a tree node that names it and overrides
// its header. Building it either makes the template's objects or fails with a FormatError or an
// IOError; any other failure is a finding. The library reads the file anew for every input.

#include <cstdint>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/ObjectTreeReader.h"
#include "engine/scene/Template.h"
#include "fuzz/support/ProductRuntime.h"
#include "fuzz/support/Scratch.h"

namespace {

std::filesystem::path prefabs;
engine::HeadlessDriver* driver = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::filesystem::path scratch = vesk::fuzz::scratchFolder();
    prefabs = scratch / "prefabs";
    driver = &vesk::fuzz::startProductRuntime(scratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vesk::fuzz::writeFile(prefabs / "Fuzzed.json",
                          std::string_view(reinterpret_cast<const char*>(data), size));
    engine::TemplateLibrary::instance().setFolder(prefabs);
    const engine::Json node = {{"template", "Fuzzed"}, {"name", "Copy"}, {"active", false}};
    try {
        engine::LoadContext context("scene");
        engine::ObjectTreeReader::validate(node, context);
        engine::Scene scene("Fuzzed", driver->runtime());
        scene.setBuilding(true);
        bool active = true;
        engine::ObjectTreeReader::build(node, scene, nullptr, context, active);
        context.resolveReferences([&scene](const std::string& path) { return scene.find(path); });
    } catch (const engine::FormatError&) {
    } catch (const engine::IOError&) {
    }
    return 0;
}
