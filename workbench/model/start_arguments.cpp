/*
 * Sorts the arguments in one pass into options and at most one file name, then checks that the
 * file fits the options; the first fault ends it with the reason in `problem`.
 */
#include "workbench/model/start_arguments.h"

namespace tessaro {

std::optional<StartArguments> ParseStartArguments(const std::vector<std::string>& args, std::string& problem) {
    StartArguments a;
    bool optionsEnded = false;
    bool named = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            a.help = true;
        } else if (!optionsEnded && arg == "--lidra") {
            a.lidra = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            // A lone "-" is too short to get here and counts as a file name.
            problem = "unknown option \"" + arg + "\"";
            return std::nullopt;
        } else if (named) {
            problem = "one point file at a time";
            return std::nullopt;
        } else {
            a.file = arg;
            // Kept apart from a.file so that an empty argument still counts as given and gets its
            // own message.
            named = true;
        }
    }
    if (a.lidra && !named) {
        problem = "--lidra names a Lidra2 point file";
        return std::nullopt;
    }
    if (named && a.file.empty()) {
        problem = "an empty file name";
        return std::nullopt;
    }
    return a;
}

}  // namespace tessaro
