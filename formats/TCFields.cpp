/*
 * Decides by name alone whether a stored value belongs to a given TC, without building a joined
 * string.
 */
#include "TCFields.h"

namespace formats::tcfields {

bool isField(const QString& valueName, const QString& tcName, const QString& field)
{
    // The length rules out anything between the two parts: for TC "Duke", "Duke2GroupFile" starts
    // and ends right but has 14 characters, not 13.
    return valueName.size() == tcName.size() + field.size() &&
           valueName.startsWith(tcName, Qt::CaseInsensitive) &&
           valueName.endsWith(field, Qt::CaseInsensitive);
}

bool isOtherFile(const QString& valueName, const QString& tcName)
{
    static const QString kOtherFile = QStringLiteral("OtherFile");
    const qsizetype digitsAt = tcName.size() + kOtherFile.size();
    // At least one character must follow the suffix, so "DukeOtherFile" fails and
    // "DukeOtherFile12" passes.
    if (valueName.size() <= digitsAt || !valueName.startsWith(tcName, Qt::CaseInsensitive) ||
        QStringView(valueName)
                .mid(tcName.size(), kOtherFile.size())
                .compare(kOtherFile, Qt::CaseInsensitive) != 0)
        return false;
    for (qsizetype i = digitsAt; i < valueName.size(); ++i)
        if (valueName[i] < u'0' || valueName[i] > u'9') return false;
    return true;
}

} // namespace formats::tcfields
