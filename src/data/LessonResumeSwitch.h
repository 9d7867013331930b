#pragma once

#include "src/data/ProductSwitch.h"

namespace VeskUtils::Data {

// Whether a lesson video left midway offers to go on where the child was: read by the lesson
// player, turned by the parents' settings dialog. On when never set.
struct LessonResumeSwitch {
    static constexpr const char* kSettingName = "ResumeLessons";

    static bool isOn() { return ProductSwitch::isOn(kSettingName, true); }
    static void set(bool on) { ProductSwitch::set(kSettingName, on); }
};

}  // namespace VeskUtils::Data
