/*
 * Makes a report's array and string forms on first request and keeps them for later loggers.
 */
#include "src/logging/Report.h"

namespace VeskUtils::Common::Logging {

const TagArray& Report::tagArray() const {
    if (array_) {
        return *array_;
    }
    if (!madeArray_) {
        madeArray_.emplace(tags_.begin(), tags_.end());
    }
    return *madeArray_;
}

const Message& Report::message() const {
    // The outer optional means "made", so a null message is cached too.
    if (!madeMessage_) {
        madeMessage_ = text_ ? Message(std::string(*text_)) : Message();
    }
    return *madeMessage_;
}

}  // namespace VeskUtils::Common::Logging
