#include "cli/batch/batch_conversion.h"

#include "cli/batch/batch_summary.h"
#include "cli/batch/chunk_numbering.h"
#include "cli/batch/ordered_pipeline.h"
#include "cli/batch/point_file_stream.h"
#include "cli/batch/progress_line.h"
#include "cli/batch/result_file_stream.h"
#include "cli/batch/split_work.h"
#include "core/chain_regions.h"
#include "core/conversion_chain.h"
#include "core/conversion_plan.h"
#include "core/conversion_state.h"
#include "core/hatt_to_egsa.h"
#include "core/line_fields.h"
#include "core/number_text.h"
#include "core/prepared_chain.h"
#include "core/service_region.h"
#include "core/system_kind.h"
#include "data/points/import_line_reader.h"
#include "data/points/plain_point_line.h"
#include "data/points/point_file_import.h"
#include "data/points/point_line_reader.h"
#include "data/results/result_file.h"
#include "data/results/result_line_text.h"
#include "data/system/output_file.h"
#include "data/system/path_text.h"
#include "data/text/windows1253.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace tessaro::cli {

namespace {

// Bytes of whole lines one thread reads, converts and formats at a time
// (about 9000 lines of coordinates).
constexpr std::size_t kChunkBytes = 256 * 1024;

struct Message {
    std::uint64_t line;
    std::string text;
    IconKind icon;
    ButtonSet buttons;
};

// Keeps the boxes of one part, to be shown in file order; answers as the
// command line does, with the safe default of the buttons.
class RecordingPrompter : public Prompter {
public:
    std::vector<Message>* messages = nullptr;  // where the boxes go
    std::uint64_t line = 0;

    Answer ShowMessage(const std::string& text, IconKind icon, ButtonSet buttons) override {
        messages->push_back({line, text, icon, buttons});
        switch (buttons) {
            case ButtonSet::Ok: return Answer::Ok;
            case ButtonSet::YesNo: return Answer::No;
            default: return Answer::Cancel;
        }
    }
    void ShowSystemDialog() override {}
};

// The system lines of the file work on these two sets.
class SystemLineTarget : public PointImportTarget {
public:
    SystemLineTarget(SystType& initial, SystType& final, BatchEnvironment& env)
        : initial_(initial), final_(final), env_(env) {}
    SystType& InitialSet() override { return initial_; }
    SystType& FinalSet() override { return final_; }
    void ShowPointInGrid(const std::string&, int, int, real, real, real, int) override {}
    void FindSheet(const std::string& text, SystType& set) override {
        if (env_.findSheet) env_.findSheet(text, set);
    }
    void TakeHeightsFromGrid(int) override {}

private:
    SystType& initial_;
    SystType& final_;
    BatchEnvironment& env_;
};

// The initial kind in force at each line: system lines change it.
class KindAtLine {
public:
    explicit KindAtLine(int start) : start_(start), lastKind_(start) {}
    void Record(std::uint64_t line, int kind) {
        changes_[line] = kind;
        lastLine_ = changes_.rbegin()->first;
        lastKind_ = changes_.rbegin()->second;
    }
    int At(std::uint64_t line) const {
        if (line > lastLine_) return lastKind_;  // past every system line: most lines
        auto it = changes_.lower_bound(line);  // a system line counts for the lines after it
        if (it == changes_.begin()) return start_;
        return std::prev(it)->second;
    }

private:
    int start_;
    std::map<std::uint64_t, int> changes_;
    std::uint64_t lastLine_ = 0;  // of the last system line
    int lastKind_;                // what it set
};

// The points of a part in columns, k-th point at k of each: a point a few
// bytes of each column rather than one large record.
struct PartPoints {
    std::vector<std::uint64_t> lines;
    std::vector<std::string> names;  // only where the file names its points
    std::vector<real> xs, ys;        // as read; the results once converted
    std::vector<real> hs;            // as read

