// The pause overlay as the game's menu. Besides the resume controls it opens pages (hint, journal,
// map, settings); a page covers the stage-wide resume control, so a press on its empty parts
// does nothing, and its "Menu" button leads back. A pause always opens on the menu itself.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/hints.hpp"
#include "navigation/dispatcher.hpp"
#include "shell/game_root.hpp"

namespace wrenholt::game {

class Menu {
  public:
    // What the menu reads of the whole land (the hints' model, the journal's clue views, the
    // overlay's pages) it reads in readLand, once the land is whole: before that no pause opens.
    Menu(shell::GameRoot& root, navigation::Dispatcher& dispatcher);
    void readLand();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // After a resume: the overlay shows the menu for the next pause.
    void afterResume();
    // After every save: the journal learns the clues seen since, in the order seen: the scenes
    // that set a clue flag and the detail views with a clue, once entered. It lives in the store
    // ("journal1" ...: a clue flag's number, or kHints + N for the detail view "sN"); a save with
    // no clue seen (a new game) has an empty journal, and an older save without it lists its
    // clues in their flags' order, then the detail views in the land's order.
    void noteClues();

  private:
    void bind(platform::Clip& overlay);
    void open(const std::string& page);
    // After a deactivate the overlay is invisible: a press anywhere on it resumes, as the
    // stage-wide resume control under it would.
    bool invisible();
    // The hint page shows the next step at the level asked for, one more each "Tell me more".
    void showHint(platform::Clip& overlay, int level);
    // The map shows the places the player has been to, the one it stands in (or the close-up
    // hangs from) marked; a tap walks there as a hotspot would.
    void showMap(platform::Clip& overlay);
    void jump(const std::string& label);
    // The settings page: the two volumes a step at a time; the idle pause and the buzz on or off;
    // the web page's stage kept in proportion or stretched.
    void showSettings(platform::Clip& overlay);
    // The journal a page of rows at a time, "More" turning to the next.
    void showJournal(platform::Clip& overlay);
    std::vector<int> journal() const;
    // The journal's things carried, read from the bar: the content codes of its slots in their
    // order, each drawn large with its name; a tap on one shows it larger still (n 0 closes that).
    std::vector<int> carried() const;
    // A thing's name in its cell, or with its count, as the large look says it.
    std::string carriedName(int code, bool look = false) const;
    void showCarried(platform::Clip& overlay);
    void lookAt(int n);
    // Of each journal entry, the view that shows the clue and the locks and boards it is for.
    std::pair<std::string, std::vector<std::string>> entry(int n) const;
    void changeSettings(const std::function<void(shell::PlayerSettings&)>& change);

    shell::GameRoot& root_;
    navigation::Dispatcher& dispatcher_;
    std::optional<Hints> hints_;
    int hintLevel_ = 1;
    int journalPage_ = 0;
    std::array<std::string, shell::kJournal + 1> journalKeys_;
    // The views with a copy of their clues in the journal ("s26"), and what each is for.
    std::map<std::string, std::vector<std::string>> clueViews_;
};

}  // namespace wrenholt::game
