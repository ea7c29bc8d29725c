#include "cli/convert_command.h"

#include "cli/datum_shift.h"
#include "cli/exchange_formats.h"
#include "cli/file_command.h"
#include "cli/hepos_grid.h"
#include "cli/sheets_command.h"
#include "cli/short_decimal_words.h"

#include "cli/batch/split_work.h"
#include "cli/result_spool.h"
#include "cli/stream_prompter.h"
#include "cli/system_argument.h"
#include "core/angle_text.h"
#include "core/chain_regions.h"
#include "core/conversion_chain.h"
#include "core/conversion_plan.h"
#include "core/hatt_to_egsa.h"
#include "core/prepared_chain.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/service_region.h"
#include "core/system_kind.h"
#include "data/settings/settings_location.h"
#include "data/system/program_data.h"
#include "data/text/text_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

namespace tessaro::cli {

namespace {

constexpr int kMaxDecimals = 15;

// Points read, converted and formatted together.
constexpr std::size_t kPointsPerBlock = 65536;


// The words of `line` between blanks (the characters the C locale counts
// as space).
void SplitBlanks(std::string_view line, std::vector<std::string_view>& words) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
}

std::vector<std::string> SplitBlanks(const std::string& line) {
    std::vector<std::string_view> views;
    SplitBlanks(line, views);
    return {views.begin(), views.end()};
}

struct ConvertOptions {
    std::vector<std::string> from, to;
    int decimals = 3;
    bool decimalAngles = false;
};

// Parses the options of `convert`; false after writing the reason to err.
bool ParseConvertOptions(const std::vector<std::string>& args, ConvertOptions& o, std::ostream& err) {
    bool haveFrom = false, haveTo = false;
    for (std::size_t i = 1; i < args.size();) {
        const std::string& a = args[i++];
        if (a == "--from" || a == "--to") {
            std::vector<std::string>& words = a == "--from" ? o.from : o.to;
            (a == "--from" ? haveFrom : haveTo) = true;
            words.clear();
            // The system's words run up to the next option; one quoted
            // argument holding them all works as well.
            while (i < args.size() && args[i].rfind("--", 0) != 0) {
                for (std::string& w : SplitBlanks(args[i++])) words.push_back(std::move(w));
            }
        } else if (a == "--decimals") {
            int n = -1;
            if (i < args.size()) {
                std::istringstream s(args[i++]);
                char extra;
                if (!(s >> n) || s >> extra) n = -1;
            }
            if (n < 0 || n > kMaxDecimals) {
                err << "tessaro-cli: --decimals takes a whole number from 0 to " << kMaxDecimals << "\n";
                return false;
            }
            o.decimals = n;
        } else if (a == "--angles") {
            const std::string v = i < args.size() ? args[i++] : "";
            if (v != "dms" && v != "decimal") {
                err << "tessaro-cli: --angles takes dms or decimal\n";
                return false;
            }
            o.decimalAngles = v == "decimal";
        } else {
            err << "tessaro-cli: unknown option \"" << a << "\"\n";
            return false;
        }
    }
    if (!haveFrom || !haveTo) {
        err << "tessaro-cli: convert needs --from SYSTEM and --to SYSTEM\n";
        return false;
    }
    return true;
}

// The two systems of the command, with the sheets they name found in the
// table and the datum shift opened when WGS84 is one of them.
struct CommandSystems {
    ConversionState state;
    std::unique_ptr<CliSheetTable> table;
    std::unique_ptr<GridDatumShift> datumShift;
};

// Reads --from and --to into `systems`; kExitOk, or the exit status after
// the reason on err.
int SetUpSystems(const ConvertOptions& opt, StreamPrompter& prompter, std::ostream& err,
                 const SheetTableOpener& openTable, CommandSystems& systems) {
    std::string problem;
    const std::optional<SystemArgument> from = ParseSystemArgument(opt.from, prompter, problem, true);
    if (!from) {
        err << "tessaro-cli: --from: " << problem << "\n";
        return kExitUsage;
    }
    const std::optional<SystemArgument> to = ParseSystemArgument(opt.to, prompter, problem, true);
    if (!to) {
        err << "tessaro-cli: --to: " << problem << "\n";
        return kExitUsage;
    }
    ConversionState& state = systems.state;
    state.ShowIntermediate = false;
    for (auto [side, set] : {std::pair{&*from, &state.InitialSet}, std::pair{&*to, &state.FinalSet}}) {
        set->Kind = static_cast<std::int8_t>(side->kind);
        set->Fo = side->fo;
        set->Lo = side->lo;
    }
    // A grid names its sheet on either side, and WGS84 may name one: the
    // way to or from the old systems passes through that sheet's grid.
    // Grid to grid is refused by the pre-check without the table.
    if (const std::string refusal = SheetlessRefusal(*from, *to); !refusal.empty()) {
        err << "tessaro-cli: " << refusal << "\n";
        return kExitUsage;
    }
    const bool gridTwice = from->kind == skEgsa && to->kind == skEgsa;
    for (auto [side, set] : {std::pair{&*from, &state.InitialSet}, std::pair{&*to, &state.FinalSet}}) {
        if (gridTwice || !HasSheet(side->kind) || side->sheet.empty()) continue;
        if (!systems.table) {
            systems.table = openTable ? openTable(err) : nullptr;
            if (!systems.table) {
                err << (side->kind == skEgsa ? std::string("tessaro-cli: EGSA needs the coefficient table\n")
                                             : "tessaro-cli: " + SystName(side->kind) +
                                                   " through a sheet needs the coefficient table\n");
                return kExitNoTable;
            }
        }
        if (!systems.table->FindSheet(side->sheet, *set, prompter)) return kExitFailed;
    }
    if (from->kind == skWgs84 || to->kind == skWgs84) systems.datumShift = OpenDatumShift(err);
    return kExitOk;
}

// The points of standard input, converted a block at a time and formatted
// into the spool: memory stays bounded, and nothing is written unless every
// point converts. While one block converts on the cores, the next is read:
// the blocks are still finished, and their messages told, in input order.
class BlockConverter {
public:
    BlockConverter(const ConversionPlan& plan, int initialKind, bool angles, int decimals, std::ostream& err)
        : plan_(plan),
          initialKind_(initialKind),
          angles_(angles),
          decimals_(decimals),
          hepos_(plan.Needs().heposGrid),
          threads_(plan.Threads(WorkerThreads(0))),
          err_(err) {
        for (Block* block : {&filling_, &running_}) {
            block->xs.reserve(kPointsPerBlock);
            block->ys.reserve(kPointsPerBlock);
            if (hepos_) block->hs.reserve(kPointsPerBlock);
        }
    }
    ~BlockConverter() {
        if (worker_.joinable()) worker_.join();
    }
    BlockConverter(const BlockConverter&) = delete;
    BlockConverter& operator=(const BlockConverter&) = delete;