    std::size_t size() const { return lines.size(); }
    void clear() {
        lines.clear();
        names.clear();
        xs.clear();
        ys.clear();
        hs.clear();
    }
    void Add(std::uint64_t line, real x, real y, real h) {
        lines.push_back(line);
        xs.push_back(x);
        ys.push_back(y);
        hs.push_back(h);
    }
};

struct PartResult {
    std::vector<Message> messages;
    PartPoints points;
    // The result lines of the points, encoded for the output: points[k]'s
    // line is text[ends[k - 1], ends[k]), empty when the point has no
    // result.
    std::string text;
    std::vector<std::size_t> ends;
    std::uint64_t firstSkipLine = 0;  // 0: none
    BatchSummary summary;
    OutOfRegionCount outside;
};

struct BlockContext {
    const BatchRequest& request;
    const SettingsType& settings;
    const KindAtLine& kinds;
    const PreparedChain& chain;
    int initialKind;
    int finalKind;
    TextEncoding encoding;  // of the result
    bool hepos = false;     // the chain meets the HEPOS correction grids
    ChunkNumbering* numbering;  // the points of the chunks before each
};

// Appends UTF-8 text in the result's encoding.
void AppendEncoded(std::string& out, const std::string& utf8, TextEncoding encoding) {
    AppendInEncoding(out, utf8, encoding);
}

// The reason of a failed write on a stream, from the system when it told.
std::string WriteFailureReason() { return SystemReason(errno != 0 ? errno : EIO); }

SkipReason SkipReasonOf(LineFault fault) {
    switch (fault) {
        case LineFault::NotRecognised: return SkipReason::NotRecognised;
        case LineFault::MissingColumns: return SkipReason::MissingColumns;
        case LineFault::TooManyFields: return SkipReason::TooManyFields;
        case LineFault::BadNumber: return SkipReason::BadNumber;
        case LineFault::Unreadable:
        case LineFault::None: break;
    }
    return SkipReason::Unreadable;
}

void Skip(PartResult& part, SkipReason reason, std::uint64_t line) {
    part.summary.Skip(reason);
    if (part.firstSkipLine == 0) part.firstSkipLine = line;
}

// Reads, converts and formats chunks of lines, one thread's share: keeps
// its own reader, fields and buffers from chunk to chunk.
class ChunkWorker {
public:
    // Made on the calling thread: the result writer takes the separators
    // in force, which the workers' threads only read.
    ChunkWorker(const BlockContext& c, const PointFileStream& stream)
        : c_(c),
          stream_(stream),
          settings_(WithSeparator(c.settings, c.request.lidra)),
          lines_({}, settings_, fields_, prompter_),
          reader_(lines_, fields_, settings_, c.request.lidra ? PointFileFormat::Lidra : PointFileFormat::Own,
                  settings_.ImpNames, LineFailurePolicy::SkipAndCount, prompter_),
          plain_(settings_, c.request.lidra ? PointFileFormat::Lidra : PointFileFormat::Own),
          text_(c.finalKind, c.settings, c.encoding),
          named_(c.settings.ImpNames || c.request.lidra) {}

    void Run(const FileChunk& chunk, PartResult& part) {
        part.messages.clear();
        part.points.clear();
        part.text.clear();
        part.ends.clear();
        part.firstSkipLine = 0;
        part.summary = {};
        part.outside = {};
        prompter_.messages = &part.messages;
        try {
            Read(chunk, part);
        } catch (...) {
            c_.numbering->Count(chunk.index, 0);  // the chunks after it must not wait for it
            throw;
        }
        Convert(part, c_.numbering->Count(chunk.index, part.points.size()));
        // Messages in line order: the conversion's come after the reading's.
        std::stable_sort(part.messages.begin(), part.messages.end(),
                         [](const Message& a, const Message& b) { return a.line < b.line; });
    }

private:
    static SettingsType WithSeparator(const SettingsType& settings, bool lidra) {
        SettingsType s = settings;
        if (lidra) s.ImpSep = kLidraSeparator;
        return s;
    }

