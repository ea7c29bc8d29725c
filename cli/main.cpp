#include "cli/convert_command.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", ec);
    const std::string folder = ec ? std::string(".") : self.parent_path().string();
    return tessaro::cli::RunCli(args, std::cin, std::cout, std::cerr, [&](std::ostream& err) {
        return tessaro::cli::OpenInstalledSheetTable(folder, err);
    });
}
