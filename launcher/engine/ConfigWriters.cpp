/*
 * Rewrites single keys in the two text files a launch needs, duke3d.cfg and commit.dat, and leaves
 * their other lines alone. Each Setup function loads the file, works out the new text in memory
 * and then saves it. setKey and findKeyLine do the editing for both files, while commitKeys picks
 * the keys and values that suit the mode. The Setup functions return true when the launch has to
 * stop, after a message has been shown, and false when the file was written.
 */
#include "ConfigWriters.h"

#include "Dialogs.h"
#include "Files.h"
#include "GameText.h"
#include "Settings.h"

#include <QHash>

namespace comln {
namespace {

bool isBlank(QChar c)
{
    return c == ' ' || c == '\t';
}

using formats::gametext::lineEnd;

// Replaces the key's line from the key to the line end, or appends it.
QString setKey(const QString& text, const QString& key, const QString& value, bool appendMissing)
{
    const QString line = key + " = " + fileValue(value);
    const int at = findKeyLine(text, key);
    // A missing key becomes a new last line in commit.dat, but is left out of duke3d.cfg.
    if (at < 0) return appendMissing ? text + "\r\n" + line : text;
    QString out = text;
    // The position lies after any indentation, so that is kept, while everything after the key is
    // replaced.
    return out.replace(at, lineEnd(text, at) - at, line);
}

// Missing is left to the caller, as commit.dat can start from a template; Failed has already shown
// its message.
enum class Load { Loaded, Missing, Failed };

Load LoadGameFile(const QString& gameFolder, const QString& fileName, QString* text)
{
    const QString path = platform::files::joinPath(gameFolder, fileName);
    if (!platform::files::FileExists(path)) return Load::Missing;
    if (!formats::gametext::readText(path, text)) {
        platform::warn("There was a problem opening " + path + "\r\nLaunch aborted.");
        return Load::Failed;
    }
    return Load::Loaded;
}

// Writes the file back under the name it has in the folder (a new one gets
// fileName), through the safe replace; the message names the file the way
// the other messages do.
bool saveGameFile(const QString& gameFolder, const QString& fileName, const QString& messageName,
                  const QString& text)
{
    if (platform::files::replaceFile(platform::files::joinPath(gameFolder, fileName),
                                     formats::gametext::toBytes(text)))
        return true;
    platform::warn("There was a problem creating " + platform::files::joinPath(gameFolder, messageName) +
                   "\r\nLaunch aborted.");
    return false;
}

// A quote inside would end the value early.
QString quoted(QString value)
{
    return '"' + value.remove('"') + '"';
}

QString digitsOf(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

} // namespace

// Reads two to four decimal digits as hex and returns the value in decimal: "1234" gives 4096 +
// 512 + 48 + 4 = "4660", the number duke3d.cfg gets as 0x1234. A single character comes back
// unchanged, whatever it is. Empty or longer text gives an empty string with ok true; a character
// other than 0 to 9 among two to four sets ok to false.
QString GetSocketNumber(const QString& socketText, bool* ok)
{
    if (ok) *ok = true;
    if (socketText.size() == 1) return socketText;
    if (socketText.size() < 2 || socketText.size() > 4) return QString();
    int value = 0;
    for (QChar c : socketText) {
        if (c < '0' || c > '9') {
            if (ok) *ok = false;
            return QString();
        }
        value = value * 16 + (c.unicode() - '0');
    }
    return QString::number(value);
}

// Returns the position of the key itself, past leading spaces and tabs, or -1; the first matching
// line wins. As the match starts there, "PORT" does not hit "COMPORT = 1". Case is ignored, but
// exactly one space must stand before the equals sign: "comport = 1" is found for "COMPORT",
// "COMPORT=1" is not.
int findKeyLine(const QString& text, const QString& key)
{
    const QString wanted = key + " =";
    int lineStart = 0;
    while (lineStart <= text.size()) {
        int at = lineStart;
        while (at < text.size() && isBlank(text[at]))
            ++at;
        if (QStringView(text).mid(at).startsWith(wanted, Qt::CaseInsensitive)) return at;
        const int end = lineEnd(text, lineStart);
        if (end >= text.size()) break;
        lineStart = end + 1;
    }
    return -1;
}

// Drops control characters, line breaks included, so a value stays on its key's line: "A\r\nB"
// becomes "AB".
QString fileValue(const QString& value)
{
    QString out;
    for (QChar c : value)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f) out += c;
    return out;
}

QString rewriteDuke3dConfig(const QString& text, const QString& socketText, const QString& players)
{
    // An empty socket box (modem and serial games) is written like "~": a bare "0x" is no number.
    const QString socket = socketText == "~" || socketText.isEmpty() ? "~" : "0x" + socketText;
    QString out = setKey(text, "SocketNumber", socket, false);
    if (!players.isEmpty()) out = setKey(out, "NumberPlayers", players, false);
    return out;
}

std::optional<KeyValues> commitKeys(int mode, const LaunchPanels& p,
                                    const QList<QPair<QString, QString>>& modemSettings)
{
    KeyValues keys;
    if (mode == MultiMode) {
        bool ok = false;
        // ok is still false when no number is selected, so that case and text that is no number
        // both end in nullopt.
        const int players = p.numPlayersIndex < 0 ? 0 : p.numPlayersText.trimmed().toInt(&ok);
        if (!ok) return std::nullopt;
        const QString socket = GetSocketNumber(p.socketText, &ok);
        if (!ok) return std::nullopt;
        keys = {{"COMMTYPE", "3"}, {"NUMPLAYERS", QString::number(players)}, {"SOCKETNUMBER", socket}};
    } else if (mode == ModemMode) {
        QString phone = digitsOf(p.phoneText);
        QHash<QString, QString> v;
        static const QStringList wanted{"INIT",    "MPORTSPEED", "MCOMPORT", "MIRQ", "MUART", "HANGUP",
                                        "USETONE", "SPORTSPEED", "SCOMPORT", "SIRQ", "SUART"};
        for (const auto& [key, value] : modemSettings) {
            if (wanted.contains(key)) v[key] = value;
            // A stored number replaces the digits from the panel and is not filtered down to
            // digits.
            if (key == "PHONENUMBER") phone = value;
        }
        if (p.optModem) {
            // A setting that was not stored reads as an empty string, and its key is then written
            // with an empty value.
            keys = {{"COMMTYPE", "2"},
                    {"INITSTRING", quoted(v["INIT"])},
                    {"PORTSPEED", v["MPORTSPEED"]},
                    {"COMPORT", v["MCOMPORT"]},
                    {"HANGUPSTRING", quoted(v["HANGUP"])},
                    {"USETONE", v["USETONE"]},
                    {"PHONENUMBER", quoted(phone)},
                    {"IRQNUMBER", v["MIRQ"]},
                    {"UARTADDRESS", v["MUART"]}};
            // The driver dials, answers or takes the line as connected by this.
            if (p.connectionTypeIndex >= 0)
                keys.append({"CONNECTTYPE", QString::number(p.connectionTypeIndex)});
        } else {
            keys = {{"COMMTYPE", "1"},
                    {"PORTSPEED", v["SPORTSPEED"]},
                    {"COMPORT", v["SCOMPORT"]},
                    {"IRQNUMBER", v["SIRQ"]},
                    {"UARTADDRESS", v["SUART"]}};
        }
    } else {
        keys = {{"COMMTYPE", "0"}};
    }
    return keys;
}

QString rewriteCommitDat(const QString& text, const KeyValues& keys)
{
    QString out = text;
    // Each key is set in the result of the one before, since positions shift as lines change
    // length.
    for (const auto& [key, value] : keys)
        out = setKey(out, key, value, true);
    return out;
}

bool SetupDuke3dConfig(const LaunchPanels& p, const QString& gameFolder)
{
    QString text;
    switch (LoadGameFile(gameFolder, "duke3d.cfg", &text)) {
    case Load::Missing:
        platform::warn(platform::files::joinPath(gameFolder, "duke3d.cfg") +
                       " not found.\r\nLaunch aborted.");
        return true;
    case Load::Failed:
        return true;
    case Load::Loaded:
        break;
    }
    const QString players = p.numPlayersIndex >= 0 ? p.numPlayersText : QString();
    text = rewriteDuke3dConfig(text, p.socketText, players);
    // saveGameFile returns true on success, the opposite of this function.
    return !saveGameFile(gameFolder, "duke3d.cfg", "duke3d.cfg", text);
}

bool SetupCommitDat(const LaunchPanels& p, int mode, const QString& gameFolder)
{
    QString text;
    switch (LoadGameFile(gameFolder, "commit.dat", &text)) {
    case Load::Missing:
        // A missing file is no reason to stop here: the template takes its place and the keys are
        // set in it.
        text = GetCommitTemplate();
        break;
    case Load::Failed:
        return true;
    case Load::Loaded:
        break;
    }
    const std::optional<KeyValues> keys =
        commitKeys(mode, p,
                   mode == ModemMode ? platform::settings::GetAllSettings("ModemSettings")
                                     : platform::settings::Entries());
    // Checked before the save, so unusable player or socket input leaves commit.dat unchanged.
    if (!keys) {
        platform::warn("There was a problem creating " + platform::files::joinPath(gameFolder, "commit.dat") +
                       "\r\nLaunch aborted.");
        return true;
    }
    return !saveGameFile(gameFolder, "Commit.dat", "commit.dat", rewriteCommitDat(text, *keys));
}

} // namespace comln
