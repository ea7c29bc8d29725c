// Upper case for the letters a file of the workbench can hold: Latin a–z and
// the Greek letters of Windows-1253 (accented to accented, final sigma to Σ).
#pragma once

#include <string>
#include <string_view>

namespace tessaro {

char32_t UpperCaseLetter(char32_t cp);

std::string UpperCase(std::string_view text);

}  // namespace tessaro
