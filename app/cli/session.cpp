/*
 * Builds a game on recording services and a store, in memory or in an SQLite file, and tears it
 * down and builds it anew for restart and kill. The game is handed plain pointers to the store and
 * services, so it is reset before the store is replaced. What the store reports is held back while
 * the constructor opens it and goes straight to the log afterwards.
 */
#include "cli/session.hpp"

#include <unistd.h>

#include <filesystem>
#include <ostream>

#include "shell/save_rules.hpp"
#include "store/sqlite_store.hpp"

namespace wrenholt::cli {

Session::Session(const content::Land& land, Options options, std::ostream& out)
    : land_(land),
      options_(std::move(options)),
      out_(out),
      sink_([this](const std::string& line) { out_ << line << '\n'; }),
      sound_(sink_),
      vibrate_(sink_),
      adverts_(sink_, options_.adverts),
      browser_(sink_),
      log_(sink_) {
    opening_ = true;
    openStore();
    opening_ = false;
    // A folder that takes no file is a command line that cannot be used; a full disk is not.
    auto* file = dynamic_cast<store::SqliteStore*>(store_.get());
    namespace fs = std::filesystem;
    auto folderTakesNoFile = [&] {
        // Made absolute first because a bare file name has an empty parent path; this way it gives
        // the working directory.
        fs::path folder = fs::absolute(options_.storePath).parent_path();
        return !fs::is_directory(folder) || ::access(folder.c_str(), W_OK) != 0;
    };
    if (file && !file->saving() && !fs::exists(options_.storePath) && folderTakesNoFile()) {
        std::string why = openingLines_.empty()
                              ? "save file " + options_.storePath + " cannot be made"
                              : openingLines_.front();
        throw StoreError(why);
    }
    for (const auto& l : openingLines_)
        log_.line(l);
    launch();
}

Session::~Session() {
    // The game goes first, so anything it stores while ending is part of the flush.
    game_.reset();
    if (store_) store_->flush();
}

void Session::openStore() {
    if (options_.storePath.empty())
        store_ = std::make_unique<platform::MemoryStore>();
    else
        store_ = std::make_unique<store::SqliteStore>(
            options_.storePath,
            [this](const std::string& l) {
                if (opening_)
                    openingLines_.push_back(l);
                else
                    log_.line(l);
            },
            shell::savedGameProblem);
}

void Session::launch() {
    game_.reset();
    notices_ = platform::AppNotices();
    platform::Services services{store_.get(), &sound_,   &adverts_, &browser_,
                                &log_,        &notices_, &vibrate_};
    game_ = std::make_unique<game::Game>(land_, services);
}

void Session::wait(platform::Millis ms) {
    // Whole virtual seconds are compared: 300 ms from 900 crosses into second 1 and flushes, from
    // 100 it does not. A long wait flushes once, at its end.
    platform::Millis before = stage().now() / 1000;
    stage().advance(ms);
    if (stage().now() / 1000 != before) store_->flush();
}

void Session::restart() {
    game_.reset();
    store_->flush();
    launch();
}

void Session::kill() {
    game_.reset();
    if (options_.storePath.empty())
        store_ = std::make_unique<platform::MemoryStore>();
    else {
        // A crash never reaches the file with what was pending.
        static_cast<store::SqliteStore&>(*store_).discardPending();
        // Closed before openStore runs; plain assignment would open the file a second time while
        // the old store still held it.
        store_.reset();
        openStore();
    }
    launch();
}

}  // namespace wrenholt::cli
