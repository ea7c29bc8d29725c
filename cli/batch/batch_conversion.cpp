#include "cli/batch/batch_conversion.h"

#include "cli/batch/batch_summary.h"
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

// Lines one thread reads, converts and formats at a time.
constexpr std::size_t kLinesPerPart = 8192;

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
    explicit RecordingPrompter(std::vector<Message>& messages) : messages_(messages) {}
    std::uint64_t line = 0;

    Answer ShowMessage(const std::string& text, IconKind icon, ButtonSet buttons) override {
        messages_.push_back({line, text, icon, buttons});
        switch (buttons) {
            case ButtonSet::Ok: return Answer::Ok;
            case ButtonSet::YesNo: return Answer::No;
            default: return Answer::Cancel;
        }
    }
    void ShowSystemDialog() override {}

private:
    std::vector<Message>& messages_;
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

// The lines of the input, from the stream or (UTF-16) from memory.
class InputLines {
public:
    explicit InputLines(const std::filesystem::path& path) : stream_(path) {
        if (stream_.NeedsWholeFile()) {
            whole_ = stream_.TakeWholeLines();
        }
    }
    PointFileStream& Stream() { return stream_; }
    void Rewind() {
        stream_.Rewind();
        next_ = 0;
    }
    bool Next(std::string& line) {
        if (!stream_.NeedsWholeFile()) return stream_.NextLine(line);
        if (next_ >= whole_.size()) return false;
        line = whole_[next_++];
        return true;
    }
    std::uint64_t Done() const {
        return stream_.NeedsWholeFile() ? stream_.Size() * next_ / std::max<std::size_t>(whole_.size(), 1)
                                        : stream_.BytesDone();
    }

private:
    PointFileStream stream_;
    std::vector<std::string> whole_;
    std::size_t next_ = 0;
};

// The initial kind in force at each line: system lines change it.
class KindAtLine {
public:
    explicit KindAtLine(int start) : start_(start) {}
    void Record(std::uint64_t line, int kind) { changes_[line] = kind; }
    int At(std::uint64_t line) const {
        auto it = changes_.lower_bound(line);  // a system line counts for the lines after it
        if (it == changes_.begin()) return start_;
        return std::prev(it)->second;
    }

private:
    int start_;
    std::map<std::uint64_t, int> changes_;
};

struct PointEntry {
    std::uint64_t line;
    std::string name;
    real x, y, h;
    real finalX = 0, finalY = 0;  // the result, for the exchange formats
};

struct PartResult {
    std::vector<Message> messages;
    std::vector<PointEntry> points;
    // The result lines of the points, encoded for the output, each without
    // the point number that only the file order gives: points[k]'s line is
    // text[ends[k - 1], ends[k]), empty when the point has no result.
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

// Reads the lines of one part (their first line has the number
// `firstLineNumber`) into its points.
void ReadPart(const BlockContext& c, std::vector<std::string> lines, std::uint64_t firstLineNumber,
              PartResult& part, RecordingPrompter& prompter) {
    LineFields fields;
    SettingsType settings = c.settings;
    if (c.request.lidra) settings.ImpSep = kLidraSeparator;
    const std::size_t count = lines.size();
    ImportLineReader lineReader(std::move(lines), settings, fields, prompter);
    PointLineReader reader(lineReader, fields, settings, c.request.lidra ? PointFileFormat::Lidra : PointFileFormat::Own,
                           settings.ImpNames, LineFailurePolicy::SkipAndCount, prompter);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t line = firstLineNumber + i;
        prompter.line = line;
        ++part.summary.lines;
        // System lines were read before.
        PointLine read = reader.Next(line, c.kinds.At(line));
        if (read.kind == PointLine::Skipped) Skip(part, SkipReasonOf(read.fault), line);
        if (read.kind != PointLine::Point) continue;
        part.points.push_back({line, std::move(read.name), read.x, read.y, read.h});
    }
    part.summary.pointsRead = part.points.size();
}

// Converts the points of one part and formats their result lines.
void ConvertPart(const BlockContext& c, const ResultLineText& fields, PartResult& part, RecordingPrompter& prompter) {
    std::vector<real> xs(part.points.size()), ys(part.points.size()), hs(part.points.size());
    std::vector<unsigned> marks(part.points.size());
    for (std::size_t k = 0; k < part.points.size(); ++k) {
        xs[k] = part.points[k].x;
        ys[k] = part.points[k].y;
        hs[k] = part.points[k].h;  // the HEPOS steps take it as the ellipsoidal height
        marks[k] = RegionMark(c.initialKind, xs[k], ys[k]);
    }
    ApplyNotingRegions(c.chain, xs.data(), ys.data(), marks.data(), xs.size(), hs.data());
    const bool named = c.settings.ImpNames || c.request.lidra;
    const bool exchange = c.request.format != ExportFormat::Result;
    part.text.reserve(part.points.size() * 32);
    part.ends.reserve(part.points.size());
    for (std::size_t k = 0; k < part.points.size(); ++k) {
        PointEntry& p = part.points[k];
        if (!std::isfinite(xs[k]) || !std::isfinite(ys[k])) {
            prompter.line = p.line;
            prompter.ShowMessage("tessaro-cli: line " + std::to_string(p.line) +
                                     ": the point has no result in the final system" +
                                     (c.hepos ? " (outside the HEPOS correction grids)" : ""),
                                 IconKind::Error, ButtonSet::Ok);
            Skip(part, SkipReason::NoResult, p.line);
            part.ends.push_back(part.text.size());
            continue;
        }
        p.finalX = xs[k];
        p.finalY = ys[k];
        if (exchange) {
            part.text += '\n';  // only marks that the point has a result
        } else {
            if (named) AppendEncoded(part.text, p.name, c.encoding);
            part.text += fields.Separator();
            fields.AppendFields(xs[k], ys[k], p.h, part.text);
            part.text += "\r\n";
        }
        part.ends.push_back(part.text.size());
        ++part.summary.converted;
        part.outside.Note(p.line, marks[k]);
    }
}

