#pragma once
#include <cstdint>
#include <map>
#include <vector>

namespace rpg {

// Every source entry of PetAdvanceConfig to its targets: the target keys of its rows, then each
// row's `hideId` that is not 0 (a hidden target). Empty until the table is registered.
std::map<int64_t, std::vector<int64_t>> BuildPetAdvanceIndex();

}  // namespace rpg
