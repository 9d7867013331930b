#pragma once

#include <filesystem>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Console.h"
#include "engine/platform/Paths.h"
#include "launcher/RegisterComponentTypes.h"

namespace vesk::fuzz {

// A runtime to build scenes in, with `content` as the content folder and every component type of
// the product known. Never destroyed: at exit the console it listens to may be gone first.
inline engine::HeadlessDriver& startProductRuntime(const std::filesystem::path& content) {
    engine::Paths::setContent(content);
    engine::Console::setEcho(false);
    vesk::registerComponentTypes();
    return *new engine::HeadlessDriver();
}

}  // namespace vesk::fuzz
