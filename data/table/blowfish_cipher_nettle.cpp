/*
 * Implements the block cipher by handing the object's raw schedule storage to nettle as its own
 * context type. The storage is filled with 0xFF from construction on, and a key becomes usable
 * when nettle has accepted it. Encryption and decryption then read the schedule without changing
 * it.
 */
#include "data/table/blowfish_cipher.h"

#include "data/table/secure_fill.h"

#include <nettle/blowfish.h>

namespace tessaro {

static_assert(sizeof(blowfish_ctx) == (18 + 4 * 256) * 4, "nettle's Blowfish context changed size");
// The storage is aligned for 32-bit words, so the cast to nettle's context holds only while the
// context needs no more.
static_assert(alignof(blowfish_ctx) <= alignof(std::uint32_t));

namespace {

// The schedule lives in raw storage sized and aligned for nettle's context.
blowfish_ctx* Ctx(unsigned char* p) { return reinterpret_cast<blowfish_ctx*>(p); }
const blowfish_ctx* Ctx(const unsigned char* p) { return reinterpret_cast<const blowfish_ctx*>(p); }

}  // namespace

BlowfishCipher::BlowfishCipher() { Wipe(); }

BlowfishCipher::~BlowfishCipher() { Wipe(); }

bool BlowfishCipher::SetKey(std::string_view key) {
    // Clears the former key first, so a refused key leaves the object without any key.
    Wipe();
    // nettle divides by the key length; never hand it an empty key.
    if (key.size() < kMinKeyBytes || key.size() > kMaxKeyBytes) return false;
    const int accepted = blowfish_set_key(Ctx(schedule_.data()), key.size(),
                                          reinterpret_cast<const std::uint8_t*>(key.data()));
    if (accepted == 0) {
        Wipe();
        return false;
    }
    keyed_ = true;
    return true;
}

BlowfishCipher::Block BlowfishCipher::Encrypt(const Block& in) const {
    Block out{};
    // Without an accepted key the result is a block of zeros, not an error. The length passed is
    // one block, 8 bytes.
    if (keyed_) blowfish_encrypt(Ctx(schedule_.data()), out.size(), out.data(), in.data());
    return out;
}

BlowfishCipher::Block BlowfishCipher::Decrypt(const Block& in) const {
    Block out{};
    if (keyed_) blowfish_decrypt(Ctx(schedule_.data()), out.size(), out.data(), in.data());
    return out;
}

void BlowfishCipher::Wipe() {
    SecureFill(schedule_.data(), schedule_.size(), 0xFF);
    keyed_ = false;
}

}  // namespace tessaro
