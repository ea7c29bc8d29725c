/*
 * Enciphers and deciphers one table line in memory and converts it to and from Base64. Both
 * directions use a LineCipher made for that line: its constructor sets the key and derives the
 * starting block, the passes change the byte string without altering its length, and its
 * destructor overwrites the state. Decoding undoes the passes in the opposite order, feedback
 * first.
 */
#include "data/table/table_line_codec.h"

#include "data/table/base64.h"
#include "data/table/blowfish_cipher.h"
#include "data/table/secure_fill.h"

#include <algorithm>
#include <cstdint>

namespace tessaro {

namespace {

using Block = BlowfishCipher::Block;

// The per-line cipher state: the key schedule and the two chaining blocks,
// all overwritten with 0xFF when the line is done.
class LineCipher {
public:
    explicit LineCipher(const TableKey& key) {
        if (!cipher_.SetKey(key.Bytes())) throw TableKeyRefused();
        Block ones;
        ones.fill(0xFF);
        v_ = cipher_.Encrypt(ones);
    }
    ~LineCipher() {
        cipher_.Wipe();
        SecureFill(chain_.data(), chain_.size(), 0xFF);
        SecureFill(v_.data(), v_.size(), 0xFF);
    }
    LineCipher(const LineCipher&) = delete;
    LineCipher& operator=(const LineCipher&) = delete;

    // Pass 1 forwards: block chaining over whole blocks; a short tail is
    // XORed with E(C), C unchanged.
    void ChainForward(std::string& bytes) {
        // Each pass restarts from V, because chain_ still holds the final state of any pass before
        // it.
        chain_ = v_;
        const std::size_t whole = bytes.size() / 8 * 8;
        for (std::size_t i = 0; i < whole; i += 8) {
            Block p;
            for (int k = 0; k < 8; ++k) p[k] = At(bytes, i + k) ^ chain_[k];
            chain_ = cipher_.Encrypt(p);
            for (int k = 0; k < 8; ++k) bytes[i + k] = static_cast<char>(chain_[k]);
        }
        XorTail(bytes, whole);
    }

    void ChainBackward(std::string& bytes) {
        chain_ = v_;
        const std::size_t whole = bytes.size() / 8 * 8;
        for (std::size_t i = 0; i < whole; i += 8) {
            // The enciphered block is kept aside: the loop below overwrites it in the string, yet
            // it is the next chaining block.
            Block q;
            for (int k = 0; k < 8; ++k) q[k] = At(bytes, i + k);
            const Block d = cipher_.Decrypt(q);
            for (int k = 0; k < 8; ++k) bytes[i + k] = static_cast<char>(d[k] ^ chain_[k]);
            chain_ = q;
        }
        XorTail(bytes, whole);
    }

    // Pass 2: 8-bit cipher feedback; the register takes in the enciphered
    // byte in both directions.
    void FeedbackForward(std::string& bytes) {
        chain_ = v_;
        for (char& b : bytes) {
            const std::uint8_t c = static_cast<std::uint8_t>(b) ^ cipher_.Encrypt(chain_)[0];
            b = static_cast<char>(c);
            Shift(c);
        }
    }

    void FeedbackBackward(std::string& bytes) {
        chain_ = v_;
        for (char& b : bytes) {
            const auto c = static_cast<std::uint8_t>(b);
            // Encrypt serves here too, since XOR with the same keystream byte restores the plain
            // one.
            b = static_cast<char>(c ^ cipher_.Encrypt(chain_)[0]);
            Shift(c);
        }
    }

private:
    static std::uint8_t At(const std::string& s, std::size_t i) { return static_cast<std::uint8_t>(s[i]); }

    // Serves both directions, as XOR undoes itself and chain_ holds the same last enciphered block
    // either way. A 21-byte line has whole = 16 and a tail of 5; a line under 8 bytes has no whole
    // block and is XORed with E(V).
    void XorTail(std::string& bytes, std::size_t from) {
        if (from == bytes.size()) return;
        const Block t = cipher_.Encrypt(chain_);
        for (std::size_t i = from; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(At(bytes, i) ^ t[i - from]);
    }

    // Drops the oldest byte and appends c, so after 8 bytes nothing of V is left in the register.
    void Shift(std::uint8_t c) {
        std::copy(chain_.begin() + 1, chain_.end(), chain_.begin());
        chain_[7] = c;
    }

    BlowfishCipher cipher_;
    Block v_{};
    Block chain_{};
};

}  // namespace

std::string EncodeTableLine(std::string_view plain, const TableKey& key) {
    std::string bytes(plain);
    LineCipher cipher(key);
    cipher.ChainForward(bytes);
    cipher.FeedbackForward(bytes);
    return Base64Encode(bytes);
}

std::string DecodeTableLine(std::string_view line, const TableKey& key) {
    // Done before the cipher is set up, so a line that is not Base64 throws before the key is
    // used.
    std::string bytes = Base64Decode(line);
    LineCipher cipher(key);
    cipher.FeedbackBackward(bytes);
    cipher.ChainBackward(bytes);
    return bytes;
}

}  // namespace tessaro
