/*
 * Checks BlowfishCipher block by block against published vectors, then the key lengths it accepts.
 * Hex text is turned into key bytes by Unhex and into 8-byte blocks by BlockOf. A key has to be
 * set before a block is enciphered or deciphered, so the tests stop at once when SetKey refuses
 * one.
 */
#include "data/table/blowfish_cipher.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaro {
namespace {

// Takes two hex digits for each byte, so "4EF9" gives 0x4E, 0xF9. An odd last digit is dropped.
std::string Unhex(std::string_view hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

// The text must hold at least 16 hex digits, since eight bytes are read whatever its length.
BlowfishCipher::Block BlockOf(std::string_view hex) {
    const std::string bytes = Unhex(hex);
    BlowfishCipher::Block b{};
    for (std::size_t i = 0; i < 8; ++i) b[i] = static_cast<std::uint8_t>(bytes[i]);
    return b;
}

struct EcbVector {
    const char* key;
    const char* plain;
    const char* cipher;
};

// Eric Young's published Blowfish test vectors (ECB, 8-byte keys).
const EcbVector kEcb[] = {
    {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
    {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
    {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
    {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
    {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
    {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    {"0101010101010101", "0123456789ABCDEF", "FA34EC4847B268B2"},
    {"E0FEE0FEF1FEF1FE", "0123456789ABCDEF", "C39E072D9FAC631D"},
    {"0000000000000000", "FFFFFFFFFFFFFFFF", "014933E0CDAFF6E4"},
    {"FEDCBA9876543210", "FFFFFFFFFFFFFFFF", "6B5C5A9C5D9E0A5A"},
};

TEST(BlowfishCipher, MatchesThePublishedEcbVectors) {
    // One object serves all the vectors, so SetKey must replace the earlier key completely.
    // Anything left of it would show as a wrong block in the next round.
    BlowfishCipher bf;
    for (const auto& v : kEcb) {
        ASSERT_TRUE(bf.SetKey(Unhex(v.key))) << v.key;
        EXPECT_EQ(bf.Encrypt(BlockOf(v.plain)), BlockOf(v.cipher)) << v.key;
        EXPECT_EQ(bf.Decrypt(BlockOf(v.cipher)), BlockOf(v.plain)) << v.key;
    }
}

// The published set_key vectors: prefixes of one key, plain FEDCBA9876543210.
// They pin the cyclic use of short keys, down to one byte, and the 14-byte
// length of the table key.
TEST(BlowfishCipher, MatchesThePublishedVariableLengthKeyVectors) {
    const std::string key = Unhex("F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677");
    const struct {
        std::size_t length;
        const char* cipher;
    } cases[] = {
        {1, "F9AD597C49DB005E"},  {2, "E91D21C1D961A6D6"},  {7, "8BB77032F960629D"},
        {8, "E87A244E2CC85E82"},  {13, "884F80625060B8B4"}, {14, "1F85031C19E11968"},
    };
    BlowfishCipher bf;
    for (const auto& c : cases) {
        // The prefix length is in bytes: length 2 gives the key F0 E1, length 14 ends with 2D.
        ASSERT_TRUE(bf.SetKey(key.substr(0, c.length)));
        EXPECT_EQ(bf.Encrypt(BlockOf("FEDCBA9876543210")), BlockOf(c.cipher)) << c.length;
    }
}

TEST(BlowfishCipher, RefusesKeysOutsideOneToFiftySixBytes) {
    BlowfishCipher bf;
    EXPECT_FALSE(bf.SetKey(""));
    // 57 and 56 stand on either side of the upper limit. The lower one is covered by the empty key
    // here and the one-byte key of the vectors above.
    EXPECT_FALSE(bf.SetKey(std::string(57, 'k')));
    EXPECT_TRUE(bf.SetKey(std::string(56, 'k')));
}

}  // namespace
}  // namespace tessaro
