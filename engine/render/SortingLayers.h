#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's sorting layers, drawn in list order: content/settings/sortingLayers.json holds
//   {"layers": ["Default", "background", ...]}
// with "Default" first. Without the file there is only "Default".
class SortingLayers {
public:
    static constexpr const char* kDefault = "Default";
    static constexpr const char* kFileName = "sortingLayers.json";

    // Fails unless the names are unique and start with "Default".
    explicit SortingLayers(std::vector<std::string> names);
    static SortingLayers read(const std::filesystem::path& file);

    // The list of the current content folder, read on first use.
    static const SortingLayers& current();

    const std::vector<std::string>& names() const noexcept { return names_; }
    std::optional<int> find(std::string_view name) const;
    // An unknown name draws on "Default", with a warning the first time.
    int indexOf(std::string_view name) const;
    // "Default" for an index outside the list.
    const std::string& name(int index) const;

private:
    std::vector<std::string> names_;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
