#include "cli/batch/batch_conversion.h"

#include "cli/batch/batch_summary.h"
#include "cli/batch/point_file_stream.h"
#include "cli/batch/progress_line.h"
#include "cli/batch/result_file_stream.h"
#include "cli/batch/split_work.h"
#include "core/chain_regions.h"
#include "core/conversion_chain.h"
#include "core/conversion_state.h"
#include "core/hatt_to_egsa.h"
#include "core/line_fields.h"
#include "core/number_text.h"
#include "core/prepared_chain.h"
#include "core/service_region.h"
#include "core/system_kind.h"
#include "data/points/import_line_reader.h"
#include "data/points/point_file_import.h"
#include "data/results/result_file.h"
#include "data/system/output_file.h"
#include "data/system/path_text.h"
#include "data/text/windows1253.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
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

bool MayStartSystemLine(const std::string& line, const SettingsType& s) {
    auto firstChar = [](const std::string& t) { return t.empty() ? std::string() : t.substr(0, 1); };
    // A keyword that starts with a decimal mark may be written with the
    // other one; then every line is looked at.
    for (const std::string* k : {&s.SystA, &s.SystB}) {
        if (k->empty() || (*k)[0] == '.' || (*k)[0] == ',') return true;
    }
    return !line.empty() && (line.compare(0, 1, firstChar(s.SystA)) == 0 || line.compare(0, 1, firstChar(s.SystB)) == 0 ||
                             static_cast<unsigned char>(line[0]) >= 0x80);
}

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
    if (encoding == TextEncoding::Utf8 || IsAscii(utf8)) {
        out += utf8;
    } else {
        out += EncodeWindows1253(utf8);
    }
}

// The reason of a failed write on a stream, from the system when it told.
std::string WriteFailureReason() { return SystemReason(errno != 0 ? errno : EIO); }

void Skip(PartResult& part, SkipReason reason, std::uint64_t line) {
    part.summary.Skip(reason);
    if (part.firstSkipLine == 0) part.firstSkipLine = line;
}

// Reads, converts and formats the lines of one part (their first line has
// the number `firstLineNumber`).
void RunPart(const BlockContext& c, std::vector<std::string> lines, std::uint64_t firstLineNumber,
             PartResult& part) {
    LineFields fields;
    RecordingPrompter prompter(part.messages);
    SettingsType settings = c.settings;
    if (c.request.lidra) settings.ImpSep = kLidraSeparator;
    const std::size_t count = lines.size();
    ImportLineReader reader(std::move(lines), settings, fields, prompter);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t line = firstLineNumber + i;
        prompter.line = line;
        ++part.summary.lines;
        const std::size_t before = part.messages.size();
        const int r = reader.ReadImportLine();
        if (r == kSkippedLine || r == kStopImport) {
            if (part.messages.size() != before) Skip(part, SkipReason::Unreadable, line);
            continue;
        }
        if (r == kCommentLine) continue;
        // Lidra2 lines carry further fields of the sibling program, which the
        // workbench ignores; only the own format has no place for a ninth.
        if (reader.HadMoreFields() && !c.request.lidra) {
            prompter.ShowMessage(TooManyFieldsMessage(static_cast<int>(line)), IconKind::Error, ButtonSet::Ok);
            Skip(part, SkipReason::TooManyFields, line);
            continue;
        }
        const int initialKind = c.kinds.At(line);
        PointEntry point{line, {}, 0, 0, 0};
        try {
            if (c.request.lidra) {
                // A Lidra2 line is X Y height whatever the initial system.
                if (!ReadPointValues(fields, 3, 2, skNone, point.x, point.y, point.h, prompter)) {
                    prompter.ShowMessage(MissingColumnsMessage(static_cast<int>(line), fields), IconKind::Error,
                                         ButtonSet::Ok);
                    Skip(part, SkipReason::MissingColumns, line);
                    continue;
                }
                point.name = fields[1];
            } else {
                if (fields[1] == settings.SystA || fields[1] == settings.SystB) continue;  // read before
                int layout = r, from = 1;
                if (settings.ImpNames) {
                    point.name = fields[1];
                    layout = r - 1;
                    from = 2;
                } else if (!StartsLikeNumber(fields[1])) {
                    prompter.ShowMessage(NotRecognisedMessage(fields[1], static_cast<int>(line)), IconKind::Error,
                                         ButtonSet::Ok);
                    Skip(part, SkipReason::NotRecognised, line);
                    continue;
                }
                if (!ReadPointValues(fields, layout, from, initialKind, point.x, point.y, point.h, prompter)) {
                    prompter.ShowMessage(MissingColumnsMessage(static_cast<int>(line), fields), IconKind::Error,
                                         ButtonSet::Ok);
                    Skip(part, SkipReason::MissingColumns, line);
                    continue;
                }
            }
        } catch (const std::exception&) {
            // The number's own message is there already.
            prompter.ShowMessage(ErrorInLineMessage(static_cast<int>(line), reader.LastImportLine()), IconKind::None,
                                 ButtonSet::Ok);
            Skip(part, SkipReason::BadNumber, line);
            continue;
        }
        part.points.push_back(std::move(point));
    }

    part.summary.pointsRead = part.points.size();
    std::vector<real> xs(part.points.size()), ys(part.points.size()), hs(part.points.size());
    std::vector<unsigned> marks(part.points.size());
    for (std::size_t k = 0; k < part.points.size(); ++k) {
        xs[k] = part.points[k].x;
        ys[k] = part.points[k].y;
        hs[k] = part.points[k].h;  // the HEPOS steps take it as the ellipsoidal height
        marks[k] = RegionMark(c.initialKind, xs[k], ys[k]);
    }
    ApplyNotingRegions(c.chain, xs.data(), ys.data(), marks.data(), xs.size(), hs.data());
    const bool named = settings.ImpNames || c.request.lidra;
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
            AppendEncoded(part.text, c.settings.ExpSep, c.encoding);
            AppendEncoded(part.text, ResultFields(c.finalKind, xs[k], ys[k], p.h, c.settings), c.encoding);
            part.text += "\r\n";
        }
        part.ends.push_back(part.text.size());
        ++part.summary.converted;
        part.outside.Note(p.line, marks[k]);
    }
    // Messages in line order: the conversion's come after the reading's.
    std::stable_sort(part.messages.begin(), part.messages.end(),
                     [](const Message& a, const Message& b) { return a.line < b.line; });
}

}  // namespace

