#pragma once
// Filling the placeholders of a text that comes from data (a localised string, a table) with
// typed arguments. The text is never handed to printf as a format: each placeholder is read
// here, checked against its argument and written by code. Understood: "%@" (any argument in its
// text form), "%s", "%d" "%i" "%u" "%ld" "%lld" "%lu" (whole numbers), "%f" "%e" "%g" with flags,
// width and precision ("%.2f", "%05d"), "%x" "%X", "%c", positions ("%2$@"), and "%%". A
// placeholder that is not understood, or that has no fitting argument, is printed as written.
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

class TextArgument {
  public:
    TextArgument(int v) : value_(static_cast<long long>(v)) {}
    TextArgument(long v) : value_(static_cast<long long>(v)) {}
    TextArgument(long long v) : value_(v) {}
    TextArgument(unsigned v) : value_(static_cast<long long>(v)) {}
    TextArgument(float v) : value_(static_cast<double>(v)) {}
    TextArgument(double v) : value_(v) {}
    TextArgument(const char* v) : value_(std::string(v ? v : "")) {}
    TextArgument(std::string v) : value_(std::move(v)) {}
    TextArgument(std::string_view v) : value_(std::string(v)) {}

    const long long* integer() const { return std::get_if<long long>(&value_); }
    const double* real() const { return std::get_if<double>(&value_); }
    const std::string* text() const { return std::get_if<std::string>(&value_); }
    // Whole numbers in decimal, reals in their shortest form, texts as they are.
    std::string description() const;

  private:
    std::variant<long long, double, std::string> value_;
};

namespace TextTemplate {
std::string fill(std::string_view text, std::initializer_list<TextArgument> arguments);
std::string fill(std::string_view text, const TextArgument* arguments, std::size_t count);
} // namespace TextTemplate
