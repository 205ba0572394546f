/*
 * Pulls the readable parts out of HTML and prepares its bytes and addresses for use. The parser
 * makes one forward pass without building a tree, collecting the title, blocks of text, links and
 * script bodies, and it tolerates unclosed elements by finishing them at the end of the input.
 * Text is gathered raw, then has its character references decoded and its white space collapsed
 * when a block, link or title ends. Two separate helpers convert bytes to UTF-8 and resolve a
 * link's address against that of its page; the parser calls neither, so link addresses come out as
 * the page gives them.
 */
#include "platform/net/HtmlPage.h"

#include "foundation/Text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>

namespace {
// The lambda takes unsigned char because tolower is undefined for negative values, which bytes
// above 0x7F are where char is signed.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Zero, surrogates and values above 0x10FFFF have no usable character here, so U+FFFD is written
// in their place.
void appendUtf8(std::string& out, uint32_t code) {
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
    Text::appendUtf8(out, char32_t(code));
}

struct NamedEntity {
    const char* name;
    uint32_t code;
};
// Names are matched exactly, case included, so "&AMP;" stays as written.
constexpr NamedEntity kEntities[] = {
    {"amp", '&'},      {"lt", '<'},       {"gt", '>'},       {"quot", '"'},     {"apos", '\''},
    {"nbsp", 0xA0},    {"copy", 0xA9},    {"reg", 0xAE},     {"trade", 0x2122}, {"hellip", 0x2026},
    {"mdash", 0x2014}, {"ndash", 0x2013}, {"laquo", 0xAB},   {"raquo", 0xBB},   {"eacute", 0xE9},
    {"egrave", 0xE8},  {"agrave", 0xE0},  {"aacute", 0xE1},  {"ccedil", 0xE7},  {"uuml", 0xFC},
    {"ouml", 0xF6},    {"auml", 0xE4},    {"szlig", 0xDF},   {"euro", 0x20AC},  {"rsquo", 0x2019},
    {"lsquo", 0x2018}, {"rdquo", 0x201D}, {"ldquo", 0x201C}, {"bull", 0x2022},
};

// Character references decoded; an unknown or broken one stays as written.
std::string decodeEntities(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        std::size_t end = text.find(';', i + 1);
        // Allows at most 11 characters between "&" and ";". Past that the "&" is ordinary text,
        // and the loop goes on with the character after it.
        if (end == std::string::npos || end - i > 12) {
            out += '&';
            continue;
        }
        std::string name = text.substr(i + 1, end - i - 1);
        bool decoded = false;
        if (name.size() > 1 && name[0] == '#') {
            bool hex = name[1] == 'x' || name[1] == 'X';
            std::string digits = name.substr(hex ? 2 : 1);
            // Seven digits at most keep the number within 32 bits even in hexadecimal. "&#x41;"
            // leaves the digits "41" and gives "A"; "&#x;" leaves none and stays as written.
            if (!digits.empty() && digits.size() <= 7 &&
                std::all_of(digits.begin(), digits.end(), [hex](unsigned char c) {
                    return hex ? std::isxdigit(c) != 0 : std::isdigit(c) != 0;
                })) {
                appendUtf8(out, uint32_t(std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10)));
                decoded = true;
            }
        } else {
            for (const NamedEntity& entity : kEntities)
                if (name == entity.name) {
                    appendUtf8(out, entity.code);
                    decoded = true;
                    break;
                }
        }
        // Moving to the ";" lets the loop step past it. Decoded output is not scanned again, so
        // "&amp;lt;" becomes the text "&lt;" and not "<".
        if (decoded)
            i = end;
        else
            out += '&';
    }
    return out;
}

// Runs of white space (the no-break space too) as one space, none at the ends.
std::string collapseSpace(const std::string& text) {
    std::string out;
    bool space = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        bool isSpace = std::isspace(c) != 0;
        // The no-break space is the two bytes C2 A0 in UTF-8, so the second must be skipped along
        // with the first. Decoding "&nbsp;" produces this same pair, which is why callers decode
        // before collapsing.
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0) {
            isSpace = true;
            ++i;
        }
        if (isSpace) {
            // A space is only remembered here and written before the next visible character.
            // Leading runs find the output empty and trailing runs are never followed by anything,
            // so both vanish.
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += char(c);
    }
    return out;
}

