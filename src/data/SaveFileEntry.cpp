/*
 * Reads and writes one key of a SaveFile's in-memory tree. The readers go through member, which
 * falls back to the defaults, and convert the leaf's text with the SaveText functions; the
 * assignments turn their value into text and store it as a string. Nothing here calls Flush, so
 * the owner of the file decides when a change is written.
 */
#include "src/data/SaveFileEntry.h"

#include "src/data/SaveFile.h"
#include "src/data/SaveText.h"

namespace VeskUtils::Data {

// The pointer leads into the live tree, so use it before the content is changed again.
const engine::Json* SaveFileEntry::member() const {
    engine::Json& content = file_.CurSaveFile();
    if (content.contains(key_)) {
        return &content[key_];
    }
    const engine::Json& defaults = file_.DefaultValues();
    if (defaults.contains(key_)) {
        // Copying the default in makes it part of the content, so the next Flush writes it even if
        // nobody assigned it.
        content[key_] = defaults[key_];
        return &content[key_];
    }
    return nullptr;
}

bool SaveFileEntry::exists() const {
    return member() != nullptr;
}

std::string SaveFileEntry::asString() const {
    const engine::Json* m = member();
    return m ? leafText(*m) : std::string();
}

int SaveFileEntry::asInt() const {
    if (const engine::Json* m = member()) {
        return saveTextToInt(leafText(*m));
    }
    // Reading a missing key leaves "0" behind, so exists gives true afterwards; asString and node
    // add nothing.
    file_.CurSaveFile()[key_] = "0";
    return 0;
}

float SaveFileEntry::asFloat() const {
    if (const engine::Json* m = member()) {
        return saveTextToFloat(leafText(*m));
    }
    file_.CurSaveFile()[key_] = "0";
    return 0.0f;
}

// Goes through float, so the result has float precision: "0.1" comes back as about 0.100000001.
double SaveFileEntry::asDouble() const {
    return asFloat();
}

bool SaveFileEntry::asBool() const {
    if (const engine::Json* m = member()) {
        return saveTextToBool(leafText(*m));
    }
    file_.CurSaveFile()[key_] = "false";
    return false;
}

engine::Json SaveFileEntry::node() const {
    const engine::Json* m = member();
    return m ? *m : engine::Json();
}

void SaveFileEntry::set(std::string text) {
    file_.CurSaveFile()[key_] = std::move(text);
}

SaveFileEntry& SaveFileEntry::operator=(const std::string& value) {
    set(value);
    return *this;
}
SaveFileEntry& SaveFileEntry::operator=(int value) {
    set(std::to_string(value));
    return *this;
}
SaveFileEntry& SaveFileEntry::operator=(float value) {
    set(floatToSaveText(value));
    return *this;
}
SaveFileEntry& SaveFileEntry::operator=(double value) {
    set(doubleToSaveText(value));
    return *this;
}
SaveFileEntry& SaveFileEntry::operator=(bool value) {
    set(value ? "true" : "false");
    return *this;
}

}  // namespace VeskUtils::Data
