#include "store/sqlite_store.hpp"

#include <sqlite3.h>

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
        if (!fs::exists(candidate)) return candidate;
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
            if (stored == SQLITE_TEXT)
                return Value(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)),
                                         static_cast<size_t>(sqlite3_column_bytes(st, 2))));
            break;
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace

SqliteStore::SqliteStore(const std::string& path, LogLine log) : log_(std::move(log)) {
    std::string problem = openAndLoad(path);
    if (problem.empty()) return;
    close();
    map_.clear();
    // Another game holds the file: it is sound, so it stays where it is.
    if (problem == kInUse) {
        if (log_) log_("save file " + path + " " + problem + "; the game is not saved this run");
        return;
    }
    if (!fs::exists(path)) {
        if (log_)
            log_("save file " + path + " cannot be made (" + problem + "); the game is not saved");
        return;
    }
    std::string aside = asideName(path);
    if (!moveAside(path, aside)) {
        if (log_)
            log_("save file " + path + " " + problem +
                 " and cannot be moved aside; the game is not saved");
        return;
    }
    if (log_) log_("save file " + path + " " + problem + "; moved to " + aside);
    if (std::string again = openAndLoad(path); !again.empty()) {
        close();
        map_.clear();
        if (log_)
            log_("save file " + path + " cannot be made (" + again + "); the game is not saved");
    }
}

SqliteStore::~SqliteStore() {
    // The last write may wait longer: nothing comes after it.
    if (db_) sqlite3_busy_timeout(db_, 2000);
    flush();
    close();
}

std::string SqliteStore::openAndLoad(const std::string& path) {
    std::error_code ec;
    bool existed = fs::exists(path, ec);
    if (existed && fs::file_size(path, ec) == 0 && !ec) return "is empty";
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        return sqlite3_errmsg(db_);
    sqlite3_busy_timeout(db_, 2000);
    std::string problem = load();
    // Writes run inside the game loop: a busy file must not stall it. A write that finds the
    // file busy fails and its keys go with the next flush.
    if (problem.empty()) sqlite3_busy_timeout(db_, 100);
    return problem;
}

std::string SqliteStore::unreadable() const {
    int code = sqlite3_errcode(db_);
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return kInUse;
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
        Statement st(db_, "PRAGMA quick_check");
        if (!st || sqlite3_step(st.st) != SQLITE_ROW) return unreadable();
        auto verdict = reinterpret_cast<const char*>(sqlite3_column_text(st.st, 0));
        if (!verdict || std::string(verdict) != "ok") return "is damaged";
    }
    int tables = 0;
    bool hasSave = false;
    {
        Statement st(db_, "SELECT name FROM sqlite_master WHERE type = 'table'");
        while (st && sqlite3_step(st.st) == SQLITE_ROW) {
            ++tables;
            auto name = reinterpret_cast<const char*>(sqlite3_column_text(st.st, 0));
            hasSave = hasSave || (name && std::string(name) == "kv");
        }
    }
    if (tables > 0 && !hasSave) return "holds no saved game";
    if (hasSave) {
        // Read before anything is written, so a file found wanting is moved aside untouched.
        Statement st(db_, "SELECT key, type, value FROM kv");
        if (!st) return "holds a save table of another layout";
        int rc;
        while ((rc = sqlite3_step(st.st)) == SQLITE_ROW) {
            auto key = reinterpret_cast<const char*>(sqlite3_column_text(st.st, 0));
            auto value = rowValue(st.st);
            if (!key || !value) return "holds a value of the wrong kind";
            map_[key] = *value;
        }
        if (rc != SQLITE_DONE) return "is damaged";
    }
    if (!exec(db_, "PRAGMA journal_mode=WAL") ||
        !exec(db_,
              "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, type INTEGER NOT NULL, "
              "value)") ||
        !exec(db_, ("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str()))
        return std::string("cannot be written (") + sqlite3_errmsg(db_) + ")";
    return "";
}

void SqliteStore::close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void SqliteStore::markChanged(const std::string& key) {
    auto it = pending_.find(key);
    if (it == pending_.end()) it = pending_.emplace(key, false).first;
    if (!it->second) ++pendingCount_;
    it->second = true;
}

void SqliteStore::discardPending() {
    for (auto& [key, pending] : pending_)
        pending = false;
    pendingCount_ = 0;
}

void SqliteStore::set(const std::string& key, const Value& value) {
    auto before = map_.find(key);
    if (before == map_.end() ? platform::isNothing(value) : before->second == value) return;
    MemoryStore::set(key, value);
    markChanged(key);
}

void SqliteStore::remove(const std::string& key) {
    if (map_.erase(key)) markChanged(key);
}

void SqliteStore::replaceAll(const std::map<std::string, Value>& values) {
    for (const auto& [k, v] : map_)
        markChanged(k);
    for (const auto& [k, v] : values)
        markChanged(k);
    map_ = values;
}

void SqliteStore::flush() {
    if (!db_ || pendingCount_ == 0) return;
    exec(db_, "BEGIN");
    Statement put(db_, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?, ?, ?)");
    Statement del(db_, "DELETE FROM kv WHERE key = ?");
    bool ok = put && del;
    for (const auto& [key, pending] : pending_) {
        if (!ok) break;
        if (!pending) continue;
        auto it = map_.find(key);
        sqlite3_stmt* st = it == map_.end() ? del.st : put.st;
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_STATIC);
        if (it != map_.end()) {
            const Value& v = it->second;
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
                sqlite3_bind_int(st, 2, kText);
                sqlite3_bind_text(st, 3, std::get<std::string>(v).c_str(), -1, SQLITE_STATIC);
            }
        }
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    if (ok && exec(db_, "COMMIT")) {
        discardPending();
        writeFailed_ = false;
        return;
    }
    std::string why = sqlite3_errmsg(db_);
    exec(db_, "ROLLBACK");
    // Said once until a write succeeds again, not every second.
    if (log_ && !writeFailed_) log_("save could not be written: " + why);
    writeFailed_ = true;
}

}  // namespace wrenholt::store
