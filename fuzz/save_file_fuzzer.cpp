// A save file from bytes, with or without a write-ahead log beside it: the game opens it, moves it
// aside or plays on from it, and writes it again, without a crash or a sanitizer report; also
// with writes and syncs that fail, as on a full or failing disk.
//
// Input: one byte of flags (bit 0: a -wal follows; bit 1: writes fail; bit 2: they fail as a
// failing disk, not a full one), with failing writes two bytes: the index of the first write or
// sync that fails and how many fail (0: all from there); then with a -wal four bytes of the
// database's length (little-endian), the database, and the -wal.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

#include "failing_vfs.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wrenholt;
    if (size < 1) return 0;
    bool withWal = data[0] & 1;
    const bool failing = data[0] & 2;
    auto& faults = fuzz::writeFaults();
    faults = {};
    faults.code = data[0] & 4 ? SQLITE_IOERR_WRITE : SQLITE_FULL;
    ++data, --size;
    if (failing) {
        if (size < 2) return 0;
        faults.firstFailing = data[0];
        faults.failing = data[1];
        data += 2, size -= 2;
    }
    std::size_t dbSize = size;
    if (withWal) {
        if (size < 4) return 0;
        std::uint32_t n = 0;
        std::memcpy(&n, data, 4);
        data += 4, size -= 4;
        dbSize = std::min<std::size_t>(n, size);
    }
    auto dir = fuzz::scratch();
    auto db = dir / "save.db";
    std::ofstream(db, std::ios::binary).write(reinterpret_cast<const char*>(data), dbSize);
    // The files are laid down first: only the game's own writes fail.
    fuzz::installFailingVfs();
    faults.seen = 0;
    if (withWal)
        std::ofstream(dir / "save.db-wal", std::ios::binary)
            .write(reinterpret_cast<const char*>(data + dbSize), size - dbSize);
    cli::Options options;
    options.storePath = db.string();
    std::ostringstream out;
    try {
        cli::Session session(fuzz::gameLand(), options, out);
        fuzz::play(session, fuzz::kContinueAndPlay);
    } catch (const cli::StoreError&) {
        // A file that can be neither read nor made: the driver refuses it in one line.
    }
    return 0;
}
