/*
 * Works out a folder next to the application's data folder and opens it on a click, after writing
 * the path to the console.
 */
#include "src/menu/FolderButton.h"

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Paths.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/FieldCodec.h"
#include "src/input/ControlHandler.h"

namespace VeskUtils::Interface {

void FolderButton::describe(engine::Fields<FolderButton>& fields) {
    fields.field("folderName", &FolderButton::folderName);
}

std::filesystem::path FolderButton::folder() const {
    // The platform's own separator: a backslash would be part of a file name here.
    std::filesystem::path data = engine::Paths::persistentData();
    // A path with a trailing separator has no file name, and parent_path would then remove only
    // the separator. For "/data/app/" this step gives "/data/app", so the return below yields
    // "/data/Resurse" and not "/data/app/Resurse".
    if (!data.has_filename()) {
        data = data.parent_path();
    }
    return data.parent_path() / folderName;
}

void FolderButton::start() {
    sceneObject().setActive(false);
    VeskUtils::Events::attachControlHandler(
        sceneObject(), *this, [this](auto, VeskUtils::Events::MouseEventType type) {
            if (type == VeskUtils::Events::MouseEventType::CLICK) {
                engine::Console::log(folder().string());
                engine::UrlOpener::openFolder(folder());
            }
        });
}

}  // namespace VeskUtils::Interface
