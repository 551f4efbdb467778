#pragma once

#include <QString>
#include <QStringList>

// The values of one TC definition as the definition editor holds them: the
// version tag (one of the three tags, or empty while none is chosen), the
// name as typed, the three file paths (empty when none) and the other files'
// paths in list order.
struct TcDefinitionFields {
    QString versionTag;
    QString name;
    QString groupFile;
    QString gameCon;
    QString textFile;
    QStringList otherFiles;

    bool operator==(const TcDefinitionFields&) const = default;
};
