// The one game state record. Fields keep the names the rules, the save keys and the content use;
// numbered families are arrays indexed by their number (element 0 unused).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clip.hpp"
#include "platform/geometry.hpp"
#include "platform/value.hpp"

namespace wrenholt::shell {

using platform::Value;

// A list of the rules: 1-based, element 0 holds the empty text and is never read. Elements that
// were never set hold nothing and read as 0 or the empty text.
class List {
  public:
    List() = default;
    explicit List(std::vector<Value> items) : items_(std::move(items)) {}
    // "", then `count` copies of `v`.
    static List filled(int count, Value v);
    static List of(std::initializer_list<Value> items);

    std::int32_t intAt(size_t i) const {
        return i < items_.size() ? platform::toInt(items_[i]) : 0;
    }
    double realAt(size_t i) const { return i < items_.size() ? platform::toReal(items_[i]) : 0; }
    std::string textAt(size_t i) const {
        return i < items_.size() ? platform::toText(items_[i]) : "";
    }
    const Value& at(size_t i) const;
    void set(size_t i, Value v);
    void push(Value v) { items_.push_back(std::move(v)); }
    void popBack() { items_.pop_back(); }
    bool empty() const { return items_.empty(); }
    size_t size() const { return items_.size(); }
    const std::vector<Value>& items() const { return items_; }

  private:
    std::vector<Value> items_;
};

inline constexpr int kSets = 26;  // set families 1..26; sets 1..13 are in play
inline constexpr int kSetsInPlay = 13;
inline constexpr int kSlots = 54;
inline constexpr int kItems = 72;
// The strip's x on the root for pages 1 to 6, as the rules fix them (pages 5 and 6 lie on the
// other side of the strip's origin). A save holds one of them.
inline constexpr std::array<double, 7> kPageX{0, 403.1, -334.4, -1066.3, -1799.8, 1136.6, 1878.6};
// Pieces in play per set 1..13.
inline constexpr std::array<int, kSetsInPlay + 1> kPiecesInSet{0, 7, 3, 6, 3, 3, 4,
                                                               3, 4, 3, 3, 6, 4, 4};
// Single items in play: "tobj14" to "tobj17".
inline constexpr int kFirstItemInPlay = 14, kLastItemInPlay = 17;
// The land's version, which every save carries: raise it when a change to the tables gives the
// save keys that older saves lack (a new holder's place list), and give the new thing this
// version, so an older save reads its new-game values there instead of being refused.
inline constexpr int kLandVersion = 1;
inline constexpr std::array<int, 8> kTileBoards{1, 2, 3, 4, 6, 7, 8, 9};

// Board puzN (1 to kBoards) is solved when chk(kFirstBoardFlag + N) is set.
inline constexpr int kBoards = 10, kFirstBoardFlag = 35;
constexpr int boardSolvedFlag(std::string_view instance) {
    if (!instance.starts_with("puz")) throw "a board's name is puz and its number";
    int n = 0;
    for (char c : instance.substr(std::string_view("puz").size()))
        n = n * 10 + (c - '0');
    return kFirstBoardFlag + n;
}

// How many elements of each numbered family a new game clears and a save keeps.
inline constexpr int kHints = 10;  // hint
inline constexpr int kViews = 80;  // visited: the scene labels "s1" to "s80"
// journal: the clues seen in the order seen, a clue flag's number or kHints + N for the view "sN"
inline constexpr int kJournal = 24;
inline constexpr int kFlags = 50;         // chk, ckk, csk
inline constexpr int kHolderFlags = 30;   // hkk
inline constexpr int kHolderPlaces = 10;  // the holders' place lists
inline constexpr int kSetPieces = 30;     // bArrN
inline constexpr int kBagItems = 50;      // invArr
inline constexpr int kRows = 10;          // rowArr

// A slot's content code: 1 empty, set K as K + 1, single item N as N + 1.
inline constexpr int kEmptySlotCode = 1;
constexpr int slotCodeOfSet(int set) {
    return set + 1;
}
constexpr int slotCodeOfItem(int item) {
    return item + 1;
}
inline constexpr int kLastSlotCode = slotCodeOfItem(kLastItemInPlay);
// The codes of sets and items must never meet, and every thing in play must have its keys.
static_assert(slotCodeOfSet(kSetsInPlay) < slotCodeOfItem(kFirstItemInPlay),
              "a set in play shows the code of a single item: number the items after the sets");
static_assert(kSetsInPlay <= kSets, "more sets in play than the save keeps");
static_assert(kLastItemInPlay <= kBagItems, "a single item in play beyond what the save keeps");
static_assert(std::all_of(kPiecesInSet.begin(), kPiecesInSet.end(),
                          [](int pieces) { return pieces <= kSetPieces; }),
              "a set with more pieces than the save keeps");

// The bar's page marks: chk49 while a middle page is in view, chk50 while the last one is.
inline constexpr int kMiddlePageFlag = 49, kLastPageFlag = 50;

// One holder's place list: its name, the number of its places and the land version that
// brought it.
struct HolderList {
    const char* name;
    int places;
    int since = 1;
};
inline constexpr std::array<HolderList, 13> kHolderLists{{{"arrA", 3},
                                                          {"arrB", 7},
                                                          {"arrC", 6},
                                                          {"arrD", 3},
                                                          {"arrE", 4},
                                                          {"arrF", 3},
                                                          {"arrG", 4},
                                                          {"arrH", 3},
                                                          {"arrJ", 3},
                                                          {"arrK", 3},
                                                          {"arrL", 6},
                                                          {"arrM", 4},
                                                          {"arrN", 4}}};

static_assert(std::all_of(kHolderLists.begin(), kHolderLists.end(),
                          [](const HolderList& h) {
                              return h.places <= kHolderPlaces && h.since >= 1 &&
                                     h.since <= kLandVersion;
                          }),
              "a holder with more places than the save keeps, or of a land still to come");

// The index in kHolderLists of the list named `name`; a name not there does not compile.
consteval int holderList(std::string_view name) {
    for (size_t h = 0; h < kHolderLists.size(); ++h)
        if (name == kHolderLists[h].name) return static_cast<int>(h);
    throw "no holder list of that name";
}

struct GameState {
    GameState();

