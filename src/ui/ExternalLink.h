#pragma once

#include <string>

namespace VeskUtils::Interface::UI {

// Leaving the application for a web or mail address, in the system's browser or mail program,
// once a grown-up has passed the parental gate.
class ExternalLink {
public:
    static void Open(const std::string& url);
};

}  // namespace VeskUtils::Interface::UI
