// The save store on disk: the map lives in memory, and flush() writes the keys that changed in
// one transaction, so a crash loses at most what was not yet flushed and never half a save.
#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/memory_store.hpp"

struct sqlite3;

namespace wrenholt::store {

class SqliteStore : public platform::MemoryStore {
  public:
    using LogLine = std::function<void(const std::string&)>;
    // Reads the values of a file beyond their kinds, in place: why they cannot be played from,
    // or empty when they can. The game passes its key rules; a bare store checks nothing.
    using Check = std::function<std::string(std::map<std::string, platform::Value>&)>;

    // The layout this build writes; a file of a later one is not read.
    static constexpr int kSchemaVersion = 1;

    // Opens or creates the database and holds it alone until destroyed, so a second game on the
    // same file says so in one line and plays unsaved. A file that is not a sound save (not a
    // database, empty, damaged, holding values of the wrong kind or out of `check`, or written
    // by a later version) is moved aside with its journal (never deleted), one line goes to
    // `log`, and the store starts empty. A sound file that cannot be written is played from,
    // unsaved, with one line.
    SqliteStore(const std::string& path, LogLine log, Check check = {});
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    void flush() override;
    // Forgets the changes not yet flushed, as a crash would.
    void discardPending() { clearChanged(); }
    // Whether the store reaches its file.
    bool saving() const { return db_ != nullptr; }

    // Which file a path names, to notice one removed or replaced under the game.
    using FileId = std::pair<dev_t, ino_t>;

  private:
    enum class Access { Write, ReadOnlyFile, ReadOnlyFolder };

    // Why the file cannot be used, or empty when it is a sound save (then loaded into the map).
    std::string openAndLoad(Access access);
    std::string load();
    std::string prepareForWriting();
    std::string unreadable() const;
    void close();
    void report(const std::string& line) const;
    // Writes the changed keys in one transaction, or the whole record in place of the table's
    // rows; false with the reason in `why`.
    bool write(bool whole, std::string& why, int& code);
    // The file or its journal is no longer the one this store opened.
    bool lostItsFile() const;
    void rememberFiles();
    // Starts a new file holding the whole record, after `line` says why.
    void startAgain(const std::string& line, bool moveOldAside);

    std::string path_;
    sqlite3* db_ = nullptr;
    bool writeFailed_ = false;
    std::optional<FileId> file_, journal_;
    LogLine log_;
    Check check_;
};

}  // namespace wrenholt::store
