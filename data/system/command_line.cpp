/*
 * Fetches a command-line tool's arguments as UTF-8 and readies its standard streams. On Windows
 * the arguments are split anew from the wide command line; elsewhere argv is copied as it stands
 * and PrepareConsoleStreams does nothing.
 */
#include "data/system/command_line.h"

#include <cstdlib>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <windows.h>
#include <shellapi.h>
#endif

namespace tessaro {

#ifdef _WIN32
namespace {

std::string Utf8FromWide(const wchar_t* wide) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    // With length -1 the count includes the closing null: 0 is a failure, 1 an empty string. "abc"
    // gives 4, and the last resize drops the null.
    if (n <= 1) return {};
    std::string text(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), n, nullptr, nullptr);
    text.resize(static_cast<std::size_t>(n - 1));
    return text;
}

}  // namespace
#endif

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
#ifdef _WIN32
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        std::vector<std::string> args;
        for (int i = 1; i < count; ++i) args.push_back(Utf8FromWide(wide[i]));
        LocalFree(wide);
        return args;
    }
#endif
    // Also reached on Windows when the split fails. An argc of 0 gives an empty list.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void PrepareConsoleStreams() {
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    // The console window outlives the program: its code page is given back.
    static const UINT before = GetConsoleOutputCP();
    if (before != 0 && before != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        std::atexit([] { SetConsoleOutputCP(before); });
#endif
}

}  // namespace tessaro
