// One placed instance of a symbol: its frame is its state, its children follow its timeline.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/model.hpp"
#include "platform/events.hpp"
#include "platform/geometry.hpp"

namespace wrenholt::platform {

class Stage;

struct Glow {
    std::uint32_t color = 0xFF0000;
    double alpha = 1, blurX = 6, blurY = 6, strength = 2;
    int quality = 1;
};

class Clip : public std::enable_shared_from_this<Clip> {
  public:
    using Ptr = std::shared_ptr<Clip>;

    Clip(Stage& stage, const content::Symbol& symbol, std::string name, int placementIndex);
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // A handle that does not keep the clip alive; every clip lives in a shared_ptr.
    std::weak_ptr<Clip> weak() { return shared_from_this(); }
    const content::Symbol& symbol() const { return *symbol_; }
    const std::string& name() const { return name_; }
    Stage& stage() const { return *stage_; }
    bool isButton() const { return symbol_->kind == content::Symbol::Kind::Button; }
    bool isText() const { return symbol_->kind == content::Symbol::Kind::Text; }

    // Timeline. A goto to the frame already shown changes nothing but the playing state.
    int currentFrame() const { return frame_; }
    std::string currentLabel() const { return symbol_->labelOf(frame_); }
    bool playing() const { return playing_; }
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    // Unknown labels are ignored, as the runtime the rules were written for did.
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(const std::string& label);
    void play() { playing_ = symbol_->frameCount > 1; }
    void stop() { playing_ = false; }
    void nextFrameByClock();

    // Display properties; every change marks the tree for redrawing.
    bool visible() const { return visible_; }
    void setVisible(bool v);
    double alpha() const { return alpha_; }
    void setAlpha(double a);
    double x() const { return x_; }
    double y() const { return y_; }
    void setPosition(double x, double y);
    void setX(double x) { setPosition(x, y_); }
    void setY(double y) { setPosition(x_, y); }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScale(double sx, double sy);
    const std::optional<Glow>& glow() const { return glow_; }
    void setGlow(std::optional<Glow> g);
    const std::string& text() const { return text_; }
    void setText(std::string t);

    bool handCursor = false;
    bool mouseEnabled = true;
    bool mouseChildren = true;

    // Tree.
    Clip* parent() const { return parent_; }
    const std::vector<Ptr>& children() const { return children_; }
    Clip* child(const std::string& name) const;
    // The placement it was made from; null when code added it.
    const content::Placement* placement() const;
    // A dotted path of instance names from this clip: "panel_mc.obj12".
    Clip* find(const std::string& path) const;
    void addChild(Ptr c);
    void removeChild(Clip* c);
    bool onStage() const;
    bool visibleOnStage() const;
    // The box of the parent's space outside which nothing of this clip is drawn or hit.
    std::optional<Rect> mask() const;

    // Coordinates.
    Transform localTransform() const { return {scaleX_, scaleY_, x_, y_}; }
    Transform toStage() const;
    Point localToGlobal(Point p) const { return toStage().apply(p); }
    Point globalToLocal(Point p) const { return toStage().invert(p); }
    // Bounds of the drawn subtree in this clip's own space / on the stage.
    Rect localBounds() const;
    Rect stageBounds() const;
    bool hitTestObject(const Clip& other) const {
        return stageBounds().overlaps(other.stageBounds());
    }
    // The art of this clip alone (not its children) covers the local point.
    bool artContains(Point local) const;

    // Events.
    void on(EventType type, const std::string& handlerId, Handler fn) {
        listeners_.add(type, handlerId, std::move(fn));
    }
    void off(EventType type, const std::string& handlerId) { listeners_.remove(type, handlerId); }
    bool hasListener(EventType type, const std::string& id) const {
        return listeners_.has(type, id);
    }
    const Listeners& listeners() const { return listeners_; }

  private:
    friend class Stage;
    // Shows that frame: rebuilds the children the timeline changes and queues the entry actions.
    void showFrame(int target);
    void buildChildren(int oldFrame, std::vector<Ptr>& created);
    void touch();

    Stage* stage_;
    const content::Symbol* symbol_;
    std::string name_;
    int placementIndex_;  // -1: added by code
    int frame_ = 0;
    bool playing_ = false;
    bool visible_ = true;
    double alpha_ = 1, x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1;
    std::optional<Glow> glow_;
    std::string text_;
    Clip* parent_ = nullptr;
    std::vector<Ptr> children_;
    Listeners listeners_;
};

}  // namespace wrenholt::platform