// Expects the name in lower case, as the parser has made it. Opening and closing tags both count
// as block boundaries.
bool isBlockTag(const std::string& tag) {
    static const char* const blocks[] = {
        "p",   "div",        "br",  "h1", "h2",    "h3",      "h4",      "h5",     "h6",
        "li",  "ul",         "ol",  "tr", "table", "section", "article", "header", "footer",
        "nav", "blockquote", "pre", "hr", "dt",    "dd",      "body"};
    return std::find_if(std::begin(blocks), std::end(blocks), [&](const char* b) { return tag == b; }) !=
           std::end(blocks);
}

// The value of attribute `name` in a tag's inside text ("a href='x' class=y"), or nothing.
bool attribute(const std::string& inside, const std::string& name, std::string& value) {
    std::size_t i = 0;
    // Skip the tag's name.
    while (i < inside.size() && !std::isspace(static_cast<unsigned char>(inside[i])))
        ++i;
    while (i < inside.size()) {
        // Skipping "/" keeps the slash of a self-closing tag from being read as an attribute.
        while (i < inside.size() && (std::isspace(static_cast<unsigned char>(inside[i])) || inside[i] == '/'))
            ++i;
        std::size_t start = i;
        while (i < inside.size() && inside[i] != '=' &&
               !std::isspace(static_cast<unsigned char>(inside[i])) && inside[i] != '/')
            ++i;
        std::string key = lower(inside.substr(start, i - start));
        while (i < inside.size() && std::isspace(static_cast<unsigned char>(inside[i])))
            ++i;
        std::string found;
        // White space around "=" is accepted. An attribute without "=" has an empty value but
        // still counts as found.
        if (i < inside.size() && inside[i] == '=') {
            ++i;
            while (i < inside.size() && std::isspace(static_cast<unsigned char>(inside[i])))
                ++i;
            if (i < inside.size() && (inside[i] == '"' || inside[i] == '\'')) {
                char quote = inside[i++];
                std::size_t close = inside.find(quote, i);
                // A quote that never closes takes the rest of the tag. The index then ends one
                // past the size, which the loop conditions tolerate.
                if (close == std::string::npos) close = inside.size();
                found = inside.substr(i, close - i);
                i = close + 1;
            } else {
                std::size_t vstart = i;
                while (i < inside.size() && !std::isspace(static_cast<unsigned char>(inside[i])))
                    ++i;
                found = inside.substr(vstart, i - vstart);
            }
        }
        if (key.empty()) {
            ++i;
            continue;
        }
        // The key was lowered, so the name asked for must be lower case. The first match wins, and
        // the value is left unchanged when there is none.
        if (key == name) {
            value = decodeEntities(found);
            return true;
        }
    }
    return false;
}
} // namespace

