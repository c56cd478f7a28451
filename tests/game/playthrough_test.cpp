// The whole game played from the first scene to the score, by taps and drags alone: every piece
// and item found, every lock, board and holder opened, the way out taken. It proves the land is
// winnable with its pairing of kits, sockets and contents.
#include <gtest/gtest.h>

#include "support/player.hpp"

namespace wrenholt {
namespace {

using test::Player;

// The order of the steps is the solution itself. Things are carried between scenes, so a pick must
// stay ahead of the step that spends it: tobj16 is picked in s6 and used on hole1 only after the
// walk to s4. Moving a line up can ask for something the player does not hold yet.
void playThrough(Player& p) {
    p.tap("rmove");
    p.tap("lmove");
    p.pick("Gobj21");
    p.tap("kit1");
    p.pick("Gobj44");
    p.goTo("s6");
    for (const char* n : {"Gobj33", "Gobj46", "tobj16"})
        p.pick(n);
    p.goTo("s5");
    for (const char* n : {"Gobj22", "Gobj141"})
        p.pick(n);
    p.goTo("s2");
    p.pick("Gobj43");
    p.solveLock(4);
    p.pick("Gobj32");
    p.solveBoard("puz1", "s27");
    p.pick("Gobj42");
    p.solveLock(1);
    p.pick("Gobj41");
    p.goTo("s3");
    // The one wrong offer of the run, which the count of a single refuseSnd in the test rests on.
    // The same holder is filled properly later, so a refusal must leave it usable.
    p.refuse(2, "blue");
    p.tap("kit2");
    p.pick("Gobj45");
    p.solveBoard("puz2", "s35");
    p.pick("Gobj62");
    p.goTo("s4");
    p.pick("tobj17");
    p.tap("kit3");
    p.pick("Gobj61");
    p.use(16, "hole1");
    p.use(17, "hole4");
    p.pick("Gobj63");
    p.solveLock(2);
    p.pick("Gobj31");
    // A chain: Gobj51, Gobj52 and Gobj53 are picked right after blue, cup and dreen are filled,
    // and pkhull is filled once all three are in hand.
    p.fill("blue");
    p.pick("Gobj51");
    p.fill("cup");
    p.pick("Gobj52");
    p.fill("dreen");
    p.pick("Gobj53");
    p.fill("pkhull");
    p.goTo("s8");
    p.pick("Gobj81");
    p.solveGrid();
    p.pick("Gobj142");
    p.goTo("s9");
    p.pick("Gobj143");
    p.solveLock(6);
    p.pick("Gobj23");
    p.goTo("s10");
    p.pick("Gobj82");
    p.solveBoard("puz4", "s45");
    p.pick("Gobj72");
    p.goTo("s11");
    for (const char* n : {"Gobj25", "Gobj73"})
        p.pick(n);
    p.tap("kit4");
    p.pick("Gobj83");
    p.solveLock(7);
    p.pick("Gobj144");
    p.solveBoard("puz3", "s41");
    p.pick("Gobj24");
    p.fill("ash");
    p.pick("Gobj74");
    p.solveLock(5);
    p.pick("Gobj71");
    p.fill("kaj");
    p.pick("Gobj26");
    p.fill("yellow");
    p.pick("Gobj27");
    p.fill("red");
    p.pick("tobj15");
    p.use(15, "hole2");
    p.solveLock(13);
    p.pick("Gobj93");
    p.goTo("s12");
    p.tap("kit5");
    p.pick("Gobj92");
    p.goTo("s57");
    // Worked part by part instead of through solveBoard, as puz9 is further down.
    for (int k = 1; k <= 4; ++k)
        p.tap("puz5.w" + std::to_string(k));
    p.pick("Gobj91");
    p.solveLock(14);
    p.pick("Gobj94");
    p.solveLock(8);
    p.pick("Gobj112");
    p.fill("atone");
    p.pick("Gobj113");
    p.goTo("s14");
    p.pick("Gobj101");
    p.tap("kit6");
    p.pick("Gobj111");
    p.fill("vill");
    p.pick("tobj14");
    p.use(14, "hole3");
    p.solveBoard("puz6", "s68");
    p.pick("Gobj102");
    p.goTo("s24");
    for (const char* n : {"Gobj133", "Gobj123"})
        p.pick(n);
    p.solveLock(17);
    p.pick("Gobj124");
    p.solveBoard("puz8", "s69");
    p.pick("Gobj103");
    p.fill("pyder");
    p.pick("Gobj125");
    p.solveLock(16);
    p.pick("Gobj121");
    p.goTo("s21");
    p.pick("Gobj122");
    p.goTo("s22");
    p.solveBoard("puz7", "s59");
    p.pick("Gobj132");
    p.goTo("s66");
    // Eleven presses in a fixed order, with a single settle() after the last one and before
    // Gobj126 is picked.
    for (int d : {4, 1, 2, 6, 7, 10, 13, 12, 11, 8, 5})
        p.press("puz9.b" + std::to_string(d));
    p.settle();
    p.pick("Gobj126");
    p.fill("chin");
    p.pick("Gobj134");
    p.goTo("s25");
    p.solveBoard("puz10", "s64");
    p.pick("Gobj131");
    p.fill("pri");
    p.tap("khit6");
    // The test reads the scene as soon as this function returns, so the way out has to have run
    // its course here.
    p.settle();
}

TEST(Playthrough, FromTheFirstSceneToTheScore) {
    Player p;
    try {
        playThrough(p);
    } catch (const std::exception& e) {
        // FAIL returns from the test, so the state and sounds of a half-played game are not judged
        // as well.
        FAIL() << e.what();
    }
    EXPECT_EQ(p.g.scene(), "gameover");
    EXPECT_FALSE(p.g.find("score_txt")->text().empty());
    for (int k = 1; k <= 13; ++k)
        EXPECT_EQ(p.g.state().tNo[k], 0) << "set " << k << " all placed";
    // What a player heard: the four sounds of old at their volumes, and the feedback besides.
    const std::string heard = p.g.events.str();
    // Counts by plain substring. The newline that ends most patterns keeps a longer last number
    // from matching, and the space in "sound stop " keeps "sound stopall" out of that count.
    auto times = [&](const std::string& line) {
        std::size_t n = 0;
        for (auto at = heard.find(line); at != std::string::npos; at = heard.find(line, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(times("sound play btn 3 0\n"), 2u);
    EXPECT_EQ(times("sound play bgSnd 1.2 2147483647\n"), 1u);
    EXPECT_GT(times("sound play clickSnd 3 0\n"), 100u);
    // The script picks 53 Gobj pieces and 4 tobj items, 57 in all.
    EXPECT_GT(times("sound play clicktake 3 0\n"), 50u);
    EXPECT_EQ(times("sound play refuseSnd 3 0\n"), 1u);
    EXPECT_EQ(times("sound play pageSnd 3 0\n"), 2u);
    EXPECT_GT(times("sound play placeSnd 3 0\n"), 40u) << "every piece and item placed";
    // 13 fill calls, and the boards puz1 to puz10: eight through solveBoard, puz5 and puz9 by
    // hand.
    EXPECT_EQ(times("sound play solveSnd 3 0\n"), 13u + 10u) << "every holder and board";
    // 11 locks, 6 kits, 13 holders and 4 sockets already make 34 without the boards.
    EXPECT_GT(times("sound play openSnd 3 0\n"), 30u) << "locks, kits, holders, sockets, boards";
    EXPECT_EQ(times("sound stop "), 0u) << "nothing was paused or muted";
    EXPECT_EQ(times("sound stopall\n"), 1u) << "at the score";
}

}  // namespace
}  // namespace wrenholt