    // Adds the point of line `lineNo`; false when a block did not convert
    // (after the reason on err).
    bool Add(const real (&v)[3], int lineNo) {
        filling_.xs.push_back(v[0]);
        filling_.ys.push_back(v[1]);
        if (hepos_) filling_.hs.push_back(v[2]);
        filling_.lineNos.push_back(lineNo);
        return filling_.xs.size() < kPointsPerBlock || Launch();
    }
    // Converts what is left; false as Add.
    bool Flush() { return (filling_.xs.empty() || Launch()) && Finish(); }
    // Finishes the block in work, if any: before the input's own messages,
    // so that they keep their order with the blocks'. False as Add.
    bool Finish();

    ResultSpool& Spool() { return spool_; }
    const OutOfRegionCount& Outside() const { return outside_; }

private:
    struct Block {
        std::vector<real> xs, ys, hs;
        std::vector<int> lineNos;
        std::vector<unsigned> marks;
        std::vector<std::string> texts;
        std::vector<std::size_t> noResult;
        // Points of the blocks before this one.
        std::uint64_t before = 0;
    };

    bool Launch();
    void ConvertBlock(Block& block) const;
    void ConvertPart(Block& block, std::size_t first, std::size_t last, std::string& text, std::size_t& noResult) const;

    const ConversionPlan& plan_;
    int initialKind_;
    bool angles_;
    int decimals_;
    bool hepos_;
    unsigned threads_;
    std::ostream& err_;
    ResultSpool spool_;
    Block filling_, running_;
    std::thread worker_;
    bool inWork_ = false;
    // What the worker thread threw, passed on by Finish.
    std::exception_ptr failure_;
    std::uint64_t converted_ = 0;
    // Points far outside the region of the series: counted, warned of once.
    OutOfRegionCount outside_;
};

// Converts points [first, last) of the block and formats them into `text`;
// at a point without a result, stops there and sets `noResult` to it.
// Parts run on several threads at once, each on its own range.
void BlockConverter::ConvertPart(Block& block, std::size_t first, std::size_t last, std::string& text,
                                 std::size_t& noResult) const {
    real* xs = block.xs.data();
    real* ys = block.ys.data();
    ApplyNotingRegions(plan_.Chain(), xs + first, ys + first, block.marks.data() + first, last - first,
                       hepos_ ? block.hs.data() + first : nullptr);
    text.clear();
    text.reserve((last - first) * 32);
    char number[24];
    for (std::size_t i = first; i < last; ++i) {
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) {
            noResult = i;
            return;
        }
        const auto [end, ec] = std::to_chars(number, number + sizeof number, block.before + i + 1);
        text.append(number, end);
        text += ' ';
        if (angles_) {
            text += DegreesToDms(xs[i]);
            text += ' ';
            text += DegreesToDms(ys[i]);
        } else {
            AppendNumber(xs[i], decimals_, text);
            text += ' ';
            AppendNumber(ys[i], decimals_, text);
        }
        text += '\n';
    }
}

