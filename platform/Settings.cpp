#include "Settings.h"

#include "Dialogs.h"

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
    bool inMemory = false; // the file could not be opened or written: changes last this run
    int lastError = SQLITE_OK;
};

Store& store()
{
    static Store s;
    return s;
}

// Remembers why the last statement failed, for write() below.
bool failed(sqlite3* db)
{
    store().lastError = sqlite3_extended_errcode(db);
    return false;
}

bool exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK || failed(db);
}

bool initSchema(sqlite3* db)
{
    sqlite3_busy_timeout(db, 5000);
    exec(db, "PRAGMA journal_mode=WAL"); // best effort: lets two processes share the store
    // An existing store is only read here, so a read-only one still opens. A
    // new one is made under the write lock, waiting for another process
    // making it at the same time.
    if (exec(db, "SELECT count(*) FROM entries")) return true;
    if (!exec(db, "BEGIN IMMEDIATE")) return false;
    if (exec(db, "CREATE TABLE IF NOT EXISTS entries ("
                 " seq INTEGER PRIMARY KEY AUTOINCREMENT,"
                 " section TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
                 " section_fold TEXT NOT NULL, key_fold TEXT NOT NULL,"
                 " UNIQUE(section_fold, key_fold))") &&
        exec(db, "COMMIT"))
        return true;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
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
    s.inMemory = true;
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
    int step()
    {
        const int rc = m_stmt ? sqlite3_step(m_stmt) : SQLITE_ERROR;
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) failed(db());
        return rc;
    }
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

// One statement, so another process saving the same new key at the same
// time cannot slip in between a look-up and an insert. An update keeps the
// row, and with it the first write's place and case.
bool saveOne(const QString& section, const QString& key, const QString& value)
{
    if (injectedFailure()) return false;
    Stmt ins("INSERT INTO entries(section, key, value, section_fold, key_fold) VALUES(?1, ?2, ?3, ?4, ?5)"
             " ON CONFLICT(section_fold, key_fold) DO UPDATE SET value=excluded.value");
    return ins.bind(1, section).bind(2, key).bind(3, value).bind(4, fold(section)).bind(5, fold(key)).run();
}

bool deleteSectionRows(const QString& section)
{
    if (injectedFailure()) return false;
    Stmt del("DELETE FROM entries WHERE section_fold=?1");
    return del.bind(1, fold(section)).run();
}

bool storeUnwritable(int code)
{
    switch (code & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return true;
    default:
        return false;
    }
}

// Runs a write in a transaction that takes the write lock at once, so it
// waits for another process's write instead of failing. When the store file
// refuses it (read-only, full disk), says so once and carries on with a copy
// of the store in memory.
template <class Write> bool write(Write run)
{
    auto attempt = [&] {
        if (!exec(db(), "BEGIN IMMEDIATE")) return false;
        if (run() && exec(db(), "COMMIT")) return true;
        sqlite3_exec(db(), "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    Store& s = store();
    s.lastError = SQLITE_OK;
    if (attempt()) return true;
    if (s.inMemory || !storeUnwritable(s.lastError)) return false;

    sqlite3* memory = nullptr;
    if (sqlite3_open(":memory:", &memory) != SQLITE_OK) {
        sqlite3_close(memory);
        return false;
    }
    if (sqlite3_backup* copy = sqlite3_backup_init(memory, "main", s.db, "main")) {
        sqlite3_backup_step(copy, -1);
        sqlite3_backup_finish(copy);
    }
    if (sqlite3_errcode(memory) != SQLITE_OK || !initSchema(memory)) {
        sqlite3_close(memory);
        return false;
    }
    sqlite3_close(s.db);
    s.db = memory;
    s.inMemory = true;
    MsgBox(QString("The settings store %1 could not be written. Changes made now are kept for this run "
                   "only.")
               .arg(storePath()),
           vbOKOnly | vbExclamation, "Morvane");
    return attempt();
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
    write([&] { return saveOne(section, key, value); });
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
    write([&] {
        if (injectedFailure()) return false;
        Stmt del("DELETE FROM entries WHERE section_fold=?1 AND key_fold=?2");
        return del.bind(1, fold(section)).bind(2, fold(key)).run();
    });
}

void DeleteSection(const QString& section)
{
    write([&] { return deleteSectionRows(section); });
}

bool ReplaceSections(const QList<QPair<QString, Entries>>& sections)
{
    return write([&] {
        bool ok = true;
        for (const auto& [section, entries] : sections) {
            ok = ok && deleteSectionRows(section);
            for (const auto& [key, value] : entries)
                ok = ok && saveOne(section, key, value);
        }
        return ok;
    });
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
    s.inMemory = false;
}

void failWriteAfter(int n)
{
    store().failCountdown = n;
}

} // namespace platform::settings
