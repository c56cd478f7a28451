/*
 * Turns lines of text into calls on a Session and prints the answers. run feeds each line to
 * runLine, which splits it into words and either acts on the stage, the notices and the store
 * itself or hands over to pointer, expect or query. query prints nothing but returns an Answer, so
 * a bare query and an expect share the same code, one using its line and the other its value. Bad
 * input gives an error line and the script goes on; only expect sets failed_, which status() turns
 * into the exit code.
 */
#include "cli/script.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

#include "cli/limits.hpp"
#include "cli/script_lines.hpp"
#include "cli/stop_signals.hpp"
#include "game/inspect.hpp"
#include "game/json_text.hpp"
#include "render/cairo_canvas.hpp"
#include "shell/state_json.hpp"

namespace wrenholt::cli {

using nlohmann::json;
using namespace wrenholt::game;

namespace {

std::vector<std::string> split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Whether the word is written as a number, usable or not ("1e999" and "nan" are).
bool looksNumeric(const std::string& s) {
    // Only the end pointer is compared, not the error code: from_chars moves past a well-formed
    // number even when it is out of range. "12px" stops at the p and is no number. An empty word
    // would pass the pointer test, hence the last condition.
    double d = 0;
    return std::from_chars(s.data(), s.data() + s.size(), d).ptr == s.data() + s.size() &&
           !s.empty();
}

// The whole word must be used up, so "5x" is refused, and so is "+5", since from_chars takes no
// leading plus. It does accept "inf" and "nan", which the isfinite test turns away.
std::optional<double> toNumber(const std::string& s) {
    double d = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(d)) return std::nullopt;
    return d;
}

// Goes through a double, so "1e3" gives 1000 while "2.5" is refused. The range is tested before
// the cast, because casting a double that does not fit the integer is undefined. Both limits used
// in this file, a day in milliseconds and the largest int, are exact as doubles.
std::optional<std::int64_t> toWhole(const std::string& s, std::int64_t min, std::int64_t max) {
    auto d = toNumber(s);
    if (!d || *d != std::floor(*d) || *d < static_cast<double>(min) ||
        *d > static_cast<double>(max))
        return std::nullopt;
    return static_cast<std::int64_t>(*d);
}

// A stage point is well inside this; farther ones are typing mistakes.
constexpr double kFarthestPoint = 1e6;

std::optional<double> toCoordinate(const std::string& s) {
    auto d = toNumber(s);
    if (!d || std::fabs(*d) > kFarthestPoint) return std::nullopt;
    return d;
}

// Joins the words from index `from` with single spaces, so runs of blanks collapse: "echo a   b"
// prints "a b". With nothing left the result is empty and echo prints an empty line.
std::string rest(const std::vector<std::string>& w, size_t from) {
    std::string out;
    for (size_t i = from; i < w.size(); ++i)
        out += (out.empty() ? "" : " ") + w[i];
    return out;
}

}  // namespace

void Script::error(const std::string& what) {
    session_.out() << "error: " << what << '\n';
}

bool Script::wordsFit(const Words& w) {
    for (const auto& word : w)
        if (word.size() > kLongestWord) {
            error("a word may be at most " + std::to_string(kLongestWord) +
                  " bytes: " + prefixOf(word));
            return false;
        }
    return true;
}

void Script::run(std::istream& in) {
    // Each command's answer is out before the next is read, so a program can drive the game
    // line by line through a pipe.
    ScriptLines lines(in);
    bool cut = false;
    // The stop is asked for before each read, so a command that has begun is finished and
    // answered, and no further line is taken from the input.
    for (std::string line; !stopRequested() && lines.next(line, cut);) {
        // A cut line is reported but not run, since its beginning alone could be a valid command
        // that means something else.
        if (cut)
            error("a line may be at most " + std::to_string(kLongestLine) +
                  " bytes: " + prefixOf(line));
        else
            runLine(line);
        session_.out().flush();
    }
}

