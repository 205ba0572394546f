#include "platform/system/CommandLine.h"

namespace CommandLine {
bool takeValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
               std::string& value, std::string* error) {
    const std::string& arg = args[i];
    if (arg.size() > name.size() && arg.compare(0, name.size() + 1, name + "=") == 0) {
        value = arg.substr(name.size() + 1);
        return true;
    }
    if (i + 1 >= args.size()) {
        if (error) *error = "option " + name + " needs a value";
        return false;
    }
    // "--screenshot --headless" is a forgotten value, not a file named "--headless"; a value that
    // really starts with "--" is written as name=value.
    if (args[i + 1].rfind("--", 0) == 0) {
        if (error)
            *error = "option " + name + " needs a value, not the option \"" + args[i + 1] + "\" (write " +
                     name + "=VALUE for a value that starts with \"--\")";
        return false;
    }
    value = args[++i];
    return true;
}

bool isOption(const std::string& arg, const std::string& name) {
    return arg == name || arg.rfind(name + "=", 0) == 0;
}
} // namespace CommandLine
