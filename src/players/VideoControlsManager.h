#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Fields.h"
#include "src/players/VideoControlElement.h"

namespace VeskUtils::Video {

// Slides the video controls out of view once the pointer has rested for `inputDelay` seconds,
// and back in at the next move or press.
class VideoControlsManager final : public engine::Component {
public:
    static void describe(engine::Fields<VideoControlsManager>& f);

    std::vector<engine::Ref<VideoControlElement>> elements;
    // Seconds of a full show or hide.
    float moveSpeed = 0.5f;
    float inputDelay = 4.0f;

protected:
    void start() override;
    void update() override;

private:
    static engine::Vector3 pointer();

    double lastInput = 0;
    engine::Vector3 lastMousePosition;
};

}  // namespace VeskUtils::Video
