/*
 * Checks the template language on text held in memory and on files. ParseReportTemplate returns
 * either a ReportTemplate or a TemplateError that carries a line number, and the tests establish
 * which one it is before unpacking it. ReadReportTemplate adds what only a file can bring: a
 * status for a file that is absent, and text in a legacy encoding.
 */
#include "workbench/report/report_template.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tessaro::report {
namespace {

// Mixes the awkward parts of the syntax: CRLF line ends, a blank line, both comment signs and
// indentation. The quoted text with "hi" doubles its quotes and holds a semicolon that must not
// start a comment.
const QString kExample = QStringLiteral(
    "; comment line\r\n"
    "page A5 landscape\r\n"
    "margins 10 12 10 8\r\n"
    "font \"DejaVu Serif\" 10.5\r\n"
    "\r\n"
    "band title\r\n"
    "  row height 12\r\n"
    "    cell 100 center bold size 14 \"[GENTITL]\"   # trailing comment\r\n"
    "  space 3\r\n"
    "band record\r\n"
    "  row\r\n"
    "    cell 20 right italic frame \"say \"\"hi\"\"; [MY_FUNC(0)]\"\r\n"
    "    cell 30 \"\"\r\n"
    "  line 0.5\r\n");

TEST(ReportTemplate, ReadsEveryKeyword) {
    auto parsed = ParseReportTemplate(kExample);
    // The message after << is evaluated only on failure, when the variant does hold a
    // TemplateError; otherwise std::get would throw.
    ASSERT_TRUE(std::holds_alternative<ReportTemplate>(parsed))
        << std::get<TemplateError>(parsed).message.toStdString();
    const ReportTemplate& t = std::get<ReportTemplate>(parsed);
    EXPECT_EQ(t.pageSize, QSizeF(148, 210));
    EXPECT_TRUE(t.landscape);
    // pageSize stays upright at 148 by 210, and only OrientedPageSize swaps the sides for
    // landscape.
    EXPECT_EQ(t.OrientedPageSize(), QSizeF(210, 148));
    // The template gives margins in the order of QMarginsF: left, top, right, bottom.
    EXPECT_EQ(t.margins, QMarginsF(10, 12, 10, 8));
    EXPECT_EQ(t.fontFamily, QStringLiteral("DejaVu Serif"));
    EXPECT_DOUBLE_EQ(t.fontSize, 10.5);

    const auto& title = t.Band(BandKind::Title);
    // A space counts as a row of its own, so the title has two entries though only one has cells.
    // The line in the record band works the same way.
    ASSERT_EQ(title.size(), 2u);
    EXPECT_DOUBLE_EQ(title[0].height, 12);
    ASSERT_EQ(title[0].cells.size(), 1u);
    EXPECT_EQ(title[0].cells[0].style.align, Align::Center);
    EXPECT_TRUE(title[0].cells[0].style.bold);
    EXPECT_DOUBLE_EQ(title[0].cells[0].style.size, 14);
    EXPECT_EQ(title[1].kind, RowTemplate::Kind::Space);
    EXPECT_DOUBLE_EQ(title[1].height, 3);

    const auto& record = t.Band(BandKind::Record);
    ASSERT_EQ(record.size(), 2u);
    ASSERT_EQ(record[0].cells.size(), 2u);
    const CellStyle& s = record[0].cells[0].style;
    EXPECT_EQ(s.align, Align::Right);
    EXPECT_TRUE(s.italic);
    EXPECT_TRUE(s.frame);
    EXPECT_FALSE(s.bold);
    FieldContext none;
    // With an empty context the function field adds nothing, while the literal text before it
    // survives, including its trailing space.
    EXPECT_EQ(record[0].cells[0].text.Prepare(none), QStringLiteral("say \"hi\"; "));
    EXPECT_TRUE(record[0].cells[1].text.Empty());
    EXPECT_EQ(record[1].kind, RowTemplate::Kind::Rule);
    EXPECT_DOUBLE_EQ(record[1].thickness, 0.5);
    // A band the template never mentions reads as an empty list.
    EXPECT_TRUE(t.Band(BandKind::Header).empty());
}

TEST(ReportTemplate, NamesTheLineOfAMistake) {
    struct Case {
        const char* text;
        // Lines count from 1; 0 marks a mistake of the whole template that no single line can be
        // blamed for.
        int line;
    };
    // Each text has one mistake, and the valid lines before it fix the expected number. A bad
    // function argument such as MY_FUNC(a) is already refused while parsing, not when a report is
    // prepared.
    const Case cases[] = {
        {"band record\nrow\ncell 20 \"x\"\nbogus 1\n", 4},
        {"band record\ncell 20 \"x\"\n", 2},                 // cell before any row
        {"row\n", 1},                                        // row before any band
        {"band record\nrow\ncell 20 \"open\n", 3},           // quote not closed
        {"band record\nrow\ncell 20 bold\n", 3},             // no text
        {"band record\nrow\ncell -5 \"x\"\n", 3},
        {"band record\nrow\ncell 20 \"x\" bold\n", 3},       // text not last
        {"band record\nrow\ncell 20 size 200 \"x\"\n", 3},
        {"band record\nrow\ncell 20 \"[MY_FUNC(a)]\"\n", 3},
        {"page B7\nband record\n", 1},
        {"page A4 sideways\n", 1},
        {"margins 1 2 3\n", 1},
        {"font DejaVu 9\n", 1},                              // family not quoted
        {"band record\nband record\n", 2},
        {"band middle\n", 1},
        {"band record\nrow height\n", 2},
        {"band title\nrow\ncell 20 \"x\"\n", 0},             // no record band
    };
    for (const Case& c : cases) {
        auto parsed = ParseReportTemplate(QString::fromUtf8(c.text));
        // ASSERT, because std::get on the next line would throw if the text had parsed.
        ASSERT_TRUE(std::holds_alternative<TemplateError>(parsed)) << c.text;
        EXPECT_EQ(std::get<TemplateError>(parsed).line, c.line) << c.text;
    }
}

TEST(ReportTemplate, FileStatusSaysMissingLoadedOrInvalid) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An absent file has a status of its own, so a caller can tell it from a file with a mistake.
    EXPECT_EQ(ReadReportTemplate(dir.filePath(QStringLiteral("none.frf"))).status, TemplateFile::Status::Missing);

    QFile good(dir.filePath(QStringLiteral("good.frf")));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    // Windows-1253 bytes: "Σελίδα" in a cell.
    good.write("band record\r\nrow\r\ncell 20 \"\xD3\xE5\xEB\xDF\xE4\xE1\"\r\n");
    good.close();
    TemplateFile loaded = ReadReportTemplate(good.fileName());
    ASSERT_EQ(loaded.status, TemplateFile::Status::Loaded);
    // These bytes are not valid UTF-8, so the right word appears only if the reader decodes them
    // as Windows-1253. The preview tests load templates written in UTF-8, so both encodings must
    // keep working.
    EXPECT_EQ(loaded.report.Band(BandKind::Record)[0].cells[0].text.Prepare({}), QStringLiteral("Σελίδα"));

    QFile bad(dir.filePath(QStringLiteral("bad.frf")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("band record\nrow\ncell x \"\"\n");
    bad.close();
    TemplateFile invalid = ReadReportTemplate(bad.fileName());
    EXPECT_EQ(invalid.status, TemplateFile::Status::Invalid);
    // The parser's line number must pass through the file reader unchanged.
    EXPECT_EQ(invalid.error.line, 3);
}

}  // namespace
}  // namespace tessaro::report
