/*
 * Fills printf-like placeholders in a text with typed arguments. fill copies plain characters and
 * stops at each '%', where parse reads the placeholder into a Spec and render writes the argument
 * according to its real type. Numbers go through a directive rebuilt from the parsed parts, so the
 * text is never itself passed to printf as a format. Whatever cannot be parsed or matched to an
 * argument stays in the result as written.
 */
#include "foundation/TextTemplate.h"

#include <cctype>
#include <cstdio>
#include <cstring>

// The last return relies on an argument that is neither integer nor real holding a text.
std::string TextArgument::description() const {
    if (const long long* i = integer()) return std::to_string(*i);
    if (const double* d = real()) {
        // Seventeen significant digits are enough for any double, so this is the fallback when no
        // shorter form reads back equal. 0.1 stops at one digit instead of showing
        // 0.10000000000000001. A NaN equals nothing, itself included, and always ends here.
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.17g", *d);
        // The shortest text that reads back the same.
        for (int precision = 1; precision < 17; ++precision) {
            char shorter[64];
            std::snprintf(shorter, sizeof shorter, "%.*g", precision, *d);
            if (std::strtod(shorter, nullptr) == *d) return shorter;
        }
        return buffer;
    }
    return *text();
}

namespace {

struct Spec {
    std::string flags;
    // -1 means not given, which differs from 0: "%.0f" asks for no decimals, "%f" for printf's
    // default.
    int width = -1;
    int precision = -1;
    std::string length;
    char conversion = 0;
    int position = 0;    // 1-based; 0 for the next argument
    std::size_t end = 0; // index just past the placeholder
};

// Reads the placeholder that starts at text[start] ('%'); false when it is not one we understand.
bool parse(std::string_view text, std::size_t start, Spec& spec) {
    std::size_t i = start + 1;
    // Takes at most four digits, so the value stays within 9999. A fifth digit is left unread and
    // then fails as a conversion letter, so "%12345d" remains plain text.
    auto digits = [&](int& out) {
        std::size_t from = i;
        long value = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - from < 4)
            value = value * 10 + (text[i++] - '0');
        if (i == from) return false;
        out = int(value);
        return true;
    };
    // A position: digits followed by '$'.
    {
        // Digits here may be a width instead, so without a '$' the reading goes back. In "%05d"
        // that lets the 0 be read again as a flag and the 5 as the width.
        std::size_t save = i;
        int position = 0;
        if (digits(position) && i < text.size() && text[i] == '$' && position > 0) {
            spec.position = position;
            ++i;
        } else {
            i = save;
        }
    }
    while (i < text.size() && std::strchr("-+ 0#", text[i]) && spec.flags.size() < 5)
        spec.flags += text[i++];
    int width = 0;
    if (digits(width)) spec.width = width;
    if (i < text.size() && text[i] == '.') {
        ++i;
        int precision = 0;
        spec.precision = digits(precision) ? precision : 0;
    }
    // Length letters are accepted but play no part in rendering: "%d" and "%lld" print the same,
    // since integers are handled as long long.
    while (i < text.size() && (text[i] == 'l' || text[i] == 'h' || text[i] == 'q') && spec.length.size() < 2)
        spec.length += text[i++];
    if (i >= text.size()) return false;
    char c = text[i];
    // '*' and 'n' are not in the list, so a placeholder uses one argument at most.
    if (!std::strchr("@sdiuDUfFeEgGxXc", c)) return false;
    spec.conversion = c;
    spec.end = i + 1;
    return true;
}

// The printf directive for one checked value, built from the parsed parts only.
std::string directive(const Spec& spec, const char* lengthAndConversion) {
    std::string d = "%" + spec.flags;
    if (spec.width >= 0) d += std::to_string(spec.width);
    if (spec.precision >= 0) d += "." + std::to_string(spec.precision);
    d += lengthAndConversion;
    return d;
}

// The first call only measures. The buffer has one byte more for the terminating zero, which the
// final resize takes off. The argument types must agree with the directive, since nothing converts
// them here.
template <class... Args> std::string print(const std::string& format, Args... args) {
    int size = std::snprintf(nullptr, 0, format.c_str(), args...);
    if (size <= 0) return {};
    std::string out(std::size_t(size) + 1, '\0');
    std::snprintf(out.data(), out.size(), format.c_str(), args...);
    out.resize(std::size_t(size));
    return out;
}

// The text of one placeholder for its argument; false when the argument does not fit.
bool render(const Spec& spec, const TextArgument& argument, std::string& out) {
    switch (spec.conversion) {
    case '@':
    case 's': {
        std::string text = argument.description();
        // Precision cuts before width pads: "%5.1s" with "ab" gives four blanks and "a". A width
        // of -1 never pads.
        if (spec.precision >= 0 && std::size_t(spec.precision) < text.size())
            text.resize(std::size_t(spec.precision));
        if (spec.width > int(text.size())) {
            std::string pad(std::size_t(spec.width) - text.size(), ' ');
            text = spec.flags.find('-') != std::string::npos ? text + pad : pad + text;
        }
        out += text;
        return true;
    }
    case 'd':
    case 'i':
    case 'D':
    case 'u':
    case 'U':
    case 'x':
    case 'X':
    case 'c': {
        // A real loses its fraction, 2.9 giving 2; a text is refused, which leaves the placeholder
        // as written.
        long long value;
        if (const long long* i = argument.integer())
            value = *i;
        else if (const double* r = argument.real())
            value = static_cast<long long>(*r);
        else
            return false;
        if (spec.conversion == 'c') {
            out += static_cast<char>(value);
            return true;
        }
        char conversion = spec.conversion == 'D' ? 'd' : spec.conversion == 'U' ? 'u' : spec.conversion;
        // The ll matches the long long passed along: "%05d" with 42 becomes "%05lld" and prints
        // 00042.
        std::string tail = std::string("ll") + conversion;
        out += print(directive(spec, tail.c_str()), value);
        return true;
    }
    default: { // f F e E g G
        double value;
        // An integer is widened to double, so 3 under "%.1f" prints 3.0.
        if (const double* r = argument.real())
            value = *r;
        else if (const long long* i = argument.integer())
            value = double(*i);
        else
            return false;
        char tail[2] = {spec.conversion, 0};
        out += print(directive(spec, tail), value);
        return true;
    }
    }
}

} // namespace

namespace TextTemplate {

std::string fill(std::string_view text, std::initializer_list<TextArgument> arguments) {
    return fill(text, arguments.begin(), arguments.size());
}

std::string fill(std::string_view text, const TextArgument* arguments, std::size_t count) {
    std::string out;
    out.reserve(text.size() + 16);
    // Counts only placeholders without a position: in "%2$s %s" the second one takes the first
    // argument.
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '%') {
            out += text[i++];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        Spec spec;
        if (!parse(text, i, spec)) {
            // Only the '%' is copied, and the scan goes on with the character after it.
            out += text[i++]; // not a placeholder we know: the '%' is plain text
            continue;
        }
        std::size_t index = spec.position > 0 ? std::size_t(spec.position - 1) : next;
        // Moves on even if the argument turns out not to fit, so later placeholders keep their own
        // arguments.
        if (spec.position == 0) ++next;
        // The index is checked before the argument is touched, and a refusing render has added
        // nothing to the result, so the placeholder can be copied whole.
        if (index >= count || !render(spec, arguments[index], out))
            out.append(text.substr(i, spec.end - i)); // no fitting argument: as written
        i = spec.end;
    }
    return out;
}

} // namespace TextTemplate
