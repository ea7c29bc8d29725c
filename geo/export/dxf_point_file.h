// A DXF drawing of points written straight to a file, a POINT (the height as
// Z) and an MTEXT holding the name per point, inside the sections of a
// drawing that GDAL made without entities (its header, tables, blocks and
// objects, as CAD programs expect them). Writing the entities ourselves is
// several times faster than a feature at a time through GDAL, and it splits
// a long name's text into the format's 250-byte pieces only between escapes,
// so that names of any length read back whole.
#pragma once

#include "core/real.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro::geo {

class DxfPointFile {
public:
    // Starts `path` (a new file) from `drawing`, a DXF without entities:
    // everything up to its ENTITIES section is copied, the rest is kept for
    // Close. Throws FileError.
    DxfPointFile(const std::filesystem::path& path, const std::filesystem::path& drawing);
    ~DxfPointFile();
    DxfPointFile(const DxfPointFile&) = delete;
    DxfPointFile& operator=(const DxfPointFile&) = delete;

    // `name` in UTF-8. Throws FileError.
    void Add(std::string_view name, double east, double north, double height);
    // Writes the rest of the drawing and the handle seed. Throws FileError.
    void Close();

    // The MTEXT text of `name`: DXF's escapes, characters beyond ASCII as
    // \U+XXXX, cut into pieces of at most `piece` bytes, never inside an
    // escape (all but the last go out as group 3, the last as group 1).
    static std::vector<std::string> TextPieces(std::string_view name, std::size_t piece = 250);

private:
    void Put(std::string_view text);
    void Group(int code, std::string_view value);
    void Group(int code, double value);
    std::string NextHandle();
    [[noreturn]] void Fail();

    std::filesystem::path path_;
    std::FILE* out_ = nullptr;
    std::string tail_;          // the drawing from the end of its ENTITIES section
    long seedAt_ = -1;          // where the handle seed's value is, to be written at Close
    std::uint64_t handle_ = 0;  // the next free handle
};

}  // namespace tessaro::geo
