#pragma once
#include "launch/framework/Class.h"

namespace rpg {

// Defines T anew under `super`, quietly: the layer's start defines its classes each time it runs
// (a launcher restart rebuilds every class), so the name it had before is forgotten first.
template <class T>
ClassRecord* redefine(const ClassRecord* super) {
    if (T::Class()) resetClass(T::Class()->classname);
    return T::define(super);
}

}  // namespace rpg
