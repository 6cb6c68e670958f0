#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"

namespace rpg {

class Item;

// The stone slots a piece of a grade (1 to 3) has; 0 for any other grade.
int64_t opEquipStarToStoneCount(int64_t grade);

// The forge's recipes and what decomposition returns, as the forge windows and the decomposition
// windows read them from the game-logic layer's tables and stores.
namespace equip_make {

// The frame image and the name colour of an equipment quality code: 100 to 104 "kuang_1",
// "kuang_2", "kuang_3", "kuang_5", "kuang_4" in navajowhite, lime, cyan, orange, magenta; any other
// code "kuang_1" in white.
struct QualityLook {
    const char* frame;
    const char* color;
};
QualityLook qualityLook(const Value& quality);

// A recipe of `EquipmakeConfig` with the template of its product.
struct Recipe {
    Value record;
    Value product;
    int64_t id = 0, quality = 0, useLevel = 0, level = 0;
};

// Every recipe of the table that `keep` accepts, row by row, within a row the qualities 104 down to
// 100. A recipe that is no table is left out.
std::vector<Recipe> gatherRecipes(const std::function<bool(const Value& record)>& keep);

// Which store a material is counted in, by its template's type: hero souls, materials, equipment;
// then goods in the top-grade list (and special items there), any other type in the others. 0 when
// the top-grade list counts the type nowhere.
int materialStore(int64_t type, bool topGrade);
// A material field holds a material: a non-empty list.
bool isPresent(const Value& material);
// The sum of the `count` of the store's stacks of the entry (a count may be text reading as a
// number), whatever their quality.
int64_t storeCount(int store, int64_t entry);
// The player holds the material's needed count in its store. Nothing present is lacking.
bool materialHeld(const Value& material, bool topGrade);
// All present materials of a recipe (material1 to material5 and other) are held; false when none
// is present.
bool allHeld(const Value& record, bool topGrade);
// The row's missing-material mark: a present numbered material lacking, or `other` lacking while
// fewer than five numbered materials are present.
bool showsShortMark(const Value& record, bool topGrade);

// The lists' order at a hero level: the usable recipes (product use level at most the hero's) by use
// level, quality and `Id` descending, those holding all their materials first; then the others by
// use level ascending, quality and `Id` descending.
std::vector<Recipe> sortRecipes(const std::vector<Recipe>& recipes, int64_t heroLevel, bool topGrade);

// What decomposing a list of items returns before the split ratio: coins, legend powder, material
// counts by entry, and whether a piece still holds a stone within its grade's slots.
struct SplitReturn {
    int64_t coins = 0;
    double powder = 0;
    std::map<int64_t, int64_t> materials;  // by entry
    bool hasStone = false;
};
SplitReturn splitReturn(const std::vector<Item*>& items);
// A special item of decomposition (its template type is the special items').
bool isSpecialItem(const Item& item);

}  // namespace equip_make

}  // namespace rpg
