#include "data/points/import_line_reader.h"

#include "core/number_text.h"
#include "data/text/utf8.h"

#include <cstdint>
#include <cstring>

namespace tessaro {

namespace {

inline constexpr char kReadFailureStart[] = "Λάθος στην σειρά:\r";
inline constexpr char kReadFailureEnd[] = "\r Να σταματήσει η εισαγωγή των δεδομένων;";
inline constexpr char kSkippedAnswer[] = " Όχι: η σειρά αγνοείται";
inline constexpr std::size_t kShownLineLength = 200;

// Control characters other than the tab do not belong in a text line.
bool ReadsAsText(const std::string& line) {
    // No code point is wider than four bytes, nor narrower than one.
    if (line.size() > kMaxImportLineLength * 4 ||
        (line.size() > kMaxImportLineLength && utf8::Length(line) > kMaxImportLineLength))
        return false;
    // Eight bytes a step: a byte below 0x20 is one whose bit 7 is clear
    // and stays clear when 0x60 is added to its low seven bits (no carry
    // crosses bytes). Tabs are let through one by one.
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL, kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const char* p = line.data();
    const char* const end = p + line.size();
    auto equal = [](std::uint64_t w, unsigned char byte) {
        const std::uint64_t t = w ^ (0x0101010101010101ULL * byte);
        return ~(((t & kLow7) + kLow7) | t | kLow7);
    };
    for (; end - p >= 8; p += 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        const std::uint64_t control = ~(((w & kLow7) + 0x6060606060606060ULL) | w) & kHigh;
        if (((control & ~equal(w, '\t')) | equal(w, 0x7F)) != 0) return false;
    }
    for (; p != end; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        if ((b < 0x20 && b != '\t') || b == 0x7F) return false;
    }
    return true;
}

}  // namespace

std::string LineForMessage(const std::string& line) {
    if (utf8::Length(line) <= kShownLineLength) return line;
    return utf8::Prefix(line, kShownLineLength) + "…";
}

std::string UnreadableLineMessage(std::uint64_t lineNumber, const std::string& line) {
    std::string shown;
    for (const char c : LineForMessage(line)) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\t') || b == 0x7F) {
            shown += '^';
            shown += static_cast<char>(b ^ 0x40);
        } else {
            shown += c;
        }
    }
    std::string start = kReadFailureStart;
    start.insert(start.size() - 2, " " + std::to_string(lineNumber));  // before ":\r"
    return start + shown + kReadFailureEnd + kSkippedAnswer;
}

int SplitImportLine(const std::string& line, char32_t separator, LineFields& fields, bool* moreFields) {
    fields.Clear();
    bool beyond = false;
    int current = 1;
    bool inBlanks = false;
    // Blanks and tabs before the first field are indentation, not an empty
    // first field.
    std::size_t pos = 0;
    while (pos < line.size() && (line[pos] == ' ' || (line[pos] == '\t' && separator != U'\t'))) ++pos;
    const char32_t sep = separator == U' ' ? U'*' : separator;
    // The bytes of the current field not yet appended start here: a field
    // goes in as one piece, not a character at a time.
    std::size_t run = pos;
    auto flush = [&](std::size_t end) {
        if (end == run) return;
        if (current <= LineFields::kCount) {
            fields[current].append(line, run, end - run);
        } else {
            beyond = true;
        }
    };
    if (sep < 0x80) {
        // An ASCII separator (the usual case) is never part of a longer
        // sequence: the bytes between separators are passed over without
        // decoding them.
        const char sepByte = static_cast<char>(sep);
        const bool blank = separator == U' ';
        const std::size_t n = line.size();
        while (pos < n) {
            const std::size_t before = pos;
            while (pos < n && line[pos] != sepByte && !(blank && line[pos] == ' ')) ++pos;
            if (pos != before) inBlanks = false;
            if (pos == n) break;
            const std::size_t start = pos++;
            if (blank && line[start] == ' ') {
                if (inBlanks) {
                    run = pos;
                    continue;
                }
                inBlanks = true;
            } else {
                inBlanks = false;
            }
            flush(start);
            run = pos;
            if (current <= LineFields::kCount) NormalizeNumberText(fields[current]);
            ++current;
        }
    }
    while (sep >= 0x80 && pos < line.size()) {
        const std::size_t start = pos;
        const char32_t cp = utf8::Next(line, pos);
        if (cp == sep) {
            flush(start);
            run = pos;
            if (current <= LineFields::kCount) NormalizeNumberText(fields[current]);
            ++current;
        }
    }
    flush(line.size());
    if (current <= LineFields::kCount) NormalizeNumberText(fields[current]);
    int r = 0;
    for (int k = 1; k <= LineFields::kCount; ++k) {
        if (fields[k].empty()) {
            fields[k].push_back('0');
        } else {
            ++r;
        }
    }
    if (moreFields != nullptr) *moreFields = beyond;
    return r;
}

ImportLineReader::ImportLineReader(std::vector<std::string> lines, const SettingsType& settings,
                                   LineFields& fields, Prompter& prompter)
    : lines_(std::move(lines)), settings_(settings), fields_(fields), prompter_(prompter) {}

int ImportLineReader::ReadImportLine() { return Read(true); }

int ImportLineReader::ReadImportLineWithoutAsking() { return Read(false); }

int ImportLineReader::Read(bool ask) {
    moreFields_ = false;
    unreadable_ = false;
    if (AtEnd()) {
        last_.clear();
        return kSkippedLine;
    }
    last_ = std::move(lines_[next_++]);
    return Examine(ask);
}

int ImportLineReader::ReadGivenLine(std::string_view line, bool ask) {
    moreFields_ = false;
    unreadable_ = false;
    last_.assign(line);
    return Examine(ask);
}

int ImportLineReader::Examine(bool ask) {
    if (!ReadsAsText(last_)) {
        unreadable_ = true;
        if (!ask) return kSkippedLine;
        const Answer a = prompter_.ShowMessage(kReadFailureStart + LineForMessage(last_) + kReadFailureEnd,
                                               IconKind::Error, ButtonSet::YesNo);
        return a == Answer::Yes ? kStopImport : kSkippedLine;
    }
    if (last_.size() < 8 && utf8::Length(last_) < 2) return kSkippedLine;  // 8 bytes hold 2 code points
    // The first code point against the comment mark (an ASCII lead byte is
    // a whole code point: no text need be made).
    const bool comment = static_cast<unsigned char>(last_[0]) < 0x80
                             ? std::string_view(last_).substr(0, 1) == settings_.Rem
                             : utf8::Prefix(last_, 1) == settings_.Rem;
    if (comment) return kCommentLine;
    return SplitImportLine(last_, settings_.ImpSep, fields_, &moreFields_);
}

}  // namespace tessaro
