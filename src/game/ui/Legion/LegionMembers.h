#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Value.h"

namespace rpg {

namespace ui {
class Control;
}

// What the legion windows write of a member or an applicant.
namespace legion_text {

// A moment in whole seconds since the epoch in local time, "%Y-%m-%d %X"; a single blank for 0.
std::string moment(int64_t seconds);
// The text of a post: leader, sub-leader and elder by name, every other post an ordinary member.
std::string postName(int64_t post);
// The popularity a member may hold by VIP level: 15 without VIP, 22 for VIP 1 and 2, 30 above.
int popularityCap(int64_t vipLevel);
// The last-online line: "online", or the last logout with its moment (a blank for none).
std::string lastOnline(const Value& member, bool showOnline = true);
// Sorts a list of member records in place by post, the smallest first.
void sortByPost(Value& list);

}  // namespace legion_text

// The names of a list row's controls: a part's name followed by the row's position.
namespace legion_rows {
inline std::string name(const char* part, int position) { return part + std::to_string(position); }
// The position a control's name ends with ("bg12", "renqi12"), 0 for none.
int position(std::string_view controlName);
}  // namespace legion_rows

// The controls that show one member: a head in its quality frame, the VIP badge, name, level,
// contribution, post and last-online line; any may be missing.
struct MemberParts {
    ui::Control* frame = nullptr;
    ui::Control* head = nullptr;
    ui::Control* vip = nullptr;
    ui::Control* name = nullptr;
    ui::Control* level = nullptr;
    ui::Control* gongxian = nullptr;
    ui::Control* post = nullptr;
    ui::Control* online = nullptr;

    // Writes the member in; `greyOffline` draws an offline member's head grey, `showOnline` writes
    // "online" for a member online (else the last logout line for every member).
    void fill(const Value& member, bool greyOffline, bool showOnline = true) const;
    void fillContribution(const Value& member) const;
};

}  // namespace rpg
