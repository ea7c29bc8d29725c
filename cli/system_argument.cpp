/*
 * Turns the words of one system argument into a SystemArgument: the first word, folded to one
 * comparable spelling, picks the system, and the rest are read as numbers or joined into a sheet
 * name. Numbers go through the core's text conversion, whose ConversionFailure becomes a false
 * result here, and the UTM and HATT parameters are then checked for range. A last check, run on
 * two systems already parsed, plans the chain between them and tells whether a missing sheet can
 * stand.
 */
#include "cli/system_argument.h"

#include "core/angle_text.h"
#include "core/conversion_chain.h"
#include "core/number_text.h"
#include "core/service_region.h"
#include "core/system_kind.h"
#include "core/utf8_text.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace tessaro::cli {

namespace {

// Greek letters (either case, accented or not) as they compare in system
// names: the capitals that look Latin become Latin.
const std::map<std::string_view, std::string_view>& GreekFolding() {
    // Both sides are string literals, so the views stay valid for the whole run. Γ and Σ have no
    // Latin look-alike and fold to their own capital. A letter left out, such as δ, is not folded
    // at all, so its two cases stay different.
    static const std::map<std::string_view, std::string_view> m = {
        {"Α", "A"}, {"α", "A"}, {"Ά", "A"}, {"ά", "A"}, {"Β", "B"}, {"β", "B"},
        {"Γ", "Γ"}, {"γ", "Γ"}, {"Ε", "E"}, {"ε", "E"}, {"Έ", "E"}, {"έ", "E"},
        {"Ζ", "Z"}, {"ζ", "Z"}, {"Η", "H"}, {"η", "H"}, {"Ή", "H"}, {"ή", "H"},
        {"Ι", "I"}, {"ι", "I"}, {"Ί", "I"}, {"ί", "I"}, {"Κ", "K"}, {"κ", "K"},
        {"Μ", "M"}, {"μ", "M"}, {"Ν", "N"}, {"ν", "N"}, {"Ο", "O"}, {"ο", "O"},
        {"Ό", "O"}, {"ό", "O"}, {"Ρ", "P"}, {"ρ", "P"}, {"Σ", "Σ"}, {"σ", "Σ"},
        {"ς", "Σ"}, {"Τ", "T"}, {"τ", "T"}, {"Υ", "Y"}, {"υ", "Y"}, {"Χ", "X"},
        {"χ", "X"},
    };
    return m;
}

// Works on a copy, since the normalizing changes its text in place. A failed conversion throws
// before the assignment, so `value` then keeps what it held.
bool ReadNumber(const std::string& word, Prompter& prompter, real& value) {
    std::string t = word;
    NormalizeNumberText(t);
    try {
        value = TextToNumber(t, prompter);
        return true;
    } catch (const ConversionFailure&) {
        return false;
    }
}

// The parts travel as text, not as numbers, so that the minus of "-0" is still there to be read:
// -0 30 is half a degree west, -0.5.
bool ReadAngle(const std::string& d, const std::string& m, const std::string& s, Prompter& prompter,
               real& value) {
    std::string dd = d, mm = m, ss = s;
    NormalizeNumberText(dd);
    NormalizeNumberText(mm);
    NormalizeNumberText(ss);
    try {
        value = DmsPartsToDegrees(dd, mm, ss, prompter);
        return true;
    } catch (const ConversionFailure&) {
        return false;
    }
}

// False, with the reason, for parameters no system of that kind has.
bool Meaningful(const SystemArgument& a, std::string& error) {
    // The switch has no default: a new fault value without a case here would be refused with
    // `error` left as it was.
    SystType set;
    set.Kind = static_cast<std::int8_t>(a.kind);
    set.Fo = a.fo;
    set.Lo = a.lo;
    switch (CheckSystemParameters(set)) {
        case SystemParameterFault::None: return true;
        case SystemParameterFault::ZoneOffset:
            error = "the UTM zone offset lies between -3 and 3 (degrees from the Athens meridian)";
            break;
        case SystemParameterFault::Latitude: error = "the HATT origin latitude lies between -90 and 90 degrees"; break;
        case SystemParameterFault::Longitude:
            error = "the HATT origin longitude lies between -180 and 180 degrees from the Athens meridian";
            break;
    }
    return false;
}

// The HATT sheet origin in decimal degrees, degrees and minutes, or
// degrees, minutes and seconds; false with the reason in `error`.
bool ReadHattOrigin(const std::vector<std::string>& p, Prompter& prompter, SystemArgument& sys, std::string& error) {
    // The number of words alone picks the form: 38.25 -0.5 has two, 38 15 -0 30 four, and six
    // bring seconds. The first half is the latitude and the second the longitude, so both must be
    // written in the same form. A latitude that fails stops the reading before the longitude.
    bool ok = false;
    if (p.size() == 2) {
        ok = ReadNumber(p[0], prompter, sys.fo) && ReadNumber(p[1], prompter, sys.lo);
    } else if (p.size() == 4) {
        ok = ReadAngle(p[0], p[1], "0", prompter, sys.fo) && ReadAngle(p[2], p[3], "0", prompter, sys.lo);
    } else if (p.size() == 6) {
        ok = ReadAngle(p[0], p[1], p[2], prompter, sys.fo) && ReadAngle(p[3], p[4], p[5], prompter, sys.lo);
    } else {
        error = "HATT takes the sheet origin: phi0 lambda0 in degrees (lambda0 from the Athens "
                "meridian), as degrees, degrees and minutes, or degrees, minutes and seconds";
        return false;
    }
    if (!ok) error = "the HATT sheet origin is not a number";
    return ok;
}

// A sheet's code or area name, from the words after the system's name.
std::string JoinWords(const std::vector<std::string>& words) {
    // No words give an empty text, which SheetlessRefusal takes as a system without a sheet.
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i != 0) text += ' ';
        text += words[i];
    }
    return text;
}

}  // namespace

