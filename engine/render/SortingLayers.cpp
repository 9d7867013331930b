/*
 * Loads the ordered list of sorting layer names and translates between names and their positions.
 * The constructor enforces the rules of the list, so lookups can rely on index 0 being the default
 * layer. The current list is cached for the settings folder it came from and replaced when that
 * folder changes.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <memory>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Json.h"

namespace engine {

SortingLayers::SortingLayers(std::vector<std::string> names) : names_(std::move(names)) {
    if (names_.empty() || names_.front() != kDefault) {
        throw FormatError("The sorting layers must start with \"Default\".");
    }
    for (std::size_t i = 0; i < names_.size(); ++i) {
        // Searches just the names before this one: for i = 2 it looks at entries 0 and 1, and
        // getting the end of that range back means no duplicate.
        if (std::find(names_.begin(), names_.begin() + static_cast<std::ptrdiff_t>(i), names_[i]) !=
            names_.begin() + static_cast<std::ptrdiff_t>(i)) {
            throw DuplicateKeyError("The sorting layer '" + names_[i] + "' is listed twice.");
        }
    }
}

SortingLayers SortingLayers::read(const std::filesystem::path& file) {
    const auto text = readFile(file);
    if (!text) {
        return SortingLayers({kDefault});
    }
    try {
        return SortingLayers(Json::parse(*text).at("layers").get<std::vector<std::string>>());
    } catch (const Json::exception& e) {
        throw FormatError(file.string() + ": " + e.what());
    }
}

const SortingLayers& SortingLayers::current() {
    static std::filesystem::path folder;
    static std::unique_ptr<SortingLayers> layers;
    const auto settings = Paths::settings();
    if (!layers || settings != folder) {
        layers = std::make_unique<SortingLayers>(read(settings / kFileName));
        // Stored after the read has succeeded, so a read that throws is tried again on the next
        // call. Replacing the list destroys the old one, so do not keep the returned reference
        // across a folder change.
        folder = settings;
    }
    return *layers;
}

std::optional<int> SortingLayers::find(std::string_view name) const {
    const auto it = std::find(names_.begin(), names_.end(), name);
    if (it == names_.end()) {
        return std::nullopt;
    }
    return static_cast<int>(it - names_.begin());
}

int SortingLayers::indexOf(std::string_view name) const {
    if (const auto found = find(name)) {
        return *found;
    }
    // The insert reports true just for a name not seen before. The set belongs to this list, so a
    // reloaded list warns anew.
    if (warned_.insert(std::string(name)).second) {
        Console::warning("Unknown sorting layer '" + std::string(name) + "', drawing on Default.");
    }
    return 0;
}

const std::string& SortingLayers::name(int index) const {
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < names_.size();
    return names_[inside ? static_cast<std::size_t>(index) : 0];
}

}  // namespace engine
