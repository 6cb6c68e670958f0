#pragma once
#include <stdexcept>
#include <string>

namespace rpg {

// An error that ends the current callback: a failed assertion or a programming error such as a
// timer set twice. Every callback boundary catches it, logs it and goes on with the next callback.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace rpg
