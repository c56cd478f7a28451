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
    // list is then `list`. The first change hands over every item.
    std::string change(const render::DrawList& list);

  private:
    std::string itemJson(const render::DrawItem& it);

    std::vector<std::string> sent_, next_;  // one item's text each, as the page has them
    std::vector<render::DrawItem> before_;  // the items sent_ was written from
    std::unordered_map<const content::Shape*, std::string> shapes_;
};

}  // namespace wrenholt::web
