#pragma once
// The programs' option parsing helpers: "--name VALUE" or "--name=VALUE".
#include <cstddef>
#include <string>
#include <vector>

namespace CommandLine {
// Reads the value of the option at args[i] (advancing i past a separate value). A separate value
// that starts with "--" is refused as a forgotten value; such a value is written --name=VALUE.
// False with `error` set when there is no value.
bool takeValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
               std::string& value, std::string* error);
// Whether the argument is the option, alone or as name=value.
bool isOption(const std::string& arg, const std::string& name);
} // namespace CommandLine
