#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The arguments the program passed on to the system.
class CommandLine {
public:
    static void set(std::vector<std::string> arguments);
    static const std::vector<std::string>& arguments();
    static bool has(std::string_view argument);
};

}  // namespace engine