    // The chunk's lines into its points.
    void Read(const FileChunk& chunk, PartResult& part) {
        // A chunk of ASCII alone (the usual case) needs no decoding.
        const bool ascii = chunk.decoded || IsAscii(chunk.bytes);
        const bool bom = stream_.Encoding() == TextEncoding::Utf8WithBom && !chunk.decoded;
        std::uint64_t line = chunk.firstLine;
        ForEachChunkLine(chunk, bom, [&](std::string_view raw) {
            ++part.summary.lines;
            // Bare coordinates are ASCII, the same in every encoding read.
            real x, y, h;
            if (plain_.Read(raw, c_.kinds.At(line), x, y, h)) {
                part.points.Add(line, x, y, h);
                ++line;
                return;
            }
            prompter_.line = line;
            // System lines were read before.
            PointLine read = reader_.Next(stream_.DecodeLine(raw, ascii, scratch_), line, c_.kinds.At(line));
            if (read.kind == PointLine::Skipped) Skip(part, SkipReasonOf(read.fault), line);
            if (read.kind == PointLine::Point) {
                part.points.Add(line, read.x, read.y, read.h);
                if (named_) part.points.names.push_back(std::move(read.name));
            }
            ++line;
        });
        part.summary.pointsRead = part.points.size();
    }

    // The points converted and their result lines formatted; `before`:
    // the points of the chunks before this one.
    void Convert(PartResult& part, std::uint64_t before) {
        PartPoints& points = part.points;
        const std::size_t n = points.size();
        real* const xs = points.xs.data();
        real* const ys = points.ys.data();
        marks_.resize(n);
        for (std::size_t k = 0; k < n; ++k) marks_[k] = RegionMark(c_.initialKind, xs[k], ys[k]);
        // The HEPOS steps take the height as the ellipsoidal one.
        ApplyNotingRegions(c_.chain, xs, ys, marks_.data(), n, points.hs.data());
        const bool exchange = c_.request.format != ExportFormat::Result;
        part.text.reserve(n * 40);
        char number[24];
        part.ends.reserve(n);
        for (std::size_t k = 0; k < n; ++k) {
            const std::uint64_t line = points.lines[k];
            if (!std::isfinite(xs[k]) || !std::isfinite(ys[k])) {
                prompter_.line = line;
                prompter_.ShowMessage("tessaro-cli: line " + std::to_string(line) +
                                          ": the point has no result in the final system" +
                                          (c_.hepos ? " (outside the HEPOS correction grids)" : ""),
                                      IconKind::Error, ButtonSet::Ok);
                Skip(part, SkipReason::NoResult, line);
                part.ends.push_back(part.text.size());
                continue;
            }
            if (exchange) {
                part.text += '\n';  // only marks that the point has a result
            } else {
                if (named_) {
                    AppendEncoded(part.text, points.names[k], c_.encoding);
                } else {
                    // Points are numbered in file order, those without a
                    // result too.
                    const auto [end, ec] = std::to_chars(number, number + sizeof number, before + k + 1);
                    part.text.append(number, end);
                }
                part.text += text_.Separator();
                text_.AppendFields(xs[k], ys[k], points.hs[k], part.text);
                part.text += "\r\n";
            }
            part.ends.push_back(part.text.size());
            ++part.summary.converted;
            part.outside.Note(line, marks_[k]);
        }
    }

