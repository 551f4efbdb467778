/*
 * Checks the contact list, which keeps a contact as separate settings whose keys are the contact's
 * name followed by a field suffix. Writing, renaming and deleting are checked by reading the
 * section back, with a TestEnv for each test that stores something. The rest covers the UIN file,
 * which is built from a contact's number, and the two functions that turn typed text into a web or
 * mail address or refuse it.
 */
#include "ContactList.h"
#include "ScopedEnvironment.h"
#include "Settings.h"
#include "TestEnv.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace ContactList;
using platform::settings::Entries;
using platform::settings::GetAllSettings;
using platform::settings::SaveSetting;

namespace {

Record alice()
{
    // The blanks inside the number and the IP address and the line break in the comments are
    // deliberate: a record must come back from the settings exactly as it was written.
    return {"Alice",         "0123456             ", "12345678", "192.168.  1.  2", "example.org",
            "a@example.org", "line one\r\nline two"};
}

QStringList keysOf(const Entries& entries)
{
    QStringList keys;
    for (const auto& e : entries)
        keys << e.first;
    return keys;
}

} // namespace

TEST(ContactList, NamesAreTheValuesOfKeysEndingInUpperCaseName)
{
    // The suffix is compared with its letter case and must stand at the end, so EveName and xNAMEx
    // are left out. A key that is nothing but NAME still counts.
    const Entries entries = {{"BobNAME", "Bob"},     {"BobNUMBER", "1"}, {"EveName", "Eve"},
                             {"AliceNAME", "Alice"}, {"NAME", "Plain"},  {"xNAMEx", "no"}};
    EXPECT_EQ(namesIn(entries), (QStringList{"Bob", "Alice", "Plain"}));
    EXPECT_TRUE(namesIn({}).isEmpty());
}

TEST(ContactList, RecordsAreWrittenInSuffixOrderAndMovedOnRename)
{
    TestEnv env;
    SaveSetting(kSection, "BobNAME", "Bob");
    // An empty old name means that there is no earlier record to replace. Bob was stored first, so
    // the key order below shows that new entries follow in the order of writing and are not
    // sorted.
    ASSERT_TRUE(writeAll(QString(), alice()));
    EXPECT_EQ(keysOf(GetAllSettings(kSection)),
              (QStringList{"BobNAME", "AliceNAME", "AliceNUMBER", "AliceICQUIN", "AliceIP", "AliceWEBPAGE",
                           "AliceEMAIL", "AliceCOMMENTS"}));
    // The record was stored as Alice, so reading it ignores letter case.
    EXPECT_EQ(read("alice"), alice());
    EXPECT_EQ(names(), (QStringList{"Bob", "Alice"}));

    // A rename takes every value along and leaves nothing under the old name.
    Record carol = alice();
    carol[Name] = "Carol";
    ASSERT_TRUE(writeAll("Alice", carol));
    EXPECT_EQ(names(), (QStringList{"Bob", "Carol"}));
    EXPECT_EQ(read("Carol"), carol);
    // The default "gone" comes back only for a key that does not exist. A value that was merely
    // emptied would give an empty string and fail here.
    for (const QString& suffix : kSuffixes)
        EXPECT_EQ(platform::settings::GetSetting(kSection, "Alice" + suffix, "gone"), "gone");

    deleteRecord("Carol");
    EXPECT_EQ(keysOf(GetAllSettings(kSection)), QStringList{"BobNAME"});
}

TEST(ContactList, ANewContactHoldsOnlyItsChangedValues)
{
    TestEnv env;
    std::array<bool, FieldCount> changed{};
    changed[Email] = true;
    // The name is written although its flag is false, since without that key the contact would not
    // be listed. Fields that were not stored read back as empty strings.
    ASSERT_TRUE(writeNew(alice(), changed));
    EXPECT_EQ(GetAllSettings(kSection), (Entries{{"AliceNAME", "Alice"}, {"AliceEMAIL", "a@example.org"}}));
    const Record shown = read("Alice");
    EXPECT_EQ(shown[Number], "");
    EXPECT_EQ(shown[Comments], "");
}

