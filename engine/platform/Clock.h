#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace hl {

// A wall-clock date and time in the device's time zone, to the second.
// Adding hours to it moves the wall clock, whatever the time zone does.
using LocalDateTime = std::chrono::local_seconds;

LocalDateTime MakeLocalDateTime(int year, int month, int day, int hour, int minute, int second);

// "YYYY-MM-DDTHH:MM:SS".
std::string FormatLocalDateTime(LocalDateTime time);

// Reads the form above; nothing for any other text or an impossible date.
std::optional<LocalDateTime> ParseLocalDateTime(const std::string& text);

// The device's clock.
class Clock {
public:
    virtual ~Clock() = default;

    // The current local date and time.
    virtual LocalDateTime Now() const = 0;
};

// The process-wide clock: the system clock until a test sets another.
// Passing null restores the system clock.
Clock& DeviceClock();
void SetDeviceClock(std::unique_ptr<Clock> clock);

}  // namespace hl
