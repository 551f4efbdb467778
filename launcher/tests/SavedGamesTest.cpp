/*
 * Checks how the title is cut out of a save's raw bytes and how a folder of save files becomes a
 * list of slots. The title cases go straight to titleOf, while the folder cases write real files
 * into a TestEnv and pass list a text buffer that the caller owns.
 */
#include "SavedGames.h"
#include "TestEnv.h"
#include "rtbText.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// 26 bytes of header before the title, as the game writes them.
QByteArray save(const QByteArray& tail)
{
    return QByteArray(26, '\x01') + tail;
}

} // namespace

TEST(SavedGames, TitleEndsAtLowerCaseDigitOrControlAndLosesTrailingBlanks)
{
    const struct {
        QByteArray tail;
        QString title;
    } cases[] = {
        {"MY BASE   \0\0\0\x7f\x80", "MY BASE"},
        {"TOP FLOOR\r\nMORE", "TOP FLOOR"},
        {"E1L2", "E"},
        {"BIG one", "BIG"},
        {"ABC\x01"
         "DEF",
         "ABC"},
        {"\xC9T\xC9!", QString::fromLatin1("\xC9T\xC9!")},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(savedgames::titleOf(QString::fromLatin1(save(c.tail))), c.title) << c.tail.toStdString();
    EXPECT_EQ(savedgames::titleOf(QStringLiteral("too short")), QString());
}

TEST(SavedGames, ListsOnlyGame0To9InSlotOrder)
{
    // Root reads a file whatever its permission bits, so the locked save would give up its title
    // and the expected list would not hold.
    if (!asUnprivilegedUser()) return;
    TestEnv env;
    const QString folder = env.folder("duke15");
    env.write("duke15/GAME3.SAV", save("TOP FLOOR\r\n"));
    // The explicit length of 13 keeps the NUL bytes; a bare literal would end at the first one.
    env.write("duke15/Game1.sav", save(QByteArray("MY BASE  \0\0\x05\xff", 13)));
    const QString locked = env.write("duke15/game5.Sav", save("SECRET"));
    env.write("duke15/Game7.sav", "short");
    env.write("duke15/Game9.sav", save("ABC\x02xyz"));
    for (const char* misnamed :
         {"Game10.sav", "GameA.sav", "Game1.sav.bak", "XGame2.sav", "Game.sav", "Game4.sa"})
        env.write(QStringLiteral("duke15/") + misnamed, save("WRONG"));
    env.folder("duke15/Game8.sav");

    QFile::setPermissions(locked, QFileDevice::Permissions());

    rtbText buffer;
    buffer.setText("left over");
    const QStringList entries = savedgames::list(folder, buffer);
    // An unreadable or too short file keeps its slot with an empty title, while the folder named
    // like slot 8 is left out.
    EXPECT_EQ(entries, QStringList({"1 MY BASE", "3 TOP FLOOR", "5 ", "7 ", "9 ABC"}));
    EXPECT_TRUE(buffer.text().isEmpty());
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST(SavedGames, NoFolderListsNothing)
{
    rtbText buffer;
    EXPECT_TRUE(savedgames::list(QString(), buffer).isEmpty());
}
