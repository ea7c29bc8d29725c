/*
 * Reads a print template, a text file with one statement to a line, into a ReportTemplate.
 * ReadReportTemplate opens and decodes the file; ParseReportTemplate splits it into lines,
 * Tokenize cuts a line into words and quoted texts, and Parser::Line hands them to the method for
 * the leading keyword. The parser carries state from line to line: a band statement picks the band
 * that later rows, rules and spaces join, and a cell joins the last row there. The first error
 * ends the reading and is returned with its line number.
 */
#include "workbench/report/report_template.h"

#include "data/text/text_file.h"

#include <QFile>
#include <optional>

namespace tessaro::report {
namespace {

// The quoted mark keeps a text apart from a word that looks the same: "12" in quotes is no number,
// and a keyword in quotes is refused.
struct Token {
    QString text;
    bool quoted = false;
};

// Carries no line number, since neither Tokenize nor Parser knows it; ParseReportTemplate adds it.
struct Failure {
    QString message;
};

// Splits a line into words and "quoted texts" ("" inside quotes is one
// quote). A word starting with ';' or '#' begins a comment.
std::variant<std::vector<Token>, Failure> Tokenize(const QString& line) {
    std::vector<Token> tokens;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        // Tested only where a word begins, so a;b stays one word. Inside quotes both characters
        // are plain text.
        if (line[i] == u';' || line[i] == u'#') break;
        Token token;
        if (line[i] == u'"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                if (line[i] == u'"') {
                    // Two quotes in a row give one and the text goes on: "a ""b""" reads as a "b".
                    // A quote followed by anything else, or by the end of the line, closes the
                    // text, so "" alone is an empty text.
                    if (i + 1 < n && line[i + 1] == u'"') {
                        token.text.append(u'"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                token.text.append(line[i++]);
            }
            if (!closed) return Failure{QStringLiteral("τα εισαγωγικά δεν κλείνουν")};
        } else {
            while (i < n && !line[i].isSpace() && line[i] != u'"') token.text.append(line[i++]);
        }
        // An unquoted word also ends at a quote, so bold"Total" gives two tokens even without a
        // blank.
        tokens.push_back(std::move(token));
    }
    return tokens;
}

std::optional<double> Number(const Token& t) {
    if (t.quoted) return std::nullopt;
    bool ok = false;
    double v = t.text.toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

// Lines must be fed in file order, because band_ and seen_ depend on those before. Once a line has
// failed, the caller drops the parser.
class Parser {
public:
    std::optional<Failure> Line(const std::vector<Token>& tokens) {
        // A blank line or one holding only a comment.
        if (tokens.empty()) return std::nullopt;
        if (tokens[0].quoted) return Failure{QStringLiteral("η γραμμή αρχίζει με κείμενο αντί για λέξη-κλειδί")};
        const QString word = tokens[0].text.toLower();
        // A view into the caller's tokens, valid only during this call; the statement methods read
        // it and must not keep it.
        args_ = std::span(tokens).subspan(1);
        if (word == u"page") return Page();
        if (word == u"margins") return Margins();
        if (word == u"font") return Font();
        if (word == u"band") return Band();
        if (word == u"row") return Row();
        if (word == u"cell") return Cell();
        if (word == u"line") return Rule();
        if (word == u"space") return Space();
        return Failure{QStringLiteral("άγνωστη λέξη-κλειδί «%1»").arg(tokens[0].text)};
    }

    // Moves the template out, so it must be the last call: band_ would go on pointing into the
    // emptied report_.
    ReportTemplate Result() && { return std::move(report_); }

private:
    std::optional<Failure> Page() {
        if (args_.empty() || args_.size() > 2) {
            return Failure{QStringLiteral("γράψτε: page A4 [portrait|landscape]")};
        }
        const QString size = args_[0].text.toLower();
        if (size == u"a3") report_.pageSize = {297, 420};
        else if (size == u"a4") report_.pageSize = {210, 297};
        else if (size == u"a5") report_.pageSize = {148, 210};
        else if (size == u"letter") report_.pageSize = {215.9, 279.4};
        else if (size == u"legal") report_.pageSize = {215.9, 355.6};
        else {
            // The text is already in small letters, so 100X150 splits as well. Anything but two
            // parts leaves okW and okH false and is refused below.
            const QStringList wh = size.split(u'x');
            bool okW = false, okH = false;
            double w = wh.size() == 2 ? wh[0].toDouble(&okW) : 0;
            double h = wh.size() == 2 ? wh[1].toDouble(&okH) : 0;
            if (!okW || !okH || w < 20 || h < 20 || w > 2000 || h > 2000) {
                return Failure{QStringLiteral("άγνωστο μέγεθος σελίδας «%1» (A3, A4, A5, Letter, Legal ή ΠxΥ σε mm)")
                                   .arg(args_[0].text)};
            }
            // The shorter side is stored first, as in the named sizes. 297x210 thus equals A4
            // upright, and only the word landscape turns the page.
            report_.pageSize = {std::min(w, h), std::max(w, h)};
        }
        if (args_.size() == 2) {
            const QString o = args_[1].text.toLower();
            if (o == u"portrait") report_.landscape = false;
            else if (o == u"landscape") report_.landscape = true;
            else return Failure{QStringLiteral("«%1»: γράψτε portrait ή landscape").arg(args_[1].text)};
        }
        return std::nullopt;
    }

    std::optional<Failure> Margins() {
        std::vector<double> m;
        for (const Token& t : args_) {
            auto v = Number(t);
            if (!v || *v < 0 || *v > 100) return Failure{QStringLiteral("λάθος περιθώριο «%1»").arg(t.text)};
            m.push_back(*v);
        }
        // One number serves all four sides; four are taken as left, top, right, bottom. Two or
        // three are refused.
        if (m.size() == 1) report_.margins = {m[0], m[0], m[0], m[0]};
        else if (m.size() == 4) report_.margins = {m[0], m[1], m[2], m[3]};
        else return Failure{QStringLiteral("γράψτε: margins αριστερό πάνω δεξί κάτω")};
        return std::nullopt;
    }

    std::optional<Failure> Font() {
        if (args_.size() != 2 || !args_[0].quoted) {
            return Failure{QStringLiteral("γράψτε: font \"Όνομα γραμματοσειράς\" μέγεθος")};
        }
        auto size = Number(args_[1]);
        if (!size || *size < 4 || *size > 72) return Failure{QStringLiteral("λάθος μέγεθος γραμμάτων «%1»").arg(args_[1].text)};
        report_.fontFamily = args_[0].text;
        report_.fontSize = *size;
        return std::nullopt;
    }

    std::optional<Failure> Band() {
        // The position of a name is the index into report_.bands and seen_, so this order must
        // agree with the order of the bands there.
        static const std::array<const char16_t*, kBandCount> names = {u"title", u"header", u"record", u"summary",
                                                                      u"footer"};
        if (args_.size() != 1) return Failure{QStringLiteral("γράψτε: band title|header|record|summary|footer")};
        const QString name = args_[0].text.toLower();
        for (std::size_t k = 0; k < kBandCount; ++k) {
            if (name != QStringView(names[k])) continue;
            // Uses a mark and not the band's contents, so a second mention is refused even if the
            // first had no rows.
            if (seen_[k]) return Failure{QStringLiteral("η ζώνη «%1» ορίζεται δεύτερη φορά").arg(args_[0].text)};
            seen_[k] = true;
            band_ = &report_.bands[k];
            return std::nullopt;
        }
        return Failure{QStringLiteral("άγνωστη ζώνη «%1» (title, header, record, summary, footer)").arg(args_[0].text)};
    }

    std::optional<Failure> Row() {
        if (band_ == nullptr) return Failure{QStringLiteral("η «row» πρέπει να ακολουθεί μια «band»")};
        RowTemplate row;
        if (!args_.empty()) {
            // Either no arguments, which leaves the height at its default, or exactly the word
            // height and a number. Here 0 is accepted, while Space refuses it.
            auto h = args_.size() == 2 && args_[0].text.toLower() == u"height" ? Number(args_[1]) : std::nullopt;
            if (!h || *h < 0 || *h > 500) return Failure{QStringLiteral("γράψτε: row [height ύψος]")};
            row.height = *h;
        }
        band_->push_back(std::move(row));
        return std::nullopt;
    }

    std::optional<Failure> Cell() {
        // A cell joins the last row of the band. After a line or space statement that last entry
        // is not a row of cells, so a new row must come first.
        if (band_ == nullptr || band_->empty() || band_->back().kind != RowTemplate::Kind::Cells) {
            return Failure{QStringLiteral("η «cell» πρέπει να ακολουθεί μια «row»")};
        }
        if (args_.size() < 2 || !args_.back().quoted) {
            return Failure{QStringLiteral("γράψτε: cell πλάτος [ιδιότητες] \"κείμενο\"")};
        }
        CellTemplate cell;
        auto width = Number(args_[0]);
        if (!width || *width <= 0 || *width > 2000) return Failure{QStringLiteral("λάθος πλάτος «%1»").arg(args_[0].text)};
        cell.width = *width;
        // Runs over what lies between the width and the closing text. Attributes may come in any
        // order, and of two alignments the later one holds.
        for (std::size_t i = 1; i + 1 < args_.size(); ++i) {
            const QString a = args_[i].text.toLower();
            if (args_[i].quoted) return Failure{QStringLiteral("το κείμενο του κελιού γράφεται τελευταίο")};
            if (a == u"left") cell.style.align = Align::Left;
            else if (a == u"center") cell.style.align = Align::Center;
            else if (a == u"right") cell.style.align = Align::Right;
            else if (a == u"bold") cell.style.bold = true;
            else if (a == u"italic") cell.style.italic = true;
            else if (a == u"frame") cell.style.frame = true;
            else if (a == u"size") {
                // The number must not be the last token, which is the text. In cell 30 size 9 "x"
                // there are four arguments and i is 1, so 3 < 4 holds and 9 is read.
                auto s = i + 2 < args_.size() ? Number(args_[i + 1]) : std::nullopt;
                if (!s || *s < 4 || *s > 72) return Failure{QStringLiteral("γράψτε: size μέγεθος (4 έως 72)")};
                cell.style.size = *s;
                // Steps over the number just read, which would otherwise be refused as an unknown
                // attribute.
                ++i;
            } else {
                return Failure{QStringLiteral("άγνωστη ιδιότητα κελιού «%1»").arg(args_[i].text)};
            }
        }
        auto text = FieldText::Parse(args_.back().text);
        // Field errors in the text pass on their own message and get the line number like the
        // others.
        if (auto* e = std::get_if<FieldTextError>(&text)) return Failure{e->message};
        cell.text = std::get<FieldText>(std::move(text));
        band_->back().cells.push_back(std::move(cell));
        return std::nullopt;
    }

    std::optional<Failure> Rule() {
        if (band_ == nullptr) return Failure{QStringLiteral("η «line» πρέπει να ακολουθεί μια «band»")};
        RowTemplate row;
        row.kind = RowTemplate::Kind::Rule;
        row.thickness = 0.3;
        if (!args_.empty()) {
            auto t = args_.size() == 1 ? Number(args_[0]) : std::nullopt;
            if (!t || *t <= 0 || *t > 5) return Failure{QStringLiteral("γράψτε: line [πάχος]")};
            row.thickness = *t;
        }
        // The row is taller than the rule it holds: the default thickness of 0.3 gives a height of
        // 1.8.
        row.height = row.thickness + 1.5;
        band_->push_back(std::move(row));
        return std::nullopt;
    }

    std::optional<Failure> Space() {
        if (band_ == nullptr) return Failure{QStringLiteral("η «space» πρέπει να ακολουθεί μια «band»")};
        auto h = args_.size() == 1 ? Number(args_[0]) : std::nullopt;
        if (!h || *h <= 0 || *h > 500) return Failure{QStringLiteral("γράψτε: space ύψος")};
        RowTemplate row;
        row.kind = RowTemplate::Kind::Space;
        row.height = *h;
        band_->push_back(std::move(row));
        return std::nullopt;
    }

    ReportTemplate report_;
    std::array<bool, kBandCount> seen_{};
    // Null until the first band statement, which is how Row, Cell, Rule and Space detect that they
    // come too early. It points at a vector inside report_, which therefore must not move while
    // lines are read.
    std::vector<RowTemplate>* band_ = nullptr;
    std::span<const Token> args_;
};

}  // namespace

std::variant<ReportTemplate, TemplateError> ParseReportTemplate(const QString& text) {
    Parser parser;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Splitting at the line feed leaves a carriage return at the end of lines written on
        // Windows.
        if (line.endsWith(u'\r')) line.chop(1);
        auto tokens = Tokenize(line);
        const int number = static_cast<int>(i + 1);
        if (auto* f = std::get_if<Failure>(&tokens)) return TemplateError{number, f->message};
        if (auto f = parser.Line(std::get<std::vector<Token>>(tokens))) return TemplateError{number, f->message};
    }
    ReportTemplate report = std::move(parser).Result();
    if (report.Band(BandKind::Record).empty()) {
        return TemplateError{0, QStringLiteral("το πρότυπο δεν έχει ζώνη «band record»")};
    }
    return report;
}

TemplateFile ReadReportTemplate(const QString& path) {
    TemplateFile out;
    QFile file(path);
    // Returns the untouched default result, without an error text, so that a missing file can be
    // told from a broken one.
    if (!file.exists()) return out;
    if (!file.open(QIODevice::ReadOnly)) {
        out.status = TemplateFile::Status::Invalid;
        out.error = {0, file.errorString()};
        return out;
    }
    // Windows-1253 as the program's files are, or Unicode where that is certain.
    const QByteArray bytes = file.readAll();
    // The view only refers to bytes, which must stay alive during the call.
    const DecodedText decoded = DecodeText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    auto parsed = ParseReportTemplate(QString::fromStdString(decoded.text));
    if (auto* e = std::get_if<TemplateError>(&parsed)) {
        out.status = TemplateFile::Status::Invalid;
        out.error = *e;
        return out;
    }
    out.status = TemplateFile::Status::Loaded;
    out.report = std::get<ReportTemplate>(std::move(parsed));
    return out;
}

}  // namespace tessaro::report
