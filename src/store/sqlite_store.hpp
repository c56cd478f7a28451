// The save store on disk: the map lives in memory, and flush() writes the keys that changed in
// one transaction, so a crash loses at most what was not yet flushed and never half a save.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/headless_services.hpp"

struct sqlite3;

namespace wrenholt::store {

class SqliteStore : public platform::MemoryStore {
  public:
    using LogLine = std::function<void(const std::string&)>;

    // Opens or creates the database. A file that is not a sound save is moved aside (never
    // deleted), one line goes to `log`, and the store starts empty.
    SqliteStore(const std::string& path, LogLine log);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    void set(const std::string& key, const platform::Value& value) override;
    void remove(const std::string& key) override;
    void replaceAll(const std::map<std::string, platform::Value>& values) override;
    void flush() override;
    // Forgets the changes not yet flushed, as a crash would.
    void discardPending() { changed_.clear(); }

  private:
    bool open(const std::string& path);
    void close();
    bool load();

    sqlite3* db_ = nullptr;
    std::set<std::string> changed_;
    LogLine log_;
};

}  // namespace wrenholt::store
