#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The rows of the four property panes: each row's caption and the define
// name that its lookup searches. The widget fills its lists from
// LoadItemLists("Duke15") once and asks rowName() for the row clicked.
namespace itemlists {

// The panes in tab order; the index is also that of the pane's value combo.
enum Pane { Player = 0, Weapon = 1, Enemy = 2, Misc = 3 };

struct Row {
    QString caption;
    QString defineName;
    QString fallbackName = {}; // the game's own name, searched when defineName has no value
};

struct Category {
    QString caption;
    QString heading; // searched plain when the category is clicked
    QList<Row> weapons;
};

struct ItemLists {
    QList<Row> players;
    QList<Category> categories;
    QList<Row> enemies;
    QList<Row> misc;
};

// Enemy rows 16 to 19 and the last Misc row come only with version "Duke15".
ItemLists LoadItemLists(const QString& version);

// consearch options of a pane's lookups: whole word for Player and Enemy,
// plain for Weapon and Misc.
int searchOptions(Pane pane);

// The Yes/No switches of the Misc pane, searched as whole words.
inline const QString CamerasDefine = QStringLiteral("CAMERASDESTRUCTABLE");
inline const QString FreezeHurtDefine = QStringLiteral("FREEZERHURTOWNER");
int switchOptions();

// The 23 entries of every value combo; picking the first writes nothing.
QStringList valueList();

} // namespace itemlists
