// The line reader of point files: cuts the next line into the eight fields
// of LineFields at the separator of the settings. Shared by the reader of
// the program's own point files and the reader of Lidra2 files.
#pragma once

#include "core/line_fields.h"
#include "core/prompter.h"
#include "data/settings/settings.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

// Results of ReadImportLine besides the field count 1..8.
inline constexpr int kCommentLine = 0;
inline constexpr int kSkippedLine = -1;
inline constexpr int kStopImport = -2;

// A line longer than this many characters is not a line of a point file
// (a binary file, most likely): reading it fails.
inline constexpr std::size_t kMaxImportLineLength = 4096;

// The text a message shows of a line: long lines are cut.
std::string LineForMessage(const std::string& line);

// The message for a line that is not text when the reading goes on without
// asking: the workbench's question with the line's number, and the answer
// the workbench gives when its box is closed (No: the line is skipped).
// Control characters are shown in caret notation (^A), so none reaches a
// terminal as it stands.
std::string UnreadableLineMessage(std::uint64_t lineNumber, const std::string& line);

class ImportLineReader {
public:
    // `lines`: the decoded lines of the file. The reader keeps references to
    // the settings, the fields and the prompter.
    ImportLineReader(std::vector<std::string> lines, const SettingsType& settings, LineFields& fields,
                     Prompter& prompter);

    bool AtEnd() const { return next_ >= lines_.size(); }
    std::size_t LineCount() const { return lines_.size(); }
    std::size_t LinesRead() const { return next_; }

    // Reads the next line into LastImportLine and the fields. Returns the
    // number of fields that are not empty (1..8; every empty field then
    // holds "0"), kCommentLine, kSkippedLine for a line of fewer than 2
    // characters, or - for a line that cannot be read as text - the answer
    // to "stop the import?": kStopImport for Yes, kSkippedLine for No.
    int ReadImportLine();

    // The same, for a reader that goes on by itself: a line that cannot be
    // read as text returns kSkippedLine without a question, and
    // LastLineUnreadable tells it apart from a short line.
    int ReadImportLineWithoutAsking();

    // The same reading of `line` instead of the next line of the list, for
    // a caller that splits the lines itself (the list is left alone).
    int ReadGivenLine(std::string_view line, bool ask);

    // True when the line just read could not be read as text.
    bool LastLineUnreadable() const { return unreadable_; }

    const std::string& LastImportLine() const { return last_; }

    // True when the line just read had text beyond its eighth field; that
    // text is not in the fields.
    bool HadMoreFields() const { return moreFields_; }

private:
    int Read(bool ask);
    // Reads last_.
    int Examine(bool ask);

    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    const SettingsType& settings_;
    LineFields& fields_;
    Prompter& prompter_;
    std::string last_;
    bool moreFields_ = false;
    bool unreadable_ = false;
};

// Reading of one line, for the field splitting alone (no comment or length
// rules): fills `fields` and returns the count of fields that are not empty.
int SplitImportLine(const std::string& line, char32_t separator, LineFields& fields, bool* moreFields = nullptr);

}  // namespace tessaro
