#include "scenes/taken_items.hpp"

#include "navigation/piece_name.hpp"
#include "shell/game_root.hpp"

namespace wrenholt::scenes {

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
    for (const auto& loose : kLooseThings) {
        if (loose.frame != frame) continue;
        for (const char* name : loose.names)
            if (platform::Clip* c = root.find(name); c && taken(root, name)) c->setVisible(false);
    }
}

}  // namespace wrenholt::scenes
