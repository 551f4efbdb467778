#pragma once

#include <QList>
#include <QString>

// The editor's recent files, newest first, five at most, kept in the settings
// section PreviousCons: one value per file, holding its path as it was opened.
// A value is named by the file's title upper-cased; every mod calls its files
// USER.CON or GAME.CON, so a second file of a listed title gets the name with
// a number added ("USER.CON (2)").
class ConRecent
{
public:
    struct Item {
        QString title;
        QString path;
        QString key; // the value's name in the store
    };
    static constexpr int kMaxItems = 5;
    static inline const QString kSection = QStringLiteral("PreviousCons");

    // The name part of a path: the text after its last separator.
    static QString titleOf(const QString& path);

    // Puts a file at the top and stores it. A file listed already (title and
    // path exactly) keeps its place: false. The oldest of five goes, with its value.
    bool add(const QString& title, const QString& path);
    // Rebuilds the list from the store, in the order the values were first
    // written, so the newest ends at the top.
    void load();

    const QList<Item>& items() const { return m_items; }

private:
    bool listed(const QString& title, const QString& path) const;
    // A value name that no listed file uses (the store ignores letter case).
    QString freeKey(const QString& title) const;
    // The fifth file goes with its value, making room for one.
    void dropOldest();

    QList<Item> m_items;
};
