/*
 * Demangles type names through the C++ ABI library.
 */
#include "core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace rpg {

std::string readableTypeName(const char* mangled) {
    int status = 0;
    // The demangler mallocs its result, so free must release it.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string type = status == 0 && readable ? readable.get() : mangled;
    // Only a leading rpg:: goes; one inside template arguments stays.
    if (type.rfind("rpg::", 0) == 0) type.erase(0, 5);
    return type;
}

}  // namespace rpg
