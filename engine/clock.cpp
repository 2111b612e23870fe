// Clock of the platform.

#include "clock.h"

#include <chrono>
#include <ctime>

namespace quarn {

// Counts from the steady clock's arbitrary start, so only the difference between two calls has
// meaning.
double Wall_Clock_Seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string Local_Date_Time(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[128];
    // n is 0 when the text and its terminator exceed 128 bytes; the result is then empty.
    const std::size_t n = std::strftime(buf, sizeof buf, format, &local);
    return std::string(buf, n);
}

}  // namespace quarn
