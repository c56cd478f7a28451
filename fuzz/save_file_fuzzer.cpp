// A save file from bytes, with or without a write-ahead log beside it: the game opens it, moves it
// aside or plays on from it, and writes it again, without a crash or a sanitizer report.
//
// Input: one byte of flags (bit 0: a -wal follows), then with a -wal four bytes of the database's
// length (little-endian), the database, and the -wal.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wrenholt;
    if (size < 1) return 0;
    bool withWal = data[0] & 1;
    ++data, --size;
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