std::string NormalizeSystemWord(const std::string& word) {
    std::string out;
    // Goes by code points, not bytes, because a Greek letter takes two bytes in UTF-8 and has to
    // be looked up whole.
    for (std::string_view cp : CodePoints(word)) {
        if (cp == ".") continue;  // Ε.Γ.Σ.Α.
        if (cp.size() == 1) {
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(cp[0])));
            continue;
        }
        const auto it = GreekFolding().find(cp);
        out += it == GreekFolding().end() ? cp : it->second;
    }
    // Greek Ε and Α are Latin by now, so Ε.Γ.Σ.Α. arrives as Latin E and A around Greek Γ and Σ.
    // Both spellings leave as the core's own name, which the parser compares with.
    if (out == "EGSA" || out == "EΓΣA") return SystNames[skEgsa];
    return out;
}

std::optional<SystemArgument> ParseSystemArgument(const std::vector<std::string>& words,
                                                  Prompter& prompter, std::string& error,
                                                  bool gridSheetOptional) {
    if (words.empty()) {
        error = "a system is missing";
        return std::nullopt;
    }
    // The names compared below must be spelled as the normalizing leaves them, or their branch
    // would not be reached.
    const std::string name = NormalizeSystemWord(words[0]);
    const std::vector<std::string> p(words.begin() + 1, words.end());
    SystemArgument sys;
    if (name == SystNames[skUTM]) {
        sys.kind = skUTM;
        if (p.size() != 1) {
            error = "UTM takes the zone offset from the Athens meridian: UTM -3, UTM 0 or UTM 3";
            return std::nullopt;
        }
        if (!ReadNumber(p[0], prompter, sys.lo)) {
            error = "the UTM zone offset is not a number";
            return std::nullopt;
        }
        if (!Meaningful(sys, error)) return std::nullopt;
        return sys;
    }
    if (name == SystNames[skBessel]) {
        sys.kind = skBessel;
        if (!p.empty()) {
            error = "BESSEL takes no parameters";
            return std::nullopt;
        }
        return sys;
    }
    if (name == SystNames[skHatt]) {
        sys.kind = skHatt;
        if (!ReadHattOrigin(p, prompter, sys, error) || !Meaningful(sys, error)) return std::nullopt;
        return sys;
    }
    if (name == SystNames[skEgsa]) {
        sys.kind = skEgsa;
        if (p.empty() && !gridSheetOptional) {
            error = "EGSA takes a sheet code or an area name";
            return std::nullopt;
        }
        sys.sheet = JoinWords(p);
        return sys;
    }
    // A missing sheet is accepted here whatever `gridSheetOptional` says, since these three need
    // one just for some targets.
    if (name == SystNames[skWgs84] || name == SystNames[skTm07] || name == SystNames[skHtrs07]) {
        sys.kind = name == SystNames[skWgs84] ? skWgs84 : name == SystNames[skTm07] ? skTm07 : skHtrs07;
        sys.sheet = JoinWords(p);
        return sys;
    }
    error = "unknown system \"" + words[0] + "\" (UTM, BESSEL, HATT, EGSA, WGS84, TM07 or HTRS07)";
    return std::nullopt;
}

// Needs both systems, because the chain between them decides: EGSA to WGS84 stands without a
// sheet, EGSA to UTM does not. When both sides lack a needed sheet, the refusal names `from`,
// which is looked at first.
std::string SheetlessRefusal(const SystemArgument& from, const SystemArgument& to) {
    const ChainPlan plan = PlanChain(from.kind, to.kind);
    // The search ends at `plan.count`, so slots of the array beyond the planned steps have no say.
    const bool throughSheet = std::any_of(plan.steps.begin(), plan.steps.begin() + plan.count, [](int slot) {
        return slot == slotHattToEgsa || slot == slotEgsaToHatt;
    });
    for (const SystemArgument* side : {&from, &to}) {
        if (!HasSheet(side->kind) || !side->sheet.empty()) continue;
        const std::string& name = SystName(side->kind);
        // EGSA to EGSA is refused here too, even when its chain has no polynomial step.
        if (side->kind == skEgsa && (throughSheet || from.kind == to.kind))
            return "EGSA takes a sheet code or an area name (only WGS84, TM07 and HTRS07 reach the grid without one)";
        if (side->kind != skEgsa && throughSheet)
            return name + " reaches UTM, BESSEL and HATT through the grid of a map sheet: write " + name +
                   " CODE|AREA";
    }
    return {};
}

}  // namespace tessaro::cli
