/*
 * A fixed table that ties each template's menu text to its key and file; it is built on the first
 * call of all() and lives until the program ends, so the returned reference stays valid.
 */
#include "ConTemplates.h"

namespace contemplates {

const QList<Template>& all()
{
    static const QList<Template> templates = {
        {QStringLiteral("User.con: 1.3D"), QStringLiteral("13DU"), QStringLiteral("mvuser.dat")},
        {QStringLiteral("User.con: 1.4/1.5 "), QStringLiteral("15AU"), QStringLiteral("mvuserp.dat")},
        {QStringLiteral("Defs.con: 1.3D "), QStringLiteral("13DD"), QStringLiteral("mvdefs.dat")},
        {QStringLiteral("Defs.con: 1.4/1.5"), QStringLiteral("15AD"), QStringLiteral("mvdefsp.dat")},
        {QStringLiteral("Game.con: 1.3D "), QStringLiteral("13DG"), QStringLiteral("mvgame.dat")},
        {QStringLiteral("Game.con: 1.4/1.5"), QStringLiteral("15AG"), QStringLiteral("mvgamep.dat")},
    };
    return templates;
}

QString fileFor(const QString& key)
{
    for (const Template& t : all())
        if (t.key == key) return t.file;
    // buttonMenuClick() reads an empty result as "not a template", so each entry needs a file
    // name.
    return QString();
}

} // namespace contemplates
