#include "render/art_budget.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <thread>

namespace wrenholt::render {

namespace {

// A child's exit code for a picture librsvg could not draw.
constexpr int kNotDrawn = 3;
// A child that neither finishes nor spends its processor time (stopped, or starved for this
// long) is given up on.
constexpr auto kLongestWait = std::chrono::seconds(60);
// How many pictures are drawn at once, at most: making each process costs tens of milliseconds
// of copying this one's page tables.
constexpr unsigned kAtOnce = 8;
// AddressSanitizer's allocator, which every allocation of librsvg and cairo goes through in such
// a build, is slower and keeps what is freed for a while: there the budget is this many times
// larger, so that a picture is judged as the game's own build would draw it.
#if defined(__SANITIZE_ADDRESS__)
#define WRENHOLT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WRENHOLT_ASAN 1
#endif
#endif
#ifdef WRENHOLT_ASAN
constexpr double kBuildSlack = 4;
#else
constexpr double kBuildSlack = 1;
#endif

std::size_t residentBytes(pid_t pid) {
    std::ifstream statm("/proc/" + std::to_string(pid) + "/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

[[noreturn]] void drawAndExit(const content::SvgArt& art, int width, int height,
                              double cpuSeconds) {
    // The processor time this process spends drawing, not the kernel's on its behalf (copying
    // the pages it shares with the checker): past it the kernel ends it (SIGVTALRM).
    itimerval limit{};
    limit.it_value.tv_sec = static_cast<time_t>(cpuSeconds);
    limit.it_value.tv_usec = static_cast<suseconds_t>(std::fmod(cpuSeconds, 1.0) * 1e6);
    ::signal(SIGVTALRM, SIG_DFL);
    ::setitimer(ITIMER_VIRTUAL, &limit, nullptr);
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(art.data.data()),
                                              art.data.size(), nullptr);
    if (!h) ::_exit(kNotDrawn);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    bool drawn = rsvg_handle_render_document(h, cr, &viewport, nullptr);
    cairo_surface_flush(surface);
    ::_exit(drawn ? 0 : kNotDrawn);
}

struct Drawing {
    const content::SvgArt* art;
    pid_t pid;
    std::chrono::steady_clock::time_point started;
    bool tooLarge = false;
};

}  // namespace

std::vector<std::string> checkArtBudget(const content::Land& land, const ArtBudget& budget) {
    std::map<std::string, const content::SvgArt*> pictures;
    for (const auto& [name, symbol] : land.symbols)
        for (const auto& layer : symbol.art)
            if (layer.svg && !layer.svg->data.empty())
                pictures.emplace(layer.svg->file, &*layer.svg);

    const std::string size = std::to_string(land.width) + "x" + std::to_string(land.height);
    const std::string cpu = std::to_string(std::lround(budget.cpuSeconds * 1000)) + " ms";
    const std::string memory = std::to_string(budget.bytes >> 20) + " MiB";
    // The child starts with the pages it shares with this process; only what it adds counts.
    const std::size_t shared = residentBytes(::getpid());
    const auto bytes = static_cast<std::size_t>(static_cast<double>(budget.bytes) * kBuildSlack);
    std::map<std::string, std::string> problems;
    std::vector<Drawing> drawing;
    const std::size_t atOnce = std::clamp(std::thread::hardware_concurrency(), 1u, kAtOnce);
    auto next = pictures.begin();
    while (next != pictures.end() || !drawing.empty()) {
        while (next != pictures.end() && drawing.size() < atOnce) {
            pid_t pid = ::fork();
            if (pid == 0)
                drawAndExit(*next->second, land.width, land.height,
                            budget.cpuSeconds * kBuildSlack);
            if (pid < 0) {
                problems[next->first] = "cannot be tried: no process to draw it in";
            } else {
                drawing.push_back({next->second, pid, std::chrono::steady_clock::now()});
            }
            ++next;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        for (auto it = drawing.begin(); it != drawing.end();) {
            int status = 0;
            rusage usage{};
            pid_t done = ::wait4(it->pid, &status, WNOHANG, &usage);
            const std::string& file = it->art->file;
            if (done == 0) {
                if (residentBytes(it->pid) > shared + bytes) it->tooLarge = true;
                if (it->tooLarge || std::chrono::steady_clock::now() - it->started > kLongestWait)
                    ::kill(it->pid, SIGKILL);
                ++it;
                continue;
            }
            const std::size_t peak = static_cast<std::size_t>(usage.ru_maxrss) * 1024;
            if (it->tooLarge || peak > shared + bytes)
                problems[file] = "drawing it once at " + size + " needs more than " + memory;
            else if (WIFSIGNALED(status) && WTERMSIG(status) == SIGVTALRM)
                problems[file] =
                    "drawing it once at " + size + " takes more than " + cpu + " of processor time";
            else if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                problems[file] = "drawing it once at " + size + " did not end";
            else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                problems[file] = "librsvg cannot draw it";
            it = drawing.erase(it);
        }
    }
    std::vector<std::string> lines;
    for (const auto& [file, why] : problems)
        lines.push_back("art: " + file + ": " + why);
    return lines;
}

}  // namespace wrenholt::render
