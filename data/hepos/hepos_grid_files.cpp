/*
 * Loads two grid files into one correction grid, all or nothing. Each file is read whole into
 * memory, optionally checked against its recorded SHA-256, then parsed as numbers separated by
 * white space: five header values, followed by one value per node. Both parses fill the same grid
 * object, so the header left by the first is what the second must match. The first failure ends
 * the load with a message and no grid.
 */
#include "data/hepos/hepos_grid_files.h"

#include "data/hepos/sha256.h"

#include <cstddef>
#include <fstream>
#include <iterator>
#include <sstream>

namespace tessaro {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The next number of `text` from `pos`: optional sign, digits, optional
// decimals. Read exactly (an integer scaled by a power of ten), with no
// locale involved.
bool NextNumber(std::string_view text, std::size_t& pos, real& value) {
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    if (pos >= text.size()) return false;
    bool negative = false;
    if (text[pos] == '-' || text[pos] == '+') negative = text[pos++] == '-';
    long long units = 0;
    int decimals = 0, digits = 0;
    bool point = false;
    // "-12.50" gives units 1250 and decimals 2, hence -1250 / 100 = -12.5. The limit of 18 digits,
    // leading zeros included, keeps `units` within long long; one more digit, a second point or an
    // exponent makes the number fail.
    for (; pos < text.size() && !IsSpace(text[pos]); ++pos) {
        const char c = text[pos];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9' && digits < 18) {
            units = units * 10 + (c - '0');
            ++digits;
            if (point) ++decimals;
        } else {
            return false;
        }
    }
    // A lone sign or point gets this far without a digit.
    if (digits == 0) return false;
    real scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    value = static_cast<real>(negative ? -units : units) / scale;
    return true;
}

// Binary mode keeps line ends untranslated, so the checksum is taken over the bytes as stored.
bool ReadBytes(const std::filesystem::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

bool ParseHeposGridText(std::string_view text, HeposCorrectionGrid& grid, bool north, std::string& problem) {
    std::size_t pos = 0;
    real rows, columns, spacing, n0, e0;
    // The short-circuit order matters: a header value is compared only after all five were read.
    // The bounds also keep the casts to int and the node count below in range.
    if (!NextNumber(text, pos, rows) || !NextNumber(text, pos, columns) || !NextNumber(text, pos, spacing) ||
        !NextNumber(text, pos, n0) || !NextNumber(text, pos, e0) || rows < 2 || columns < 2 || rows > 10000 ||
        columns > 10000 || spacing <= 0) {
        problem = "δεν έχει την επικεφαλίδα πλέγματος";
        return false;
    }
    const int r = static_cast<int>(rows), c = static_cast<int>(columns);
    // Zero rows marks a grid that no file has filled yet; otherwise the header must equal the
    // earlier one exactly.
    if (grid.rows != 0 && (grid.rows != r || grid.columns != c || grid.spacing != spacing ||
                           grid.firstNorthing != n0 || grid.firstEasting != e0)) {
        problem = "δεν έχει το ίδιο πλέγμα με το άλλο αρχείο";
        return false;
    }
    grid.rows = r;
    grid.columns = c;
    grid.spacing = spacing;
    grid.firstNorthing = n0;
    grid.firstEasting = e0;
    std::vector<real>& values = north ? grid.north : grid.east;
    const std::size_t nodes = static_cast<std::size_t>(r) * static_cast<std::size_t>(c);
    values.assign(nodes, 0);
    // On failure `i` is the number of values read so far, which the message reports. The grid is
    // then partly filled, so the caller must discard it.
    for (std::size_t i = 0; i < nodes; ++i) {
        real centimetres;
        if (!NextNumber(text, pos, centimetres)) {
            problem = "έχει " + std::to_string(i) + " τιμές αντί για " + std::to_string(nodes);
            return false;
        }
        // A file value of 12.5 is stored as 0.125.
        values[i] = centimetres / 100;
    }
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    if (pos < text.size()) {
        problem = "έχει περισσότερες τιμές από " + std::to_string(nodes);
        return false;
    }
    return true;
}

HeposGridLoad LoadHeposGrids(const std::filesystem::path& folder, bool checkRecord) {
    HeposGridLoad load;
    HeposCorrectionGrid grid;
    const struct {
        std::string_view name, sha256;
        bool north;
    } files[] = {{kHeposEastFile, kHeposEastSha256, false}, {kHeposNorthFile, kHeposNorthSha256, true}};
    for (const auto& file : files) {
        const std::filesystem::path path = folder / std::string(file.name);
        std::string bytes;
        if (!ReadBytes(path, bytes)) {
            load.problem = "Δεν βρέθηκε το αρχείο διορθώσεων HEPOS:\r" + path.string() + "!";
            return load;
        }
        // The sum covers the same bytes that are parsed below, with no second read of the file in
        // between.
        if (checkRecord) {
            const std::string sum = Sha256HexPortable(bytes);
            if (sum != file.sha256) {
                load.problem = "Το αρχείο διορθώσεων HEPOS είναι αλλοιωμένο:\r" + path.string() + "\r(SHA-256 " + sum +
                               ", αναμενόταν " + std::string(file.sha256) + ")";
                return load;
            }
        }
        std::string problem;
        if (!ParseHeposGridText(bytes, grid, file.north, problem)) {
            load.problem = "Το αρχείο διορθώσεων HEPOS " + path.string() + " " + problem;
            return load;
        }
    }
    // Reached only after both files parsed, so a returned grid has its east and north values.
    load.grid = std::move(grid);
    return load;
}

}  // namespace tessaro
