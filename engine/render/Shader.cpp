/*
 * Finds shaders by name among the built-in default and the JSON files in the content folder's
 * Shaders directory. Lookups go through one shared library, which under its lock first checks that
 * its list belongs to the current folder and then searches it in order. A file that cannot be read
 * is reported on the console and left out, so the rest still load.
 */
#include "engine/render/Shader.h"

#include <array>
#include <filesystem>
#include <mutex>
#include <vector>

#include "engine/core/Console.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {

constexpr std::array<EnumName<ShaderEffect>, 2> kEffectNames{{
    {ShaderEffect::None, "None"},
    {ShaderEffect::Grayscale, "Grayscale"},
}};

std::optional<Shader> readShader(const std::filesystem::path& file) {
    const auto text = readFile(file);
    try {
        const Json json = Json::parse(text.value_or(""));
        Shader shader;
        // The name is the one key a file must have: without it at() throws, and the catch below
        // drops the file.
        shader.name = json.at("name").get<std::string>();
        LoadContext context(file.string());
        if (json.contains("effect")) {
            FieldCodec<ShaderEffect>::read(json.at("effect"), shader.effect, context);
        }
        shader.effectParameter = json.value("effectParameter", "");
        const Json floats = json.value("floats", Json::object());
        for (const auto& [key, value] : floats.items()) {
            shader.floats[key] = value.get<float>();
        }
        return shader;
    } catch (const std::exception& e) {
        Console::error("The shader file " + file.string() + " could not be read: " + e.what());
        return std::nullopt;
    }
}

// The shaders of the current content folder, read again when the folder changes.
class ShaderLibrary {
public:
    const Shader* find(std::string_view name) {
        std::lock_guard lock(mutex_);
        refresh();
        // The built-in default is first in the list, so a packaged shader that reuses its name is
        // never returned.
        for (const Shader& s : shaders_) {
            if (s.name == name) {
                return &s;
            }
        }
        return nullptr;
    }

private:
    void refresh() {
        const auto folder = Paths::resources() / "Shaders";
        // While the folder stays the same it is not scanned again, so a file added to it later is
        // not picked up.
        if (loaded_ && folder == folder_) {
            return;
        }
        loaded_ = true;
        folder_ = folder;
        shaders_.clear();
        shaders_.push_back(Shader::defaultShader());
        // With an error code, a missing folder gives an end iterator instead of an exception,
        // which leaves just the default shader.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string file = entry.path().filename().string();
            if (file.ends_with(".shader.json")) {
                if (auto shader = readShader(entry.path())) {
                    shaders_.push_back(std::move(*shader));
                }
            }
        }
    }

    std::mutex mutex_;
    bool loaded_ = false;
    std::filesystem::path folder_;
    std::vector<Shader> shaders_;
};

ShaderLibrary& library() {
    static ShaderLibrary instance;
    return instance;
}

}  // namespace

std::span<const EnumName<ShaderEffect>> enumNames(ShaderEffect) {
    return kEffectNames;
}

const Shader* Shader::find(std::string_view name) {
    return library().find(name);
}

const Shader& Shader::defaultShader() {
    static const Shader shader{kDefaultName, ShaderEffect::None, "", {}};
    return shader;
}

}  // namespace engine
