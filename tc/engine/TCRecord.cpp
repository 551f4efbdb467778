#include "TCRecord.h"

namespace TCRecord {
namespace {

constexpr Field kNamedFields[] = {Field::VersionComp, Field::Name, Field::GroupFile, Field::GameCon,
                                  Field::TextFile};

bool startsWithName(const QString& key, const QString& tcName)
{
    return key.size() >= tcName.size() && key.left(tcName.size()).toUpper() == tcName.toUpper();
}

bool allDigits(QStringView text)
{
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

} // namespace

QString suffix(Field field)
{
    switch (field) {
    case Field::VersionComp:
        return QStringLiteral("VersionComp");
    case Field::Name:
        return QStringLiteral("NAME");
    case Field::GroupFile:
        return QStringLiteral("GroupFile");
    case Field::GameCon:
        return QStringLiteral("GameCon");
    case Field::TextFile:
        return QStringLiteral("TextFile");
    case Field::OtherFile:
        return QStringLiteral("OtherFile");
    }
    return QString();
}

QString keyFor(const QString& tcName, Field field, int number)
{
    QString key = tcName + suffix(field);
    if (field == Field::OtherFile) key += QString::number(number);
    return key;
}

std::optional<Match> match(const QString& key, const QString& tcName)
{
    if (!startsWithName(key, tcName)) return std::nullopt;
    const QString rest = key.mid(tcName.size()).toUpper();
    for (Field field : kNamedFields)
        if (rest == suffix(field).toUpper()) return Match{field, 0};

    const QString other = suffix(Field::OtherFile).toUpper();
    if (rest.startsWith(other) && allDigits(QStringView(rest).mid(other.size())))
        return Match{Field::OtherFile, rest.mid(other.size()).toInt()};
    return std::nullopt;
}

bool marksDefinition(const QString& key)
{
    return key.endsWith(QLatin1String("NAME"), Qt::CaseSensitive);
}

} // namespace TCRecord
