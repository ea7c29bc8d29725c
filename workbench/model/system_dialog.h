// The system selection dialog without widgets: what its lists and boxes hold,
// how they are loaded from the two sets, how a sheet fills the origin boxes,
// and what confirming writes. The Qt dialog binds its controls to the fields.
#pragma once

#include "core/real.h"
#include "workbench/model/sheet_lookup.h"
#include "workbench/model/workbench.h"

#include <array>
#include <string>

namespace tessaro {

inline constexpr const char* kBothSystemsNeeded = "Πρέπει να οριστούν και τα δύο προβολικά συστήματα";
inline constexpr const char* kNoMapSheet = "Δεν έχει οριστεί το φύλο χάρτου";
inline constexpr const char* kSystemDialogTitle = "Ορισμός Συστημάτων και Συντεταγμένων Αναφοράς";
// Above the full sheet lists: the sheets for the job's points.
inline constexpr const char* kJobSheetsHeading = "Φύλλα για τα σημεία της εργασίας";

// Entries of ComboUTM / ComboUTMb: the zone's offset from the Athens meridian.
inline const std::array<std::string, 3> kZoneEntries{"-3", " 0", "+3"};

// The entries of ComboSyst1 and ComboSyst2: the systems by kind, then the
// empty entry. The grid is offered on both sides (it converts back).
inline const std::array<std::string, 8> kSourceSystemEntries{"UTM",   "BESSEL", "HATT",   "Ε.Γ.Σ.Α.",
                                                             "WGS84", "TM07",   "HTRS07", ""};
inline const std::array<std::string, 8> kTargetSystemEntries = kSourceSystemEntries;
inline constexpr int kEmptySystemEntry = 7;

// The hint of the WGS84 panel: how WGS84 is reached and how well.
inline constexpr const char* kWgs84Hint =
    "Μέσω του ΕΓΣΑ87, με τον μετασχηματισμό EPSG:1272 (GGRS87 to WGS 84) του PROJ: ακρίβεια περίπου 1 m. "
    "Για UTM, BESSEL και HATT διαλέξτε και φύλλο χάρτη.";

// The hint of the TM07/HTRS07 panel: how well, and when to choose it over WGS84.
inline constexpr const char* kHeposHint =
    "HEPOS (HTRS07): ο επίσημος μετασχηματισμός του Κτηματολογίου προς το ΕΓΣΑ87, ακρίβεια λίγων εκατοστών. "
    "Για μετρήσεις RTK του HEPOS διαλέξτε TM07/HTRS07 αντί για WGS84 (περίπου 1 m). "
    "Για UTM, BESSEL και HATT διαλέξτε και φύλλο χάρτη.";

// The Hatt origin boxes of one side: degrees and minutes of φο and λο, and
// the sign of λο ("-" is west of Athens, anything else east).
struct OriginBoxes {
    real F1 = 0;  // EdF1 / EdF1b
    real F2 = 0;  // EdF2 / EdF2b
    real L1 = 0;  // EdL1 / EdL1b
    real L2 = 0;  // EdL2 / EdL2b
    std::string Pros;  // EdProsA / EdProsB

    real Fo() const { return F1 + F2 / 60; }
    real Lo() const { return Pros == "-" ? -(L1 + L2 / 60) : L1 + L2 / 60; }
};

// Panels of the two sides, by chosen kind.
enum class SystemPanel { None, Utm, Bessel, Hatt, Grid, Wgs84, Hepos };

class SystemDialogModel {
public:
    // 0 (none) or the kind chosen on each side.
    int SourceChoice = 0;
    int TargetChoice = 0;

    // ComboUTM / ComboUTMb: the chosen entry text, empty when none.
    std::string ComboUTM = kZoneEntries[1];
    std::string ComboUTMb = kZoneEntries[1];

    OriginBoxes Source;  // EdF1, EdF2, EdProsA, EdL1, EdL2
    OriginBoxes Target;  // EdF1b, EdF2b, EdProsB, EdL1b, EdL2b

    // The chosen entry of HatPer, HatPerB, EgsPerA (the initial grid's or
    // WGS84's sheet), EgsPer (the final one's); empty for the empty entry or
    // none. WGS84, TM07 and HTRS07 may go without a sheet, and so may the
    // grid facing one of them (GridSheetNeeded).
    std::string HatPer;
    std::string HatPerB;
    std::string EgsPerA;
    std::string EgsPer;

    // The entries of the three sheet lists (a copy of ComboPeriox).
    std::vector<std::string> SheetEntries;

    // Offered above the full sheet lists under kJobSheetsHeading: the sheets
    // whose block holds the job's points, and a note when the points spread
    // over several blocks (empty otherwise).
    std::vector<std::string> SuggestedSheets;
    std::string SuggestionNote;
    // The job's points are the grid's initial columns read in the initial
    // system as the dialog shows it now (kind, zone, Hatt origin), as far as
    // they read; called again when that choice changes.
    void LoadSuggestions(const Workbench& workbench, SheetLookup& table);
    // The stored initial system with the dialog's choice of kind, zone and
    // Hatt origin over it.
    SystType ChosenSource(const SystType& stored) const;

    // Opening: the lists and boxes from the two sets.
    void Load(const ConversionState& sets, const std::vector<std::string>& comboPeriox);

    // A list index of ComboSyst1 / ComboSyst2 (kEmptySystemEntry is the empty entry).
    void ChooseSourceList(int index);
    void ChooseTargetList(int index);
    int SourceListIndex() const { return SourceChoice == 0 ? kEmptySystemEntry : SourceChoice - 1; }
    int TargetListIndex() const { return TargetChoice == 0 ? kEmptySystemEntry : TargetChoice - 1; }

    SystemPanel SourcePanel() const { return PanelFor(SourceChoice); }
    SystemPanel TargetPanel() const { return PanelFor(TargetChoice); }

    // A sheet chosen in HatPer / HatPerB: its origin into that side's boxes,
    // which in turn clears the other side's sheet list. An area name not in
    // the table (the empty entry, say) changes nothing.
    void ChooseHatPer(const std::string& area, SheetLookup& table, Prompter& prompter);
    void ChooseHatPerB(const std::string& area, SheetLookup& table, Prompter& prompter);

    // A degree or minute box of one side changed: the other side's sheet list
    // goes to its empty entry.
    void SourceOriginEdited() { HatPerB.clear(); }
    void TargetOriginEdited() { HatPer.clear(); }

    // "ΟΚ": writes the kinds and parameters, rebuilds the headings, empties
    // the results and sets AntisAct. True when the dialog is to close.
    bool Confirm(Workbench& workbench, SheetLookup& table) const;

    // Whether a grid on the chosen pair must name its sheet: it may go
    // without one only where the chain meets no sheet's polynomial (grid to
    // or from WGS84, TM07, HTRS07).
    bool GridSheetNeeded() const;

private:
    static SystemPanel PanelFor(int kind);
};

// The job's points: rows 1.. of the grid's initial columns in InitialSet's
// system, up to the first row that is incomplete or does not read (nothing
// is shown to the user).
SystType JobPoints(const Workbench& workbench);
SystType JobPoints(const Workbench& workbench, SystType system);

// "Τα σημεία απλώνονται σε N τετράγωνα φύλλων 30΄ × 30΄".
std::string SpreadNote(int blocks);

// The origin boxes from a table row's `f` ("38o 15") and `l` ("-1o 30"). A
// text that is not a number shows its message and throws ConversionFailure.
OriginBoxes OriginFromSheetTexts(const std::string& f, const std::string& l, Prompter& prompter);

}  // namespace tessaro
