/*
 * Turns member records into the texts and pictures of the legion windows. The legion_text
 * functions format single values or order a list, and MemberParts::fill combines them to write one
 * record into whichever controls are present. Nothing is stored between calls.
 */
#include "game/ui/Legion/LegionMembers.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/systems/PetSystem.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace legion_text {

std::string moment(int64_t seconds) {
    if (seconds == 0) return " ";
    // A time that cannot be formatted gives the same single blank as 0.
    return formatLocalDate(seconds, "%Y-%m-%d %X").value_or(" ");
}

std::string postName(int64_t post) {
    switch (post) {
        case 1: return Localize_cns("TUANZHANG");
        case 2: return Localize_cns("FUTUANZHANG");
        case 3: return Localize_cns("ZHANGLAO");
        default: return Localize_cns("LEGION_MEMBER");
    }
}

int popularityCap(int64_t vipLevel) {
    // The higher threshold is tested first: level 3 gives 30, level 2 falls through to 22, and 0
    // or below gives 15.
    if (vipLevel >= 3) return 30;
    if (vipLevel >= 1) return 22;
    return 15;
}

std::string lastOnline(const Value& member, bool showOnline) {
    if (showOnline && member.get("online").toInteger() == 1) return Localize_cns("LEGIONHINT101");
    return Localize_cns("LEGIONHINT10") + "  " + moment(member.get("logout").toInteger());
}

void sortByPost(Value& list) {
    if (!list.isTable()) return;
    // The records are sorted in a vector and then written back to keys 1 to n, the same keys they
    // were read from.
    std::vector<Value> members;
    members.reserve(list.len());
    for (size_t i = 1; i <= list.len(); ++i) members.push_back(list.get(static_cast<int64_t>(i)));
    // A stable sort keeps members of equal post in the order they came, so rows do not swap places
    // without cause.
    std::stable_sort(members.begin(), members.end(), [](const Value& a, const Value& b) {
        return a.get("post").toInteger() < b.get("post").toInteger();
    });
    for (size_t i = 0; i < members.size(); ++i) list.set(Value(static_cast<int64_t>(i + 1)), members[i]);
}

}  // namespace legion_text

int legion_rows::position(std::string_view controlName) {
    // Positions start at 1, so 0 is free to mean that the name has no number or one that is not
    // positive.
    std::optional<int> n = ui_util::NameEndNumber(controlName);
    return n && *n > 0 ? *n : 0;
}

void MemberParts::fill(const Value& member, bool greyOffline, bool showOnline) const {
    const auto [headImage, frameImage] = PetSystem::getInstance()->getPetIconImage(member.get("body").toInteger());
    if (head) {
        head->setImage(headImage);
        // The disabled state is what greys the head. With greyOffline false it is enabled whatever
        // the online flag says.
        head->setEnabled(!greyOffline || member.get("online").toInteger() == 1);
    }
    if (frame) frame->setImage(frameImage);
    const int64_t vipLevel = member.get("VipLevel").toInteger();
    if (vip) vip->setImage(vipLevel > 0 ? "VIP" + std::to_string(vipLevel) : std::string());
    if (name) name->setTitle(member.get("name").toString());
    if (level) level->setTitle("Lv " + member.get("level").toString());
    // Contribution has its own method, so it can also be rewritten without touching the other
    // controls.
    fillContribution(member);
    if (post) post->setTitle(legion_text::postName(member.get("post").toInteger()));
    if (online) online->setTitle(legion_text::lastOnline(member, showOnline));
}

void MemberParts::fillContribution(const Value& member) const {
    if (gongxian) gongxian->setTitle(Localize_cns("LEGIONHINT18") + member.get("gongxian").toString());
}

}  // namespace rpg
