/*
 * Reads the help text into a map of topics by number, which the viewer then queries. Parse walks
 * the lines once, and current points at the topic that receives them; lines before the first topic
 * go nowhere.
 */
#include "workbench/ui/help_file.h"

#include <QFile>
#include <QStringList>

namespace tessaro {

bool HelpFile::Load(const QString& path) {
    path_ = path;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        // Topics of an earlier file go too, while path_ keeps the name that failed.
        topics_.clear();
        return false;
    }
    Parse(QString::fromUtf8(f.readAll()));
    return true;
}

void HelpFile::Parse(const QString& text) {
    topics_.clear();
    HelpTopic* current = nullptr;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.startsWith(QLatin1Char('%'))) continue;
        if (line.startsWith(QStringLiteral("@topic "))) {
            const QString rest = line.mid(7).trimmed();
            const int space = rest.indexOf(QLatin1Char(' '));
            bool ok = false;
            const int number = (space < 0 ? rest : rest.left(space)).toInt(&ok);
            if (!ok) {
                // A header without a valid number drops its body as well, up to the next valid
                // header.
                current = nullptr;
                continue;
            }
            HelpTopic t;
            t.number = number;
            t.title = space < 0 ? QString() : rest.mid(space + 1).trimmed();
            // A repeated number replaces the earlier topic, body included.
            topics_.insert(number, t);
            current = &topics_[number];
            continue;
        }
        if (current) {
            current->body += line;
            current->body += QLatin1Char('\n');
        }
    }
}

const HelpTopic* HelpFile::Topic(int topic) const {
    auto it = topics_.constFind(topic);
    return it == topics_.constEnd() ? nullptr : &it.value();
}

}  // namespace tessaro
