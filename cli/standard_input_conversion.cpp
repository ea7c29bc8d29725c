#include "cli/standard_input_conversion.h"

#include "cli/blank_words.h"
#include "cli/batch/chunk_numbering.h"
#include "cli/batch/ordered_pipeline.h"
#include "cli/batch/split_work.h"
#include "cli/hepos_grid.h"
#include "cli/short_decimal_words.h"
#include "core/angle_text.h"
#include "core/chain_regions.h"
#include "core/number_format.h"
#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro::cli {

namespace {

// Bytes of whole lines read, converted and formatted together (about 9000
// lines of coordinates).
constexpr std::size_t kPieceBytes = 256 * 1024;

// Whole lines of the input (split at LF only, as std::getline splits).
struct InputPiece {
    std::string bytes;
    std::uint64_t firstLine = 1;
    std::uint64_t index = 0;  // among the pieces, from 0
};

// Cuts the input into pieces of whole lines, reading a large block at a
// time: line by line through a stream tied to stdio costs a call per
// character.
class PieceReader {
public:
    explicit PieceReader(std::istream& in) : in_(in) {}

    bool Next(InputPiece& piece) {
        piece.bytes.clear();
        piece.firstLine = nextLine_;
        piece.index = nextIndex_++;
        for (;;) {
            // The held bytes up to their last line end make the piece; a
            // line longer than a piece makes it grow.
            if (held_.size() >= kPieceBytes || eof_) {
                const std::size_t end = eof_ ? held_.size() : held_.rfind('\n') + 1;
                if (end != 0 || eof_) {
                    piece.bytes.assign(held_, 0, end);
                    held_.erase(0, end);
                    nextLine_ += static_cast<std::uint64_t>(std::count(piece.bytes.begin(), piece.bytes.end(), '\n'));
                    if (eof_ && !piece.bytes.empty() && piece.bytes.back() != '\n') ++nextLine_;
                    return !piece.bytes.empty();
                }
            }
            const std::size_t old = held_.size();
            held_.resize(old + kPieceBytes);
            const std::streamsize got = in_.rdbuf()->sgetn(held_.data() + old, static_cast<std::streamsize>(kPieceBytes));
            held_.resize(old + (got > 0 ? static_cast<std::size_t>(got) : 0));
            if (got <= 0) eof_ = true;
        }
    }

private:
    std::istream& in_;
    std::string held_;
    bool eof_ = false;
    std::uint64_t nextLine_ = 1;
    std::uint64_t nextIndex_ = 0;
};

// The first line of a piece that fails, in input order.
struct Failure {
    enum Kind { None, WrongCount, BadNumber, NoResult };
    Kind kind = None;
    std::uint64_t line = 0;
    std::size_t found = 0;      // WrongCount: values on the line
    std::string text;           // BadNumber: the value's text
    std::uint64_t point = 0;    // NoResult: the point's number
};

struct PieceResult {
    std::vector<std::uint64_t> lines;
    std::vector<real> xs, ys, hs;
    std::vector<unsigned> marks;
    std::string text;
    Failure failure;
};

class PieceWorker {
public:
    PieceWorker(const StandardInputJob& job, ChunkNumbering& numbering) : job_(job), numbering_(numbering) {}

    void Run(const InputPiece& piece, PieceResult& r) {
        r.lines.clear();
        r.xs.clear();
        r.ys.clear();
        r.hs.clear();
        r.text.clear();
        r.failure = {};
        try {
            Read(piece, r);
        } catch (...) {
            numbering_.Count(piece.index, 0);  // the pieces after it must not wait for it
            throw;
        }
        Convert(r, numbering_.Count(piece.index, r.lines.size()));
    }

private:
    // The piece's points, up to its first line that is not one.
    void Read(const InputPiece& piece, PieceResult& r) {
        const char* p = piece.bytes.data();
        const char* const end = p + piece.bytes.size();
        for (std::uint64_t lineNo = piece.firstLine; p != end; ++lineNo) {
            const char* e = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            if (e == nullptr) e = end;
            const std::string_view line(p, static_cast<std::size_t>(e - p));
            p = e == end ? end : e + 1;
            // The usual line, in one pass.
            real v[3] = {0, 0, 0};
            const int count = ReadShortDecimalWords(line, v);
            if (!(count == 2 || (job_.heights && count == 3)) && !ReadOtherLine(line, lineNo, v, r)) {
                if (r.failure.kind != Failure::None) return;
                continue;  // nothing on it
            }
            r.lines.push_back(lineNo);
            r.xs.push_back(v[0]);
            r.ys.push_back(v[1]);
            r.hs.push_back(v[2]);
        }
    }

