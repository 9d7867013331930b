#pragma once

namespace VeskUtils::Interface::UI {

// The application's version, "v" + the package's version, in the screen corner the product
// configuration chooses, above every other drawing; clicks pass through it.
class VersionDisplayUtility {
public:
    static void ShowAppVersion();
};

}  // namespace VeskUtils::Interface::UI
