/*
 * Checks how cell text with bracketed fields is parsed, filled in and finished with page numbers.
 * Prepared runs a source through Parse and then Prepare, with a FakeJob answering the function
 * calls. Page fields stay as markers in the prepared text until ResolvePageFields gets the page
 * and the page count, so that step comes last.
 */
#include "workbench/report/field_text.h"

#include "fake_job.h"

#include <gtest/gtest.h>

namespace tessaro::report {
namespace {

using testing::FakeJob;

QString Prepared(const QString& source, FakeJob& job, int line = 0) {
    auto parsed = FieldText::Parse(source);
    EXPECT_TRUE(std::holds_alternative<FieldText>(parsed)) << source.toStdString();
    FieldContext context;
    context.functions = &job;
    context.line = line;
    // A fixed text stands in for the clock, so the expected [DATE] is the same on every run.
    context.date = QStringLiteral("05/03/2024");
    return std::get<FieldText>(parsed).Prepare(context);
}

TEST(FieldText, FillsFieldsThroughTheReportFunctions) {
    FakeJob job = FakeJob::TwoGroups(2);
    // MY_FUNC reads the job's current row, so column 0 gives "2" and column 1 gives "  200002.125
    // " with its blanks kept.
    job.reportRow = 2;
    struct Case {
        QString source;
        QString expected;
    };
    // A doubled "[" stands for one literal bracket, and a "]" outside a field is plain text.
    // Blanks around arguments are ignored.
    const Case cases[] = {
        {QStringLiteral("[GENTITL]"), QStringLiteral("Μετατροπή Συστήματος Προβολής")},
        {QStringLiteral("[SYSNAME(1)][BASCOR(1)]"), QStringLiteral("UTM\r(λο=0.000)")},
        {QStringLiteral("[COOR( 2 , 1 )]"), QStringLiteral("φ")},
        {QStringLiteral("Α/Α [MY_FUNC(0)]"), QStringLiteral("Α/Α 2")},
        {QStringLiteral("[MY_FUNC(1.9)]"), QStringLiteral("  200002.125 ")},  // the function truncates
        {QStringLiteral("[[GENTITL]"), QStringLiteral("[GENTITL]")},
        {QStringLiteral("a ] b"), QStringLiteral("a ] b")},
        {QStringLiteral("[DATE] #[LINE]"), QStringLiteral("05/03/2024 #7")},
        // Unknown and lower-case names reach the functions, which leave the
        // result alone: the field prints nothing.
        {QStringLiteral("<[sysname(1)]><[NOPE(1,2,3)]>"), QStringLiteral("<><>")},
    };
    for (const Case& c : cases) EXPECT_EQ(Prepared(c.source, job, 7), c.expected) << c.source.toStdString();
    // The last recorded call shows that an unknown name still reaches the functions with all its
    // arguments.
    EXPECT_EQ(job.calls.back(), "NOPE(1,2,3)");
}

TEST(FieldText, PageFieldsWaitForThePageCount) {
    FakeJob job;
    const QString prepared = Prepared(QStringLiteral("Σελίδα [PAGE] από [PAGES]"), job);
    EXPECT_EQ(ResolvePageFields(prepared, 2, 5), QStringLiteral("Σελίδα 2 από 5"));
    // The markers cannot be smuggled in through a function's result.
    job.title = "\xEE\x80\x80";  // U+E000
    // The three bytes are a private-use character in UTF-8; coming from data, it must turn into
    // U+FFFD and not into a page number.
    EXPECT_EQ(ResolvePageFields(Prepared(QStringLiteral("[GENTITL]"), job), 2, 5), QString(QChar(0xFFFD)));
}

TEST(FieldText, RejectsMalformedFields) {
    const char* bad[] = {
        "[GENTITL",          // not closed
        "[]",                // no name
        "[SYS NAME(1)]",     // blank in the name
        "[COOR(1,2]",        // no ")"
        "[COOR(1,x)]",       // not a number
        "[COOR(1,,2)]",      // empty argument
        "[F(1,2,3,4)]",      // four arguments
    };
    // Each source must yield the error alternative of the variant, with a message to show the
    // user.
    for (const char* source : bad) {
        auto parsed = FieldText::Parse(QString::fromUtf8(source));
        ASSERT_TRUE(std::holds_alternative<FieldTextError>(parsed)) << source;
        EXPECT_FALSE(std::get<FieldTextError>(parsed).message.isEmpty());
    }
}

}  // namespace
}  // namespace tessaro::report
