// The look of the inventory's page arrows: at either end of the strip the arrow that would lead
// off it gives way to its end-of-strip mark.
#pragma once

namespace wrenholt::shell {
class GameRoot;
}

namespace wrenholt::inventory {

// FFF3 on the last page (chk50), FFF2 on a middle page (chk49), FFF1 on the first.
void applyArrowLook(shell::GameRoot& root);

}  // namespace wrenholt::inventory
