#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "engine/scene/Fields.h"

namespace VeskUtils::Interface {

// Opens the folder `folderName` beside the application's data folder in the file browser. The
// button hides itself: opening folders is not offered on this platform.
class FolderButton final : public engine::Component {
public:
    static void describe(engine::Fields<FolderButton>& fields);

    std::string folderName = "Resurse";

    std::filesystem::path folder() const;

protected:
    void start() override;
};

}  // namespace VeskUtils::Interface
