// Cairo's entry points, opened when the news board first draws its artwork (see
// platform/system/OnDemandLibrary.h). Linked, Cairo and its font and X libraries loaded before every run's
// first frame, though most runs never show the board. Without the library every drawing is empty:
// a surface of no size, no path, no extents.
#include "platform/system/OnDemandLibrary.h"

#include <cairo-ft.h>
#include <cairo.h>

namespace {
// The static is built on the first call, once even if threads race, so the forwarders below share
// one library object whatever order they are first called in.
OnDemandLibrary& cairoLibrary() {
    static OnDemandLibrary library("libcairo.so.2", "the news board's artwork is left empty");
    return library;
}

} // namespace

// Binds the shared library so that the list below gives only what differs. The parameter and
// argument lists are passed in parentheses because their commas would otherwise split them into
// further macro arguments.
#define PELLO_CAIRO(returnType, name, parameters, arguments, fallback)                                       \
    PELLO_FORWARD_TO(cairoLibrary(), returnType, name, parameters, arguments, fallback)

// The last argument is the answer without the library: a null pointer from what creates an object,
// 0 from what measures one, and nothing from a void entry, whose trailing comma must stay because
// the macro takes five arguments. The answers fit together: a null surface goes into cairo_create,
// which gives a null context, which the drawing entries then take without effect, and a reader of
// the surface finds a width and height of 0.
PELLO_CAIRO(cairo_surface_t*, cairo_image_surface_create, (cairo_format_t format, int width, int height),
            (format, width, height), nullptr)
PELLO_CAIRO(unsigned char*, cairo_image_surface_get_data, (cairo_surface_t * surface), (surface), nullptr)
PELLO_CAIRO(int, cairo_image_surface_get_width, (cairo_surface_t * surface), (surface), 0)
PELLO_CAIRO(int, cairo_image_surface_get_height, (cairo_surface_t * surface), (surface), 0)
PELLO_CAIRO(int, cairo_image_surface_get_stride, (cairo_surface_t * surface), (surface), 0)
PELLO_CAIRO(void, cairo_surface_flush, (cairo_surface_t * surface), (surface), )
PELLO_CAIRO(void, cairo_surface_destroy, (cairo_surface_t * surface), (surface), )
PELLO_CAIRO(cairo_t*, cairo_create, (cairo_surface_t * target), (target), nullptr)
PELLO_CAIRO(void, cairo_destroy, (cairo_t * cr), (cr), )
PELLO_CAIRO(void, cairo_save, (cairo_t * cr), (cr), )
PELLO_CAIRO(void, cairo_restore, (cairo_t * cr), (cr), )
PELLO_CAIRO(void, cairo_push_group, (cairo_t * cr), (cr), )
PELLO_CAIRO(void, cairo_pop_group_to_source, (cairo_t * cr), (cr), )
PELLO_CAIRO(void, cairo_translate, (cairo_t * cr, double tx, double ty), (cr, tx, ty), )
PELLO_CAIRO(void, cairo_scale, (cairo_t * cr, double sx, double sy), (cr, sx, sy), )
PELLO_CAIRO(void, cairo_rotate, (cairo_t * cr, double angle), (cr, angle), )
PELLO_CAIRO(void, cairo_new_path, (cairo_t * cr), (cr), )
PELLO_CAIRO(void, cairo_new_sub_path, (cairo_t * cr), (cr), )
PELLO_CAIRO(void, cairo_close_path, (cairo_t * cr), (cr), )
PELLO_CAIRO(void, cairo_move_to, (cairo_t * cr, double x, double y), (cr, x, y), )
PELLO_CAIRO(void, cairo_line_to, (cairo_t * cr, double x, double y), (cr, x, y), )
PELLO_CAIRO(void, cairo_curve_to,
            (cairo_t * cr, double x1, double y1, double x2, double y2, double x3, double y3),
            (cr, x1, y1, x2, y2, x3, y3), )
PELLO_CAIRO(void, cairo_arc,
            (cairo_t * cr, double xc, double yc, double radius, double angle1, double angle2),
            (cr, xc, yc, radius, angle1, angle2), )
PELLO_CAIRO(void, cairo_rectangle, (cairo_t * cr, double x, double y, double width, double height),
            (cr, x, y, width, height), )
PELLO_CAIRO(void, cairo_path_destroy, (cairo_path_t * path), (path), )
PELLO_CAIRO(void, cairo_clip, (cairo_t * cr), (cr), )
PELLO_CAIRO(void, cairo_fill, (cairo_t * cr), (cr), )
PELLO_CAIRO(void, cairo_stroke, (cairo_t * cr), (cr), )
PELLO_CAIRO(void, cairo_paint, (cairo_t * cr), (cr), )
PELLO_CAIRO(void, cairo_paint_with_alpha, (cairo_t * cr, double alpha), (cr, alpha), )
PELLO_CAIRO(void, cairo_set_fill_rule, (cairo_t * cr, cairo_fill_rule_t fillRule), (cr, fillRule), )
PELLO_CAIRO(void, cairo_set_line_width, (cairo_t * cr, double width), (cr, width), )
PELLO_CAIRO(void, cairo_set_line_cap, (cairo_t * cr, cairo_line_cap_t lineCap), (cr, lineCap), )
PELLO_CAIRO(void, cairo_set_source, (cairo_t * cr, cairo_pattern_t* source), (cr, source), )
PELLO_CAIRO(void, cairo_set_source_rgba, (cairo_t * cr, double red, double green, double blue, double alpha),
            (cr, red, green, blue, alpha), )
