/*
 * Groups a job's points by 30-minute block and lists the table's sheets for each block.
 * SuggestSheets first gets Bessel positions, by copying a set that is Bessel already or by running
 * a copy through the Converter with a prompter that shows nothing; it then counts the points per
 * block and sorts the blocks. The row pointers in the result point into the table, so they must
 * not be used once its rows are gone.
 */
#include "data/table/sheet_suggestion.h"

#include "core/conversion_chain.h"
#include "core/system_kind.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tessaro {

namespace {

// The chain's boxes are not for the user here: a refusal or a point without
// a result only means no suggestion.
class SilentPrompter : public Prompter {
public:
    Answer ShowMessage(const std::string&, IconKind, ButtonSet buttons) override {
        ++messages;
        return buttons == ButtonSet::Ok ? Answer::Ok : buttons == ButtonSet::Cancel ? Answer::Cancel : Answer::No;
    }
    void ShowSystemDialog() override {}
    int messages = 0;
};

}  // namespace

std::vector<const CoefRow*> SheetSuggestion::Sheets() const {
    std::vector<const CoefRow*> all;
    for (const PointBlock& b : blocks) all.insert(all.end(), b.sheets.begin(), b.sheets.end());
    return all;
}

SheetSuggestion SuggestSheets(CoefTable& table, const SystType& points) {
    SheetSuggestion out;
    // Points are stored from index 1, so X holds at most size - 1 of them. The outer max turns a
    // negative Count, or the -1 of an empty X, into 0.
    const std::int32_t n = std::max<std::int32_t>(0, std::min<std::int32_t>(points.Count,
                                                  static_cast<std::int32_t>(points.X.size()) - 1));
    if (n == 0) return out;

    SystType bessel;
    if (points.Kind == skBessel) {
        bessel = points;
    } else {
        ConversionState state;
        state.ShowIntermediate = false;
        state.InitialSet = points;
        state.InitialSet.Count = n;
        state.FinalSet.Kind = skBessel;
        SilentPrompter quiet;
        Converter converter(state, quiet, &table);
        if (!converter.ConvertChain(state.InitialSet, state.FinalSet)) {
            out.reachesBessel = false;
            out.unplaced = n;
            return out;
        }
        bessel = std::move(state.FinalSet);
    }

    for (std::int32_t i = 1; i <= n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const auto block = BlockOfPoint(bessel.X[at], bessel.Y[at]);
        if (!block) {
            ++out.unplaced;
            continue;
        }
        auto it = std::find_if(out.blocks.begin(), out.blocks.end(),
                               [&](const PointBlock& b) { return b.origin == *block; });
        if (it == out.blocks.end()) {
            // The sheets are looked up once, at the block's first point. The count starts at 0
            // because the increment below serves new and known blocks alike.
            out.blocks.push_back({*block, 0, SheetsOfBlock(table, *block)});
            it = out.blocks.end() - 1;
        }
        ++it->points;
    }
    std::stable_sort(out.blocks.begin(), out.blocks.end(), [](const PointBlock& l, const PointBlock& r) {
        // Negated counts and latitudes sort downwards while longitude sorts upwards: at equal
        // counts, latitude 2325 comes before 2295.
        return std::tuple(-l.points, -l.origin.latMinutes, l.origin.lonMinutes) <
               std::tuple(-r.points, -r.origin.latMinutes, r.origin.lonMinutes);
    });
    return out;
}

}  // namespace tessaro