    const BlockContext& c_;
    const PointFileStream& stream_;
    SettingsType settings_;
    LineFields fields_;
    RecordingPrompter prompter_;
    ImportLineReader lines_;
    PointLineReader reader_;
    PlainPointLines plain_;
    ResultLineText text_;
    std::string scratch_;  // a decoded line
    bool named_;  // the file names its points
    std::vector<unsigned> marks_;
};

// One run, handed from phase to phase.
struct BatchRun {
    BatchRun(const BatchRequest& r, BatchEnvironment& e) : request(r), env(e) {}
    const BatchRequest& request;
    BatchEnvironment& env;
    std::unique_ptr<PointFileStream> input;
    ConversionState state;
    KindAtLine kinds{0};
    const ConversionPlan* plan = nullptr;
    bool exchange = false;  // an exchange format instead of the result file
    std::unique_ptr<ResultFileStream> file;
    TextEncoding encoding = TextEncoding::Windows1253;  // of the result
    std::unique_ptr<PointExportStream> exchangeFile;  // the points go in as they convert
    BatchSummary total;
    OutOfRegionCount outside;
    std::uint64_t pointNumber = 0;
    std::uint64_t nextLine = 1;
};

const std::filesystem::path kStandardOutput = "standard output";

// Keywords that start with a letter beyond ASCII (the usual Greek ones)
// cannot start a line of a stretch that is ASCII throughout.
bool KeywordsStartBeyondAscii(const SettingsType& s) {
    return !s.SystA.empty() && !s.SystB.empty() && static_cast<unsigned char>(s.SystA[0]) >= 0x80 &&
           static_cast<unsigned char>(s.SystB[0]) >= 0x80;
}

// The input opened and found to hold text; false after the message.
bool OpenInput(BatchRun& run) {
    const BatchRequest& request = run.request;
    // Checked before anything is read: the result would replace the points.
    if (request.output && IsSameRegularFile(request.input, *request.output)) {
        run.env.err << "tessaro-cli: the output " << PathText(*request.output) << " is the input file "
                    << PathText(request.input) << "; nothing done\n";
        return false;
    }
    // The system lines are picked out while the file is examined: only the
    // lines that may start with a keyword, and none of a stretch of ASCII
    // when the keywords start beyond it (the usual Greek ones).
    const SettingsType& settings = run.env.settings;
    LineWatch systemLines;
    systemLines.keep = [&settings](std::string_view raw) { return MayStartSystemLine(raw, settings); };
    systemLines.skipAscii = KeywordsStartBeyondAscii(settings);
    try {
        run.input = std::make_unique<PointFileStream>(request.input, request.lidra ? nullptr : &systemLines);
    } catch (const FileError& e) {
        run.env.prompter.ShowMessage(CannotOpenMessage(request.input, e.Reason()), IconKind::Error, ButtonSet::Ok);
        return false;
    }
    const PointFileStream& stream = *run.input;
    if (stream.Empty() || stream.HasNul()) {
        const PointFileProblem problem = stream.Empty() ? PointFileProblem::Empty : PointFileProblem::NotText;
        run.env.prompter.ShowMessage(PointFileProblemMessage(problem, request.input), IconKind::Error, ButtonSet::Ok);
        return false;
    }
    return true;
}

// The systems of --from and --to over those of the file's system lines.
bool ApplyCommandSystems(BatchRun& run) {
    if (run.request.from) run.state.InitialSet = *run.request.from;
    if (run.request.to) run.state.FinalSet = *run.request.to;
    return true;
}

// First the system lines, wherever they stand: they hold for every point.
// Then the systems of --from and --to over them. False after the message.
bool ReadSystemLines(BatchRun& run) {
    const BatchRequest& request = run.request;
    const SettingsType& settings = run.env.settings;
    run.state.ShowIntermediate = false;
    run.kinds = KindAtLine(request.from ? request.from->Kind : 0);
    if (!request.lidra) {
        SystemLineTarget target(run.state.InitialSet, run.state.FinalSet, run.env);
        LineFields fields;
        std::string text, scratch;
        FileChunk chunk;
        const bool bom = run.input->Encoding() == TextEncoding::Utf8WithBom;
        bool ok = true;
        // Only the lines that may start with a keyword are decoded: a raw
        // first byte tells as well as the decoded one.
        auto systemLine = [&](std::string_view raw, std::uint64_t line, bool ascii) {
            if (!MayStartSystemLine(raw, settings)) return true;
            text.assign(run.input->DecodeLine(raw, ascii, scratch));
            if (!MayStartSystemLine(text, settings)) return true;
            const int r = ReadAsSystemLine(text, settings, fields);
            if (r == 0) return true;
            const bool initial = fields[1] == settings.SystA;
            SystType& set = initial ? run.state.InitialSet : run.state.FinalSet;
            try {
                ReadSystemLine(set, r, fields, target, run.env.prompter);
            } catch (const std::exception&) {
                run.env.prompter.ShowMessage(ErrorInLineMessage(static_cast<int>(line), text), IconKind::None,
                                             ButtonSet::Ok);
                return false;
            }
            const SystemParameterFault fault = CheckSystemParameters(set);
            if (fault != SystemParameterFault::None) {
                run.env.prompter.ShowMessage(SystemParameterMessage(fault, static_cast<int>(line)), IconKind::Error,
                                             ButtonSet::Ok);
                return false;
            }
            if (initial && !request.from) run.kinds.Record(line, set.Kind);
            return true;
        };
        if (const std::vector<WatchedLine>* lines = run.input->WatchedLines()) {
            // Picked out when the file was examined.
            for (const WatchedLine& l : *lines) {
                if (!systemLine(l.raw, l.number, IsAscii(l.raw))) return false;
            }
            return ApplyCommandSystems(run);
        }
        const bool greekKeywords = KeywordsStartBeyondAscii(settings);
        while (ok && run.input->NextChunk(chunk, kChunkBytes)) {
            const bool ascii = chunk.decoded || IsAscii(chunk.bytes);
            if (ascii && greekKeywords && !chunk.decoded) continue;
            std::uint64_t line = chunk.firstLine;
            ForEachChunkLine(chunk, bom && !chunk.decoded, [&](std::string_view raw) {
                if (ok) ok = systemLine(raw, line, ascii);
                ++line;
            });
        }
        if (!ok) return false;
        run.input->Rewind();
    }
    return ApplyCommandSystems(run);
}

// WGS84 meets UTM, BESSEL and HATT through the grid of a sheet: the one
// --sheet names, or none given yet (false after the message).
bool NameWgs84Sheet(BatchRun& run) {
    const bool polynomial = NeedsOf(PlanChain(run.state.InitialSet, run.state.FinalSet)).sheetPolynomial;
    for (SystType* set : {&run.state.InitialSet, &run.state.FinalSet}) {
        if (set->Kind != skWgs84 || !polynomial || set->Kod != 0) continue;
        if (const std::optional<SystType>& sheet = run.request.wgs84Sheet) {
            set->Kod = sheet->Kod;
            set->Fo = sheet->Fo;
            set->Lo = sheet->Lo;
            set->Periox = sheet->Periox;
            continue;
        }
        const int other = set == &run.state.InitialSet ? run.state.FinalSet.Kind : run.state.InitialSet.Kind;
        run.env.err << "tessaro-cli: WGS84 reaches " << SystName(other)
                    << " only through the grid of a map sheet, and none is named: give it with --sheet CODE|AREA, "
                       "or as \"WGS84 CODE|AREA\" in --from/--to or the system line; nothing done\n";
        return false;
    }
    return true;
}

// The output made ready before any point is read: an exchange format that
// cannot be had and a file that cannot be written are refused here. False
// after the message.
bool OpenOutput(BatchRun& run) {
    const BatchRequest& request = run.request;
    BatchEnvironment& env = run.env;
    run.exchange = request.format != ExportFormat::Result;
    if (run.exchange) {
        const ExchangeFormat* info = FindExchangeFormat(request.format);
        if (env.exporter == nullptr || !request.output || info == nullptr) return false;
        if (info->needsWgs84 && !ReachesWgs84(run.state.FinalSet, request.wgs84Sheet)) {
            env.err << "tessaro-cli: " << info->label << " needs WGS84 coordinates, and the final system "
                    << SystName(run.state.FinalSet.Kind)
                    << " reaches them only through the grid of a map sheet: convert to EGSA, or name the sheet "
                       "with --sheet CODE|AREA; nothing written\n";
            return false;
        }
    }
    if (request.output) {
        try {
            if (run.exchange) {
                CheckOutputTarget(*request.output);
                run.exchangeFile = env.exporter->Begin(*request.output, request.format, run.state.FinalSet,
                                                       request.wgs84Sheet);
            } else {
                run.file = std::make_unique<ResultFileStream>(*request.output);
            }
        } catch (const FileError& e) {
            env.prompter.ShowMessage(CannotWriteMessage(*request.output, e.Reason()), IconKind::Error, ButtonSet::Ok);
            return false;
        }
    }
    run.encoding = run.file ? TextEncoding::Windows1253 : request.streamEncoding;
    return true;
}

// Bytes already in the result's encoding, to the file or the output stream.
void WriteResultBytes(BatchRun& run, const std::string& bytes) {
    if (bytes.empty()) return;
    if (run.file) {
        run.file->Write(bytes);
        return;
    }
    errno = 0;
    run.env.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!run.env.out) throw FileError(kStandardOutput, WriteFailureReason());
}

