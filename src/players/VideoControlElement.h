#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

namespace VeskUtils::Video {

// A piece of the video controls that slides between a visible and a hidden position at a
// constant speed. Interface elements slide their anchored position (x, y); other objects their
// world position.
class VideoControlElement final : public engine::Component {
public:
    static void describe(engine::Fields<VideoControlElement>& f);

    // `speed` is the seconds of a full slide; a part of the way takes its share of them.
    void Show(float speed);
    void Hide(float speed);

    engine::Vector3 visiblePosition;
    engine::Vector3 hiddenPosition;
    bool showing = true;

private:
    void slideTo(engine::Vector3 target, float speed);
    engine::Vector3 currentPosition() const;
    void setPosition(engine::Vector3 position);
    bool isInterfaceElement() const;

    engine::Ref<engine::Tween> moveTween;
};

}  // namespace VeskUtils::Video
