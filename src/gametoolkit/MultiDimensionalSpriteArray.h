#pragma once

#include "engine/core/Ref.h"
#include "src/common/MultiDimensionalArray.h"
#include "src/ui/ObjectSequence.h"

namespace VeskUtils::Visual {

// A row of sequences (the pictures of game pieces); a list of them is a jagged table of pieces
// in a scene file.
class MultiDimensionalSpriteArray final
    : public Common::MultiDimensionalArray<engine::Ref<ObjectSequence>> {
public:
    using MultiDimensionalArray::MultiDimensionalArray;
};

}  // namespace VeskUtils::Visual
