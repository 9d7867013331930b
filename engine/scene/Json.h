#pragma once

#include <nlohmann/json.hpp>

namespace engine {

// JSON trees keep the order of their members: files written from them read the way they were
// built.
using Json = nlohmann::ordered_json;

}  // namespace engine
