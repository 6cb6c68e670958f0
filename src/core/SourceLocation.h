#pragma once

namespace rpg {

// Where a call was written, taken at the call site by default arguments. Stands in for
// std::source_location, which the clang used for the fuzz targets cannot compile with this
// standard library.
class SourceLocation {
public:
    static constexpr SourceLocation current(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                                            const char* function = __builtin_FUNCTION()) {
        return SourceLocation(file, line, function);
    }
    constexpr const char* file_name() const { return file_; }
    constexpr int line() const { return line_; }
    constexpr const char* function_name() const { return function_; }

private:
    constexpr SourceLocation(const char* file, int line, const char* function)
        : file_(file), line_(line), function_(function) {}
    const char* file_;
    int line_;
    const char* function_;
};

}  // namespace rpg
