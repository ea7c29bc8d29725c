// Blowfish in plain C++ for builds without nettle (the Windows cross build).
// Same key schedule, weak-key refusal and block order as the nettle build.
#include "data/table/blowfish_cipher.h"

#include "data/table/blowfish_initial_state.h"
#include "data/table/secure_fill.h"

#include <algorithm>

namespace tessaro {

namespace {

// Laid over the raw schedule bytes: 18 + 1024 words of 4 bytes are 4168 bytes. The assertion below
// stops the build if padding would break that fit.
struct Schedule {
    std::uint32_t p[18];
    std::uint32_t s[4][256];
};
static_assert(sizeof(Schedule) == (18 + 4 * 256) * 4);

Schedule* Sched(unsigned char* raw) { return reinterpret_cast<Schedule*>(raw); }
const Schedule* Sched(const unsigned char* raw) { return reinterpret_cast<const Schedule*>(raw); }

// The four bytes of x, highest first, each index their own box. The additions wrap modulo 2^32,
// which the cipher relies on, so the words must stay unsigned.
std::uint32_t F(const Schedule& k, std::uint32_t x) {
    return ((k.s[0][x >> 24] + k.s[1][(x >> 16) & 0xFF]) ^ k.s[2][(x >> 8) & 0xFF]) + k.s[3][x & 0xFF];
}

// One pass does two rounds with the halves trading roles, which saves a swap per round. Eight
// passes use p[0] to p[15]; the last two words are mixed in before the final swap.
void EncryptHalves(const Schedule& k, std::uint32_t& l, std::uint32_t& r) {
    for (int i = 0; i < 16; i += 2) {
        l ^= k.p[i];
        r ^= F(k, l);
        r ^= k.p[i + 1];
        l ^= F(k, r);
    }
    l ^= k.p[16];
    r ^= k.p[17];
    std::swap(l, r);
}

// The same network with the subkeys backwards: p[17] down to p[2] in the rounds, then p[1] and
// p[0]. The final swap puts the halves back in their original order.
void DecryptHalves(const Schedule& k, std::uint32_t& l, std::uint32_t& r) {
    for (int i = 17; i > 1; i -= 2) {
        l ^= k.p[i];
        r ^= F(k, l);
        r ^= k.p[i - 1];
        l ^= F(k, r);
    }
    l ^= k.p[1];
    r ^= k.p[0];
    std::swap(l, r);
}

std::uint32_t BigEndian(const std::uint8_t* b) {
    // Widened before shifting: a byte of 0x80 or more shifted by 24 as a plain int would run into
    // the sign bit.
    return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
}

void PutBigEndian(std::uint32_t v, std::uint8_t* b) {
    b[0] = static_cast<std::uint8_t>(v >> 24);
    b[1] = static_cast<std::uint8_t>(v >> 16);
    b[2] = static_cast<std::uint8_t>(v >> 8);
    b[3] = static_cast<std::uint8_t>(v);
}

// A key whose schedule repeats an S-box entry is refused, as nettle does.
bool HasRepeatedSboxEntry(const Schedule& k) {
    for (const auto& box : k.s) {
        std::uint32_t sorted[256];
        // Sorts a copy, as the order of entries in the box is part of the key schedule. Equal
        // entries end up side by side.
        std::copy(std::begin(box), std::end(box), sorted);
        std::sort(std::begin(sorted), std::end(sorted));
        if (std::adjacent_find(std::begin(sorted), std::end(sorted)) != std::end(sorted)) return true;
    }
    return false;
}

}  // namespace

BlowfishCipher::BlowfishCipher() { Wipe(); }

BlowfishCipher::~BlowfishCipher() { Wipe(); }

bool BlowfishCipher::SetKey(std::string_view key) {
    Wipe();
    if (key.size() < kMinKeyBytes || key.size() > kMaxKeyBytes) return false;
    Schedule& k = *Sched(schedule_.data());
    std::copy(std::begin(blowfish_initial::kWords), std::end(blowfish_initial::kWords), k.p);
    // The words after the first 18 fill the four boxes in one run, box 0 first.
    std::copy(std::begin(blowfish_initial::kWords) + 18, std::end(blowfish_initial::kWords), &k.s[0][0]);

    // The key bytes repeat across all 18 words: "abc" gives 0x61626361, then 0x62636162. The
    // position carries over from word to word.
    std::size_t at = 0;
    for (auto& word : k.p) {
        std::uint32_t data = 0;
        for (int i = 0; i < 4; ++i) {
            // Without the cast a negative char would extend its sign and overwrite the bytes
            // already gathered.
            data = (data << 8) | static_cast<std::uint8_t>(key[at]);
            at = (at + 1) % key.size();
        }
        word ^= data;
    }
    // Starts from a zero block and encrypts its own output again and again, 9 times for p and 512
    // times for the boxes. Each result replaces two words before the next encryption reads them,
    // so the order of these loops is fixed.
    std::uint32_t l = 0;
    std::uint32_t r = 0;
    for (int i = 0; i < 18; i += 2) {
        EncryptHalves(k, l, r);
        k.p[i] = l;
        k.p[i + 1] = r;
    }
    for (auto& box : k.s) {
        for (int i = 0; i < 256; i += 2) {
            EncryptHalves(k, l, r);
            box[i] = l;
            box[i + 1] = r;
        }
    }
    if (HasRepeatedSboxEntry(k)) {
        Wipe();
        return false;
    }
    keyed_ = true;
    return true;
}

BlowfishCipher::Block BlowfishCipher::Encrypt(const Block& in) const {
    Block out{};
    // No accepted key: the caller gets a block of zeros.
    if (!keyed_) return out;
    std::uint32_t l = BigEndian(in.data());
    std::uint32_t r = BigEndian(in.data() + 4);
    EncryptHalves(*Sched(schedule_.data()), l, r);
    PutBigEndian(l, out.data());
    PutBigEndian(r, out.data() + 4);
    return out;
}

BlowfishCipher::Block BlowfishCipher::Decrypt(const Block& in) const {
    Block out{};
    if (!keyed_) return out;
    std::uint32_t l = BigEndian(in.data());
    std::uint32_t r = BigEndian(in.data() + 4);
    DecryptHalves(*Sched(schedule_.data()), l, r);
    PutBigEndian(l, out.data());
    PutBigEndian(r, out.data() + 4);
    return out;
}

void BlowfishCipher::Wipe() {
    SecureFill(schedule_.data(), schedule_.size(), 0xFF);
    keyed_ = false;
}

}  // namespace tessaro