bool Script::isQuery(const std::string& w) const {
    return w == "scene" || w == "get" || w == "state" || w == "store" || w == "element" ||
           w == "tree" || w == "screenshot";
}

// The caller must pass at least one word. A non-empty error means that the other two fields do not
// count; otherwise the line is what a bare query prints and the value is what expect compares.
Script::Answer Script::query(const Words& w) {
    auto& stage = session_.stage();
    const std::string& q = w[0];
    if ((q == "scene" || q == "state" || q == "tree") && w.size() != 1)
        return {{}, {}, "usage: " + q};
    if (q == "store" && w.size() > 2) return {{}, {}, "usage: store [KEY]"};
    if (q == "scene") {
        const auto& root = stage.root();
        std::string label = root.currentLabel();
        // The value is the label where the frame has one and the frame number where it has none,
        // so an expect has to name a labelled scene by its text, not by its number.
        return {
            "scene " + std::to_string(root.currentFrame()) + " " + (label.empty() ? "-" : label),
            label.empty() ? json(root.currentFrame()) : json(label),
            {}};
    }
    if (q == "get") {
        if (w.size() != 2) return {{}, {}, "usage: get FIELD"};
        auto v = fieldJson(session_.game().root().state(), w[1]);
        if (!v) return {{}, {}, "no field " + w[1]};
        return {w[1] + " = " + v->dump(), *v, {}};
    }
    if (q == "state") {
        json s = shell::stateToJson(session_.game().root().state());
        return {"state " + s.dump(), s, {}};
    }
    if (q == "store") {
        if (w.size() == 1) {
            json s = storeJson(session_.store());
            return {"store " + s.dump(), s, {}};
        }
        auto v = session_.store().get(w[1]);
        // A missing key is an answer, not an error: its value is JSON null, so "expect store KEY =
        // null" holds while the key is absent.
        if (!v) return {"store " + w[1] + " absent", nullptr, {}};
        json j = shell::toJson(*v);
        return {"store " + w[1] + " = " + j.dump(), j, {}};
    }
    if (q == "element") {
        if (w.size() < 2 || w.size() > 3) return {{}, {}, "usage: element NAME [KEY]"};
        platform::Clip* c = findElement(stage, w[1]);
        if (!c) return {{}, {}, "no element " + w[1]};
        json j = elementJson(*c);
        if (w.size() == 3) {
            if (!j.contains(w[2])) return {{}, {}, "element " + w[1] + " has no " + w[2]};
            return {"element " + w[1] + " " + w[2] + " = " + j[w[2]].dump(), j[w[2]], {}};
        }
        return {"element " + w[1] + " " + j.dump(), j, {}};
    }
    if (q == "tree") {
        json t = treeJson(stage.root());
        return {"tree " + t.dump(), t, {}};
    }
    if (q == "screenshot") {
        if (w.size() != 2) return {{}, {}, "usage: screenshot FILE"};
        render::DrawList list;
        if (!render::writePng(stage, list, art_, w[1])) return {{}, {}, "cannot write " + w[1]};
        return {"screenshot " + w[1], w[1], {}};
    }
    return {{}, {}, "unknown command " + q};
}

// Reads a point from the words at `at` and sets `next` to the first word after it, on success
// only. Two numeric words are coordinates: in "tap 100 200" next becomes 3. Otherwise one word
// names an element, so in "drag A B" it becomes 2 and then 3. Each failure prints its own error
// except when no word is left, which the caller has to report.
std::optional<platform::Point> Script::pointOf(const Words& w, size_t at, size_t& next) {
    if (at >= w.size()) return std::nullopt;
    if (at + 1 < w.size() && looksNumeric(w[at]) && looksNumeric(w[at + 1])) {
        auto x = toCoordinate(w[at]), y = toCoordinate(w[at + 1]);
        if (!x || !y) {
            error("a point is two numbers from -1000000 to 1000000: " + w[at] + " " + w[at + 1]);
            return std::nullopt;
        }
        next = at + 2;
        return platform::Point{*x, *y};
    }
    platform::Clip* c = findElement(session_.stage(), w[at]);
    if (!c || !c->visibleOnStage()) {
        error("no visible element " + w[at]);
        return std::nullopt;
    }
    platform::Rect b = c->stageBounds();
    next = at + 1;
    // An element is touched at the middle of its bounds: with x 100 and width 40, at 120.
    return platform::Point{b.x + b.w / 2, b.y + b.h / 2};
}

