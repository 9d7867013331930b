#pragma once

#include <filesystem>

#include "engine/core/SceneSource.h"

namespace engine {

// Scenes read from <content>/scenes/<Name>.json: {"objects": [ ...object trees... ]}. Reading
// checks the file's structure, its component types and field names; building makes the objects
// and binds their references.
class SceneFiles final : public SceneSource {
public:
    explicit SceneFiles(std::filesystem::path scenesFolder);

    std::shared_ptr<const PreparedScene> prepare(const std::string& name) const override;
    void build(const PreparedScene& prepared, Scene& scene) const override;

private:
    std::filesystem::path folder_;
};

}  // namespace engine
