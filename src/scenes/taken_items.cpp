#include "scenes/taken_items.hpp"

#include "navigation/piece_name.hpp"
#include "shell/game_root.hpp"

namespace wrenholt::scenes {

const std::vector<LooseThings>& looseThings() {
    static const std::vector<LooseThings> table{
        {5, {"Gobj21"}},
        {6, {"Gobj43"}},
        {8, {"tobj17"}},
        {9, {"Gobj22", "Gobj141"}},
        {10, {"Gobj33", "Gobj46", "tobj16"}},
        {12, {"Gobj81"}},
        {13, {"Gobj143"}},
        {14, {"Gobj82"}},
        {15, {"Gobj25", "Gobj73"}},
        {18, {"Gobj101"}},
        {25, {"Gobj122"}},
        {28, {"Gobj133", "Gobj123"}},
    };
    return table;
}

bool taken(const shell::GameRoot& root, const std::string& name) {
    const auto& s = root.state();
    if (name.rfind("tobj", 0) == 0) {
        auto n = navigation::readItemNumber(name);
        return n && s.invArr.intAt(*n) == 1;
    }
    auto p = navigation::readPieceName(name);
    return p && p->set >= 1 && p->set <= shell::kSets && s.bArr[p->set].intAt(p->piece) == 1;
}

void hideTaken(shell::GameRoot& root, int frame) {
    for (const auto& loose : looseThings()) {
        if (loose.frame != frame) continue;
        for (const char* name : loose.names)
            if (platform::Clip* c = root.find(name); c && taken(root, name)) c->setVisible(false);
    }
}

}  // namespace wrenholt::scenes