    // Any other line: true with its values; false for a line with nothing
    // on it, or after noting why it fails.
    bool ReadOtherLine(std::string_view line, std::uint64_t lineNo, real (&v)[3], PieceResult& r) {
        SplitBlanks(line, words_);
        if (words_.empty() || words_[0][0] == '$' || words_[0][0] == '#') return false;
        if (words_.size() != 2 && !(job_.heights && words_.size() == 3)) {
            r.failure.kind = Failure::WrongCount;
            r.failure.line = lineNo;
            r.failure.found = words_.size();
            return false;
        }
        v[2] = 0;
        for (std::size_t k = 0; k < words_.size(); ++k) {
            text_.assign(words_[k]);
            NormalizeNumberText(text_);
            if (TryTextToNumber(text_, v[k])) continue;
            r.failure.kind = Failure::BadNumber;
            r.failure.line = lineNo;
            r.failure.text = text_;
            return false;
        }
        return true;
    }

    // The points converted and formatted up to the first without a result;
    // `before`: the points of the pieces before this one.
    void Convert(PieceResult& r, std::uint64_t before) {
        const std::size_t n = r.lines.size();
        r.marks.resize(n);
        for (std::size_t i = 0; i < n; ++i) r.marks[i] = RegionMark(job_.initialKind, r.xs[i], r.ys[i]);
        ApplyNotingRegions(job_.plan.Chain(), r.xs.data(), r.ys.data(), r.marks.data(), n,
                           job_.heights ? r.hs.data() : nullptr);
        r.text.reserve(n * 32);
        char number[24];
        for (std::size_t i = 0; i < n; ++i) {
            if (!std::isfinite(r.xs[i]) || !std::isfinite(r.ys[i])) {
                // Before any line after it that fails.
                r.failure = {};
                r.failure.kind = Failure::NoResult;
                r.failure.point = before + i + 1;
                r.lines.resize(i);
                return;
            }
            const auto [end, ec] = std::to_chars(number, number + sizeof number, before + i + 1);
            r.text.append(number, end);
            r.text += ' ';
            if (job_.angles) {
                r.text += DegreesToDms(r.xs[i]);
                r.text += ' ';
                r.text += DegreesToDms(r.ys[i]);
            } else {
                AppendNumber(r.xs[i], job_.decimals, r.text);
                r.text += ' ';
                AppendNumber(r.ys[i], job_.decimals, r.text);
            }
            r.text += '\n';
        }
    }

    const StandardInputJob& job_;
    ChunkNumbering& numbering_;
    std::vector<std::string_view> words_;
    std::string text_;
};

// Takes the pieces' results in input order; false after telling the first
// failure.
class PieceTaker {
public:
    PieceTaker(const StandardInputJob& job, ResultSpool& spool, OutOfRegionCount& outside, Prompter& prompter,
               std::ostream& err)
        : job_(job), spool_(spool), outside_(outside), prompter_(prompter), err_(err) {}

    bool Take(PieceResult& r) {
        for (std::size_t i = 0; i < r.lines.size(); ++i) outside_.Note(r.lines[i], r.marks[i]);
        const Failure& f = r.failure;
        switch (f.kind) {
            case Failure::None: break;
            case Failure::NoResult:
                err_ << "tessaro-cli: point " << f.point << " has no result in the target system"
                     << (job_.heights ? kOutsideHeposGrids : "") << "\n";
                return false;
            case Failure::WrongCount:
                err_ << "tessaro-cli: line " << f.line
                     << (job_.heights ? ": expected X Y or X Y H, found " : ": expected two values X Y, found ")
                     << f.found << "\n";
                return false;
            case Failure::BadNumber:
                try {
                    TextToNumber(f.text, prompter_);  // its own message
                } catch (const ConversionFailure&) {
                }
                err_ << "tessaro-cli: line " << f.line << "\n";
                return false;
        }
        if (!spool_.Append(r.text)) {
            err_ << "tessaro-cli: " << spool_.Problem() << "\n";
            return false;
        }
        return true;
    }

private:
    const StandardInputJob& job_;
    ResultSpool& spool_;
    OutOfRegionCount& outside_;
    Prompter& prompter_;
    std::ostream& err_;
};

}  // namespace

bool ConvertStandardInput(std::istream& in, const StandardInputJob& job, ResultSpool& spool,
                          OutOfRegionCount& outside, Prompter& prompter, std::ostream& err) {
    // A chain through PROJ keeps to one thread (the plan says 1): its
    // pieces are read, converted and taken in turn on this thread.
    const unsigned threads = job.plan.Threads(WorkerThreads(0));
    PieceReader reader(in);
    ChunkNumbering numbering;
    std::vector<std::unique_ptr<PieceWorker>> workers;
    for (unsigned w = 0; w < threads; ++w) workers.push_back(std::make_unique<PieceWorker>(job, numbering));
    PieceTaker taker(job, spool, outside, prompter, err);
    if (threads == 1) {
        InputPiece piece;
        PieceResult result;
        while (reader.Next(piece)) {
            workers[0]->Run(piece, result);
            if (!taker.Take(result)) return false;
        }
        return true;
    }
    OrderedPipeline<InputPiece, PieceResult> pipeline(threads, threads + 2);
    return pipeline.Run([&](InputPiece& piece) { return reader.Next(piece); },
                        [&](unsigned w, const InputPiece& piece, PieceResult& result) { workers[w]->Run(piece, result); },
                        [&](InputPiece&, PieceResult& result) { return taker.Take(result); });
}

}  // namespace tessaro::cli
