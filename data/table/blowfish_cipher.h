// The Blowfish block cipher (16 rounds, big-endian halves: the convention of
// the published test vectors) on single 8-byte blocks. Backed by nettle where
// it is available (a plain C++ version otherwise, for the Windows build); the
// library stays behind this file so the rest of the code does not see it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tessaro {

class BlowfishCipher {
public:
    using Block = std::array<std::uint8_t, 8>;
    static constexpr std::size_t kMinKeyBytes = 1;
    static constexpr std::size_t kMaxKeyBytes = 56;

    BlowfishCipher();
    ~BlowfishCipher();
    BlowfishCipher(const BlowfishCipher&) = delete;
    BlowfishCipher& operator=(const BlowfishCipher&) = delete;

    // Runs the key schedule. False when the cipher refuses the key: a length
    // outside 1..56 bytes, or one of the rare weak keys (an S-box with a
    // repeated entry); the schedule is wiped then.
    bool SetKey(std::string_view key);

    // Only valid after a successful SetKey.
    Block Encrypt(const Block& in) const;
    Block Decrypt(const Block& in) const;

    // Overwrites the key schedule with 0xFF bytes.
    void Wipe();

private:
    static constexpr std::size_t kScheduleBytes = (18 + 4 * 256) * 4;
    alignas(std::uint32_t) std::array<unsigned char, kScheduleBytes> schedule_{};
    bool keyed_ = false;
};

}  // namespace tessaro