HtmlPage HtmlPage::parse(const std::string& html) {
    HtmlPage page;
    std::string text;     // the block being read
    std::string linkText; // the text of the open link
    bool inLink = false;
    bool inTitle = false;
    std::string titleText;
    // Ends the current block. Blocks with nothing but white space are dropped, so neighbouring
    // block tags add no empty entries.
    auto endBlock = [&] {
        std::string block = collapseSpace(decodeEntities(text));
        if (!block.empty()) page.blocks.push_back(block);
        text.clear();
    };
    // Can be called with no link open. The open flag is set only right after a link is added, so
    // the last link is the one to fill in.
    auto closeLink = [&] {
        if (!inLink) return;
        page.links.back().text = collapseSpace(decodeEntities(linkText));
        inLink = false;
    };

    std::size_t i = 0;
    while (i < html.size()) {
        if (html[i] != '<') {
            std::size_t next = html.find('<', i);
            if (next == std::string::npos) next = html.size();
            std::string run = html.substr(i, next - i);
            // Title text stays out of the blocks. A link's text goes both to its block and to the
            // link, so the block still reads as a whole sentence.
            if (inTitle)
                titleText += run;
            else {
                text += run;
                if (inLink) linkText += run;
            }
            i = next;
            continue;
        }
        // Comments are handled before the search for ">", because a comment may hold that
        // character itself. One that never ends swallows the rest of the page.
        if (html.compare(i, 4, "<!--") == 0) {
            std::size_t end = html.find("-->", i + 4);
            i = end == std::string::npos ? html.size() : end + 3;
            continue;
        }
        std::size_t close = html.find('>', i + 1);
        if (close == std::string::npos) break; // a tag cut off at the end: nothing more to read
        std::string inside = html.substr(i + 1, close - i - 1);
        // The position moves past the tag before any of the branches below, so each "continue"
        // makes progress.
        i = close + 1;
        bool closing = !inside.empty() && inside[0] == '/';
        std::string name;
        for (std::size_t k = closing ? 1 : 0; k < inside.size(); ++k) {
            unsigned char c = static_cast<unsigned char>(inside[k]);
            if (std::isspace(c) || c == '/') break;
            name += char(std::tolower(c));
        }
        // Drops doctypes, processing instructions and brackets with no name directly after them.
        if (name.empty() || name[0] == '!' || name[0] == '?') continue;

        if (!closing && (name == "script" || name == "style")) {
            // Raw text up to the element's end, whatever it holds.
            std::string lowered = lower(html.substr(i));
            // The search runs on a lowered copy that starts at the current position, so the offset
            // found is relative to it and is added back below. Script bodies are kept in their
            // original case; style bodies are discarded.
            std::size_t end = lowered.find("</" + name);
            std::size_t stop = end == std::string::npos ? html.size() : i + end;
            if (name == "script") page.scripts.push_back(html.substr(i, stop - i));
            std::size_t after = end == std::string::npos ? std::string::npos : html.find('>', stop);
            i = after == std::string::npos ? html.size() : after + 1;
            continue;
        }
        if (name == "title") {
            inTitle = !closing;
            if (closing) page.title = collapseSpace(decodeEntities(titleText));
            continue;
        }
        if (name == "a") {
            // Both a new link and a closing tag end the open link, so links never nest. An anchor
            // without an address adds no link, and its text goes just to the block.
            closeLink();
            std::string href;
            if (!closing && attribute(inside, "href", href)) {
                page.links.push_back({href, ""});
                linkText.clear();
                inLink = true;
            }
            continue;
        }
        if (isBlockTag(name)) {
            // A link does not run across a block boundary: its text is what was read before this
            // tag.
            closeLink();
            endBlock();
        }
    }
    // At the end of the input, a title, link or block still open is finished with what it has
    // gathered.
    if (inTitle) page.title = collapseSpace(decodeEntities(titleText));
    closeLink();
    endBlock();
    return page;
}

// Just the two spellings of UTF-8 are checked for bad sequences; any other encoding name, known or
// not, is read as Latin-1.
std::string HtmlText::toUtf8(const std::string& bytes, const std::string& encodingName) {
    std::string name = lower(encodingName);
    std::string out;
    out.reserve(bytes.size());
    if (name == "utf-8" || name == "utf8") {
        for (std::size_t i = 0; i < bytes.size();) {
            unsigned char c = static_cast<unsigned char>(bytes[i]);
            // The lead byte's high bits give the sequence length; 0 marks a stray continuation
            // byte or an impossible lead.
            int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
            bool valid = length > 0 && i + std::size_t(length) <= bytes.size();
            // Keeps the lead byte's payload bits, to which the loop adds six per continuation
            // byte. E2 82 AC starts at 2, becomes 0x82 and ends as 0x20AC, the euro sign.
            uint32_t code = length == 1 ? c : length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
            for (int k = 1; valid && k < length; ++k) {
                unsigned char cont = static_cast<unsigned char>(bytes[i + std::size_t(k)]);
                valid = (cont & 0xC0) == 0x80;
                code = (code << 6) | (cont & 0x3F);
            }
            // Overlong forms are refused like any other bad sequence.
            if (valid && ((length == 2 && code < 0x80) || (length == 3 && code < 0x800) ||
                          (length == 4 && code < 0x10000)))
                valid = false;
            if (valid) {
                out.append(bytes, i, std::size_t(length));
                i += std::size_t(length);
            } else {
                appendUtf8(out, 0xFFFD);
                // Moves on by one byte, not by the length the lead claimed, so a good character
                // after a broken lead survives: C3 41 gives U+FFFD and then "A".
                ++i;
            }
        }
        return out;
    }
    // ISO Latin-1 (and ASCII, a part of it): every byte is its own code point.
    for (unsigned char c : bytes)
        appendUtf8(out, c);
    return out;
}

