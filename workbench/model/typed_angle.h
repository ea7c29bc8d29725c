// What the user types into an angle cell (degrees, minutes and seconds
// separated by blanks) rewritten as the angle text the grid reader reads.
#pragma once

#include <string>

namespace tessaro {

// "38 15 20.5" -> 38o 15΄ 20.5" ; "38 15" -> 38o 15΄ 0" ; "38" -> 38o 0΄ 0".
// Runs of blanks count as one. An empty text stays empty, and a text that
// already holds the degree mark is kept as typed (it is an angle text).
std::string TypedAngleText(const std::string& typed);

}  // namespace tessaro
