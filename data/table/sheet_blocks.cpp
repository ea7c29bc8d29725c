/*
 * Places points and table rows on the same grid of 30-minute blocks, so that the two can be
 * matched by comparing whole minutes. BlockOfPoint works from coordinates and RowOrigin from a
 * row's texts; both end in a SheetOrigin, and SheetsOfBlock keeps the rows whose origin equals the
 * one asked for.
 */
#include "data/table/sheet_blocks.h"

#include "core/angle_text.h"
#include "core/bessel_constants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tessaro {

namespace {

constexpr int kBlockMinutes = 30;

bool TwoDigits(const std::string& s, std::size_t at, int& value) {
    if (s.size() < at + 2) return false;
    const char a = s[at], b = s[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return false;
    value = (a - '0') * 10 + (b - '0');
    return true;
}

// The centre of the block that holds `minutes`, a block edge falling to the
// block above it.
std::optional<int> BlockCentre(real minutes) {
    // Floor, not truncation, keeps the blocks west of Athens apart from those east of it: -10
    // minutes gives edge -1 and centre -15, where truncation would give 15.
    const real edge = std::floor(minutes / kBlockMinutes);
    // Tested before the cast, since converting a NaN or a huge value to int is undefined.
    if (!std::isfinite(edge) || std::fabs(edge) > 1e6L) return std::nullopt;
    return static_cast<int>(edge) * kBlockMinutes + kBlockMinutes / 2;
}

}  // namespace

std::optional<SheetOrigin> RowOrigin(const CoefRow& row) {
    int fd, fm, lm;
    if (!TwoDigits(row.f, 0, fd) || !TwoDigits(row.f, 4, fm)) return std::nullopt;
    if (row.l.size() < 6 || row.l[1] < '0' || row.l[1] > '9' || !TwoDigits(row.l, 4, lm)) return std::nullopt;
    const int ld = row.l[1] - '0';
    const int lon = ld * 60 + lm;
    // The sign comes from its own character because "-0o 15" must give -15, and zero degrees
    // cannot carry a sign.
    return SheetOrigin{fd * 60 + fm, row.l[0] == '-' ? -lon : lon};
}

std::optional<SheetOrigin> BlockOfPoint(real phi, real lambda) {
    const auto lat = BlockCentre(phi * 60);
    const auto lon = BlockCentre((lambda - bessel::kAthens) * 60);
    if (!lat || !lon) return std::nullopt;
    return SheetOrigin{*lat, *lon};
}

std::vector<const CoefRow*> SheetsOfBlock(const CoefTable& table, SheetOrigin origin) {
    std::vector<const CoefRow*> rows;
    for (std::size_t i = 0; i < table.RowCount(); ++i) {
        const CoefRow& row = table.RowAt(i);
        // A row without a readable origin yields nullopt, which equals no origin, so it is
        // skipped.
        if (RowOrigin(row) == origin) rows.push_back(&row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const CoefRow* l, const CoefRow* r) { return l->kod < r->kod; });
    return rows;
}

std::string OriginText(SheetOrigin origin) {
    const int lat = origin.latMinutes, lon = std::abs(origin.lonMinutes);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02do %02d%s / %c%do %02d%s", lat / 60, lat % 60, kMinutesMark.data(),
                  origin.lonMinutes < 0 ? '-' : '+', lon / 60, lon % 60, kMinutesMark.data());
    return buf;
}

}  // namespace tessaro
