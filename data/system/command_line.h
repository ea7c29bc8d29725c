// The command line and the console of a command-line tool, in UTF-8 on every
// system. On Windows argv comes in the ANSI code page, which cannot hold
// Greek file names on every machine; the wide command line can.
#pragma once

#include <string>
#include <vector>

namespace tessaro {

// The arguments after the program name, as UTF-8.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Standard input and output carry bytes unchanged (no CR LF translation on
// Windows: the files' own line ends pass through), and the console shows
// UTF-8 messages.
void PrepareConsoleStreams();

}  // namespace tessaro