// Tries the forms of a reference from the most complete to the least: one with its own scheme,
// then empty, "//host", "#fragment", "?query", a path from the root, and last a path relative to
// the base's folder.
std::string HtmlText::resolveAddress(const std::string& base, const std::string& href) {
    // A scheme: letters, digits, "+", "-", "." before the first ":".
    std::size_t colon = href.find(':');
    // The first character must be a letter and a slash is not allowed before the colon, so "12:30"
    // and "page/a:b" are taken as relative.
    if (colon != std::string::npos && colon > 0 && std::isalpha(static_cast<unsigned char>(href[0])) &&
        std::all_of(href.begin(), href.begin() + long(colon),
                    [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; }))
        return href;
    std::size_t schemeEnd = base.find("://");
    if (schemeEnd == std::string::npos) return href;
    // Keeps the colon but not the slashes, since a reference starting with "//" brings its own.
    std::string scheme = base.substr(0, schemeEnd + 1);
    std::size_t pathStart = base.find('/', schemeEnd + 3);
    std::string origin = base.substr(0, pathStart);
    std::string path = pathStart == std::string::npos ? "/" : base.substr(pathStart);
    std::string beforeFragment = base.substr(0, base.find('#'));
    if (href.empty()) return beforeFragment;
    if (href.compare(0, 2, "//") == 0) return scheme + href;
    if (href[0] == '#') return beforeFragment + href;
    // The base's own query is replaced, not extended: "/a?x=1#t" with "?y=2" gives "/a?y=2".
    if (href[0] == '?') return beforeFragment.substr(0, beforeFragment.find('?')) + href;

    std::string joined;
    if (href[0] == '/')
        joined = href;
    else {
        // The query and fragment are cut off before looking for the last slash, as they may hold
        // slashes too: "/a/b?next=/c" has the folder "/a/".
        std::string dir = path.substr(0, path.find_first_of("?#"));
        dir = dir.substr(0, dir.rfind('/') + 1);
        joined = dir + href;
    }
    // Dot segments of the path removed; the query and fragment kept as written.
    std::size_t tail = joined.find_first_of("?#");
    std::string rest = tail == std::string::npos ? "" : joined.substr(tail);
    std::string pathPart = joined.substr(0, tail);
    std::vector<std::string> segments;
    std::size_t start = 1;
    // The bound includes the size itself so that "/a/" yields a last empty segment, which keeps
    // its trailing slash.
    while (start <= pathPart.size()) {
        std::size_t slash = pathPart.find('/', start);
        std::string segment =
            pathPart.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        bool last = slash == std::string::npos;
        // Goes up one folder, and at the root has no effect. "/a/b/../d" becomes "/a/d". As the
        // last segment it still names a folder, so an empty segment is added and "/a/b/.." becomes
        // "/a/".
        if (segment == "..") {
            if (!segments.empty()) segments.pop_back();
            if (last) segments.push_back("");
        } else if (segment == ".") {
            if (last) segments.push_back("");
        } else {
            segments.push_back(segment);
        }
        if (last) break;
        start = slash + 1;
    }
    std::string normalised;
    for (const std::string& segment : segments)
        normalised += "/" + segment;
    if (normalised.empty()) normalised = "/";
    return origin + normalised + rest;
}
