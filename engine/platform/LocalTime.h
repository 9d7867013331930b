#pragma once

#include <functional>

namespace engine {

// A date and time of day as the machine's calendar shows it, in its time zone.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The machine's local calendar time. A source can replace the clock, so that time stamps in
// names and records are predictable (tests); an empty source restores the clock.
class LocalTime {
public:
    using Source = std::function<LocalDateTime()>;

    static LocalDateTime now();
    static void setSource(Source source);
};

}  // namespace engine