void BlockConverter::ConvertBlock(Block& block) const {
    const std::size_t n = block.xs.size();
    block.marks.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) block.marks[i] = RegionMark(initialKind_, block.xs[i], block.ys[i]);
    const unsigned parts = PartCount(n, threads_, kPointsPerBlock / 16);
    block.texts.resize(parts);
    block.noResult.assign(parts, n);
    RunInParts(n, parts, [&](unsigned p, std::size_t first, std::size_t last) {
        ConvertPart(block, first, last, block.texts[p], block.noResult[p]);
    });
}

bool BlockConverter::Launch() {
    if (!Finish()) return false;
    std::swap(filling_, running_);
    running_.before = converted_;
    inWork_ = true;
    // A chain through PROJ keeps to one thread at a time (threads_ is then
    // 1): its block converts here, before the next is read.
    if (threads_ > 1) {
        worker_ = std::thread([this] {
            try {
                ConvertBlock(running_);
            } catch (...) {
                failure_ = std::current_exception();
            }
        });
    } else {
        ConvertBlock(running_);
    }
    return true;
}

bool BlockConverter::Finish() {
    if (!inWork_) return true;
    if (worker_.joinable()) worker_.join();
    inWork_ = false;
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    Block& block = running_;
    const std::size_t n = block.xs.size();
    for (std::size_t p = 0; p < block.texts.size(); ++p) {
        if (block.noResult[p] != n) {
            err_ << "tessaro-cli: point " << block.before + block.noResult[p] + 1
                 << " has no result in the target system" << (hepos_ ? kOutsideHeposGrids : "") << "\n";
            return false;
        }
        if (!spool_.Append(block.texts[p])) {
            err_ << "tessaro-cli: " << spool_.Problem() << "\n";
            return false;
        }
    }
    for (std::size_t i = 0; i < n; ++i) outside_.Note(static_cast<std::uint64_t>(block.lineNos[i]), block.marks[i]);
    converted_ += n;
    block.xs.clear();
    block.ys.clear();
    block.hs.clear();
    block.lineNos.clear();
    return true;
}

// The lines of a stream as std::getline gives them (split at '\n' only),
// read a large piece at a time: line by line through a stream tied to
// stdio costs a call per character.
class StreamLines {
public:
    explicit StreamLines(std::istream& in) : in_(in), buffer_(kPiece, '\0') {}
    bool Next(std::string_view& line) {
        for (;;) {
            const char* start = buffer_.data() + pos_;
            const void* end = std::memchr(start, '\n', size_ - pos_);
            if (end != nullptr) {
                const std::size_t length = static_cast<std::size_t>(static_cast<const char*>(end) - start);
                line = std::string_view(start, length);
                pos_ += length + 1;
                return true;
            }
            if (eof_) {
                if (pos_ == size_) return false;
                line = std::string_view(start, size_ - pos_);  // a last line without its end
                pos_ = size_;
                return true;
            }
            Fill();
        }
    }

private:
    static constexpr std::size_t kPiece = 1 << 20;
    void Fill() {
        // What is left of the piece moves to the front; a line longer than
        // the piece makes it grow.
        buffer_.erase(0, pos_);
        size_ -= pos_;
        pos_ = 0;
        buffer_.resize(std::max(buffer_.size(), size_ + kPiece));
        const std::streamsize got =
            in_.rdbuf()->sgetn(buffer_.data() + size_, static_cast<std::streamsize>(buffer_.size() - size_));
        if (got <= 0) eof_ = true;
        size_ += got > 0 ? static_cast<std::size_t>(got) : 0;
    }

    std::istream& in_;
    std::string buffer_;
    std::size_t size_ = 0, pos_ = 0;
    bool eof_ = false;
};