// Reads, converts and formats the lines of one part.
void RunPart(const BlockContext& c, const ResultLineText& fields, std::vector<std::string> lines,
             std::uint64_t firstLineNumber, PartResult& part) {
    RecordingPrompter prompter(part.messages);
    ReadPart(c, std::move(lines), firstLineNumber, part, prompter);
    ConvertPart(c, fields, part, prompter);
    // Messages in line order: the conversion's come after the reading's.
    std::stable_sort(part.messages.begin(), part.messages.end(),
                     [](const Message& a, const Message& b) { return a.line < b.line; });
}

// One run, handed from phase to phase.
struct BatchRun {
    BatchRun(const BatchRequest& r, BatchEnvironment& e) : request(r), env(e) {}
    const BatchRequest& request;
    BatchEnvironment& env;
    std::unique_ptr<InputLines> input;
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

// The input opened and found to hold text; false after the message.
bool OpenInput(BatchRun& run) {
    const BatchRequest& request = run.request;
    // Checked before anything is read: the result would replace the points.
    if (request.output && IsSameRegularFile(request.input, *request.output)) {
        run.env.err << "tessaro-cli: the output " << PathText(*request.output) << " is the input file "
                    << PathText(request.input) << "; nothing done\n";
        return false;
    }
    try {
        run.input = std::make_unique<InputLines>(request.input);
    } catch (const FileError& e) {
        run.env.prompter.ShowMessage(CannotOpenMessage(request.input, e.Reason()), IconKind::Error, ButtonSet::Ok);
        return false;
    }
    const PointFileStream& stream = run.input->Stream();
    if (stream.Empty() || stream.HasNul()) {
        const PointFileProblem problem = stream.Empty() ? PointFileProblem::Empty : PointFileProblem::NotText;
        run.env.prompter.ShowMessage(PointFileProblemMessage(problem, request.input), IconKind::Error, ButtonSet::Ok);
        return false;
    }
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
        std::string text;
        for (std::uint64_t line = 1; run.input->Next(text); ++line) {
            if (!MayStartSystemLine(text, settings)) continue;
            const int r = ReadAsSystemLine(text, settings, fields);
            if (r == 0) continue;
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
        }
        run.input->Rewind();
    }
    if (request.from) run.state.InitialSet = *request.from;
    if (request.to) run.state.FinalSet = *request.to;
    return true;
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

// The lines of one block: up to kLinesPerPart lines for each part, each
// part's lines in its own list (handed over, not copied).
struct Block {
    explicit Block(unsigned parts) : partLines(parts), partFirstLine(parts) {}
    std::vector<std::vector<std::string>> partLines;
    std::vector<std::uint64_t> partFirstLine;
    unsigned parts = 0;       // the parts filled
    std::uint64_t done = 0;   // bytes of the input read up to the block's end
};

// Reads the next block; `more` goes false at the end of the input.
void ReadBlock(BatchRun& run, Block& block, bool& more) {
    block.parts = 0;
    std::uint64_t blockLines = 0;
    while (block.parts < block.partLines.size() && more) {
        std::vector<std::string>& lines = block.partLines[block.parts];
        lines.clear();
        lines.reserve(kLinesPerPart);
        while (lines.size() < kLinesPerPart) {
            lines.emplace_back();
            if (!(more = run.input->Next(lines.back()))) {
                lines.pop_back();
                break;
            }
        }
        if (lines.empty()) break;
        block.partFirstLine[block.parts] = run.nextLine + blockLines;
        blockLines += lines.size();
        ++block.parts;
    }
    run.nextLine += blockLines;
    block.done = run.input->Done();
}

// Reads the next block on its own thread while the current one converts,
// so that reading and decoding the input costs no time of its own.
class BlockReader {
public:
    BlockReader(BatchRun& run, unsigned parts, bool ahead) : run_(run), ahead_(ahead), next_(parts) {}
    ~BlockReader() {
        if (thread_.joinable()) thread_.join();
    }
    // The block after the one handed out before, in `block`; false at the
    // end of the input. Throws what reading threw.
    bool Take(Block& block) {
        if (thread_.joinable()) {
            thread_.join();
        } else if (!started_) {
            started_ = true;
            ReadBlock(run_, next_, more_);
        }
        if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
        std::swap(block, next_);
        if (block.parts == 0) return false;
        if (!more_) {
            next_.parts = 0;
        } else if (ahead_) {
            thread_ = std::thread([this] {
                try {
                    ReadBlock(run_, next_, more_);
                } catch (...) {
                    failure_ = std::current_exception();
                }
            });
        } else {
            ReadBlock(run_, next_, more_);
        }
        return true;
    }

private:
    BatchRun& run_;
    bool ahead_;
    Block next_;
    bool more_ = true;
    bool started_ = false;
    std::thread thread_;
    std::exception_ptr failure_;
};

// Under --strict, the first line of the block that was not a point; else 0.
std::uint64_t StrictStopLine(const BatchRun& run, const std::vector<PartResult>& results) {
    if (!run.request.strict) return 0;
    for (const PartResult& r : results) {
        if (r.firstSkipLine != 0) return r.firstSkipLine;
    }
    return 0;
}

// The points of one part, numbered in file order: their result lines onto
// `block`, or kept for the exchange format.
void CollectPoints(BatchRun& run, const PartResult& r, std::string& block) {
    const bool numbered = !(run.env.settings.ImpNames || run.request.lidra);
    std::size_t from = 0;
    char digits[24];
    for (std::size_t k = 0; k < r.ends.size(); ++k) {
        ++run.pointNumber;
        if (r.ends[k] == from) continue;  // no result
        if (run.exchange) {
            const PointEntry& p = r.points[k];
            run.exchangeFile->Add({numbered ? std::to_string(run.pointNumber) : p.name, p.finalX, p.finalY, p.h});
            from = r.ends[k];
            continue;
        }
        if (numbered) {
            const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, run.pointNumber);
            block.append(digits, end);
        }
        block.append(r.text, from, r.ends[k] - from);
        from = r.ends[k];
    }
}

