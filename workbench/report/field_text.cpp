/*
 * Parses a template cell's text into an ordered list of literal and field parts, then turns that
 * list into text whenever a row is prepared. Parse cuts the source at its brackets and hands the
 * inside of each field to ParseField, whose error ends the parse. Prepare joins the parts and
 * leaves page fields as single marker characters, which ResolvePageFields later swaps for numbers;
 * literals and function results are filtered so that they cannot pass for markers.
 */
#include "workbench/report/field_text.h"

#include <QStringList>
#include <algorithm>
#include <string>

namespace tessaro::report {
namespace {

constexpr std::size_t kMaxArguments = 3;

bool IsNameChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// Text that reaches a cell from outside (a template literal or a function's
// result) must not carry the page markers.
QString WithoutMarkers(QString text) {
    text.replace(QChar(kPageNumberMarker), QChar(0xFFFD));
    text.replace(QChar(kPageCountMarker), QChar(0xFFFD));
    return text;
}

// Takes the text between the brackets: "COOR(2, 1)" gives the name COOR with 2 and 1, while
// "GENTITL" and "GENTITL()" both give a call without arguments.
std::variant<FieldCall, FieldTextError> ParseField(const QString& inside) {
    FieldCall call;
    qsizetype open = inside.indexOf(u'(');
    QString name = (open < 0 ? inside : inside.left(open)).trimmed();
    if (name.isEmpty() || !std::all_of(name.begin(), name.end(), IsNameChar)) {
        return FieldTextError{QStringLiteral("λάθος όνομα συνάρτησης στο «[%1]»").arg(inside)};
    }
    call.name = name;
    if (open < 0) return call;

    if (!inside.trimmed().endsWith(u')')) {
        return FieldTextError{QStringLiteral("λείπει η «)» στο «[%1]»").arg(inside)};
    }
    QString list = inside.mid(open + 1);
    list = list.left(list.lastIndexOf(u')')).trimmed();
    if (list.isEmpty()) return call;
    const QStringList args = list.split(u',');
    if (static_cast<std::size_t>(args.size()) > kMaxArguments) {
        return FieldTextError{
            QStringLiteral("η «%1» δέχεται έως τρία ορίσματα").arg(name)};
    }
    // An empty piece is not a number, so "F(1,)" is an error and not a call with one argument.
    for (const QString& a : args) {
        bool ok = false;
        double v = a.trimmed().toDouble(&ok);  // C locale: '.' is the decimal mark
        if (!ok) {
            return FieldTextError{
                QStringLiteral("το όρισμα «%1» της «%2» δεν είναι αριθμός").arg(a.trimmed(), name)};
        }
        call.args.push_back(v);
    }
    return call;
}

}  // namespace

std::variant<FieldText, FieldTextError> FieldText::Parse(const QString& source) {
    FieldText result;
    QString literal;
    auto flush = [&] {
        if (!literal.isEmpty()) result.parts_.emplace_back(WithoutMarkers(literal));
        literal.clear();
    };
    for (qsizetype i = 0; i < source.size(); ++i) {
        QChar c = source[i];
        if (c != u'[') {
            literal.append(c);
            continue;
        }
        // Tested before a field is looked for; the extra step skips the second bracket. "[[A]"
        // comes out as "[A]", since a "]" outside a field is plain text.
        if (i + 1 < source.size() && source[i + 1] == u'[') {
            literal.append(u'[');
            ++i;
            continue;
        }
        qsizetype close = source.indexOf(u']', i + 1);
        if (close < 0) {
            return FieldTextError{QStringLiteral("η «[» δεν κλείνει με «]»")};
        }
        auto field = ParseField(source.mid(i + 1, close - i - 1));
        if (auto* error = std::get_if<FieldTextError>(&field)) return *error;
        // The literal collected so far goes in ahead of the field, which keeps the parts in source
        // order. An empty literal adds no part, so "[A][B]" gives two.
        flush();
        result.parts_.emplace_back(std::get<FieldCall>(std::move(field)));
        i = close;
    }
    flush();
    return result;
}

QString FieldText::Prepare(const FieldContext& context) const {
    QString out;
    for (const Part& part : parts_) {
        if (const auto* literal = std::get_if<QString>(&part)) {
            out += *literal;
            continue;
        }
        const FieldCall& call = std::get<FieldCall>(part);
        // The engine's own names are matched by exact case and ahead of the report functions, so a
        // function called PAGE is never reached. Arguments given to them are ignored.
        if (call.name == u"PAGE") {
            out += QChar(kPageNumberMarker);
        } else if (call.name == u"PAGES") {
            out += QChar(kPageCountMarker);
        } else if (call.name == u"DATE") {
            out += context.date;
        } else if (call.name == u"TIME") {
            out += context.time;
        } else if (call.name == u"LINE") {
            out += QString::number(context.line);
        } else if (context.functions != nullptr) {
            std::string result;
            const std::string name = call.name.toStdString();
            context.functions->Call(name, call.args, result);
            out += WithoutMarkers(QString::fromStdString(result));
        }
    }
    return out;
}

// `page` counts from 1 here; PreparedReport::CellText takes it from 0 and adds one.
QString ResolvePageFields(const QString& prepared, int page, int pages) {
    if (!prepared.contains(QChar(kPageNumberMarker)) && !prepared.contains(QChar(kPageCountMarker))) {
        return prepared;
    }
    QString out = prepared;
    out.replace(QChar(kPageNumberMarker), QString::number(page));
    out.replace(QChar(kPageCountMarker), QString::number(pages));
    return out;
}

}  // namespace tessaro::report
