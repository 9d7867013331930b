#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Opens web and mail addresses in the user's browser or mail program, and folders in the file
// browser. Only http, https and mailto
// addresses are opened; the address goes to the opener program as its single argument, started
// directly (never through a shell), so nothing in it can become a command.
class UrlOpener {
public:
    static bool isOpenable(std::string_view url);
    // Starts the opener; nothing (and a console warning) when the address is refused or the
    // program cannot start. Otherwise the opener's exit status, once it has ended.
    static std::optional<std::shared_future<int>> open(std::string_view url);
    // Opens an existing local folder in the file browser, the same way.
    static std::optional<std::shared_future<int>> openFolder(const std::filesystem::path& folder);

    // "xdg-open" by default, found on PATH.
    static std::string program();
    static void setProgram(std::string program);

private:
    static std::optional<std::shared_future<int>> start(std::string address);
};

}  // namespace engine
