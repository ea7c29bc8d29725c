// Base64 with the RFC 4648 alphabet, no line breaks, as the coefficient table
// file writes its lines. Decoding is deliberately lenient about characters
// (anything outside the alphabet reads as '/') but strict about length.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tessaro {

class Base64Error : public std::runtime_error {
public:
    Base64Error() : std::runtime_error("Base64: Incorrect string format") {}
};

std::string Base64Encode(std::string_view bytes);

// Throws Base64Error when the length is not a multiple of 4.
std::string Base64Decode(std::string_view text);

}  // namespace tessaro
