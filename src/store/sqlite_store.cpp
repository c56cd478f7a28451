#include "store/sqlite_store.hpp"

#include <sqlite3.h>

#include <filesystem>

namespace wrenholt::store {

using platform::Value;

namespace {

enum ValueType { kFlag = 0, kInt = 1, kReal = 2, kText = 3 };

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string asideName(const std::string& path) {
    for (int n = 1;; ++n) {
        std::string candidate = path + ".broken-" + std::to_string(n);
        if (!std::filesystem::exists(candidate)) return candidate;
    }
}

}  // namespace

SqliteStore::SqliteStore(const std::string& path, LogLine log) : log_(std::move(log)) {
    if (open(path) && load()) return;
    close();
    std::error_code ec;
    std::string aside = asideName(path);
    std::filesystem::rename(path, aside, ec);
    if (log_) log_("save file " + path + " is not a save database; moved to " + aside);
    map_.clear();
    if (!open(path) || !load()) {
        close();
        if (log_) log_("save file " + path + " cannot be created; the game is not saved this run");
    }
}

SqliteStore::~SqliteStore() {
    flush();
    close();
}

bool SqliteStore::open(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) return false;
    sqlite3_busy_timeout(db_, 2000);
    return exec(db_, "PRAGMA journal_mode=WAL") &&
           exec(db_,
                "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, type INTEGER NOT NULL, "
                "value)");
}

void SqliteStore::close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SqliteStore::load() {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM kv", -1, &st, nullptr) != SQLITE_OK)
        return false;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        switch (sqlite3_column_int(st, 1)) {
            case kFlag:
                map_[key] = sqlite3_column_int(st, 2) != 0;
                break;
            case kInt:
                map_[key] = static_cast<std::int32_t>(sqlite3_column_int(st, 2));
                break;
            case kReal:
                map_[key] = sqlite3_column_double(st, 2);
                break;
            default: {
                const unsigned char* t = sqlite3_column_text(st, 2);
                map_[key] = std::string(t ? reinterpret_cast<const char*>(t) : "");
            }
        }
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

void SqliteStore::set(const std::string& key, const Value& value) {
    auto before = map_.find(key);
    if (before != map_.end() && before->second == value) return;
    MemoryStore::set(key, value);
    changed_.insert(key);
}

void SqliteStore::remove(const std::string& key) {
    if (map_.erase(key)) changed_.insert(key);
}

void SqliteStore::replaceAll(const std::map<std::string, Value>& values) {
    for (const auto& [k, v] : map_)
        changed_.insert(k);
    for (const auto& [k, v] : values)
        changed_.insert(k);
    map_ = values;
}

void SqliteStore::flush() {
    if (!db_ || changed_.empty()) return;
    exec(db_, "BEGIN");
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?, ?, ?)", -1,
                       &put, nullptr);
    sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?", -1, &del, nullptr);
    bool ok = put && del;
    for (const auto& key : changed_) {
        if (!ok) break;
        auto it = map_.find(key);
        sqlite3_stmt* st = it == map_.end() ? del : put;
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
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
                sqlite3_bind_text(st, 3, platform::toText(v).c_str(), -1, SQLITE_TRANSIENT);
            }
        }
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    if (ok && exec(db_, "COMMIT")) {
        changed_.clear();
    } else {
        exec(db_, "ROLLBACK");
        if (log_) log_(std::string("save could not be written: ") + sqlite3_errmsg(db_));
    }
}

}  // namespace wrenholt::store
