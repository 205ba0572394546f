/*
 * Does the rectangle and transform arithmetic and converts geometry to and from property-list
 * strings. Rectangle functions go through the min and max helpers, so a negative width or height
 * is read as extending backwards from the origin. Transforms treat points as row vectors, and the
 * translate, scale and rotate forms are all built on CGAffineTransformConcat. Parsing runs through
 * GeometryReader, which must consume the whole text; the lenient readers turn its failure into
 * zeros.
 */
#include "foundation/Geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// With x 10 and width -4 the minimum is 6 and the maximum 10.
CGFloat CGRectGetMinX(const CGRect& r) {
    return std::min(r.origin.x, r.origin.x + r.size.width);
}
CGFloat CGRectGetMaxX(const CGRect& r) {
    return std::max(r.origin.x, r.origin.x + r.size.width);
}
CGFloat CGRectGetMidX(const CGRect& r) {
    return r.origin.x + r.size.width / 2;
}
CGFloat CGRectGetMinY(const CGRect& r) {
    return std::min(r.origin.y, r.origin.y + r.size.height);
}
CGFloat CGRectGetMaxY(const CGRect& r) {
    return std::max(r.origin.y, r.origin.y + r.size.height);
}
CGFloat CGRectGetMidY(const CGRect& r) {
    return r.origin.y + r.size.height / 2;
}
CGFloat CGRectGetWidth(const CGRect& r) {
    return std::fabs(r.size.width);
}
CGFloat CGRectGetHeight(const CGRect& r) {
    return std::fabs(r.size.height);
}

CGRect CGRectStandardize(const CGRect& r) {
    return CGRectMake(CGRectGetMinX(r), CGRectGetMinY(r), CGRectGetWidth(r), CGRectGetHeight(r));
}

// Of two rectangles spanning 0 to 10 and 10 to 20, a point at 10 belongs to the second alone. Zero
// width or height contains nothing.
bool CGRectContainsPoint(const CGRect& r, CGPoint p) {
    return p.x >= CGRectGetMinX(r) && p.x < CGRectGetMaxX(r) && p.y >= CGRectGetMinY(r) &&
           p.y < CGRectGetMaxY(r);
}

// Only an exact zero counts as empty; a negative size still covers an area.
bool CGRectIsEmpty(const CGRect& r) {
    return r.size.width == 0 || r.size.height == 0;
}

// The comparisons are strict, so rectangles that merely share an edge do not intersect.
bool CGRectIntersectsRect(const CGRect& a, const CGRect& b) {
    if (CGRectIsEmpty(a) || CGRectIsEmpty(b)) return false;
    return CGRectGetMinX(a) < CGRectGetMaxX(b) && CGRectGetMinX(b) < CGRectGetMaxX(a) &&
           CGRectGetMinY(a) < CGRectGetMaxY(b) && CGRectGetMinY(b) < CGRectGetMaxY(a);
}

CGRect CGRectIntersection(const CGRect& a, const CGRect& b) {
    // Without this test, rectangles lying apart would give a negative width or height below. Spans
    // of 0 to 10 and 6 to 16 pass it and give x 6, width 4.
    if (!CGRectIntersectsRect(a, b)) return CGRectZero;
    CGFloat x0 = std::max(CGRectGetMinX(a), CGRectGetMinX(b));
    CGFloat y0 = std::max(CGRectGetMinY(a), CGRectGetMinY(b));
    CGFloat x1 = std::min(CGRectGetMaxX(a), CGRectGetMaxX(b));
    CGFloat y1 = std::min(CGRectGetMaxY(a), CGRectGetMaxY(b));
    return CGRectMake(x0, y0, x1 - x0, y1 - y0);
}

CGRect CGRectUnion(const CGRect& a, const CGRect& b) {
    // An empty rectangle is left out altogether; otherwise its origin would stretch the result.
    if (CGRectIsEmpty(a)) return CGRectStandardize(b);
    if (CGRectIsEmpty(b)) return CGRectStandardize(a);
    CGFloat x0 = std::min(CGRectGetMinX(a), CGRectGetMinX(b));
    CGFloat y0 = std::min(CGRectGetMinY(a), CGRectGetMinY(b));
    CGFloat x1 = std::max(CGRectGetMaxX(a), CGRectGetMaxX(b));
    CGFloat y1 = std::max(CGRectGetMaxY(a), CGRectGetMaxY(b));
    return CGRectMake(x0, y0, x1 - x0, y1 - y0);
}