// Reads the points of `in` into the converter: two values a line (three
// with a height for the HEPOS systems); false after the reason on err.
bool ReadPoints(std::istream& in, BlockConverter& converter, bool hepos, Prompter& prompter, std::ostream& err) {
    std::string text;
    std::string_view line;
    std::vector<std::string_view> words;
    StreamLines lines(in);
    for (int lineNo = 1; lines.Next(line); ++lineNo) {
        // The usual line, in one pass.
        real v[3] = {0, 0, 0};
        const int count = ReadShortDecimalWords(line, v);
        if (count == 2 || (hepos && count == 3)) {
            if (!converter.Add(v, lineNo)) return false;
            continue;
        }
        SplitBlanks(line, words);
        if (words.empty() || words[0][0] == '$' || words[0][0] == '#') continue;
        if (words.size() != 2 && !(hepos && words.size() == 3)) {
            if (!converter.Finish()) return false;
            err << "tessaro-cli: line " << lineNo << (hepos ? ": expected X Y or X Y H, found " : ": expected two values X Y, found ")
                << words.size() << "\n";
            return false;
        }
        v[2] = 0;
        for (std::size_t k = 0; k < words.size(); ++k) {
            text.assign(words[k]);
            NormalizeNumberText(text);
            if (TryTextToNumber(text, v[k])) continue;
            // The block in work is told first, as if it had been converted
            // before this line was read.
            if (!converter.Finish()) return false;
            try {
                v[k] = TextToNumber(text, prompter);
            } catch (const ConversionFailure&) {
                err << "tessaro-cli: line " << lineNo << "\n";
                return false;
            }
        }
        if (!converter.Add(v, lineNo)) return false;
    }
    return converter.Flush();
}

// Writes the held-back result to `out`; the exit status.
int WriteResult(ResultSpool& spool, std::ostream& out, std::ostream& err) {
    errno = 0;
    if (!spool.CopyTo(out)) {
        err << "tessaro-cli: " << spool.Problem() << "\n";
        return kExitFailed;
    }
    out.flush();
    if (!out) {
        err << "tessaro-cli: standard output: " << SystemReason(errno != 0 ? errno : EIO) << "\n";
        return kExitFailed;
    }
    return kExitOk;
}

int Convert(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err, const SheetTableOpener& openTable) {
    ConvertOptions opt;
    if (!ParseConvertOptions(args, opt, err)) {
        err << "Try 'tessaro-cli --help'.\n";
        return kExitUsage;
    }
    StreamPrompter prompter(err);
    CommandSystems systems;
    if (const int status = SetUpSystems(opt, prompter, err, openTable, systems); status != kExitOk) return status;
    ConversionState& state = systems.state;
    const ConversionSources sources{systems.table ? &systems.table->Coefficients() : nullptr, systems.datumShift.get(),
                                    [&err] { return HeposGridOnce(err); }};
    // Refused pairs are told before any input is read.
    if (!CheckConversion(state, sources, prompter)) return kExitFailed;
    const std::optional<ConversionPlan> plan = PrepareConversion(state, sources, prompter);
    if (!plan) return kExitFailed;

    const bool angles = IsAngleKind(state.FinalSet.Kind) && !opt.decimalAngles;
    BlockConverter converter(*plan, state.InitialSet.Kind, angles, opt.decimals, err);
    // TM07 and HTRS07 meet the grid through the HEPOS transformation; a
    // third value on a line is then the point's height.
    if (!ReadPoints(in, converter, plan->Needs().heposGrid, prompter, err)) return kExitFailed;
    const OutOfRegionCount& outside = converter.Outside();
    if (outside.points != 0) prompter.ShowMessage(OutOfRegionWarning(outside, "σειρά"), IconKind::Warning, ButtonSet::Ok);
    return WriteResult(converter.Spool(), out, err);
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err, const SheetTableOpener& openTable) {
    // Numbers are read and written with a decimal point on the command line.
    SetRegionalSample("1,500.3");
    CaptureSeparators();

    if (args.empty()) {
        err << UsageText();
        return kExitUsage;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        out << UsageText() << ExchangeFormatsHelp();
        return kExitOk;
    }
    if (args[0] == "convert") {
        // A first argument that is not an option names a point file.
        if (args.size() > 1 && args[1].rfind("-", 0) != 0) {
            return RunFileConversion(args, out, err, openTable, SettingsFoldersOf(ProgramDataFolder()));
        }
        return Convert(args, in, out, err, openTable);
    }
    if (args[0] == "sheets") return RunSheets(args, out, err, openTable);
    err << "tessaro-cli: unknown command \"" << args[0] << "\"\nTry 'tessaro-cli --help'.\n";
    return kExitUsage;
}

}  // namespace tessaro::cli
