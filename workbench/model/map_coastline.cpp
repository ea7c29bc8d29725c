/*
 * Turns the coastline text into polygons of rings, strictly: the first line that breaks the format
 * throws, so no half-read Coastline is returned. ReadCoastline opens the file and hands the stream
 * to ParseCoastline. There the count of points still due in the current ring carries over from
 * line to line and decides whether a line is read as a point or as a keyword.
 */
#include "workbench/model/map_coastline.h"

#include <charconv>
#include <fstream>
#include <string>

namespace tessaro {

namespace {

constexpr double kUnit = 1e-5;  // degrees per stored unit

// Leaves `at` just past the number, so calls chain along a line and the caller can reject trailing
// text by comparing `at` with the length. A number too large for long fails like a missing one.
bool ReadInt(const std::string& s, std::size_t& at, long& value) {
    while (at < s.size() && s[at] == ' ') ++at;
    const auto [end, ec] = std::from_chars(s.data() + at, s.data() + s.size(), value);
    if (ec != std::errc() || end == s.data() + at) return false;
    at = static_cast<std::size_t>(end - s.data());
    return true;
}

[[noreturn]] void Fail(long line, const std::string& what) {
    throw CoastlineError("Coastline line " + std::to_string(line) + ": " + what);
}

}  // namespace

std::size_t Coastline::PointCount() const {
    std::size_t n = 0;
    for (const CoastPolygon& p : polygons)
        for (const auto& r : p.rings) n += r.size();
    return n;
}

Coastline ParseCoastline(std::istream& in) {
    Coastline out;
    std::string s;
    long line = 0;
    long pending = 0;  // points still due in the current ring
    bool header = false;
    while (std::getline(in, s)) {
        ++line;
        if (!s.empty() && s.back() == '\r') s.pop_back();
        if (!header) {
            if (s != "tessaro-coastline 1") Fail(line, "not a coastline file of version 1");
            header = true;
            continue;
        }
        // Skipped before the ring count is looked at, so blank lines and comments may stand
        // between the points of a ring.
        if (s.empty() || s[0] == '#') continue;
        if (pending > 0) {
            std::size_t at = 0;
            long lon = 0, lat = 0;
            if (!ReadInt(s, at, lon) || !ReadInt(s, at, lat) || at != s.size()) Fail(line, "expected LON LAT");
            if (lat < -9000000 || lat > 9000000 || lon < -18000000 || lon > 18000000)
                Fail(line, "position out of range");
            // The file gives longitude first, GeoPoint takes latitude first: "2372750 3797500"
            // becomes lat 37.975, lon 23.7275.
            out.polygons.back().rings.back().push_back({lat * kUnit, lon * kUnit});
            --pending;
        } else if (s == "polygon") {
            out.polygons.emplace_back();
        } else if (s.rfind("ring ", 0) == 0) {
            if (out.polygons.empty()) Fail(line, "ring outside a polygon");
            std::size_t at = 5;
            if (!ReadInt(s, at, pending) || at != s.size() || pending < 1) Fail(line, "bad ring size");
            out.polygons.back().rings.emplace_back();
            out.polygons.back().rings.back().reserve(static_cast<std::size_t>(pending));
        } else {
            Fail(line, "unexpected \"" + s + "\"");
        }
    }
    if (!header) throw CoastlineError("Coastline: empty file");
    if (pending > 0) Fail(line, "the last ring is cut short");
    return out;
}

Coastline ReadCoastline(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw CoastlineError("Coastline: cannot open " + file.string());
    return ParseCoastline(in);
}

}  // namespace tessaro
