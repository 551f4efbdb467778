#include "Settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sqlite3.h>

namespace platform::settings {
namespace {

struct Store {
    sqlite3* db = nullptr;
    QString warning;
    int failCountdown = 0;
};

Store& store()
{
    static Store s;
    return s;
}

bool exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool initSchema(sqlite3* db)
{
    sqlite3_busy_timeout(db, 5000);
    exec(db, "PRAGMA journal_mode=WAL"); // best effort: lets two processes share the store
    return exec(db, "CREATE TABLE IF NOT EXISTS entries ("
                    " seq INTEGER PRIMARY KEY AUTOINCREMENT,"
                    " section TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
                    " section_fold TEXT NOT NULL, key_fold TEXT NOT NULL,"
                    " UNIQUE(section_fold, key_fold))") &&
           exec(db, "SELECT count(*) FROM entries");
}

bool openAt(const QString& path, sqlite3** out)
{
    sqlite3* db = nullptr;
    const QByteArray p = QFile::encodeName(path);
    if (sqlite3_open_v2(p.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK ||
        !initSchema(db)) {
        sqlite3_close(db);
        return false;
    }
    *out = db;
    return true;
}

sqlite3* db()
{
    Store& s = store();
    if (s.db) return s.db;
    QDir().mkpath(storeFolder());
    const QString path = storePath();
    if (openAt(path, &s.db)) return s.db;

    // Keep the damaged store for the user and start afresh on defaults.
    const QString aside = path + ".damaged-" + QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss");
    if (QFile::exists(path) && QFile::rename(path, aside)) {
        QFile::remove(path + "-wal");
        QFile::remove(path + "-shm");
        s.warning = QString("The settings store %1 could not be read. It was kept as %2, and the program "
                            "starts on its default settings.")
                        .arg(path, aside);
        if (openAt(path, &s.db)) return s.db;
    }
    if (s.warning.isEmpty())
        s.warning =
            QString("The settings store %1 could not be opened. Settings will not be saved.").arg(path);
    // Settings still work for this run, kept in memory.
    openAt(":memory:", &s.db);
    return s.db;
}

QString fold(const QString& s)
{
    return s.toCaseFolded();
}

class Stmt
{
public:
    Stmt(const char* sql) { sqlite3_prepare_v2(db(), sql, -1, &m_stmt, nullptr); }
    ~Stmt() { sqlite3_finalize(m_stmt); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;

    Stmt& bind(int i, const QString& v)
    {
        const QByteArray u = v.toUtf8();
        sqlite3_bind_text(m_stmt, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        return *this;
    }
    int step() { return m_stmt ? sqlite3_step(m_stmt) : SQLITE_ERROR; }
    bool run() { return step() == SQLITE_DONE; }
    QString column(int i) const
    {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
        return t ? QString::fromUtf8(t, sqlite3_column_bytes(m_stmt, i)) : QString();
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

bool injectedFailure()
{
    Store& s = store();
    if (s.failCountdown > 0 && --s.failCountdown == 0) return true;
    return false;
}

bool saveOne(const QString& section, const QString& key, const QString& value)
{
    if (injectedFailure()) return false;
    Stmt upd("UPDATE entries SET value=?1 WHERE section_fold=?2 AND key_fold=?3");
    if (!upd.bind(1, value).bind(2, fold(section)).bind(3, fold(key)).run()) return false;
    if (sqlite3_changes(db()) > 0) return true;
    Stmt ins("INSERT INTO entries(section, key, value, section_fold, key_fold) VALUES(?1, ?2, ?3, ?4, ?5)");
    return ins.bind(1, section).bind(2, key).bind(3, value).bind(4, fold(section)).bind(5, fold(key)).run();
}

bool deleteSectionRows(const QString& section)
{
    if (injectedFailure()) return false;
    Stmt del("DELETE FROM entries WHERE section_fold=?1");
    return del.bind(1, fold(section)).run();
}

} // namespace

QString storeFolder()
{
    const QString env = qEnvironmentVariable("MORVANE_CONFIG_DIR");
    if (!env.isEmpty()) return env;
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty()) base = QDir::homePath() + "/.config";
    return base + "/Morvane";
}

QString storePath()
{
    return storeFolder() + "/settings.db";
}

void SaveSetting(const QString& section, const QString& key, const QString& value)
{
    saveOne(section, key, value);
}

QString GetSetting(const QString& section, const QString& key, const QString& defaultValue)
{
    Stmt q("SELECT value FROM entries WHERE section_fold=?1 AND key_fold=?2");
    q.bind(1, fold(section)).bind(2, fold(key));
    return q.step() == SQLITE_ROW ? q.column(0) : defaultValue;
}

Entries GetAllSettings(const QString& section)
{
    Entries out;
    Stmt q("SELECT key, value FROM entries WHERE section_fold=?1 ORDER BY seq");
    q.bind(1, fold(section));
    while (q.step() == SQLITE_ROW)
        out.append({q.column(0), q.column(1)});
    return out;
}

void DeleteSetting(const QString& section, const QString& key)
{
    if (injectedFailure()) return;
    Stmt del("DELETE FROM entries WHERE section_fold=?1 AND key_fold=?2");
    del.bind(1, fold(section)).bind(2, fold(key)).run();
}

void DeleteSection(const QString& section)
{
    deleteSectionRows(section);
}

bool ReplaceSections(const QList<QPair<QString, Entries>>& sections)
{
    if (!exec(db(), "BEGIN IMMEDIATE")) return false;
    bool ok = true;
    for (const auto& [section, entries] : sections) {
        ok = ok && deleteSectionRows(section);
        for (const auto& [key, value] : entries)
            ok = ok && saveOne(section, key, value);
    }
    if (ok && exec(db(), "COMMIT")) return true;
    exec(db(), "ROLLBACK");
    return false;
}

QString takeStartupWarning()
{
    db();
    QString w = store().warning;
    store().warning.clear();
    return w;
}

void closeStore()
{
    Store& s = store();
    sqlite3_close(s.db);
    s.db = nullptr;
    s.failCountdown = 0;
}

void failWriteAfter(int n)
{
    store().failCountdown = n;
}

} // namespace platform::settings
