#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Template.h"
#include "launcher/Options.h"
#include "src/app/ProductSettings.h"

namespace {

void applyFolders(const vesk::Options& o) {
    if (o.content) {
        engine::Paths::setContent(*o.content);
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
    const auto launch = engine::readJsonFile(engine::Paths::settings() / "launch.json");
    return launch.at("firstScene").get<std::string>();
}

int runHeadless(const vesk::Options& o) {
    engine::HeadlessDriver driver;
    engine::Runtime& runtime = driver.runtime();
    runtime.scenes().loadScene(firstScene(o));
    while (!runtime.quitRequested() && (!o.runSeconds || runtime.time().time < *o.runSeconds)) {
        runtime.step();
    }
    return 0;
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
    try {
        applyFolders(options);
        engine::CommandLine::set(options.passThrough);
        // A build without usable product settings stops here, not at the first request.
        VeskUtils::ProductSettings::get();
        return runHeadless(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vesk: %s\n", e.what());
        return 1;
    }
}
