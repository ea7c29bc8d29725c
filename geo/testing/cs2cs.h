// PROJ's own command-line tool run on a list of points: the independent
// answer the datum shift and the WGS84 conversions are checked against.
// The test target defines TESSARO_CS2CS as the path of cs2cs.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace tessaro::cs2cs_test {

struct Pair {
    double a, b;
};

// Runs cs2cs from one system to another (EPSG codes or PROJ strings) on `in`
// and returns its answers, twelve decimals each.
inline std::vector<Pair> Cs2cs(const std::string& from, const std::string& to, const std::vector<Pair>& in) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tessaro-cs2cs-" + std::to_string(::getpid()) + ".txt");
    {
        std::ofstream f(file);
        f.precision(17);
        for (const Pair& p : in) f << p.a << ' ' << p.b << '\n';
    }
    const std::string command = std::string(TESSARO_CS2CS) + " -f %.12f " + from + " " + to + " < " + file.string();
    std::vector<Pair> out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, pipe) != nullptr) {
            std::istringstream s(line);
            Pair p{};
            s >> p.a >> p.b;
            out.push_back(p);
        }
        ::pclose(pipe);
    }
    std::filesystem::remove(file);
    return out;
}

}  // namespace tessaro::cs2cs_test
