#include "store/sqlite_store.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>

namespace wrenholt::store {

using platform::Value;

namespace {

namespace fs = std::filesystem;

enum ValueType { kFlag = 0, kInt = 1, kReal = 2, kText = 3 };

const char* const kInUse = "is in use by another game";

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A statement that finalizes itself.
struct Statement {
    sqlite3_stmt* st = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &st, nullptr); }
    ~Statement() { sqlite3_finalize(st); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return st != nullptr; }
};

std::string asideName(const std::string& path) {
    for (int n = 1;; ++n) {
        std::string candidate = path + ".broken-" + std::to_string(n);
        // A folder that cannot be looked into takes no file either: the move then fails.
        std::error_code ec;
        if (!fs::exists(candidate, ec) || ec) return candidate;
    }
}

// The file and its journal move together, so the kept copy stays what was on disk.
bool moveAside(const std::string& path, const std::string& aside) {
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) return false;
    for (const char* journal : {"-wal", "-shm"})
        if (fs::exists(path + journal)) fs::rename(path + journal, aside + journal, ec);
    return true;
}

bool validUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        size_t extra;
        std::uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, cp = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= s.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and numbers past the last code point are no text.
        static constexpr std::uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
        i += extra + 1;
    }
    return true;
}

std::string textOf(sqlite3_stmt* st, int column) {
    auto p = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, column))) : "";
}

// The value of one row, or nothing when the row does not hold what its type says.
std::optional<Value> rowValue(sqlite3_stmt* st) {
    int stored = sqlite3_column_type(st, 2);
    sqlite3_int64 whole = sqlite3_column_int64(st, 2);
    bool inInt = stored == SQLITE_INTEGER && whole >= std::numeric_limits<std::int32_t>::min() &&
                 whole <= std::numeric_limits<std::int32_t>::max();
    switch (sqlite3_column_int(st, 1)) {
        case kFlag:
            if (stored == SQLITE_INTEGER && (whole == 0 || whole == 1)) return Value(whole == 1);
            break;
        case kInt:
            if (inInt) return Value(static_cast<std::int32_t>(whole));
            break;
        case kReal:
            if (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)
                return Value(sqlite3_column_double(st, 2));
            break;
        case kText:
            if (stored == SQLITE_TEXT) return Value(textOf(st, 2));
            break;
        default:
            break;
    }
    return std::nullopt;
}

