/*
 * Sets up the console streams and the interrupt cleanup, then hands the arguments and standard
 * streams to RunCli, whose result becomes the exit status.
 */
#include "cli/convert_command.h"
#include "data/system/command_line.h"
#include "data/system/program_data.h"
#include "data/system/temporary_files.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    tessaro::PrepareConsoleStreams();
    tessaro::InstallInterruptCleanup();
    const std::vector<std::string> args = tessaro::Utf8Arguments(argc, argv);
    const std::filesystem::path folder = tessaro::ProgramDataFolder();
    // Whatever goes wrong ends in a message and a failure, never an abort.
    try {
        // The table is opened only if RunCli calls this; capturing by reference works because
        // folder outlives the call.
        return tessaro::cli::RunCli(args, std::cin, std::cout, std::cerr, [&](std::ostream& err) {
            return tessaro::cli::OpenInstalledSheetTable(folder, err);
        });
    } catch (const std::exception& e) {
        std::cerr << "tessaro-cli: " << e.what() << "; stopped\n";
    } catch (...) {
        std::cerr << "tessaro-cli: an unexpected error; stopped\n";
    }
    return 1;
}