void Script::pointer(const std::string& what, const Words& w) {
    auto& stage = session_.stage();
    size_t next = 1;
    auto p = pointOf(w, 1, next);
    if (!p) {
        // pointOf has already printed an error unless there was no word to read, so the usage line
        // is added in that case alone and one mistake gives one error.
        if (w.size() < 2) error("usage: " + what + " NAME or " + what + " X Y");
        return;
    }
    if (what == "drag") {
        size_t end = next;
        auto to = pointOf(w, next, end);
        if (!to) {
            if (next >= w.size()) error("usage: drag NAME1 NAME2");
            return;
        }
        stage.pointerDown(*p);
        // Ten even moves with the last at the target: dragging from x 100 to 200 passes 110, 120
        // and so on up to 200, so the game sees the pointer travel before it is released there.
        for (int i = 1; i <= 10; ++i)
            stage.pointerMove({p->x + (to->x - p->x) * i / 10, p->y + (to->y - p->y) * i / 10});
        stage.pointerUp(*to);
        return;
    }
    if (next != w.size()) {
        error("unexpected words after " + what);
        return;
    }
    if (what == "tap") {
        stage.pointerDown(*p);
        stage.pointerUp(*p);
    } else if (what == "press") {
        stage.pointerDown(*p);
    } else if (what == "move") {
        stage.pointerMove(*p);
    } else {
        stage.pointerUp(*p);
    }
}

void Script::expect(const std::string& line) {
    // The last " = " divides the query from the value, and the 3 added below skips it: " get score
    // = 5" gives the words "get" and "score" and the value "5".
    auto eq = line.rfind(" = ");
    if (eq == std::string::npos) {
        error("usage: expect QUERY... = VALUE");
        return;
    }
    Words q = split(line.substr(0, eq));
    if (!wordsFit(q)) return;
    std::string value = line.substr(eq + 3);
    auto want = parseJsonText(value, kDeepestValue);
    if (!want.error.empty()) {
        error("the expected value is " + want.error + ": " + prefixOf(value));
        return;
    }
    // A screenshot is a query too, but it writes a file and has no state to compare, so it is
    // refused here.
    if (q.empty() || !isQuery(q[0]) || q[0] == "screenshot") {
        error("expect needs a query");
        return;
    }
    Answer a = query(q);
    // Unlike the usage errors above, a well-formed expect whose query cannot be answered counts as
    // failed and changes the exit status.
    if (!a.error.empty()) {
        error(a.error);
        failed_ = true;
        return;
    }
    // Compared as JSON, not as text: spacing and the order of an object's keys make no difference,
    // and 1 equals 1.0.
    if (a.value == want.value) {
        session_.out() << "ok\n";
    } else {
        session_.out() << "FAIL: got " << a.value.dump() << '\n';
        failed_ = true;
    }
}