PELLO_CAIRO(cairo_pattern_t*, cairo_pattern_create_linear, (double x0, double y0, double x1, double y1),
            (x0, y0, x1, y1), nullptr)
PELLO_CAIRO(cairo_pattern_t*, cairo_pattern_create_radial,
            (double cx0, double cy0, double radius0, double cx1, double cy1, double radius1),
            (cx0, cy0, radius0, cx1, cy1, radius1), nullptr)
PELLO_CAIRO(void, cairo_pattern_add_color_stop_rgba,
            (cairo_pattern_t * pattern, double offset, double red, double green, double blue, double alpha),
            (pattern, offset, red, green, blue, alpha), )
PELLO_CAIRO(void, cairo_pattern_set_extend, (cairo_pattern_t * pattern, cairo_extend_t extend),
            (pattern, extend), )
PELLO_CAIRO(void, cairo_pattern_destroy, (cairo_pattern_t * pattern), (pattern), )
PELLO_CAIRO(cairo_font_face_t*, cairo_ft_font_face_create_for_ft_face, (FT_Face face, int loadFlags),
            (face, loadFlags), nullptr)
PELLO_CAIRO(void, cairo_select_font_face,
            (cairo_t * cr, const char* family, cairo_font_slant_t slant, cairo_font_weight_t weight),
            (cr, family, slant, weight), )
PELLO_CAIRO(void, cairo_set_font_face, (cairo_t * cr, cairo_font_face_t* fontFace), (cr, fontFace), )
PELLO_CAIRO(void, cairo_set_font_size, (cairo_t * cr, double size), (cr, size), )
PELLO_CAIRO(void, cairo_show_text, (cairo_t * cr, const char* utf8), (cr, utf8), )

// Entries that answer through their arguments: without the library the answers are empty.
extern "C" cairo_path_t* cairo_copy_path(cairo_t* cr) {
    // The lookup runs in the static's initialiser, so it happens on the first call only and its
    // result, a null one included, is kept for the process. Taking the type from the header's
    // declaration keeps the pointer's signature in step with cairo.h.
    static const auto forwarded = cairoLibrary().entryAs<decltype(&::cairo_copy_path)>("cairo_copy_path");
    if (forwarded) return forwarded(cr);
    // Static because the caller uses the pointer after this returns. The error status and a
    // num_data of 0 tell a caller that there is nothing to walk, so a loop over the elements ends
    // at once. Every caller gets this same object, and nothing frees it: without the library
    // cairo_path_destroy does nothing.
    static cairo_path_t empty{CAIRO_STATUS_NO_MEMORY, nullptr, 0};
    return &empty;
}

// Written by hand because the macro's fallback is only a return value, while this result travels
// through pointers. Without the library the four targets must still be set, or the caller would
// read uninitialised numbers.
extern "C" void cairo_path_extents(cairo_t* cr, double* x1, double* y1, double* x2, double* y2) {
    static const auto forwarded =
        cairoLibrary().entryAs<decltype(&::cairo_path_extents)>("cairo_path_extents");
    // Returning a void call is valid C++ and leaves before the fallback below. The fallback writes
    // through all four pointers untested, so a caller must pass real ones; the box it gives has x2
    // - x1 = 0 and y2 - y1 = 0.
    if (forwarded) return forwarded(cr, x1, y1, x2, y2);
    *x1 = *y1 = *x2 = *y2 = 0;
}

// Without the library each field becomes 0, so line spacing worked out from the ascent, descent or
// height comes to 0 instead of to stray memory.
extern "C" void cairo_font_extents(cairo_t* cr, cairo_font_extents_t* extents) {
    static const auto forwarded =
        cairoLibrary().entryAs<decltype(&::cairo_font_extents)>("cairo_font_extents");
    if (forwarded) return forwarded(cr, extents);
    *extents = {};
}

// The zeroed answer includes the width and the advance, so a text centred by its width starts
// exactly at the centre and a pen moved by the advance stays where it was.
extern "C" void cairo_text_extents(cairo_t* cr, const char* utf8, cairo_text_extents_t* extents) {
    static const auto forwarded =
        cairoLibrary().entryAs<decltype(&::cairo_text_extents)>("cairo_text_extents");
    if (forwarded) return forwarded(cr, utf8, extents);
    *extents = {};
}

#undef PELLO_CAIRO
