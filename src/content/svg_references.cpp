#include "content/svg_references.hpp"

#include <algorithm>
#include <cctype>

namespace wrenholt::content {

namespace {

char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Case-insensitive search from `from`.
size_t findNoCase(std::string_view text, std::string_view word, size_t from) {
    auto it = std::search(text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size())),
                          text.end(), word.begin(), word.end(),
                          [](char a, char b) { return lower(a) == lower(b); });
    return it == text.end() ? std::string_view::npos : static_cast<size_t>(it - text.begin());
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           findNoCase(text.substr(0, prefix.size()), prefix, 0) == 0;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

size_t skipSpace(std::string_view text, size_t at) {
    while (at < text.size() && isSpace(text[at]))
        ++at;
    return at;
}

// A reference target that stays inside the document.
bool inside(std::string_view target) {
    size_t start = 0;
    while (start < target.size() && isSpace(target[start]))
        ++start;
    target.remove_prefix(start);
    return (!target.empty() && target[0] == '#') || startsWithNoCase(target, "data:image/png") ||
           startsWithNoCase(target, "data:image/jpeg");
}

std::string shortened(std::string_view target) {
    return std::string(target.substr(0, 60)) + (target.size() > 60 ? "..." : "");
}

// href="..." in any namespace (href, xlink:href), also inside processing instructions.
std::string hrefProblem(std::string_view svg) {
    for (size_t at = findNoCase(svg, "href", 0); at != std::string_view::npos;
         at = findNoCase(svg, "href", at + 4)) {
        char before = at ? svg[at - 1] : ' ';
        if (!isSpace(before) && before != ':') continue;
        size_t eq = skipSpace(svg, at + 4);
        if (eq >= svg.size() || svg[eq] != '=') continue;
        size_t open = skipSpace(svg, eq + 1);
        if (open >= svg.size() || (svg[open] != '"' && svg[open] != '\'')) continue;
        size_t close = svg.find(svg[open], open + 1);
        std::string_view target =
            svg.substr(open + 1, close == std::string_view::npos ? close : close - open - 1);
        if (!inside(target)) return "href \"" + shortened(target) + "\"";
    }
    return "";
}

// url(...) in attributes and style sheets (fill="url(other.svg#g)", background: url(x.png)).
std::string urlProblem(std::string_view svg) {
    for (size_t at = findNoCase(svg, "url(", 0); at != std::string_view::npos;
         at = findNoCase(svg, "url(", at + 4)) {
        size_t start = skipSpace(svg, at + 4);
        if (start < svg.size() && (svg[start] == '"' || svg[start] == '\'')) ++start;
        size_t end = svg.find(')', start);
        std::string_view target =
            svg.substr(start, end == std::string_view::npos ? end : end - start);
        if (!inside(target)) return "url(" + shortened(target) + ")";
    }
    return "";
}

// <!DOCTYPE ... SYSTEM "..."> or <!ENTITY ... SYSTEM "...">: a document type or entity in
// another file.
std::string declarationProblem(std::string_view svg) {
    for (size_t at = svg.find("<!"); at != std::string_view::npos; at = svg.find("<!", at + 2)) {
        if (svg.compare(at, 4, "<!--") == 0 || svg.compare(at, 9, "<![CDATA[") == 0) continue;
        size_t end = svg.find('>', at);
        std::string_view decl = svg.substr(at, end == std::string_view::npos ? end : end - at);
        // An internal subset may hold entities of its own; look at each of them.
        size_t subset = decl.find('[');
        std::string_view head = decl.substr(0, subset);
        for (std::string_view word : {"SYSTEM", "PUBLIC"})
            if (findNoCase(head, word, 0) != std::string_view::npos)
                return "a declaration that names another file (" + shortened(head) + ")";
    }
    return "";
}

// The document without its comments, which neither renderer reads.
std::string withoutComments(std::string_view svg) {
    std::string out;
    for (size_t at = 0; at < svg.size();) {
        size_t open = svg.find("<!--", at);
        out.append(svg.substr(at, open == std::string_view::npos ? open : open - at));
        if (open == std::string_view::npos) break;
        size_t close = svg.find("-->", open + 4);
        at = close == std::string_view::npos ? svg.size() : close + 3;
    }
    return out;
}

}  // namespace

std::string outsideReference(std::string_view document) {
    const std::string text = withoutComments(document);
    const std::string_view svg = text;
    if (findNoCase(svg, "@import", 0) != std::string_view::npos) return "a style sheet @import";
    for (auto check : {declarationProblem, hrefProblem, urlProblem})
        if (std::string problem = check(svg); !problem.empty()) return problem;
    return "";
}

}  // namespace wrenholt::content
