#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Json.h"
#include "engine/text/TextAlignment.h"

namespace VeskUtils::Interface {

// The look of the loading screen's text: the packaged text resource "loadingScreenTextConfig"
// when there is one, the built-in Romanian message otherwise.
struct LoadingScreenTextConfig {
    static constexpr const char* kResourceName = "loadingScreenTextConfig";

    std::string Text;
    engine::Vector3 Position;
    int FontSize = 0;
    float Width = 0;
    float Height = 0;
    engine::Color TextColor = engine::Color::clear();
    int SortingOrder = 0;
    engine::TextAlignmentOptions _alignment = engine::TextAlignmentOptions::Center;
    // The name of one of the text component's alignment options.
    std::string TextAlignment;

    static LoadingScreenTextConfig GetConfig();
    engine::TextAlignmentOptions GetAlignment() const noexcept { return _alignment; }

    static LoadingScreenTextConfig defaults();
    // Missing keys keep their zero values; an unknown alignment becomes Center with a warning. A
    // number its field cannot hold is a FormatError.
    static LoadingScreenTextConfig fromJson(const engine::Json& json);
    engine::Json toJson() const;
};

}  // namespace VeskUtils::Interface