// The points of one chunk that have a result, numbered in file order, into
// the exchange format.
void AddToExchangeFile(BatchRun& run, const PartResult& r) {
    const bool numbered = !(run.env.settings.ImpNames || run.request.lidra);
    std::size_t from = 0;
    for (std::size_t k = 0; k < r.ends.size(); ++k) {
        ++run.pointNumber;
        if (r.ends[k] == from) continue;  // no result
        const PartPoints& p = r.points;
        run.exchangeFile->Add({numbered ? std::to_string(run.pointNumber) : p.names[k], p.xs[k], p.ys[k], p.hs[k]});
        from = r.ends[k];
    }
}

// Takes the chunks' results in file order: their messages shown (up to a
// --strict stop), their points numbered, counted and written.
class ChunkTaker {
public:
    ChunkTaker(BatchRun& run, ProgressLine& progress) : run_(run), progress_(progress) {
        // The heading goes out with the first converted point: a run that
        // converts none writes nothing.
        if (!run.exchange) AppendEncoded(heading_, ResultHeading(run.state.FinalSet) + "\r\n", run.encoding);
    }

    // False after a --strict stop (told on err).
    bool Take(const FileChunk& chunk, const PartResult& r) {
        progress_.Finish();
        const std::uint64_t stopAt = run_.request.strict ? r.firstSkipLine : 0;
        for (const Message& m : r.messages) {
            if (stopAt != 0 && m.line > stopAt) break;
            run_.env.prompter.ShowMessage(m.text, m.icon, m.buttons);
        }
        if (stopAt != 0) {
            run_.env.err << "tessaro-cli: stopped at line " << stopAt << " (--strict); "
                         << (run_.file || run_.exchange ? "nothing written" : "the output is incomplete") << "\n";
            return false;
        }
        if (run_.exchange) {
            AddToExchangeFile(run_, r);
        } else {
            // The chunk's lines, numbered by its worker, as they stand.
            run_.pointNumber += r.ends.size();
            Write(r.text);
        }
        run_.total.Add(r.summary);
        run_.outside.Add(r.outside);
        progress_.Update(chunk.done, run_.input->Size(), run_.total.converted);
        return true;
    }

private:
    void Write(const std::string& block) {
        if (run_.exchange || block.empty()) return;
        if (!heading_.empty()) {
            WriteResultBytes(run_, heading_);
            heading_.clear();
        }
        WriteResultBytes(run_, block);
    }

