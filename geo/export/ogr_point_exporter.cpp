/*
 * Begin picks a stream for the requested format, and the stream feeds its points to an
 * ExchangeFileWriter. Formats in the final system's own coordinates pass each point on at once;
 * the others collect a block, convert it and write the points that got coordinates. A stream takes
 * its Add calls and then one Finish, which commits the file. A stream dropped before that commits
 * nothing.
 */
#include "geo/export/ogr_point_exporter.h"

#include "data/text/text_file.h"
#include "geo/export/ogr_point_writer.h"
#include "geo/proj_grid_datum_shift.h"
#include "geo/wgs84_points.h"

#include <memory>

namespace tessaro::geo {

namespace {

// Points in a format of the final system's own coordinates go straight to
// the file.
class DirectStream final : public PointExportStream {
public:
    DirectStream(const std::filesystem::path& path, ExportFormat format, const SystType& finalSet)
        : writer_(path, format, finalSet) {}
    // The writer's lat and lon stay at their default 0, as it reads them only for formats that
    // need WGS84.
    void Add(const ExportPoint& point) override { writer_.Write(point); }
    void Finish() override { writer_.Commit(); }

private:
    ExchangeFileWriter writer_;
};

// Points in a format that needs WGS84 are gathered in blocks, so that the
// chain and the datum shift run over many at a time, and written block by
// block. A point without WGS84 coordinates is left out, as the result file
// leaves out a point without a result, and said once at the end with how
// many and the first.
class Wgs84Stream final : public PointExportStream {
public:
    static constexpr std::size_t kBlock = 4096;

    Wgs84Stream(const std::filesystem::path& path, ExportFormat format, const SystType& finalSet,
                const std::optional<SystType>& sheet, SheetCoefficientSource* sheets, Prompter& prompter)
        : path_(path), prompter_(prompter), route_(finalSet, sheet, sheets, prompter), writer_(path, format, finalSet) {
        if (!route_.Problem().empty()) throw FileError(path, route_.Problem());
        block_.reserve(kBlock);
    }

    void Add(const ExportPoint& point) override {
        block_.push_back(point);
        // Flushing at exactly kBlock keeps block_ within its reserved space. Of 10000 points, two
        // blocks of 4096 go out here and the last 1808 from Finish.
        if (block_.size() == kBlock) Flush();
    }

    void Finish() override {
        Flush();
        if (leftOut_ != 0) {
            // This error is for points that were all left out. With no points at all both counts
            // are 0, and a file without points is committed.
            if (kept_ == 0) throw FileError(path_, "no point has WGS84 coordinates");
            const bool one = leftOut_ == 1;
            prompter_.ShowMessage("Προσοχή: " + std::to_string(leftOut_) +
                                      (one ? " σημείο δεν έχει" : " σημεία δεν έχουν") + " συντεταγμένες WGS84 και " +
                                      (one ? "παραλείφθηκε" : "παραλείφθηκαν") + " από το αρχείο (το πρώτο: " +
                                      firstLeftOut_ + ").",
                                  IconKind::Warning, ButtonSet::Ok);
        }
        writer_.Commit();
    }

    // Complete only after Finish, because points still waiting in the block have not been
    // converted yet.
    std::size_t LeftOut() const override { return leftOut_; }

private:
    void Flush() {
        if (block_.empty()) return;
        lat_.resize(block_.size());
        lon_.resize(block_.size());
        for (std::size_t i = 0; i < block_.size(); ++i) {
            // The two arrays carry the final system's x and y into the route and latitude and
            // longitude out of it. block_ keeps the original values, which the writer still needs
            // for the coordinate fields.
            lat_[i] = block_[i].x;
            lon_[i] = block_[i].y;
        }
        const std::string problem = route_.Apply(shift_, lat_, lon_, &missing_);
        if (!problem.empty()) throw FileError(path_, problem);
        for (std::size_t i = 0; i < block_.size(); ++i) {
            if (missing_[i]) {
                // The count before the increment is tested, so only the first point left out gives
                // its name.
                if (leftOut_++ == 0) firstLeftOut_ = block_[i].name;
                continue;
            }
            writer_.Write(block_[i], lat_[i], lon_[i]);
            ++kept_;
        }
        block_.clear();
    }

    std::filesystem::path path_;
    Prompter& prompter_;
    const ProjGridDatumShift shift_;
    const Wgs84Route route_;
    ExchangeFileWriter writer_;
    std::vector<ExportPoint> block_;
    std::vector<real> lat_, lon_;
    std::vector<bool> missing_;
    std::size_t leftOut_ = 0, kept_ = 0;
    std::string firstLeftOut_;
};

}  // namespace

std::unique_ptr<PointExportStream> OgrPointExporter::Begin(const std::filesystem::path& path, ExportFormat format,
                                                           const SystType& finalSet,
                                                           const std::optional<SystType>& sheet) {
    const ExchangeFormat* info = FindExchangeFormat(format);
    if (info == nullptr) throw FileError(path, "not an exchange format");
    if (!info->needsWgs84) return std::make_unique<DirectStream>(path, format, finalSet);
    // Refused before a stream exists, so no output has been started at this point.
    if (!ReachesWgs84(finalSet, sheet)) {
        throw FileError(path, std::string(info->label) + " needs WGS84 coordinates, and the final system " +
                                  SystName(finalSet.Kind) + " reaches them only through the grid of a map sheet");
    }
    // Building the stream also builds its datum shift and route; a DatumShiftError from there
    // leaves as the FileError that callers of the export handle, with the path added.
    try {
        return std::make_unique<Wgs84Stream>(path, format, finalSet, sheet, sheets_, prompter_);
    } catch (const DatumShiftError& e) {
        throw FileError(path, e.what());
    }
}

}  // namespace tessaro::geo
