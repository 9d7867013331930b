#pragma once

#include <span>

#include "engine/scene/FieldCodec.h"

namespace engine {

// How a looping tween runs its next loop: from the start again, back the way it came, or on from
// where the last one ended (each loop adds the change once more).
enum class LoopType { Restart, Yoyo, Incremental };

std::span<const EnumName<LoopType>> enumNames(LoopType);

}  // namespace engine