CGAffineTransform CGAffineTransformMake(CGFloat a, CGFloat b, CGFloat c, CGFloat d, CGFloat tx, CGFloat ty) {
    return {a, b, c, d, tx, ty};
}
CGAffineTransform CGAffineTransformMakeTranslation(CGFloat tx, CGFloat ty) {
    return {1, 0, 0, 1, tx, ty};
}
CGAffineTransform CGAffineTransformMakeScale(CGFloat sx, CGFloat sy) {
    return {sx, 0, 0, sy, 0, 0};
}
// A quarter turn takes (1, 0) to about (0, 1): clockwise where y points down, counterclockwise
// where it points up.
CGAffineTransform CGAffineTransformMakeRotation(CGFloat radians) {
    CGFloat s = std::sin(radians), c = std::cos(radians);
    return {c, s, -s, c, 0, 0};
}

// The matrix product t1 × t2, so order matters: scaling by 2 and then moving by 3 gives tx 3,
// while moving first gives tx 6.
CGAffineTransform CGAffineTransformConcat(const CGAffineTransform& t1, const CGAffineTransform& t2) {
    return {t1.a * t2.a + t1.b * t2.c,           t1.a * t2.b + t1.b * t2.d,
            t1.c * t2.a + t1.d * t2.c,           t1.c * t2.b + t1.d * t2.d,
            t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}
// The new step goes in front of t and so is measured in t's own coordinates: moving by 3 under a
// scale of 2 adds 6 to tx. Scale and rotate below follow the same order.
CGAffineTransform CGAffineTransformTranslate(const CGAffineTransform& t, CGFloat tx, CGFloat ty) {
    return CGAffineTransformConcat(CGAffineTransformMakeTranslation(tx, ty), t);
}
CGAffineTransform CGAffineTransformScale(const CGAffineTransform& t, CGFloat sx, CGFloat sy) {
    return CGAffineTransformConcat(CGAffineTransformMakeScale(sx, sy), t);
}
CGAffineTransform CGAffineTransformRotate(const CGAffineTransform& t, CGFloat radians) {
    return CGAffineTransformConcat(CGAffineTransformMakeRotation(radians), t);
}

// Scale 2 with tx 6 has determinant 4 and inverts to scale 0.5 with tx -3: 1 maps to 8, and 8 back
// to 1.
CGAffineTransform CGAffineTransformInvert(const CGAffineTransform& t) {
    CGFloat determinant = t.a * t.d - t.b * t.c;
    if (determinant == 0) return t; // not invertible: unchanged, as the platform answers
    return {t.d / determinant,
            -t.b / determinant,
            -t.c / determinant,
            t.a / determinant,
            (t.c * t.ty - t.d * t.tx) / determinant,
            (t.b * t.tx - t.a * t.ty) / determinant};
}

// Compares exactly, so a transform that is off by a rounding error is not the identity.
bool CGAffineTransformIsIdentity(const CGAffineTransform& t) {
    return t == CGAffineTransformIdentity;
}

CGPoint CGPointApplyAffineTransform(CGPoint p, const CGAffineTransform& t) {
    return {t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty};
}
// A size has no position, so tx and ty are left out. The result can be negative: a quarter turn
// makes (10, 20) about (-20, 10).
CGSize CGSizeApplyAffineTransform(CGSize s, const CGAffineTransform& t) {
    return {t.a * s.width + t.c * s.height, t.b * s.width + t.d * s.height};
}
CGRect CGRectApplyAffineTransform(const CGRect& r, const CGAffineTransform& t) {
    // All four corners are needed, since a rotation can make any of them the extreme one. A
    // quarter turn of {{0,0},{10,20}} gives about {{-20,0},{20,10}}.
    CGPoint corners[4] = {CGPointApplyAffineTransform({CGRectGetMinX(r), CGRectGetMinY(r)}, t),
                          CGPointApplyAffineTransform({CGRectGetMaxX(r), CGRectGetMinY(r)}, t),
                          CGPointApplyAffineTransform({CGRectGetMinX(r), CGRectGetMaxY(r)}, t),
                          CGPointApplyAffineTransform({CGRectGetMaxX(r), CGRectGetMaxY(r)}, t)};
    CGFloat x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const CGPoint& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return CGRectMake(x0, y0, x1 - x0, y1 - y0);
}

namespace {
// A small reader over the geometry string grammar: braces, numbers, commas, spaces.
struct GeometryReader {
    // Points into the caller's string, which must outlive the reader.
    const char* p;
    const char* end;

    void skipSpaces() {
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r'))
            ++p;
    }
    // On a mismatch the spaces stay skipped but the character is not consumed.
    bool expect(char c) {
        skipSpaces();
        if (p < end && *p == c) {
            ++p;
            return true;
        }
        return false;
    }
    bool number(CGFloat& out) {
        skipSpaces();
        // strtod needs a terminated buffer: numbers are short, copy at most 63 characters.
        char buffer[64];
        std::size_t n = 0;
        // Stops at a delimiter without consuming it, leaving it for the next expect.
        while (p + n < end && n < sizeof buffer - 1 && p[n] != ',' && p[n] != '}' && p[n] != '{') {
            buffer[n] = p[n];
            ++n;
        }
        buffer[n] = '\0';
        char* stop = nullptr;
        double value = std::strtod(buffer, &stop);
        // Refuses text with no number at the front, and also infinity and NaN, which strtod would
        // accept.
        if (stop == buffer || !std::isfinite(value)) return false;
        // Only spaces and tabs may follow the number, so "12px" fails rather than reading as 12.
        for (char* rest = stop; *rest; ++rest)
            if (*rest != ' ' && *rest != '\t') return false;
        out = static_cast<CGFloat>(value);
        p += n;
        return true;
    }
    // May have stored the first number when it fails on the second, so callers drop both on
    // failure.
    bool pair(CGFloat& first, CGFloat& second) {
        return expect('{') && number(first) && expect(',') && number(second) && expect('}');
    }
    bool atEnd() {
        skipSpaces();
        return p == end;
    }
};

// The shortest text that reads back as the same float.
std::string floatText(CGFloat value) {
    // Room enough for the shortest form of any float; to_chars adds no terminator, so the string
    // is cut at result.ptr.
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}
} // namespace

std::optional<CGPoint> parsePointString(const std::string& text) {
    GeometryReader reader{text.data(), text.data() + text.size()};
    CGPoint p;
    // Text left after the closing brace makes the whole string unreadable.
    if (!reader.pair(p.x, p.y) || !reader.atEnd()) return std::nullopt;
    return p;
}

std::optional<CGRect> parseRectString(const std::string& text) {
    GeometryReader reader{text.data(), text.data() + text.size()};
    CGRect r;
    if (!reader.expect('{') || !reader.pair(r.origin.x, r.origin.y) || !reader.expect(',') ||
        !reader.pair(r.size.width, r.size.height) || !reader.expect('}') || !reader.atEnd())
        return std::nullopt;
    return r;
}

CGPoint CGPointFromString(const std::string& text) {
    return parsePointString(text).value_or(CGPointZero);
}

CGSize CGSizeFromString(const std::string& text) {
    // Sizes share the grammar of points: "{3,4}" becomes width 3, height 4.
    std::optional<CGPoint> p = parsePointString(text);
    return p ? CGSizeMake(p->x, p->y) : CGSizeZero;
}

CGRect CGRectFromString(const std::string& text) {
    return parseRectString(text).value_or(CGRectZero);
}

std::string NSStringFromCGPoint(CGPoint p) {
    return "{" + floatText(p.x) + ", " + floatText(p.y) + "}";
}
std::string NSStringFromCGSize(CGSize s) {
    return "{" + floatText(s.width) + ", " + floatText(s.height) + "}";
}
// Gives text such as "{{1, 2}, {3, 4}}", which parseRectString reads back.
std::string NSStringFromCGRect(const CGRect& r) {
    return "{" + NSStringFromCGPoint(r.origin) + ", " + NSStringFromCGSize(r.size) + "}";
}
