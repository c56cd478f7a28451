#include "monkey.hpp"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>

#include "checks.hpp"
#include "cli/script.hpp"
#include "cli/session.hpp"
#include "game/inspect.hpp"
#include "inventory/use_targets.hpp"
#include "shell/state_json.hpp"

namespace wrenholt::monkey {

namespace {

using platform::Clip;
using platform::Point;

// Quiet time after each batch: longer than any flight, reveal or delayed look of the game.
constexpr int kSettleMs = 4000;

struct Target {
    std::string name;
    Point at;
};

std::string point(Point p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f %.1f", p.x, p.y);
    return buf;
}

class Player {
  public:
    Player(const content::Land& land, const Settings& settings)
        : settings_(settings), rng_(settings.seed) {
        cli::Options options;
        options.storePath = settings.storePath;
        session_ = std::make_unique<cli::Session>(land, options, out_);
        script_ = std::make_unique<cli::Script>(*session_);
    }

    Outcome play() {
        do_("wait 100");
        while (outcome_.events < settings_.events && outcome_.problems.empty()) {
            for (int i = 0; i < settings_.batch; ++i)
                event();
            settle();
        }
        outcome_.finalState = shell::stateToJson(session_->game().root().state()).dump();
        return std::move(outcome_);
    }

  private:
    void do_(const std::string& line) {
        outcome_.script += line + "\n";
        ++outcome_.events;
        script_->runLine(line);
        const auto& state = session_->game().root().state();
        int pieces = 0;
        for (const auto& h : inventory::kHolders)
            for (int p = 1; p <= h.places(); ++p)
                pieces += state.bArr[h.set].intAt(p) == 1 ? 1 : 0;
        outcome_.pieces = std::max(outcome_.pieces, pieces);
        scenes_.insert(session_->stage().root().currentLabel());
        outcome_.scenes = static_cast<int>(scenes_.size());
        // The driver's own answers are not what the monkey looks at; errors would be its bugs.
        std::string said = out_.str();
        out_.str("");
        for (std::istringstream in(said); std::getline(in, said);)
            if (said.rfind("error: ", 0) == 0) fail("the driver said " + said);
    }

