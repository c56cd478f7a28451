// The draw list as JSON for the page's Canvas 2D painter: colours resolved, transforms absolute.
// The page keeps the list it was given; each change hands over only the items that differ. Its
// records and their short keys are written down in draw_list_schema.json, which both sides'
// tests hold them to.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "render/draw_list.hpp"

namespace wrenholt::web {

class DrawListText {
  public:
    // {"from":F,"to":T,"items":[...]}: the page's items F to T-1 give way to these, and the
    // list is then `list`. The first change hands over every item. Items the page already holds
    // go as {"held":[P,Q]}, its items P to Q-1 as they were before the change: the view left,
    // fading over the new one, is the list the page painted last.
    std::string change(const render::DrawList& list);

  private:
    std::string itemJson(const render::DrawItem& it);
    // Where in before_ an item the same as items[i] is, preferring the one after `after` (where
    // items[i - 1] is); npos when none is.
    std::size_t heldAt(const std::vector<render::DrawItem>& items, std::size_t i, std::size_t after);

    std::vector<std::string> sent_, next_;  // one item's text each, as the page has them
    std::vector<render::DrawItem> before_;  // the items sent_ was written from
    // before_'s places by what each draws, made when an item is looked for away from its place.
    std::unordered_map<const void*, std::vector<std::size_t>> beforeBy_;
    bool indexed_ = false;
    std::unordered_map<const content::Shape*, std::string> shapes_;
};

}  // namespace wrenholt::web
