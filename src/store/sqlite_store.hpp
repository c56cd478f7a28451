// The save store on disk: the map lives in memory, and flush() writes the keys that changed in
// one transaction, so a crash loses at most what was not yet flushed and never half a save.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/headless_services.hpp"

struct sqlite3;

namespace wrenholt::store {

class SqliteStore : public platform::MemoryStore {
  public:
    using LogLine = std::function<void(const std::string&)>;

    // The layout this build writes; a file of a later one is not read.
    static constexpr int kSchemaVersion = 1;

    // Opens or creates the database. A file that is not a sound save (not a database, empty,
    // damaged, holding values of the wrong kind, or written by a later version) is moved aside
    // with its journal (never deleted), one line goes to `log`, and the store starts empty.
    SqliteStore(const std::string& path, LogLine log);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    void set(const std::string& key, const platform::Value& value) override;
    void remove(const std::string& key) override;
    void replaceAll(const std::map<std::string, platform::Value>& values) override;
    void flush() override;
    // Forgets the changes not yet flushed, as a crash would.
    void discardPending();
    // Whether the store reaches its file; false when the file could be neither read nor made.
    bool saving() const { return db_ != nullptr; }

  private:
    // Why the file cannot be used, or empty when it is a sound save (then loaded into the map).
    std::string openAndLoad(const std::string& path);
    std::string load();
    std::string unreadable() const;
    void close();
    void markChanged(const std::string& key);

    sqlite3* db_ = nullptr;
    // Every key ever changed, flagged while its change is not yet written. Keys stay once seen,
    // so that marking a change in the every-second save allocates nothing.
    std::map<std::string, bool> pending_;
    size_t pendingCount_ = 0;
    bool writeFailed_ = false;
    LogLine log_;
};

}  // namespace wrenholt::store
