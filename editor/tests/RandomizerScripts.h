#pragma once

#include "ItemLists.h"
#include "Randomizer.h"

#include <QStringList>

#include <memory>

// r = (k + 0.5) / scale for the k-th number drawn; drawn, when given, counts them.
inline randomizer::RandomSource counting(int scale, int* drawn = nullptr)
{
    auto k = std::make_shared<int>(0);
    return [=] {
        if (drawn) *drawn = *k + 1;
        return (float((*k)++) + 0.5f) / float(scale);
    };
}

// The ten rows of the Player pane, "define <NAME> <value>" each.
inline QString playerScript(const QStringList& values)
{
    static const char* const names[] = {
        "MAXPLAYERHEALTH", "MAXPLAYERATOMICHEALTH", "STARTARMORHEALTH", "STEROID_AMOUNT",  "SHIELD_AMOUNT",
        "SCUBA_AMOUNT",    "HOLODUKE_AMOUNT",       "JETPACK_AMOUNT",   "FIRSTAID_AMOUNT", "BOOT_AMOUNT"};
    QString text;
    for (int i = 0; i < 10; ++i)
        text += QStringLiteral("define %1 %2\r\n").arg(QLatin1String(names[i]), values[i]);
    return text;
}

// The values of a player script, joined by ",".
inline QString playerValues(const QString& text)
{
    QStringList values;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
        values << line.trimmed().section(' ', 2, 2);
    return values.join(',');
}

// A script that defines every row of the panes as 0, in the order a run
// over all sections looks them up.
struct AllRowsScript {
    QString text;
    QStringList defined; // the names after "define ", in that order
};

inline AllRowsScript allRowsScript(const QString& version)
{
    const itemlists::ItemLists lists = itemlists::LoadItemLists(version);
    QStringList names;
    for (const itemlists::Row& row : lists.players)
        names << row.defineName;
    for (const itemlists::Category& category : lists.categories)
        for (const itemlists::Row& row : category.weapons)
            names << row.defineName;
    for (const itemlists::Row& row : lists.enemies)
        names << row.defineName;
    for (const itemlists::Row& row : lists.misc)
        names << row.defineName;

    AllRowsScript script{"// Weapon Strengths\r\n// Various blast radius distances\r\n", {}};
    for (const QString& name : names) {
        // Box ammo rows search the beginning of the name.
        const QString line =
            name.startsWith("define ") ? name + (name.endsWith("AMMO") ? "AMOUNT" : "") : "define " + name;
        script.defined << line.mid(7);
        script.text += line + " 0\r\n";
    }
    return script;
}
