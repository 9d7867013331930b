#pragma once

namespace VeskUtils::Data {

class ISettings;

// The one settings reference of the run.
class SettingsFactory {
public:
    // Null before SetSettingsReference.
    static ISettings* Settings();
    // Fails with "Settings reference already set!" when one was stored before.
    static void SetSettingsReference(ISettings* settings);

private:
    friend class SettingsFactoryTestAccess;
    static ISettings* _currentSettings;
};

}  // namespace VeskUtils::Data