    // Flow, clock and HUD.
    bool gameStart = false;  // the one-time set-up of "s1" has run since the start page
    std::int32_t tim = 0;    // play clock, whole seconds
    std::int32_t tid = 0;    // handle of the running clock timer
    std::string min, sec;
    List AddAARR;  // clock values at which a timed advert is asked for
    std::int32_t gameScore = 0;
    bool pauseSound = false;  // the player muted the sound

    // Navigation.
    std::vector<std::string> backArray{"s1"};  // 0-based, unlike the other lists
    std::string pFrame;                        // where the back button leads; kept by the reset
    std::string backFrame;

    // Pick-up and drag in progress.
    bool Fintake = false;  // an icon is flying or being dragged
    std::int32_t sNO = 0, objNO = 0, iobjNO = 0, tcount = 1;
    std::weak_ptr<platform::Clip> mc, mc1;
    std::shared_ptr<platform::Clip> invObj;  // the flying and dragged icon; the record owns it
    List xPos, yPos, posx, posy, EmpArr;
    std::optional<platform::Point> refPoint;

    // Inventory.
    List invArr, isetArr, rowArr;

    // Sets 1..26.
    std::array<std::int32_t, kSets + 1> tNo{}, atNum{};
    std::array<bool, kSets + 1> get{};
    std::array<List, kSets + 1> inchk, bArr;

    // Holders, in the order of kHolderLists.
    std::array<List, kHolderLists.size()> holders;
    List& holder(std::string_view name);

    // Dial and cell positions arrN (only the locks' numbers and the grid's are used), and the
    // scratch fields of the locks and the grid.
    std::array<List, 18> arr;
    std::array<std::int32_t, 18> nor{};
    double count1 = 0, count2 = 0;
    platform::Glow glow1{0xFF0000, 2, 8, 8, 3, 3};

    // Tile boards (numbers in kTileBoards).
    std::array<List, 10> TileArr;
    std::array<bool, 10> FFFnk{};

    // Progress flags.
    std::array<bool, kFlags + 1> chk{}, ckk{}, csk{};
    std::array<bool, kHolderFlags + 1> hkk{};
    std::array<bool, kHints + 1> hint{};
    // visitedN: the player has been to "sN"; what the menu's map shows. Saved like the flags.
    std::array<bool, kViews + 1> visited{};

    // Sound.
    int lastEffect = 0;  // playback of the last sound effect; 0 is the silent placeholder
    std::string bgSndObj = "bgSnd";  // asset class of the background loop
    double bgTransForm = 1.2;
    int bgChannel = 0;

    // Every entry to the start page: all fields to their defaults but the ones kept.
    void resetToDefaults();
    // The values a new game forces at its first arrival at "s1".
    void applyNewGame();
};

}  // namespace wrenholt::shell