void bindValue(sqlite3_stmt* st, const Value& v) {
    if (auto* b = std::get_if<bool>(&v)) {
        sqlite3_bind_int(st, 2, kFlag);
        sqlite3_bind_int(st, 3, *b);
    } else if (auto* i = std::get_if<std::int32_t>(&v)) {
        sqlite3_bind_int(st, 2, kInt);
        sqlite3_bind_int(st, 3, *i);
    } else if (auto* d = std::get_if<double>(&v)) {
        sqlite3_bind_int(st, 2, kReal);
        sqlite3_bind_double(st, 3, *d);
    } else {
        // With its length: a text may hold NUL.
        const std::string& s = std::get<std::string>(v);
        sqlite3_bind_int(st, 2, kText);
        sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
}

// nullopt with errno set when the file cannot be looked at.
std::optional<SqliteStore::Stamp> stampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return SqliteStore::Stamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

std::string folderOf(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

bool writable(const std::string& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

// Opening for reading is refused (permissions): the file may hold a game, but not for us.
bool refusesReading(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return errno == EACCES || errno == EPERM;
}

// A file name as an SQLite URI, which reads '%', '?' and '#' as its own.
std::string uriOf(const std::string& path) {
    std::string uri = "file:";
    for (char c : fs::absolute(path).string()) {
        if (c == '%' || c == '?' || c == '#') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
            uri += buf;
        } else {
            uri += c;
        }
    }
    return uri;
}

// What comes before the next clause of a line that may have nothing before it.
std::string said(const std::string& line) {
    return line.empty() ? std::string("save file: ") : line + "; and ";
}

bool isDamage(int code) {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

}  // namespace

bool SqliteStore::Stamp::operator==(const Stamp& o) const {
    auto same = [](const timespec& a, const timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    return device == o.device && inode == o.inode && size == o.size && same(modified, o.modified) &&
           same(changed, o.changed);
}

SqliteStore::SqliteStore(const std::string& path, LogLine log, Check check)
    : path_(path), log_(std::move(log)), check_(std::move(check)) {
    std::error_code ec;
    bool exists = fs::exists(path_, ec);
    if (ec) {
        mode_ = Mode::Off;
        report("save file " + path_ + " cannot be looked at (" + ec.message() +
               "); it is left as it is, and the game is not saved this run");
        return;
    }
    bool madeFile = !exists;
    if (exists && refusesReading(path_)) {
        mode_ = Mode::Off;
        report("save file " + path_ + " cannot be read (" + std::strerror(EACCES) +
               "); it is left as it is, and the game is not saved this run");
        return;
    }
    std::string folder = folderOf(path_);
    Access access = Access::Write;
    if (fs::is_directory(folder, ec) && !writable(folder))
        access = Access::ReadOnlyFolder;
    else if (exists && !writable(path_))
        access = Access::ReadOnlyFile;
    if (access != Access::Write && !exists) {
        mode_ = Mode::Waiting;
        writeFailed_ = true;
        report("save file " + path_ + " cannot be made (the folder " + folder +
               " cannot be written); the game is not saved");
        return;
    }
    std::string problem = openAndLoad(access);
    if (problem.empty()) {
        std::string cannot = access == Access::Write ? prepareForWriting() : "";
        if (access == Access::Write && cannot.empty()) return;
        if (cannot == kInUse) {
            problem = cannot;
        } else {
            // Read well: a file that cannot be written now is no damage, and is written again
            // as soon as it can be.
            close();
            mode_ = Mode::Waiting;
            whole_ = writeFailed_ = true;
            if (madeFile) removeIfLeftEmpty();
            report("save file " + path_ +
                   (access == Access::ReadOnlyFile ? " cannot be written (it is read-only)"
                    : access == Access::ReadOnlyFolder
                        ? " cannot be written (the folder " + folder + " is read-only)"
                        : " " + cannot) +
                   "; the game plays from it but is not saved");
            return;
        }
    }
    close();
    forgetAll();
    // Another game holds the file: it is sound, so it stays where it is.
    if (problem == kInUse) {
        mode_ = Mode::Off;
        report("save file " + path_ + " " + problem + "; the game is not saved this run");
        return;
    }
    if (!fs::exists(path_, ec)) {
        mode_ = Mode::Waiting;
        writeFailed_ = true;
        report("save file " + path_ + " cannot be made (" + problem + "); the game is not saved");
        return;
    }
    std::string aside = asideName(path_);
    if (!moveAside(path_, aside)) {
        mode_ = Mode::Off;
        report("save file " + path_ + " " + problem +
               " and cannot be moved aside; the game is not saved");
        return;
    }
    report("save file " + path_ + " " + problem + "; moved to " + aside);
    std::string again = openAndLoad(Access::Write);
    if (again.empty()) again = prepareForWriting();
    if (!again.empty()) {
        close();
        removeIfLeftEmpty();
        forgetAll();
        mode_ = Mode::Waiting;
        writeFailed_ = true;
        report("save file " + path_ + " cannot be made (" + again + "); the game is not saved");
    }
}

SqliteStore::~SqliteStore() {
    // The last write may wait longer: nothing comes after it.
    if (db_) sqlite3_busy_timeout(db_, 2000);
    flush();
    close();
}

void SqliteStore::report(const std::string& line) const {
    if (log_) log_(line);
}

std::string SqliteStore::openAndLoad(Access access) {
    std::error_code ec;
    if (fs::exists(path_, ec) && fs::file_size(path_, ec) == 0 && !ec) return "is empty";
    int rc;
    if (access == Access::Write) {
        rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    } else if (access == Access::ReadOnlyFolder && !fs::exists(path_ + "-wal")) {
        // Nothing to replay, and no room for the reader's index beside it.
        rc = sqlite3_open_v2((uriOf(path_) + "?immutable=1").c_str(), &db_,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    } else {
        rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
    }
    if (rc != SQLITE_OK) return sqlite3_errmsg(db_);
    sqlite3_busy_timeout(db_, 2000);
    // Held alone from the first read to the end of the game.
    if (access == Access::Write && !exec(db_, "PRAGMA locking_mode=EXCLUSIVE")) return unreadable();
    return load();
}

std::string SqliteStore::unreadable() const {
    int code = sqlite3_errcode(db_);
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return kInUse;
    if (code == SQLITE_CANTOPEN && fs::exists(path_ + "-wal"))
        return "cannot be read (its journal cannot be replayed in a folder that cannot be written)";
    return code == SQLITE_CORRUPT ? "is damaged" : "is not a save database";
}

std::string SqliteStore::load() {
    int version = 0;
    {
        Statement st(db_, "PRAGMA user_version");
        if (!st || sqlite3_step(st.st) != SQLITE_ROW) return unreadable();
        version = sqlite3_column_int(st.st, 0);
    }
    if (version > kSchemaVersion)
        return "was written by a later version of the game (layout " + std::to_string(version) +
               ")";
    {
        // The whole check, indexes against their table too: a file whose index misses a row
        // reads well and then fails every write.
        Statement st(db_, "PRAGMA integrity_check(1)");
        if (!st || sqlite3_step(st.st) != SQLITE_ROW) return unreadable();
        if (textOf(st.st, 0) != "ok") return "is damaged";
    }
    int tables = 0;
    bool hasSave = false;
    {
        Statement st(db_, "SELECT name FROM sqlite_master WHERE type = 'table'");
        while (st && sqlite3_step(st.st) == SQLITE_ROW) {
            ++tables;
            hasSave = hasSave || textOf(st.st, 0) == "kv";
        }
    }
    if (tables > 0 && !hasSave) return "holds no saved game";
    std::map<std::string, Value> values;
    if (hasSave) {
        // Read before anything is written, so a file found wanting is moved aside untouched.
        Statement st(db_, "SELECT key, type, value FROM kv");
        if (!st) return "holds a save table of another layout";
        int rc;
        while ((rc = sqlite3_step(st.st)) == SQLITE_ROW) {
            auto value = rowValue(st.st);
            if (sqlite3_column_type(st.st, 0) != SQLITE_TEXT || !value)
                return "holds a value of the wrong kind";
            std::string key = textOf(st.st, 0);
            // The JSON the driver and the recorder write cannot hold such texts.
            if (!validUtf8(key)) return "is damaged (a key is not UTF-8 text)";
            if (auto* s = std::get_if<std::string>(&*value); s && !validUtf8(*s))
                return "is damaged (a value of \"" + key + "\" is not UTF-8 text)";
            values[key] = *value;
        }
        if (rc != SQLITE_DONE) return "is damaged";
    }
    if (check_)
        if (std::string why = check_(values); !why.empty())
            return "cannot be played from (" + why + ")";
    MemoryStore::replaceAll(values);
    clearChanged();
    return "";
}

std::string SqliteStore::prepareForWriting() {
    // NORMAL is enough in WAL mode: a crash of the game loses nothing committed, a power cut
    // at most the last commits, and neither damages the file.
    if (!exec(db_, "PRAGMA journal_mode=WAL") || !exec(db_, "PRAGMA synchronous=NORMAL") ||
        // The journal is folded into the file every 32 pages and cut back to 128 KiB then:
        // small on a small volume, and a sync every few tens of seconds of play, not every second.
        !exec(db_, "PRAGMA wal_autocheckpoint=32") ||
        !exec(db_, "PRAGMA journal_size_limit=131072") || !exec(db_, "BEGIN EXCLUSIVE") ||
        !exec(db_,
              "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, type INTEGER NOT NULL, "
              "value)") ||
        !exec(db_, ("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str()) ||
        !exec(db_, "COMMIT")) {
        if (sqlite3_errcode(db_) == SQLITE_BUSY) return kInUse;
        std::string why = std::string("cannot be written (") + sqlite3_errmsg(db_) + ")";
        exec(db_, "ROLLBACK");
        return why;
    }
    // What was read stays in memory; the file's pages need not.
    sqlite3_db_release_memory(db_);
    // Writes run inside the game loop: a busy file must not stall it. A write that finds the
    // file busy fails and its keys go with the next flush.
    sqlite3_busy_timeout(db_, 100);
    fold();
    stampFiles();
    return "";
}

void SqliteStore::close() {
    for (sqlite3_stmt*& st : kept_) {
        sqlite3_finalize(st);
        st = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    file_.reset();
    journal_.reset();
}

void SqliteStore::fold() {
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void SqliteStore::stampFiles() {
    file_ = stampOf(path_);
    journal_ = stampOf(path_ + "-wal");
}

std::string SqliteStore::changedUnderUs(bool& unreachable) const {
    unreachable = false;
    for (const auto& [name, stamp] : {std::pair{path_, &file_}, {path_ + "-wal", &journal_}}) {
        if (!*stamp) continue;
        auto now = stampOf(name);
        if (!now && errno != ENOENT) {
            unreachable = true;
            return "save file " + name + " cannot be looked at (" + std::strerror(errno) + ")";
        }
        if (!now) return "save file " + name + " was removed while the game ran";
        if (now->device != (*stamp)->device || now->inode != (*stamp)->inode)
            return "save file " + name + " was replaced while the game ran";
        if (!(*now == **stamp))
            return "save file " + name + " was changed by another program while the game ran";
    }
    return "";
}

sqlite3_stmt* SqliteStore::kept(Kept which) {
    static constexpr const char* kSql[kKeptCount] = {
        "BEGIN", "COMMIT", "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?, ?, ?)",
        "DELETE FROM kv WHERE key = ?"};
    if (!kept_[which]) sqlite3_prepare_v2(db_, kSql[which], -1, &kept_[which], nullptr);
    if (kept_[which]) sqlite3_reset(kept_[which]);
    return kept_[which];
}

// A write every second of play: its statements are parsed once, not at every write.
bool SqliteStore::write(bool whole, std::string& why, int& code) {
    auto run = [&](Kept which) {
        sqlite3_stmt* st = kept(which);
        bool done = st && sqlite3_step(st) == SQLITE_DONE;
        if (st) sqlite3_reset(st);
        return done;
    };
    bool ok = run(kBegin);
    if (ok && whole) ok = exec(db_, "DELETE FROM kv");
    sqlite3_stmt* put = ok ? kept(kPut) : nullptr;
    sqlite3_stmt* del = ok ? kept(kDelete) : nullptr;
    ok = ok && put && del;
    for (Slot slot : changedSlots()) {
        if (!ok) break;
        const Value& v = valueOf(slot);
        const std::string& key = keyOf(slot);
        bool absent = platform::isNothing(v);
        if (absent && whole) continue;
        sqlite3_stmt* st = absent ? del : put;
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (!absent) bindValue(st, v);
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    if (put) sqlite3_reset(put), sqlite3_clear_bindings(put);
    if (del) sqlite3_reset(del), sqlite3_clear_bindings(del);
    if (ok && run(kCommit)) return true;
    code = sqlite3_errcode(db_);
    why = sqlite3_errmsg(db_);
    exec(db_, "ROLLBACK");
    return false;
}

bool SqliteStore::writeAndFold(std::string& why, int& code) {
    if (!write(whole_, why, code)) {
        // A full disk: the journal may hold what the file has room for.
        if (code != SQLITE_FULL) return false;
        fold();
        if (!write(whole_, why, code)) return false;
    }
    clearChanged();
    // A whole game is many pages: folded at once, the journal stays small.
    if (whole_) fold();
    whole_ = false;
    stampFiles();
    return true;
}

void SqliteStore::failedWrite(const std::string& why) {
    // Said once until a write succeeds again, not every second.
    if (!writeFailed_) report(why);
    writeFailed_ = true;
}

void SqliteStore::removeIfLeftEmpty() {
    std::error_code ec;
    if (fs::file_size(path_, ec) == 0 && !ec) fs::remove(path_, ec);
}

bool SqliteStore::openForWholeGame(const std::string& line) {
    close();
    std::error_code ec;
    const bool existed = fs::exists(path_, ec);
    sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string problem = db_ && exec(db_, "PRAGMA locking_mode=EXCLUSIVE")
                              ? prepareForWriting()
                              : std::string("cannot be made");
    if (problem == kInUse) {
        close();
        mode_ = Mode::Off;
        report(said(line) + "the file " + problem + ": the game is not saved from here on");
        return false;
    }
    if (!problem.empty()) {
        bool damaged = db_ && isDamage(sqlite3_errcode(db_));
        close();
        if (damaged) {
            startAgain(said(line) + "the file there is no save", true);
            return db_ != nullptr;
        }
        // A first write that fails leaves no empty file, which the next launch would find.
        if (!existed) removeIfLeftEmpty();
        mode_ = Mode::Waiting;
        whole_ = true;
        failedWrite(said(line) + "the file " + problem + ": the game is saved when it can be");
        return false;
    }
    // Whatever stands at the path now may be another's damaged file: kept, never written over.
    int checked = SQLITE_ERROR;
    bool sound = false;
    {
        Statement check(db_, "PRAGMA integrity_check(1)");
        if (check) checked = sqlite3_step(check.st);
        sound = checked == SQLITE_ROW && textOf(check.st, 0) == "ok";
    }
    if (checked == SQLITE_ROW && !sound) {
        startAgain(said(line) + "the file there is damaged", true);
        return db_ != nullptr;
    }
    if (!sound) {
        close();
        mode_ = Mode::Waiting;
        whole_ = true;
        failedWrite(said(line) + "the file cannot be read back: the game is saved when it can be");
        return false;
    }
    mode_ = Mode::Saving;
    markAllPresentChanged();
    whole_ = true;
    std::string why;
    int code = SQLITE_OK;
    if (!writeAndFold(why, code)) {
        if (isDamage(code)) {
            startAgain(said(line) + "the file there is damaged (" + why + ")", true);
            return db_ != nullptr;
        }
        failedWrite(said(line) + "the whole game could not be written (" + why +
                    "): the game is saved when it can be");
        return false;
    }
    if (!line.empty()) report(line + "; the whole game is written again");
    writeFailed_ = false;
    return true;
}

void SqliteStore::startAgain(const std::string& line, bool moveOldAside) {
    // A new file found damaged at once is no file to save into: never a chain of files aside.
    if (movedAside_ > 1 && moveOldAside) {
        close();
        mode_ = Mode::Off;
        report(line + ": the game is not saved from here on");
        return;
    }
    // The journal of the file gone is not replayed onto whatever stands at its path now.
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    bool ourJournal =
        journal_ && stampOf(path_ + "-wal") && stampOf(path_ + "-wal")->inode == journal_->inode;
    close();
    std::error_code ec;
    if (ourJournal) fs::remove(path_ + "-wal", ec);
    if (!moveOldAside) {
        openForWholeGame(line);
        return;
    }
    std::string aside = asideName(path_);
    if (!moveAside(path_, aside)) {
        mode_ = Mode::Off;
        report(line + "; it cannot be moved aside: the game is not saved from here on");
        return;
    }
    ++movedAside_;
    openForWholeGame(line + "; moved to " + aside);
    movedAside_ = 0;
}

void SqliteStore::flush() {
    if (mode_ == Mode::Off) return;
    if (!db_) {
        // Tried again at every flush; what is in memory is the game.
        std::error_code ec;
        if (!fs::exists(path_, ec) || writable(path_)) openForWholeGame("");
        return;
    }
    bool unreachable = false;
    if (std::string what = changedUnderUs(unreachable); !what.empty()) {
        // A check that cannot be made is a write that failed: the next flush tries again.
        if (unreachable) return failedWrite(what + "; the game is saved when it can be again");
        return startAgain(what, false);
    }
    if (changedSlots().empty() && !whole_) return;
    std::string why;
    int code = SQLITE_OK;
    if (writeAndFold(why, code)) {
        writeFailed_ = false;
        return;
    }
    if (isDamage(code)) return startAgain("save file " + path_ + " is damaged (" + why + ")", true);
    failedWrite("save could not be written: " + why);
}

}  // namespace wrenholt::store
