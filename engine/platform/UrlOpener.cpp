#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/core/Console.h"

extern char** environ;

namespace engine {
namespace {

struct Opener {
    std::mutex mutex;
    std::string program = "xdg-open";
};

Opener& opener() {
    static Opener o;
    return o;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool UrlOpener::isOpenable(std::string_view url) {
    // Blanks and control characters have no place in an address; an opener might split on them.
    const bool clean = std::all_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u != 0x7F;
    });
    const bool web = (startsWithIgnoringCase(url, "http://") && url.size() > 7) ||
                     (startsWithIgnoringCase(url, "https://") && url.size() > 8);
    const bool mail = startsWithIgnoringCase(url, "mailto:") && url.size() > 7;
    return clean && (web || mail);
}

std::optional<std::shared_future<int>> UrlOpener::open(std::string_view url) {
    if (!isOpenable(url)) {
        Console::warning(
            "Not opening the address: only http, https and mailto addresses are opened.");
        return std::nullopt;
    }
    return start(std::string(url));
}

std::optional<std::shared_future<int>> UrlOpener::openFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        Console::warning("Not opening " + folder.string() + ": it is not a folder.");
        return std::nullopt;
    }
    // Absolute, so that an opener never takes the argument for an option or an address.
    return start(std::filesystem::absolute(folder, error).string());
}

std::optional<std::shared_future<int>> UrlOpener::start(std::string address) {
    std::string program = UrlOpener::program();
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int failed = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        Console::warning("Cannot start " + program +
                         " to open an address: " + std::strerror(failed));
        return std::nullopt;
    }
    // The opener is waited for on a thread of its own so that it leaves no zombie behind and the
    // caller never blocks on a browser.
    std::promise<int> exited;
    std::shared_future<int> status = exited.get_future().share();
    std::thread([pid, exited = std::move(exited)]() mutable {
        int raw = 0;
        ::waitpid(pid, &raw, 0);
        exited.set_value(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1);
    }).detach();
    return status;
}

std::string UrlOpener::program() {
    std::lock_guard lock(opener().mutex);
    return opener().program;
}

void UrlOpener::setProgram(std::string program) {
    std::lock_guard lock(opener().mutex);
    opener().program = std::move(program);
}

}  // namespace engine
