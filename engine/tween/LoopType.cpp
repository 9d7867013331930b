/*
 * Lists the loop types with their names; the table is static, so the returned span stays valid.
 */
#include "engine/tween/LoopType.h"

#include <array>

namespace engine {

std::span<const EnumName<LoopType>> enumNames(LoopType) {
    static constexpr std::array<EnumName<LoopType>, 3> names{
        {{LoopType::Restart, "Restart"},
         {LoopType::Yoyo, "Yoyo"},
         {LoopType::Incremental, "Incremental"}}};
    return names;
}

}  // namespace engine
