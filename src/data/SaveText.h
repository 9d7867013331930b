#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Json.h"

namespace VeskUtils::Data {

// The text form of save file content: "{", members joined by ", ", "}", each member the quoted key,
// a colon and the value; every leaf is written as a string. Only backslash, double quote and the
// five control characters \n \r \t \b \f are escaped.
std::string toSaveText(const engine::Json& node);
std::string escapeSaveString(std::string_view text);

// Reads save file content as JSON. Control characters other than the five escaped ones stand in
// strings as they are, which strict JSON refuses, so they are read as if escaped: a file always
// reads back. Malformed text throws engine::Json::parse_error; content nested deeper than
// kMaxSaveTextDepth (which writing it back could not take) throws engine::FormatError.
constexpr int kMaxSaveTextDepth = 100;
engine::Json parseSaveText(std::string_view text);
bool acceptSaveText(std::string_view text);

// Leaf values as save files hold them. Floats follow the process's number format: the decimal
// separator of the current C++ global locale.
std::string floatToSaveText(float value);
std::string doubleToSaveText(double value);
// A text that does not parse reads as 0.
int saveTextToInt(std::string_view text);
float saveTextToFloat(std::string_view text);
// "true"/"false" in any letter case; any other text is true exactly when it is not empty.
bool saveTextToBool(std::string_view text);

// The text of a leaf, whatever JSON type it has in the tree.
std::string leafText(const engine::Json& leaf);

}  // namespace VeskUtils::Data
