/*
 * Translates between a definition's fields and the value names they are stored under: keyFor
 * builds a name and match takes one apart. Both get the spelling from suffix, so a change there
 * affects writing and reading alike.
 */
#include "TCRecord.h"

#include "TCFields.h"

namespace TCRecord {
namespace {

// OtherFile is absent because its value names end in a number, which an exact comparison with the
// suffix would miss; match tests it separately.
constexpr Field kNamedFields[] = {Field::VersionComp, Field::Name, Field::GroupFile, Field::GameCon,
                                  Field::TextFile};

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
    // keyFor("Alien", Field::OtherFile, 2) gives "AlienOtherFile2"; for the named fields the
    // number is ignored.
    if (field == Field::OtherFile) key += QString::number(number);
    return key;
}

std::optional<Match> match(const QString& key, const QString& tcName)
{
    for (Field field : kNamedFields)
        if (formats::tcfields::isField(key, tcName, suffix(field))) return Match{field, 0};
    // The digits start after name and suffix: for "AlienOtherFile12" and "Alien" that is position
    // 5 + 9 = 14, which gives 12.
    if (formats::tcfields::isOtherFile(key, tcName))
        return Match{Field::OtherFile, key.mid(tcName.size() + suffix(Field::OtherFile).size()).toInt()};
    return std::nullopt;
}

bool marksDefinition(const QString& key)
{
    return key.endsWith(QLatin1String("NAME"), Qt::CaseSensitive);
}

} // namespace TCRecord