TEST(ContactList, AFailedWriteKeepsTheOldValues)
{
    TestEnv env;
    ASSERT_TRUE(writeAll(QString(), alice()));
    Record changed = alice();
    changed[Email] = "new@example.org";
    // A write partway through the record is made to fail. The old values must then come back as a
    // whole, not mixed with the new address.
    platform::settings::failWriteAfter(3);
    EXPECT_FALSE(writeAll("Alice", changed));
    // The setting outlasts this call, so it is switched off before anything else is written.
    platform::settings::failWriteAfter(0);
    EXPECT_EQ(read("Alice"), alice());
}

TEST(ContactList, DuplicateNamesIgnoreLetterCase)
{
    const QStringList listed{"Alice", "Bob"};
    // The last argument is the position of the record being edited, which may keep its own name,
    // and -1 stands for a new one. In the next line position 0 excuses Alice, so "bob" still
    // collides with Bob.
    EXPECT_TRUE(nameTaken(listed, "ALICE", -1));
    EXPECT_TRUE(nameTaken(listed, "bob", 0));
    EXPECT_FALSE(nameTaken(listed, "alice", 0)); // its own record
    EXPECT_FALSE(nameTaken(listed, "Carol", -1));
}

TEST(ContactList, UinFileIsWrittenWhole)
{
    TestEnv env;
    const QByteArray expected = "\r\n[ICQ Message User]\r\nUIN=12345678\r\nEmail=\r\nNickName=\r\n"
                                "FirstName=\r\nLastName=\r\n";
    // The seven lines, the first of them empty, have 2, 20, 14, 8, 11, 12 and 11 bytes with their
    // line ends, 78 in all.
    EXPECT_EQ(expected.size(), 78);
    const QString path = writeUinFile("12345678");
    EXPECT_EQ(path, env.file("data/contact.uin"));
    EXPECT_EQ(env.read("data/contact.uin"), expected);
    // A control character cannot add a line.
    EXPECT_EQ(uinFileText("1\r\nEmail=x"), QByteArray(expected).replace("12345678", "1Email=x"));
}

TEST(ContactList, UinFileThatCannotBeWrittenIsReported)
{
    TestEnv env;
    // The data folder's place is taken by a file.
    ScopedEnvironment dataDir("MORVANE_DATA_DIR", QFile::encodeName(env.write("blocked", "x") + "/sub"));
    // The folder would have to be created below a regular file, which cannot work, and the empty
    // path is how the caller learns of it.
    EXPECT_EQ(writeUinFile("1"), QString());
}

TEST(ContactList, WebAndMailAddresses)
{
    const struct {
        const char* typed;
        const char* web; // "" refused
        const char* mail;
    } cases[] = {
        {"example.org", "http://example.org", ""},
        {"www.example.org/page?x=1", "http://www.example.org/page?x=1", ""},
        {"HTTPS://example.org", "https://example.org", ""},
        {"localhost:8080/x", "http://localhost:8080/x", ""},
        {"ftp://example.org", "", ""},
        {"file:///etc/passwd", "", ""},
        {"javascript:alert(1)", "", ""},
        {"http://", "", ""},
        {"exa mple.org", "", ""},
        {"a@example.org", "http://a@example.org", "mailto:a@example.org"},
        {"a@example.org?cc=b@example.org", "http://a@example.org?cc=b@example.org", ""},
        {"a@b.org&x", "", ""},
        {"a@b.org#x", "http://a@b.org#x", ""},
        {"a b@example.org", "", ""},
        {"a@b@example.org", "", ""},
        {"mailto:a@example.org", "", ""},
        {"a@example.org,b@example.org", "", ""},
        {"@example.org", "http://@example.org", ""},
    };
    for (const auto& c : cases) {
        const auto web = webPageUrl(c.typed);
        // A refused address becomes a null QString, which Qt treats as equal to the empty string
        // in the table.
        EXPECT_EQ(web ? web->toString() : QString(), QString(c.web)) << c.typed;
        const auto mail = mailUrl(c.typed);
        EXPECT_EQ(mail ? mail->toString() : QString(), QString(c.mail)) << c.typed;
    }
    EXPECT_FALSE(mailUrl(QString("a@b.org") + QChar(1)));
}
