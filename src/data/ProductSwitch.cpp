/*
 * Reads and writes on/off features through the settings from SettingsFactory; without settings,
 * writing does nothing.
 */
#include "src/data/ProductSwitch.h"

#include "src/data/ISettings.h"
#include "src/data/SettingsFactory.h"

namespace VeskUtils::Data {

bool ProductSwitch::isOn(const std::string& name, bool fallback) {
    ISettings* settings = SettingsFactory::Settings();
    bool on = fallback;
    // HasCustom is asked first because GetCustom sets its result to false for a missing flag,
    // which would lose a true fallback.
    if (settings && settings->HasCustom(name)) {
        settings->GetCustom(name, on);
    }
    return on;
}

void ProductSwitch::set(const std::string& name, bool on) {
    if (ISettings* settings = SettingsFactory::Settings()) {
        settings->SetCustom(name, on);
    }
}

}  // namespace VeskUtils::Data
