#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/logic/messages/PetWire.h"

namespace rpg::test {

// A pet as the roster answer carries it: the attributes of the attribute sheet's sample (speed 2,
// cri_att 1.5, cri_att_dec 0.1234, fire_add and fire_sub 0.5), the given skills (a saved-table text
// of skill_table) and what `numbers` adds or replaces.
inline PetRecordField rosterPet(int32_t uid, int32_t entry, std::string skills,
                                std::vector<std::pair<std::string, double>> numbers = {}) {
    std::vector<std::pair<std::string, double>> all = {
        {"quality", 2},        {"level", 30},      {"combateForce", 1000}, {"maxIntimateRecord", 0},
        {"lover", 0},          {"strength", 120},  {"intellect", 86},      {"agility", 95},
        {"power", 140},        {"max_hp", 5200},   {"attack", 640},        {"defence", 310},
        {"def_through", 25},   {"speed", 2},       {"critical", 12},       {"critical_dec", 8},
        {"cri_att", 1.5},      {"hitrate", 95},    {"dodge", 6},           {"cri_att_dec", 0.1234},
        {"fire_add", 0.5},     {"fire_sub", 0.5},  {"debuff_hit", 10},     {"debuff_dec", 4}};
    for (auto& [name, value] : numbers) {
        bool replaced = false;
        for (auto& field : all)
            if (field.first == name) field.second = value, replaced = true;
        if (!replaced) all.emplace_back(name, value);
    }
    PetRecordField pet{uid, entry, {}, {{"name", "pet " + std::to_string(uid)}}, {{"skill_table", std::move(skills)}}};
    for (auto& [name, value] : all) pet.numbers.push_back({name, value});
    return pet;
}

// The pet answer's record: only the fields that changed.
inline PetRecordField petUpdate(int32_t uid, int32_t entry, std::vector<std::pair<std::string, double>> numbers) {
    PetRecordField pet{uid, entry, {}, {}, {}};
    for (auto& [name, value] : numbers) pet.numbers.push_back({name, value});
    return pet;
}

// Skill groups of the sample SkillInfoConfig: the fox's four (intimacy 0, 200, 500, 1000), the
// wanderer's two (0, 300) and the violet sprite's four (0, 300, 300, 900).
inline constexpr const char* kFoxSkills = "{[1]={[2004]=1, [2002]=1, [2001]=1, [2003]=1}}";
inline constexpr const char* kWandererSkills = "{[1]={[2102]=1, [2101]=1}}";
inline constexpr const char* kSpriteSkills = "{[1]={[2604]=1, [2603]=1, [2602]=1, [2601]=1}}";

}  // namespace rpg::test
