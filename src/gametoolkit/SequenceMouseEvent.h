#pragma once

#include "src/input/GenericMouseEvent.h"
#include "src/ui/ObjectSequence.h"

namespace VeskUtils::Events {

// Pointer events whose target is the object's ObjectSequence.
class SequenceMouseEvent final : public GenericMouseEvent<Visual::ObjectSequence> {
public:
    static void describe(engine::Fields<SequenceMouseEvent>& f) {
        f.inherit<GenericMouseEvent<Visual::ObjectSequence>>();
    }
};

}  // namespace VeskUtils::Events
