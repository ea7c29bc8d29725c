// The greeting of the information window by the hour of the day.
#pragma once

#include <string>

namespace tessaro {

// hour 0..23 of the local time; UTF-8 text without the closing "!".
std::string GreetingFor(int hour);

}  // namespace tessaro
