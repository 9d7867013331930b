#pragma once

#include <string>

#include "src/logging/Message.h"

namespace VeskUtils::Common::Logging {

enum class TagCase { AsGiven, Upper };

// "[TAG]" for each tag in order, a blank and the message; the message alone without tags. A null
// message reads "null".
std::string lineText(const TagArray& tags, const Message& message, TagCase tagCase);

}  // namespace VeskUtils::Common::Logging