    BatchRun& run_;
    ProgressLine& progress_;
    std::string heading_;
};

// Converts the whole input chunk by chunk, writing each chunk's result
// lines as they come. With more than one thread, one thread reads raw
// chunks ahead, the workers each cut, read, convert and format a chunk of
// their own, and this thread writes the results in file order. False after
// a --strict stop.
bool ConvertBlocks(BatchRun& run, ProgressLine& progress) {
    const BatchRequest& request = run.request;
    const unsigned threads = run.plan->Threads(WorkerThreads(request.threads));
    ChunkNumbering numbering;
    const BlockContext context{request,         run.env.settings,
                               run.kinds,       run.plan->Chain(),
                               run.state.InitialSet.Kind, run.state.FinalSet.Kind,
                               run.encoding,    run.plan->Needs().heposGrid,
                               &numbering};
    run.input->Rewind();
    std::vector<std::unique_ptr<ChunkWorker>> workers;
    for (unsigned w = 0; w < threads; ++w) workers.push_back(std::make_unique<ChunkWorker>(context, *run.input));
    ChunkTaker taker(run, progress);
    bool complete = true;
    if (threads == 1) {
        // One thread: reading, converting and writing in turn.
        FileChunk chunk;
        PartResult result;
        while (complete && run.input->NextChunk(chunk, kChunkBytes)) {
            workers[0]->Run(chunk, result);
            complete = taker.Take(chunk, result);
        }
    } else {
        // A chunk in work on each thread, one read ahead, one being written.
        OrderedPipeline<FileChunk, PartResult> pipeline(threads, threads + 2);
        complete = pipeline.Run([&](FileChunk& chunk) { return run.input->NextChunk(chunk, kChunkBytes); },
                                [&](unsigned w, const FileChunk& chunk, PartResult& result) {
                                    workers[w]->Run(chunk, result);
                                },
                                [&](FileChunk& chunk, PartResult& result) { return taker.Take(chunk, result); });
    }
    progress.Finish();
    return complete;
}