int RunBatchConversion(const BatchRequest& request, BatchEnvironment& env) {
    const SettingsType& settings = env.settings;
    // Checked before anything is read: the result would replace the points.
    if (request.output && IsSameRegularFile(request.input, *request.output)) {
        env.err << "tessaro-cli: the output " << PathText(*request.output) << " is the input file " << PathText(request.input)
                << "; nothing done\n";
        return kBatchFailed;
    }
    std::unique_ptr<InputLines> input;
    try {
        input = std::make_unique<InputLines>(request.input);
    } catch (const FileError& e) {
        env.prompter.ShowMessage(CannotOpenMessage(request.input, e.Reason()), IconKind::Error, ButtonSet::Ok);
        return kBatchFailed;
    }
    if (input->Stream().Empty() || input->Stream().HasNul()) {
        env.prompter.ShowMessage(PointFileProblemMessage(input->Stream().Empty() ? PointFileProblem::Empty
                                                                                  : PointFileProblem::NotText,
                                                         request.input),
                                 IconKind::Error, ButtonSet::Ok);
        return kBatchFailed;
    }

    // First the system lines, wherever they stand: they hold for every point.
    ConversionState state;
    state.ShowIntermediate = false;
    KindAtLine kinds(request.from ? request.from->Kind : 0);
    if (!request.lidra) {
        SystemLineTarget target(state.InitialSet, state.FinalSet, env);
        LineFields fields;
        std::string text;
        for (std::uint64_t line = 1; input->Next(text); ++line) {
            if (!MayStartSystemLine(text, settings)) continue;
            ImportLineReader reader({text}, settings, fields, env.prompter);
            const int r = reader.ReadImportLine();
            if (r <= 0 || reader.HadMoreFields()) continue;
            const bool initial = fields[1] == settings.SystA;
            if (!initial && fields[1] != settings.SystB) continue;
            try {
                ReadSystemLine(initial ? state.InitialSet : state.FinalSet, r, fields, target, env.prompter);
            } catch (const std::exception&) {
                env.prompter.ShowMessage(ErrorInLineMessage(static_cast<int>(line), text), IconKind::None,
                                         ButtonSet::Ok);
                return kBatchFailed;
            }
            const SystemParameterFault fault = CheckSystemParameters(initial ? state.InitialSet : state.FinalSet);
            if (fault != SystemParameterFault::None) {
                env.prompter.ShowMessage(SystemParameterMessage(fault, static_cast<int>(line)), IconKind::Error,
                                         ButtonSet::Ok);
                return kBatchFailed;
            }
            if (initial && !request.from) kinds.Record(line, state.InitialSet.Kind);
        }
        input->Rewind();
    }
    if (request.from) state.InitialSet = *request.from;
    if (request.to) state.FinalSet = *request.to;

    Converter converter(state, env.prompter, env.sheets);
    converter.SetDatumShift(env.datumShift);
    if (!converter.CheckSystems()) return kBatchFailed;
    const ChainPlan plan = PlanChain(state.InitialSet, state.FinalSet);
    bool polynomial = false, datum = false, hepos = false;
    for (int j = 0; j < plan.count; ++j) {
        const int slot = plan.steps[static_cast<std::size_t>(j)];
        polynomial = polynomial || slot == slotHattToEgsa || slot == slotEgsaToHatt;
        datum = datum || slot == slotEgsaToWgs84 || slot == slotWgs84ToEgsa;
        hepos = hepos || slot == slotEgsaToTm07 || slot == slotTm07ToEgsa;
    }
    for (SystType* set : {&state.InitialSet, &state.FinalSet}) {
        if (set->Kind != skWgs84 || !polynomial || set->Kod != 0) continue;
        // WGS84 meets UTM, BESSEL and HATT through the grid of a sheet: the
        // one --sheet names, or none given yet.
        if (request.wgs84Sheet) {
            set->Kod = request.wgs84Sheet->Kod;
            set->Fo = request.wgs84Sheet->Fo;
            set->Lo = request.wgs84Sheet->Lo;
            set->Periox = request.wgs84Sheet->Periox;
            continue;
        }
        env.err << "tessaro-cli: WGS84 reaches " << SystName(set == &state.InitialSet ? state.FinalSet.Kind : state.InitialSet.Kind)
                << " only through the grid of a map sheet, and none is named: give it with --sheet CODE|AREA, or as "
                   "\"WGS84 CODE|AREA\" in --from/--to or the system line; nothing done\n";
        return kBatchFailed;
    }
    for (const SystType* set : {&state.InitialSet, &state.FinalSet}) {
        // WGS84, TM07 and HTRS07 need their sheet only when the chain meets
        // a polynomial; so does a grid without a sheet (from --from/--to).
        if (set->Kind == skEgsa ? set->Kod == 0 && !polynomial : !(HasSheet(set->Kind) && polynomial)) continue;
        SheetCoefficients found;
        if (!FetchSheetCoefficients(set->Kod, found, env.sheets, env.prompter)) return kBatchFailed;
    }
    PreparedChain chain(state.InitialSet, state.FinalSet, converter.GridStepSheetCode(), env.sheets, env.prompter,
                        env.datumShift);
    if (hepos) chain.SetHeposGrid(env.heposGrid ? env.heposGrid() : nullptr);

    // An exchange format: refused before any point is read when it cannot be
    // had; the points go to the file as they convert.
    const bool exchange = request.format != ExportFormat::Result;
    std::unique_ptr<PointExportStream> exchangeFile;
    if (exchange) {
        const ExchangeFormat* info = FindExchangeFormat(request.format);
        if (env.exporter == nullptr || !request.output || info == nullptr) return kBatchFailed;
        if (info->needsWgs84 && !ReachesWgs84(state.FinalSet, request.wgs84Sheet)) {
            env.err << "tessaro-cli: " << info->label << " needs WGS84 coordinates, and the final system "
                    << SystName(state.FinalSet.Kind)
                    << " reaches them only through the grid of a map sheet: convert to EGSA, or name the sheet "
                       "with --sheet CODE|AREA; nothing written\n";
            return kBatchFailed;
        }
        // A file that cannot be written is said before any point converts.
        try {
            CheckOutputTarget(*request.output);
            exchangeFile = env.exporter->Begin(*request.output, request.format, state.FinalSet, request.wgs84Sheet);
        } catch (const FileError& e) {
            env.prompter.ShowMessage(CannotWriteMessage(*request.output, e.Reason()), IconKind::Error, ButtonSet::Ok);
            return kBatchFailed;
        }
    }

    std::unique_ptr<ResultFileStream> file;
    if (request.output && !exchange) {
        try {
            file = std::make_unique<ResultFileStream>(*request.output);
        } catch (const FileError& e) {
            env.prompter.ShowMessage(CannotWriteMessage(*request.output, e.Reason()), IconKind::Error, ButtonSet::Ok);
            return kBatchFailed;
        }
    }
    const TextEncoding encoding = file ? TextEncoding::Windows1253 : request.streamEncoding;
    // Bytes already in the result's encoding.
    const std::filesystem::path standardOutput = "standard output";
    auto write = [&](const std::string& bytes) {
        if (bytes.empty()) return;
        if (file) {
            file->Write(bytes);
        } else {
            errno = 0;
            env.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (!env.out) throw FileError(standardOutput, WriteFailureReason());
        }
    };
    OutOfRegionCount outside;

    // One datum shift serves one thread: a chain through WGS84 runs on one.
    const unsigned threads = datum ? 1 : WorkerThreads(request.threads);
    ProgressLine progress(env.err, request.progress && !request.quiet && ErrorStreamIsTerminal());
    BatchSummary total;
    const BlockContext context{request,  settings, kinds, chain, state.InitialSet.Kind, state.FinalSet.Kind,
                               encoding, hepos};
    const bool numbered = !(settings.ImpNames || request.lidra);
    std::uint64_t pointNumber = 0;
    std::uint64_t nextLine = 1;

    try {
        // The heading goes out with the first converted point: a run that
        // converts none writes nothing.
        std::string heading;
        if (!exchange) AppendEncoded(heading, ResultHeading(state.FinalSet) + "\r\n", encoding);
        // A block: up to kLinesPerPart lines for each thread, each part's
        // lines read into its own list (handed over, not copied).
        std::vector<std::vector<std::string>> partLines(threads);
        std::vector<std::uint64_t> partFirstLine(threads);
        bool more = true;
        std::string block;
        while (more) {
            unsigned parts = 0;
            std::size_t blockLines = 0;
            while (parts < threads && more) {
                std::vector<std::string>& lines = partLines[parts];
                lines.clear();
                lines.reserve(kLinesPerPart);
                while (lines.size() < kLinesPerPart) {
                    lines.emplace_back();
                    if (!(more = input->Next(lines.back()))) {
                        lines.pop_back();
                        break;
                    }
                }
                if (lines.empty()) break;
                partFirstLine[parts] = nextLine + blockLines;
                blockLines += lines.size();
                ++parts;
            }
            if (parts == 0) break;

            std::vector<PartResult> results(parts);
            RunInParts(parts, parts, [&](unsigned p, std::size_t, std::size_t) {
                RunPart(context, std::move(partLines[p]), partFirstLine[p], results[p]);
                partLines[p] = {};
            });
            nextLine += blockLines;

            std::uint64_t stopAt = 0;
            if (request.strict) {
                for (const PartResult& r : results) {
                    if (r.firstSkipLine != 0) {
                        stopAt = r.firstSkipLine;
                        break;
                    }
                }
            }
            progress.Finish();
            block.clear();
            for (PartResult& r : results) {
                for (const Message& m : r.messages) {
                    if (stopAt != 0 && m.line > stopAt) break;
                    env.prompter.ShowMessage(m.text, m.icon, m.buttons);
                }
                if (stopAt != 0) continue;
                std::size_t from = 0;
                char digits[24];
                for (std::size_t k = 0; k < r.ends.size(); ++k) {
                    ++pointNumber;
                    if (r.ends[k] == from) continue;  // no result
                    if (exchange) {
                        const PointEntry& p = r.points[k];
                        exchangeFile->Add({numbered ? std::to_string(pointNumber) : p.name, p.finalX, p.finalY, p.h});
                        from = r.ends[k];
                        continue;
                    }
                    if (numbered) {
                        const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, pointNumber);
                        block.append(digits, end);
                    }
                    block.append(r.text, from, r.ends[k] - from);
                    from = r.ends[k];
                }
                total.Add(r.summary);
                outside.Add(r.outside);
            }
            if (stopAt != 0) {
                env.err << "tessaro-cli: stopped at line " << stopAt << " (--strict); "
                        << (file || exchange ? "nothing written" : "the output is incomplete") << "\n";
                return kBatchFailed;
            }
            if (!exchange && !block.empty()) {
                write(heading + block);
                heading.clear();
            }
            progress.Update(input->Done(), input->Stream().Size(), total.converted);
        }
        progress.Finish();
        if (total.converted == 0) {
            if (file) file->Abandon();
            if (!request.quiet) env.err << "tessaro-cli: " << total.Text() << "\n";
            env.err << "tessaro-cli: no point converted; "
                    << (file && file->Replaces() ? PathText(*request.output) + " left as it was" : std::string("nothing written"))
                    << "\n";
            return kBatchFailed;
        }
        if (exchange) {
            exchangeFile->Finish();
            // Points written to the result file but not to this one.
            const std::uint64_t leftOut = exchangeFile->LeftOut();
            total.skipped[static_cast<std::size_t>(SkipReason::NoWgs84)] += leftOut;
            total.converted -= leftOut;
        } else if (file) {
            file->Commit();
        } else {
            errno = 0;
            env.out.flush();
            if (!env.out) throw FileError(standardOutput, WriteFailureReason());
        }
    } catch (const FileError& e) {
        progress.Finish();
        const bool reading = e.Path() == request.input;
        env.prompter.ShowMessage(reading ? CannotOpenMessage(e.Path(), e.Reason()) : CannotWriteMessage(e.Path(), e.Reason()),
                                 IconKind::Error, ButtonSet::Ok);
        return kBatchFailed;
    }

    if (outside.points != 0)
        env.prompter.ShowMessage(OutOfRegionWarning(outside, "σειρά"), IconKind::Warning, ButtonSet::Ok);
    if (!request.quiet) env.err << "tessaro-cli: " << total.Text() << "\n";
    return total.SkippedTotal() == 0 ? kBatchOk : kBatchSkipped;
}

}  // namespace tessaro::cli
