/*
 * Loads JSON settings files and hands out their members by type, turning each kind of failure into
 * a SettingsError. load() guarantees that values_ is an object, and the typed readers rely on that
 * when they look up keys through member(). named() adds a cache for the whole process, guarded by
 * its own mutex.
 */
#include "engine/platform/SettingsFile.h"

#include <map>
#include <mutex>

#include "engine/platform/Paths.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {

// The pointers let a map slot exist before its file is loaded, as SettingsFile has no default
// constructor.
struct Cache {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<SettingsFile>> files;
};

Cache& cache() {
    static Cache c;
    return c;
}

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

}  // namespace

SettingsFile::SettingsFile(std::filesystem::path path, Json values)
    : path_(std::move(path)), values_(std::move(values)) {}

SettingsFile SettingsFile::load(const std::filesystem::path& file) {
    const auto text = readFile(file);
    if (!text) {
        throw SettingsError("The settings file " + quoted(file) + " is missing or unreadable.");
    }
    Json values;
    // parse_error derives from Json::exception, so it has to be caught first. The second handler
    // takes what is well formed but does not fit, such as 1e999.
    try {
        values = Json::parse(*text);
    } catch (const Json::parse_error& e) {
        // The parser's own message quotes the text around the fault, which may be a secret.
        throw SettingsError("The settings file " + quoted(file) + " is not valid JSON (at byte " +
                            std::to_string(e.byte) + ").");
    } catch (const Json::exception&) {
        throw SettingsError("The settings file " + quoted(file) + " holds a number out of range.");
    }
    if (!values.is_object()) {
        throw SettingsError("The settings file " + quoted(file) + " must hold one JSON object.");
    }
    return SettingsFile(file, std::move(values));
}

const SettingsFile& SettingsFile::named(const std::string& name) {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    // If load() throws, the slot stays null and the next call for this name reads the file again.
    // The lock is held during the read, so two threads never load the same name twice.
    auto& slot = c.files[name];
    if (!slot) {
        slot = std::make_unique<SettingsFile>(load(Paths::settings() / (name + ".json")));
    }
    return *slot;
}

void SettingsFile::forgetAll() {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    c.files.clear();
}

bool SettingsFile::has(const std::string& key) const {
    // True for a member of any type, null included, so a typed read can still throw.
    return values_.contains(key);
}

// Finds the key, then applies the given type test to it. The returned reference points into
// values_ and lives no longer than this object.
const Json& SettingsFile::member(const std::string& key, bool (Json::*isType)() const noexcept,
                                 const char* typeName) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        throw SettingsError("The settings file " + quoted(path_) + " has no value \"" + key +
                            "\".");
    }
    if (!((*it).*isType)()) {
        throw SettingsError("The value \"" + key + "\" of the settings file " + quoted(path_) +
                            " must be " + typeName + ".");
    }
    return *it;
}

std::string SettingsFile::text(const std::string& key) const {
    return member(key, &Json::is_string, "a text").get<std::string>();
}

std::int64_t SettingsFile::integer(const std::string& key) const {
    // A value written as 3.0 is refused here, while number() accepts both 3 and 3.0.
    return member(key, &Json::is_number_integer, "a whole number").get<std::int64_t>();
}

double SettingsFile::number(const std::string& key) const {
    return member(key, &Json::is_number, "a number").get<double>();
}

bool SettingsFile::boolean(const std::string& key) const {
    return member(key, &Json::is_boolean, "true or false").get<bool>();
}

std::vector<std::string> SettingsFile::textList(const std::string& key) const {
    const Json& list = member(key, &Json::is_array, "a list of texts");
    std::vector<std::string> texts;
    // One item of another type refuses the whole list; an empty list is valid.
    for (const Json& item : list) {
        if (!item.is_string()) {
            throw SettingsError("The value \"" + key + "\" of the settings file " + quoted(path_) +
                                " must be a list of texts.");
        }
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

Secret SettingsFile::secret(const std::string& key) const {
    // Goes through text(), so a failure names the key and the file but not the value.
    return Secret(text(key));
}

}  // namespace engine