// Puts the converted points in place: the result file committed, the
// output stream flushed, or the exchange file written. False when no point
// converted (nothing is then written).
bool CommitOutput(BatchRun& run) {
    const BatchRequest& request = run.request;
    std::ostream& err = run.env.err;
    if (run.total.converted == 0) {
        if (run.file) run.file->Abandon();
        if (!request.quiet) err << "tessaro-cli: " << run.total.Text() << "\n";
        err << "tessaro-cli: no point converted; "
            << (run.file && run.file->Replaces() ? PathText(*request.output) + " left as it was"
                                                 : std::string("nothing written"))
            << "\n";
        return false;
    }
    if (run.exchange) {
        run.exchangeFile->Finish();
        // Points written to the result file but not to this one.
        const std::uint64_t leftOut = run.exchangeFile->LeftOut();
        run.total.skipped[static_cast<std::size_t>(SkipReason::NoWgs84)] += leftOut;
        run.total.converted -= leftOut;
    } else if (run.file) {
        run.file->Commit();
    } else {
        errno = 0;
        run.env.out.flush();
        if (!run.env.out) throw FileError(kStandardOutput, WriteFailureReason());
    }
    return true;
}

// Converts and writes, telling a file that failed; false when nothing (or
// not all) was written.
bool ConvertAndWrite(BatchRun& run) {
    ProgressLine progress(run.env.err, run.request.progress && !run.request.quiet && ErrorStreamIsTerminal());
    try {
        return ConvertBlocks(run, progress) && CommitOutput(run);
    } catch (const FileError& e) {
        progress.Finish();
        const bool reading = e.Path() == run.request.input;
        run.env.prompter.ShowMessage(
            reading ? CannotOpenMessage(e.Path(), e.Reason()) : CannotWriteMessage(e.Path(), e.Reason()),
            IconKind::Error, ButtonSet::Ok);
        return false;
    }
}

}  // namespace

int RunBatchConversion(const BatchRequest& request, BatchEnvironment& env) {
    BatchRun run(request, env);
    if (!OpenInput(run) || !ReadSystemLines(run)) return kBatchFailed;
    const bool wgs84 = run.state.InitialSet.Kind == skWgs84 || run.state.FinalSet.Kind == skWgs84;
    const ConversionSources sources{env.sheets, wgs84 && env.datumShift ? env.datumShift() : nullptr, env.heposGrid};
    if (!CheckConversion(run.state, sources, env.prompter) || !NameWgs84Sheet(run)) return kBatchFailed;
    const std::optional<ConversionPlan> plan = PrepareConversion(run.state, sources, env.prompter);
    if (!plan) return kBatchFailed;
    run.plan = &*plan;
    if (!OpenOutput(run) || !ConvertAndWrite(run)) return kBatchFailed;

    if (run.outside.points != 0)
        env.prompter.ShowMessage(OutOfRegionWarning(run.outside, "σειρά"), IconKind::Warning, ButtonSet::Ok);
    if (!request.quiet) env.err << "tessaro-cli: " << run.total.Text() << "\n";
    return run.total.SkippedTotal() == 0 ? kBatchOk : kBatchSkipped;
}

}  // namespace tessaro::cli
