#include "game/land_contract.hpp"

#include <sstream>

#include "shell/game_state.hpp"

namespace wrenholt::game {

namespace {

// "q1..q4" style ranges expand to q1 q2 q3 q4; "drw1:q1..q4" prefixes each with "drw1.".
std::vector<std::string> expand(const std::string& names) {
    std::vector<std::string> out;
    std::istringstream in(names);
    for (std::string word; in >> word;) {
        std::string prefix;
        if (auto colon = word.find(':'); colon != std::string::npos) {
            prefix = word.substr(0, colon) + ".";
            out.push_back(word.substr(0, colon));
            word = word.substr(colon + 1);
        }
        auto dots = word.find("..");
        if (dots == std::string::npos) {
            out.push_back(prefix + word);
            continue;
        }
        size_t digit = word.find_first_of("0123456789");
        std::string stem = word.substr(0, digit);
        int from = std::stoi(word.substr(digit, dots - digit));
        int to = std::stoi(word.substr(dots + 2 + stem.size()));
        for (int i = from; i <= to; ++i)
            out.push_back(prefix + stem + std::to_string(i));
    }
    return out;
}

std::vector<FrameNames> build() {
    std::string hud =
        "panel_mc:obj1..obj54 panel_mc:pill1..pill5 panel_mc:pill11..pill12 pauseBg:btn1 "
        "pauseBg:btn "
        "pause_btn mute_btn time_txt walkthrough_btn rmove:endpoint1 rmove:rb lmove:endpoint1 "
        "lmove:lb "
        "rhit1..rhit3 stopAction_mc cont";
    std::vector<std::pair<int, std::string>> frames = {
        {2, "start_btn dead"},
        {3, "play_btn"},
        {5, "Gobj21 kit1 drw1:Gobj41 drw2:Gobj31"},
        {6, "Gobj43 puz1:Gobj42 drw4:Gobj32"},
        {7, "kit2 puz2:Gobj62 blue:a1..a3 blue:op1 hole4"},
        {8, "tobj17 kit3 pkhull:d1..d3 pkhull:op4 hole1"},
        {9, "Gobj22 Gobj141 cup:c1..c6 cup:op2"},
        {10, "Gobj33 Gobj46 tobj16 dreen:f1..f3 dreen:Gobj53"},
        {11, "kaj:n1..n4 kaj:op17 drw5:Gobj71"},
        {12, "Gobj81 bwa1:Gobj142 yellow:e1..e4 yellow:op19"},
        {13, "Gobj143 drw6:Gobj23 puz3:Gobj24 ash:h1..h3 ash:op18"},
        {14, "Gobj82 puz4:Gobj72 red:b1..b7 red:op20"},
        {15, "Gobj25 Gobj73 kit4 drw7:Gobj144 hole2 s70"},
        {16, "kit5 puz5:w1..w4 puz5:op22"},
        {17, "drw8:q1..q3 drw8:op23 atone:a1..a4 atone:Gobj113"},
        {18, "Gobj101 kit6"},
        {19, "vill:k1..k3 vill:op27"},
        {20, "drw13:op25"},
        {21, "drw14:Gobj94 hole3 pyder:j1..j3 pyder:op30"},
        {22, "drw16:q1..q5 drw16:op29"},
        {23, "puz9:b1..b14 puz9:h1..h28 puz9:Gobj126"},
        {24, "puz6:Gobj102"},
        {25, "Gobj122 puz10:Gobj131"},
        {26, "puz7:Gobj132"},
        {27, "chin:l1..l6 chin:op31"},
        {28, "Gobj133 Gobj123 drw17:Gobj124 puz8:Gobj103"},
        {29, "pri:m1..m4 pri:op32"},
        {31, "puz1:b1..b11"},
        {33, "drw2:q1..q13"},
        {35, "drw1:q1..q4"},
        {39, "puz2:b1..b7"},
        {43, "drw4:q1..q9"},
        {45, "puz3:b1..b13"},
        {47, "drw6:q1..q4"},
        {49, "puz4:b1..b7"},
        {51, "bwa1:b1..b16"},
        {53, "drw5:q1..q5"},
        {55, "drw7:q1..q5"},
        {57, "drw13:q1..q4"},
        {59, "drw14:q1..q14"},
        {61, "puz5"},
        {63, "puz7:b1..b16"},
        {65, "drw17:q1..q4"},
        {68, "puz10:b1..b9"},
        {70, "puz9"},
        {72, "puz6:b1..b12"},
        {73, "puz8:b1..b5"},
        {74, "hole2"},
        {85, ""},
        {86, "score_txt pAgain_btn"},
    };
    std::vector<FrameNames> out;
    out.push_back({5, 86, expand(hud)});
    out.push_back({30, 84, {"bck_btn"}});
    for (const auto& [frame, names] : frames)
        out.push_back({frame, frame, expand(names)});
    return out;
}

}  // namespace

const std::vector<FrameNames>& landContract() {
    static const std::vector<FrameNames> contract = build();
    return contract;
}

const std::vector<int>& requiredFrames() {
    static const std::vector<int> frames = [] {
        std::vector<int> f;
        for (int main = 5; main <= 29; ++main)
            f.push_back(main);
        for (int closeUp :
             {31, 33, 35, 39, 43, 45, 47, 49, 51, 53, 55, 57, 59, 61, 63, 65, 68, 70, 72, 73, 74})
            f.push_back(closeUp);
        return f;
    }();
    return frames;
}

std::vector<std::string> piecesAndItems() {
    std::vector<std::string> names;
    for (int k = 1; k <= shell::kSetsInPlay; ++k)
        for (int p = 1; p <= shell::kPiecesInSet[k]; ++p)
            names.push_back("Gobj" + std::to_string(k + 1) + std::to_string(p));
    for (int n = shell::kFirstItemInPlay; n <= shell::kLastItemInPlay; ++n)
        names.push_back("tobj" + std::to_string(n));
    return names;
}

}  // namespace wrenholt::game
