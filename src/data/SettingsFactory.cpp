/*
 * Holds a plain pointer that it neither owns nor deletes, so the settings object must outlive its
 * users. Once a non-null pointer is stored, another call throws, even with the same pointer.
 */
#include "src/data/SettingsFactory.h"

#include "engine/core/Errors.h"

namespace VeskUtils::Data {

ISettings* SettingsFactory::_currentSettings = nullptr;

ISettings* SettingsFactory::Settings() {
    return _currentSettings;
}

void SettingsFactory::SetSettingsReference(ISettings* settings) {
    if (_currentSettings) {
        throw engine::InvalidOperationError("Settings reference already set!");
    }
    _currentSettings = settings;
}

}  // namespace VeskUtils::Data
