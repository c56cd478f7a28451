/*
 * Shows exactly one of two clips for each arrow, picked from the two page flags; with neither flag
 * set the page counts as the first, and a path that finds no clip is skipped.
 */
#include "inventory/page_arrows.hpp"

#include "shell/game_root.hpp"

namespace wrenholt::inventory {

namespace {

void show(shell::GameRoot& root, const char* path, bool visible) {
    if (platform::Clip* c = root.find(path)) c->setVisible(visible);
}

}  // namespace

void applyArrowLook(shell::GameRoot& root) {
    const auto& s = root.state();
    const bool first = !s.chk[shell::kLastPageFlag] && !s.chk[shell::kMiddlePageFlag],
               last = s.chk[shell::kLastPageFlag];
    show(root, "lmove.endpoint1", first);
    show(root, "lmove.lb", !first);
    show(root, "rmove.endpoint1", last);
    show(root, "rmove.rb", !last);
}

}  // namespace wrenholt::inventory
