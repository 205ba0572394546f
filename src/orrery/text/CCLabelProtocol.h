#pragma once
// What every label answers: its text.
#include <string>

class CCLabelProtocol {
  public:
    virtual ~CCLabelProtocol() = default;
    virtual void setString(const std::string& text) = 0;
    virtual std::string string() const = 0;
};
