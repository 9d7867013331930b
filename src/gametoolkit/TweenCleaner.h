#pragma once

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "src/input/ArbitraryEvent.h"

namespace VeskUtils::Visual {

// An object that lives for one tween: the tween's completion calls dispatchEvent(), and at the
// end of that frame the object is gone.
class TweenCleaner final : public Events::ArbitraryEvent {
public:
    static void describe(engine::Fields<TweenCleaner>& f) { f.inherit<ArbitraryEvent>(); }

protected:
    void awake() override { Done.add(*this, &TweenCleaner::onDone); }

private:
    void onDone(engine::SceneObject& object);
    engine::Routine destroyAtEndOfFrame();
};

}  // namespace VeskUtils::Visual
