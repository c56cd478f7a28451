// wrenholt-cli: the game headless, driven by a script; see README for the language.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "cli/land_split.hpp"
#include "cli/script.hpp"
#include "cli/session.hpp"
#include "cli/sight_check.hpp"
#include "cli/stop_signals.hpp"
#include "content/loader.hpp"
#include "data/data_dir.hpp"
#include "game/content_check.hpp"
#include "game/rules.hpp"
#include "render/art_budget.hpp"
#include "render/svg_art.hpp"

namespace {

// What the land's clues show, as the generator recorded it beside the land.
wrenholt::game::ClueRecord clueRecordOf(const wrenholt::content::Land& land) {
    // The path is filled in even when the record cannot be opened; the text then stays empty.
    wrenholt::game::ClueRecord record{
        (std::filesystem::path(land.directory) / wrenholt::game::kClueRecord).string(), {}};
    std::ifstream in(record.file, std::ios::binary);
    if (in) record.text = std::string(std::istreambuf_iterator<char>(in), {});
    return record;
}

}  // namespace

// The modes are tried in a fixed order: the rule tables need no land, splitting and checking need
// a land but no store, and only a script run opens a session. The status is 2 for a command line,
// land, script file or store that cannot be used and for content problems; otherwise it is the
// script's own 0 or 1.
int main(int argc, char** argv) {
    CLI::App app{"Wrenholt, headless: runs a script of taps, waits and queries against the game"};
    wrenholt::cli::Options options;
    std::string contentDir = wrenholt::data::defaultLand();
    std::string adverts = "on";
    std::string scriptPath = "-";
    std::string splitInto;
    bool check = false, rules = false;
    app.add_option("--store", options.storePath,
                   "save file (created when missing); default: in memory");
    app.add_option("--content", contentDir, "folder of another land")
        ->check(CLI::ExistingDirectory);
    app.add_option("--adverts", adverts, "whether the advert service is available")
        ->check(CLI::IsMember({"on", "off"}));
    app.add_flag("--check-content", check, "check the land and exit");
    app.add_flag("--rules-json", rules, "print the game's rule tables as JSON and exit");
    app.add_option("--split-land", splitInto,
                   "write the land's documents split for a streamed start into a folder and exit")
        ->check(CLI::ExistingDirectory);
    app.add_option("SCRIPT", scriptPath, "file of commands; - or nothing for standard input");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp is itself a ParseError in CLI11, so it has to be caught first; otherwise
        // asking for help would end with status 2.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "wrenholt-cli: " << e.what() << '\n';
        return 2;
    }
    options.adverts = adverts == "on";
    if (rules) {
        std::cout << wrenholt::game::rulesJson(wrenholt::game::gameRules()).dump(1) << '\n';
        return 0;
    }

    wrenholt::content::Land land;
    try {
        land = wrenholt::render::loadCheckedLand(contentDir);
    } catch (const wrenholt::content::LoadError& e) {
        std::cerr << e.what() << '\n';
        return 2;
    }
    if (!splitInto.empty()) {
        try {
            wrenholt::cli::writeSplitLand(wrenholt::cli::splitLand(land), splitInto);
        } catch (const std::exception& e) {
            std::cerr << "wrenholt-cli: " << e.what() << '\n';
            return 2;
        }
        return 0;
    }
    if (check) {
        auto problems =
            wrenholt::game::checkContent(land, wrenholt::game::gameRules(), clueRecordOf(land));
        // The three checks add to one list, so a single run prints the problems of all of them
        // before it returns 2.
        for (auto& p : wrenholt::render::checkArtBudget(land))
            problems.push_back(std::move(p));
        for (auto& p : wrenholt::cli::checkSight(land, wrenholt::game::gameRules()))
            problems.push_back(std::move(p));
        for (const auto& p : problems)
            std::cout << p << '\n';
        return problems.empty() ? 0 : 2;
    }

    std::ifstream file;
    if (scriptPath != "-") {
        file.open(scriptPath);
        if (!file) {
            std::cerr << "wrenholt-cli: cannot read script " << scriptPath << '\n';
            return 2;
        }
    }
    // The file stream is declared outside the branch that opens it because this reference is used
    // until the script ends.
    std::istream& in = scriptPath == "-" ? std::cin : file;
    std::unique_ptr<wrenholt::cli::Session> session;
    try {
        // The session keeps a reference to the land, not a copy, so the land is declared before it
        // and must stay unchanged and alive until the session is reset.
        session = std::make_unique<wrenholt::cli::Session>(land, options, std::cout);
    } catch (const wrenholt::cli::StoreError& e) {
        std::cerr << "wrenholt-cli: " << e.what() << '\n';
        return 2;
    }
    wrenholt::cli::Script script(*session);
    // Script::run asks for a stop between lines, so the catching has to be in place before it
    // starts.
    wrenholt::cli::catchStopSignals();
    script.run(in);
    const int status = script.status();
    session.reset();  // the quit: the save is flushed
    // Has to follow the reset: if the process ended before it, the session's destructor would not
    // flush the store.
    wrenholt::cli::endByCaughtSignal();
    return status;
}