    void fail(const std::string& problem) {
        outcome_.problems.push_back(problem);
        outcome_.script += "# " + problem + "\n";
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

    // Named, visible, non-empty elements on stage, where a tap would land.
    std::vector<Target> targets() {
        std::vector<Target> out;
        std::vector<Clip*> todo{&session_->stage().root()};
        while (!todo.empty()) {
            Clip* c = todo.back();
            todo.pop_back();
            if (!c->visible()) continue;
            for (const auto& child : c->children())
                todo.push_back(child.get());
            platform::Rect b = c->stageBounds();
            if (c->name().empty() || c == &session_->stage().root() || b.w <= 0 || b.h <= 0)
                continue;
            Point at{b.x + b.w / 2, b.y + b.h / 2};
            if (at.x < 0 || at.y < 0 || at.x > 1280 || at.y > 720) continue;
            out.push_back({c->name(), at});
        }
        return out;
    }

    // The elements a player reaches for most: ways on, things to pick up, the bar, the back button.
    static bool telling(const std::string& name) {
        static const std::regex kinds(
            "s[0-9]+|Gobj[0-9]+|tobj[0-9]+|obj[0-9]+|bck_btn|start_btn|play_btn|dead|q[0-9]+|"
            "b[0-9]+|c[0-9]+|op[0-9]+|rmove|lmove|[a-n][0-9]|hole[1-4]|btn1?");
        static std::map<std::string, bool> seen;
        auto it = seen.find(name);
        if (it == seen.end()) it = seen.emplace(name, std::regex_match(name, kinds)).first;
        return it->second;
    }

    // A holder's place or a socket: where a dragged piece or item may go.
    static bool isPlace(const std::string& name) {
        return (name.size() == 2 && name[0] >= 'a' && name[0] <= 'n' && std::isdigit(name[1])) ||
               (name.size() == 5 && name.rfind("hole", 0) == 0 && name[4] >= '1' && name[4] <= '4');
    }

    Point somewhere() { return {double(pick(1280)), double(pick(720))}; }

    Point anyTarget() {
        auto all = targets();
        if (all.empty()) return somewhere();
        std::vector<const Target*> good;
        for (const auto& t : all)
            if (telling(t.name)) good.push_back(&t);
        if (!good.empty() && chance(0.75)) return good[pick(int(good.size()))]->at;
        return all[pick(int(all.size()))].at;
    }

    // A drag from a filled slot of the bar to a place a piece or an item could go.
    void dragFromSlot() {
        std::vector<Point> slots;
        for (int n = 1; n <= 54; ++n) {
            Clip* s = game::findElement(session_->stage(), "panel_mc.obj" + std::to_string(n));
            if (s && s->visibleOnStage() && s->currentFrame() != 1) {
                platform::Rect b = s->stageBounds();
                slots.push_back({b.x + b.w / 2, b.y + b.h / 2});
            }
        }
        if (slots.empty()) return do_("tap " + point(anyTarget()));
        std::vector<Point> places;
        for (const auto& t : targets()) {
            if (isPlace(t.name)) places.push_back(t.at);
        }
        Point to = !places.empty() && chance(0.7) ? places[pick(int(places.size()))] : anyTarget();
        do_("drag " + point(slots[pick(int(slots.size()))]) + " " + point(to));
    }

    void event() {
        int r = pick(1000);
        // On the start page a player who has a game mostly goes on with it.
        Clip* resume = game::findElement(session_->stage(), "dead");
        if (session_->stage().root().currentLabel() == "startPage" && resume &&
            resume->visibleOnStage() && resume->currentFrame() == 2 && chance(0.8))
            return do_("tap dead");
        if (r < 380) return do_("tap " + point(anyTarget()));
        if (r < 530) return dragFromSlot();
        if (r < 570) return do_("press " + point(anyTarget()));
        if (r < 610) return do_("move " + point(chance(0.5) ? anyTarget() : somewhere()));
        if (r < 650) return do_("release " + point(chance(0.5) ? anyTarget() : somewhere()));
        if (r < 690) return do_("tap " + point(somewhere()));
        if (r < 720) {
            static const char* keys[] = {"P", "M", "A", "Z", "13", "27", "32"};
            return do_(std::string("key ") + keys[pick(7)]);
        }
        if (r < 880) {
            static const int waits[] = {0, 1, 50, 200, 400, 499, 500, 501, 1000};
            int ms = chance(0.5) ? waits[pick(9)] : pick(2000);
            return do_("wait " + std::to_string(ms));
        }
        if (r < 905) return do_("idle");
        if (r < 930) return do_("deactivate");
        if (r < 985) return do_("activate");
        ++outcome_.restarts;
        do_(r < 992 ? "restart" : "kill");
        do_("wait 100");
    }

    void settle() {
        ++outcome_.batches;
        do_("release " + point(session_->stage().pointer()));
        game::Game& g = session_->game();
        const bool playing = inPlay(g) && !paused(g);
        const int frame = g.stage().root().currentFrame();
        const int before = g.root().state().tim;
        do_("wait " + std::to_string(kSettleMs));
        game::Game& after = session_->game();
        for (const auto& p : checkAtRest(after))
            fail(p);
        if (playing && inPlay(after) && !paused(after) &&
            after.stage().root().currentFrame() == frame &&
            after.root().state().tim < before + kSettleMs / 1000 - 1)
            fail("the clock stood at " + std::to_string(after.root().state().tim) + " after " +
                 std::to_string(kSettleMs) + " ms of play from " + std::to_string(before));
    }

    Settings settings_;
    std::mt19937_64 rng_;
    std::ostringstream out_;
    std::unique_ptr<cli::Session> session_;
    std::unique_ptr<cli::Script> script_;
    Outcome outcome_;
    std::set<std::string> scenes_;
};

}  // namespace

Outcome run(const content::Land& land, const Settings& settings) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(settings.storePath + suffix, ec);
    return Player(land, settings).play();
}

}  // namespace wrenholt::monkey
