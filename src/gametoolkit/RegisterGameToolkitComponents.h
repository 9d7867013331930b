#pragma once

namespace VeskUtils::GameUtil {

// Makes the game toolkit's components known to scene files: ObjectSequence,
// ObjectSequenceNumberDisplay and their mouse event components.
void registerGameToolkitComponents();

}  // namespace VeskUtils::GameUtil
