/*
 * Keeps the settings content as one JSON tree in memory and mirrors it through two storage layers.
 * Construction checks the name, sets up the layers and then either starts from the defaults or
 * takes the first layer that yields a JSON object. Flush turns the tree into text once and hands
 * the same text to both layers, whose completion events come back through onLayerWritten. Changes
 * made to the tree stay in memory until Flush is called.
 */
#include "src/data/SaveFile.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "src/data/AndroidSaveFileIO.h"
#include "src/data/FallbackSaveFileIO.h"
#include "src/data/SaveText.h"
#include "src/logging/CommonTags.h"
#include "src/logging/VESKLogger.h"

namespace VeskUtils::Data {

namespace {

// The name becomes a file name in the data folder and a preference key: it must stay both.
const std::string& plainFileName(const std::string& name) {
    // "settings" passes; "", ".hidden", "a/b", "a\b" and "a..b" are refused. This runs in the
    // initialiser list, so a bad name throws before a layer has been created.
    if (name.empty() || name.front() == '.' || name.find_first_of("/\\") != std::string::npos ||
        name.find("..") != std::string::npos) {
        throw engine::ArgumentError("A save file name must be a plain file name: \"" + name + "\"");
    }
    return name;
}

}  // namespace

SaveFile::SaveFile(std::string folderName, std::string fName, bool /*encrypted*/, bool forceNew,
                   const engine::Json* defaultValues, bool debug)
    : defaults_(
          std::make_shared<engine::Json>(defaultValues ? *defaultValues : engine::Json::object())),
      folder_(std::move(folderName)),
      name_(plainFileName(fName)),
      debug_(debug) {
    // The order is the reading priority: readOrCreate asks the first layer first and turns to the
    // second only when the first has no usable copy.
    layers_.push_back(std::make_unique<AndroidSaveFileIO>());
    layers_.push_back(std::make_unique<FallbackSaveFileIO>());
    // The listeners have to be in place before the Flush below or the one in readOrCreate, or a
    // completion announced during that write would go unheard.
    for (auto& layer : layers_) {
        layerTokens_.push_back(
            layer->FileWriteCompelte.add([this](bool success) { onLayerWritten(success); }));
    }
    if (forceNew) {
        // From here current_ and defaults_ are one object, so an edit to the content also shows in
        // DefaultValues.
        current_ = defaults_;
        isNew_ = true;
        Flush();
    } else {
        readOrCreate();
    }
}

SaveFile::~SaveFile() = default;

void SaveFile::readOrCreate() {
    bool anyFailed = false;
    for (auto& layer : layers_) {
        if (!layer->SaveFileExists(folder_, name_)) {
            continue;
        }
        // Reading and parsing share one try, so an exception derived from std::exception in either
        // step moves on to the next layer instead of ending the load.
        try {
            auto parsed = parseSaveText(layer->ReadFile(folder_, name_, Encrypted()));
            // Valid JSON of another kind, such as [1, 2], counts as a failed read, because entries
            // are looked up by key and need an object.
            if (parsed.is_object()) {
                current_ = std::make_shared<engine::Json>(std::move(parsed));
                isNew_ = false;
                return;
            }
            anyFailed = true;
            warn("Failed to read SaveFile " + name_ + " using " + layer->className() + ".");
        } catch (const std::exception&) {
            anyFailed = true;
            warn("Failed to read SaveFile " + name_ + " using " + layer->className() + ".");
        }
    }
    // Stays quiet when no layer had a file, as on a first run; the warning is for copies that
    // existed but could not be used.
    if (anyFailed) {
        warn("Failed to read SaveFile " + name_ +
             " using any available method. Will create new file!");
    }
    current_ = defaults_;
    isNew_ = true;
    Flush();
}

void SaveFile::Flush() {
    inform("Flushing save file " + name_);
    // Cleared before the layers run, because a layer may report completion while WriteFile is
    // still executing; clearing it afterwards would wipe out that report.
    writeDone_ = false;
    const std::string text = toSaveText(*current_);
    for (auto& layer : layers_) {
        // The try sits inside the loop so that a layer that throws does not keep the other one
        // from being written.
        try {
            layer->WriteFile(folder_, name_, text, Encrypted());
        } catch (const std::exception&) {
            warn("Failed to write SaveFile " + name_ + " using " + layer->className() + ".");
        }
    }
}

void SaveFile::onLayerWritten(bool success) {
    if (!success) {
        warn("Failed to write data: " + ToString());
    }
    // Set after a failure too: FileWriteDone tells that a layer has reported back, not that the
    // data was stored.
    writeDone_ = true;
}

// Looks at the current content only; SaveFileEntry::exists also finds a default and copies it in.
bool SaveFile::HasFlag(const std::string& name) const {
    return current_ && current_->is_object() && current_->contains(name);
}

// nullopt means there is no content at all, while an empty vector means content without members.
std::optional<std::vector<std::string>> SaveFile::Flags() const {
    if (!current_) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const auto& [key, value] : current_->items()) {
        names.push_back(key);
    }
    return names;
}

std::string SaveFile::ToString() const {
    return name_ + " - " + (current_ ? toSaveText(*current_) : std::string("null"));
}

// With IsDebug the file's own messages are tagged records of the logging facade; without it they
// go to the console, whose lines the log files capture anyway.
void SaveFile::warn(const std::string& message) const {
    if (debug_) {
        Common::Logging::VESKLogger::LogWarning(message, Common::Logging::CommonTags::FILE_TAG);
    } else {
        engine::Console::warning(message);
    }
}

void SaveFile::inform(const std::string& message) const {
    if (debug_) {
        Common::Logging::VESKLogger::Log(message, Common::Logging::CommonTags::FILE_TAG);
    } else {
        engine::Console::log(message);
    }
}

}  // namespace VeskUtils::Data
