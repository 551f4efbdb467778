#pragma once

#include <QList>
#include <QString>

// The templates of new CON files: the game's own CON files of each version,
// kept beside the program under the names below.
namespace contemplates {

struct Template {
    QString text; // the "FileNew" drop-down item, trailing blanks included
    QString key;
    QString file;
};

// In drop-down order.
const QList<Template>& all();
// The file of a key (compared exactly); empty for any other key.
QString fileFor(const QString& key);
// What the face of "FileNew" starts.
inline const QString kFaceKey = QStringLiteral("15AU");

} // namespace contemplates
