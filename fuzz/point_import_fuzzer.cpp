// Point files of arbitrary bytes through the line reader, both point file
// readers and the result writer. Besides the sanitizers' checks: the
// readers store points in rows 1, 2, ... without gaps, and the count they
// leave in the initial set is the number of points they stored.
#include "core/number_text.h"
#include "core/prompter.h"
#include "data/points/point_file_import.h"
#include "data/results/result_file.h"
#include "data/text/text_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace tessaro;

// Answers every message without a user, the same way for a whole run. Yes/No questions follow the
// stop flag, so the two settings of one knob bit reach both branches of a reader that asks; other
// button sets get Ok or Cancel.
class FixedAnswers : public Prompter {
public:
    explicit FixedAnswers(bool stop) : stop_(stop) {}
    Answer ShowMessage(const std::string&, IconKind, ButtonSet buttons) override {
        if (buttons == ButtonSet::YesNo) return stop_ ? Answer::Yes : Answer::No;
        return buttons == ButtonSet::Ok ? Answer::Ok : Answer::Cancel;
    }
    void ShowSystemDialog() override {}

private:
    bool stop_;
};

class Recorder : public PointImportTarget {
public:
    SystType initial, final;
    // Slot 0 is a filler, so that point i sits at index i and x.size() is the next row expected.
    std::vector<real> x{0}, y{0}, h{0};
    // -1 lets Check notice a reader that never hands over the heights, even when it stored no
    // points.
    int heightsTaken = -1;

    SystType& InitialSet() override { return initial; }
    SystType& FinalSet() override { return final; }
    void ShowPointInGrid(const std::string&, int row, int group, real px, real py, real ph, int) override {
        if (group != 1 || row != static_cast<int>(x.size())) std::abort();
        x.push_back(px);
        y.push_back(py);
        h.push_back(ph);
    }
    void FindSheet(const std::string&, SystType&) override {}
    void TakeHeightsFromGrid(int n) override { heightsTaken = n; }
};

// Three counts must agree with the rows recorded: the outcome, the initial set and the heights
// taken. Three points leave x with four entries, hence the minus one.
void Check(const ImportOutcome& o, const Recorder& r) {
    if (o.points != static_cast<int>(r.x.size()) - 1) std::abort();
    if (r.initial.Count != o.points || r.heightsTaken != o.points) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there are no knobs, and size - 1 would wrap round.
    if (size == 0) return 0;
    // One byte picks the whole configuration, and its bits are used more than once. 77 (64 + 8 + 4
    // + 1) selects the tab, names on and the answer Yes, and later Kind 2, a thousands comma and 1
    // for ExpNoDec.
    const std::uint8_t knobs = data[0];
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    static const char32_t kSeparators[] = {U' ', U';', U',', U'~', U'*', U'\t', U'.', U'Σ'};
    SettingsType settings = DefaultSettings();
    settings.ImpSep = kSeparators[knobs & 7];
    settings.ImpNames = (knobs & 8) != 0;
    if (knobs & 16) settings.Rem = "//";
    SetRegionalSample((knobs & 32) ? "1.500,3" : "1,500.3");
    CaptureSeparators();
    FixedAnswers prompter((knobs & 64) != 0);

    const std::vector<std::string> lines = SplitLines(DecodeText(bytes).text);
    LineFields fields;

    Recorder own;
    {
        ImportLineReader reader(lines, settings, fields, prompter);
        Check(ImportPointFile(reader, settings, settings.ImpNames, fields, own, prompter), own);
    }
    Recorder lidra;
    {
        // A copy, because settings is used again for the result lines below.
        SettingsType lidraSettings = settings;
        lidraSettings.ImpSep = kLidraSeparator;
        ImportLineReader reader(lines, lidraSettings, fields, prompter);
        Check(ImportLidraFile(reader, fields, lidra, prompter), lidra);
    }

    // The points as a final set, written as a result file would be.
    SystType out = own.initial;
    out.Kind = static_cast<std::int8_t>((knobs >> 1) % 6);
    // The filler in slot 0 goes along, so the indexes still match the Count copied from the
    // initial set.
    out.X = own.x;
    out.Y = own.y;
    settings.OutZ = (knobs & 128) != 0;
    settings.ExpThous = (knobs & 4) ? U',' : 0;
    settings.ExpNoDec = knobs % 19;
    const auto result = ResultFileLines(out, [](int i) { return std::to_string(i); }, own.h, settings);
    // One line more than there are points: three points must give four lines.
    if (result.size() != static_cast<std::size_t>(out.Count) + 1) std::abort();
    return 0;
}
