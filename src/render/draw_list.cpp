#include "render/draw_list.hpp"

#include "platform/stage.hpp"

namespace wrenholt::render {

bool DrawList::update(const platform::Stage& stage) {
    if (revision_ == stage.revision() && !items_.empty()) return false;
    revision_ = stage.revision();
    items_.clear();
    add(stage.root(), platform::Transform{}, 1);
    return true;
}

void DrawList::add(const platform::Clip& c, const platform::Transform& parent, double alpha) {
    if (!c.visible() || c.alpha() <= 0) return;
    platform::Transform t = c.localTransform().then(parent);
    alpha *= std::min(c.alpha(), 1.0);
    DrawItem begin;
    begin.kind = DrawItem::Kind::GroupBegin;
    begin.clip = &c;
    begin.glow = c.glow();
    if (auto m = c.mask()) begin.mask = parent.apply(*m);
    begin.transform = t;
    begin.alpha = alpha;
    items_.push_back(begin);
    const int frame = c.currentFrame();
    for (const auto& layer : c.symbol().art) {
        if (!layer.span.covers(frame)) continue;
        if (layer.svg) {
            DrawItem item;
            item.kind = DrawItem::Kind::Svg;
            item.svg = &*layer.svg;
            item.transform = t;
            item.alpha = alpha;
            items_.push_back(item);
        }
        for (const auto& s : layer.shapes) {
            DrawItem item;
            item.shape = &s;
            item.transform = t;
            item.alpha = alpha * s.alpha;
            items_.push_back(item);
        }
    }
    if (c.isText() && !c.text().empty()) {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.textStyle = &c.symbol().textStyle;
        item.text = c.text();
        item.transform = t;
        item.alpha = alpha;
        items_.push_back(item);
    }
    for (const auto& child : c.children())
        add(*child, t, alpha);
    DrawItem end;
    end.kind = DrawItem::Kind::GroupEnd;
    end.clip = &c;
    items_.push_back(end);
}

}  // namespace wrenholt::render
