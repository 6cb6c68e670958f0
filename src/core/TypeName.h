#pragma once
#include <string>

namespace rpg {

// A C++ type's name as its source writes it, from the compiler's mangled name (typeid(T).name()),
// without the project's own namespace: "ui::CheckBox", not "N3rpg2ui8CheckBoxE". A name that does
// not demangle is given as it is.
std::string readableTypeName(const char* mangled);

}  // namespace rpg