void Script::runLine(const std::string& raw) {
    std::string line = raw;
    // expect takes its value from this string and not from the split words, so trailing blanks
    // would otherwise be handed to the JSON parser with it.
    while (!line.empty() &&
           (line.back() == '\r' || std::isspace(static_cast<unsigned char>(line.back()))))
        line.pop_back();
    Words w = split(line);
    // Blank lines and comments give no output at all. A # counts only at the start of the first
    // word; later in a line it is an ordinary character.
    if (w.empty() || w[0][0] == '#') return;
    const std::string& cmd = w[0];
    // An expected value is JSON, which may hold long texts; its words are not the command's.
    if (cmd != "expect" && !wordsFit(w)) return;
    auto& stage = session_.stage();
    if (cmd == "wait") {
        // A word that is no number gets the usage line; a number that cannot be used, such as -5,
        // 2.5 or 1e999, passes on to the message that names the range.
        if (w.size() != 2 || !looksNumeric(w[1])) return error("usage: wait MS");
        auto ms = toWhole(w[1], 0, kLongestWait);
        if (!ms)
            return error("wait takes a whole number of milliseconds from 0 to " +
                         std::to_string(kLongestWait) + ": " + w[1]);
        session_.wait(*ms);
    } else if (cmd == "tap" || cmd == "press" || cmd == "move" || cmd == "release" ||
               cmd == "drag") {
        pointer(cmd, w);
    } else if (cmd == "key") {
        if (w.size() != 2) return error("usage: key K");
        // A single letter is sent as the code of its capital, so "key a" sends 65. A digit is read
        // as a number: "key 7" sends code 7, not the code of the character 7.
        if (w[1].size() == 1 && std::isalpha(static_cast<unsigned char>(w[1][0])))
            stage.keyUp(std::toupper(static_cast<unsigned char>(w[1][0])));
        else if (auto n = toWhole(w[1], 0, std::numeric_limits<int>::max()))
            stage.keyUp(static_cast<int>(*n));
        else
            return error("a key is a letter or a whole number from 0 to 2147483647: " + w[1]);
    } else if (w.size() != 1 && (cmd == "idle" || cmd == "deactivate" || cmd == "activate" ||
                                 cmd == "restart" || cmd == "kill")) {
        // The commands that take no words are caught here when some follow, so their branches
        // below can rely on standing alone.
        error("usage: " + cmd);
    } else if (cmd == "idle" || cmd == "deactivate" || cmd == "activate") {
        using K = platform::AppNotices::Kind;
        session_.notices().raise(cmd == "idle"         ? K::Idle
                                 : cmd == "deactivate" ? K::Deactivate
                                                       : K::Activate);
        stage.drain();
        // Flushed after the drain, so that anything stored while the notice is handled reaches the
        // file as well.
        if (cmd == "deactivate") session_.flushStore();
    } else if (cmd == "restart") {
        session_.restart();
    } else if (cmd == "kill") {
        session_.kill();
    } else if (cmd == "export") {
        if (w.size() != 2) return error("usage: export FILE");
        std::ofstream out(w[1]);
        out << exportedGameJson(session_.store()).dump(2) << '\n';
        if (!out) return error("cannot write " + w[1]);
    } else if (cmd == "import") {
        if (w.size() != 2) return error("usage: import FILE");
        std::ifstream in(w[1], std::ios::binary);
        if (!in) return error("cannot read " + w[1]);
        bool tooLarge = false;
        std::string text = readAtMost(in, kLargestImport, tooLarge);
        if (tooLarge)
            return error("import " + w[1] + " refused: larger than " +
                         std::to_string(kLargestImport) + " bytes");
        auto j = parseJsonText(text);
        // All or nothing: a file with one value the game cannot use leaves the store as it was.
        auto saved = !j.error.empty() ? SavedGame{{}, j.error}
                                      : importedGameFromJson(j.value, session_.store());
        if (!saved.error.empty()) return error("import " + w[1] + " refused: " + saved.error);
        session_.store().replaceAll(saved.values);
        // Flushed at once, so a kill right after an import does not lose it.
        session_.flushStore();
    } else if (cmd == "expect") {
        // Only blanks can precede the command word, so the first match is the command itself and 6
        // is its length. The rest is passed on verbatim, because joining the split words again
        // would collapse runs of blanks inside a JSON text.
        expect(line.substr(line.find("expect") + 6));
    } else if (cmd == "echo") {
        session_.out() << rest(w, 1) << '\n';
    } else if (isQuery(cmd)) {
        Answer a = query(w);
        if (!a.error.empty()) return error(a.error);
        session_.out() << a.line << '\n';
    } else {
        error("unknown command " + cmd);
    }
}

}  // namespace wrenholt::cli
