#pragma once
// The engine extras' named failures ("GridBase", "Frame Grabber", "FlipX3D", ...): a C++ exception
// carrying the name and the reason, so a caller can catch one and go on.
#include <stdexcept>
#include <string>

class CCException : public std::runtime_error {
  public:
    CCException(std::string name, std::string reason)
        : std::runtime_error(name + ": " + reason), name_(std::move(name)), reason_(std::move(reason)) {}
    const std::string& name() const { return name_; }
    const std::string& reason() const { return reason_; }

  private:
    std::string name_;
    std::string reason_;
};
