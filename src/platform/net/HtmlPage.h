#pragma once
// What the stand-in web view shows of a page: its title, its text in blocks and its links. The
// page is read, never run: scripts are kept as text, styles and comments are dropped. Any input is
// taken; broken markup gives what could be read.
#include <string>
#include <vector>

struct HtmlLink {
    std::string href; // as written in the page, entities decoded
    std::string text;
};

struct HtmlPage {
    std::string title;
    // Text of the body, one entry per block (paragraph, heading, list item, line break...).
    std::vector<std::string> blocks;
    std::vector<HtmlLink> links;
    // The text of each script element, in order.
    std::vector<std::string> scripts;

    // `html` in UTF-8.
    static HtmlPage parse(const std::string& html);
};

namespace HtmlText {
// The bytes in the named encoding turned into UTF-8: "utf-8" (bad sequences become U+FFFD),
// "iso-8859-1"/"latin1" and "us-ascii"; an empty or unknown name reads as ISO Latin-1, as the
// web does for text without a charset. Names compare without case.
std::string toUtf8(const std::string& bytes, const std::string& encodingName);
// `href` made absolute against `base` ("http://h/a/b" + "../c" = "http://h/c"); an address that
// has a scheme is returned as it is.
std::string resolveAddress(const std::string& base, const std::string& href);
} // namespace HtmlText