// The parts of a converted block in file order: their messages shown (up to
// a --strict stop), their points collected and counted. The stop line, or 0.
std::uint64_t TakeBlock(BatchRun& run, std::vector<PartResult>& results, std::string& block) {
    const std::uint64_t stopAt = StrictStopLine(run, results);
    for (PartResult& r : results) {
        for (const Message& m : r.messages) {
            if (stopAt != 0 && m.line > stopAt) break;
            run.env.prompter.ShowMessage(m.text, m.icon, m.buttons);
        }
        if (stopAt != 0) continue;
        CollectPoints(run, r, block);
        run.total.Add(r.summary);
        run.outside.Add(r.outside);
    }
    return stopAt;
}

// Converts the whole input, block by block, writing each block's result
// lines as they come. False after a --strict stop (told on err).
bool ConvertBlocks(BatchRun& run, ProgressLine& progress) {
    const BatchRequest& request = run.request;
    const unsigned threads = run.plan->Threads(WorkerThreads(request.threads));
    const BlockContext context{request, run.env.settings, run.kinds, run.plan->Chain(), run.state.InitialSet.Kind,
                               run.state.FinalSet.Kind, run.encoding, run.plan->Needs().heposGrid};
    // The heading goes out with the first converted point: a run that
    // converts none writes nothing.
    std::string heading;
    if (!run.exchange) AppendEncoded(heading, ResultHeading(run.state.FinalSet) + "\r\n", run.encoding);
    // With one thread, the reading waits for the conversion as before.
    // One writer of result lines per part, made here: making one takes the
    // separators in force, which the parts' threads read.
    std::vector<ResultLineText> fields;
    fields.reserve(threads);
    for (unsigned p = 0; p < threads; ++p) fields.emplace_back(context.finalKind, context.settings, context.encoding);
    BlockReader reader(run, threads, threads > 1);
    Block lines(threads);
    std::string block;
    while (reader.Take(lines)) {
        const unsigned parts = lines.parts;
        std::vector<PartResult> results(parts);
        RunInParts(parts, parts, [&](unsigned p, std::size_t, std::size_t) {
            RunPart(context, fields[p], std::move(lines.partLines[p]), lines.partFirstLine[p], results[p]);
            lines.partLines[p] = {};
        });
        progress.Finish();
        block.clear();
        if (const std::uint64_t stopAt = TakeBlock(run, results, block); stopAt != 0) {
            run.env.err << "tessaro-cli: stopped at line " << stopAt << " (--strict); "
                        << (run.file || run.exchange ? "nothing written" : "the output is incomplete") << "\n";
            return false;
        }
        if (!run.exchange && !block.empty()) {
            WriteResultBytes(run, heading + block);
            heading.clear();
        }
        progress.Update(lines.done, run.input->Stream().Size(), run.total.converted);
    }
    progress.Finish();
    return true;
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
    const ConversionSources sources{env.sheets, env.datumShift, env.heposGrid};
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
