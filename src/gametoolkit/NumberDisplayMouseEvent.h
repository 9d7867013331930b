#pragma once

#include "src/gametoolkit/ObjectSequenceNumberDisplay.h"
#include "src/input/GenericMouseEvent.h"

namespace VeskUtils::Events {

// Pointer events whose target is the object's ObjectSequenceNumberDisplay.
class NumberDisplayMouseEvent final
    : public GenericMouseEvent<Visual::ObjectSequenceNumberDisplay> {
public:
    static void describe(engine::Fields<NumberDisplayMouseEvent>& f) {
        f.inherit<GenericMouseEvent<Visual::ObjectSequenceNumberDisplay>>();
    }
};

}  // namespace VeskUtils::Events
