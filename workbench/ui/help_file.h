// The program's help file "Tessaro.hlp": UTF-8 text cut into numbered topics.
// A line "@topic N Title" opens topic N; the lines up to the next such line
// are its body, in HTML. Lines starting with "%" are comments. Links between
// topics are written <a href="#N">.
#pragma once

#include <QMap>
#include <QString>

namespace tessaro {

struct HelpTopic {
    int number = 0;
    QString title;
    QString body;  // HTML
};

class HelpFile {
public:
    // False when the file cannot be read.
    bool Load(const QString& path);
    void Parse(const QString& text);

    bool Has(int topic) const { return topics_.contains(topic); }
    const HelpTopic* Topic(int topic) const;
    // In topic-number order.
    QList<HelpTopic> Topics() const { return topics_.values(); }
    const QString& Path() const { return path_; }

private:
    QMap<int, HelpTopic> topics_;
    QString path_;
};

}  // namespace tessaro
