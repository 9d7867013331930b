#include "launcher/InstalledContent.h"

#include "engine/platform/Application.h"

namespace vesk {

std::optional<std::filesystem::path> installedContent() {
    const std::filesystem::path program = engine::Application::executable();
    if (program.empty()) {
        return std::nullopt;
    }
    // The build gives the way from the program's folder to the content's, as installed.
    const std::filesystem::path content =
        (program.parent_path() / VESK_CONTENT_FROM_PROGRAM).lexically_normal();
    std::error_code error;
    if (!std::filesystem::is_directory(content / "settings", error)) {
        return std::nullopt;
    }
    return content;
}

}  // namespace vesk
