// The save store on disk: the map lives in memory, and flush() writes the keys that changed in
// one transaction, so a crash loses at most what was not yet flushed and never half a save.
#pragma once

#include <sys/types.h>
#include <time.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/memory_store.hpp"

struct sqlite3;
struct sqlite3_stmt;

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
    // `log`, and the store starts empty. A sound file that cannot be written (read-only, a full
    // disk, failing writes) is played from, unsaved, with one line, and saved into again once
    // it can be; a file that cannot be read is left as it is and the game plays unsaved.
    SqliteStore(const std::string& path, LogLine log, Check check = {});
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Writes what changed, after checking that the file is still the one written last: one
    // removed, replaced or changed by another program gets the whole game written again.
    void flush() override;
    // Forgets the changes not yet flushed, as a crash would.
    void discardPending() { clearChanged(); }
    // Whether the store reaches its file now.
    bool saving() const { return db_ != nullptr; }

    // What a file looked like after this store last wrote it, to notice another program's hand.
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        struct timespec modified {
        }, changed{};
        bool operator==(const Stamp& o) const;
    };

  private:
    enum class Access { Write, ReadOnlyFile, ReadOnlyFolder };
    // Saving: the file is open and written. Waiting: it cannot be written now and is tried
    // again at every flush. Off: it is not written this run (another game holds it, or it
    // cannot be read and so may hold a game that is not this one).
    enum class Mode { Saving, Waiting, Off };

    // Why the file cannot be read, or empty when it is a sound save (then loaded into the map).
    std::string openAndLoad(Access access);
    std::string load();
    std::string prepareForWriting();
    std::string unreadable() const;
    void close();
    void report(const std::string& line) const;
    // Writes the changed keys in one transaction, or the whole record in place of the table's
    // rows; false with the reason in `why`.
    bool write(bool whole, std::string& why, int& code);
    bool writeAndFold(std::string& why, int& code);
    // The write's statements, prepared on first use and kept until the file is closed.
    enum Kept { kBegin, kCommit, kPut, kDelete, kKeptCount };
    sqlite3_stmt* kept(Kept which);
    // Folds the journal into the file and empties it.
    void fold();
    // Empty when the file is as this store left it; else what happened to it. `unreachable`
    // tells a check that could not be made from a file that is gone or another's.
    std::string changedUnderUs(bool& unreachable) const;
    void stampFiles();
    // Opens the file again and writes the whole game into it; false (said once) when it cannot.
    bool openForWholeGame(const std::string& line);
    // Starts a new file holding the whole record, after `line` says why.
    void startAgain(const std::string& line, bool moveOldAside);
    void failedWrite(const std::string& why);
    void removeIfLeftEmpty();

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* kept_[kKeptCount] = {};
    Mode mode_ = Mode::Saving;
    bool writeFailed_ = false;
    bool whole_ = false;  // the next write puts the whole record in place of the file's
    int movedAside_ = 0;  // files moved aside in the start afresh under way
    std::optional<Stamp> file_, journal_;
    LogLine log_;
    Check check_;
};

}  // namespace wrenholt::store
