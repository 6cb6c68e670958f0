// The pet main screen's link circle (a ring of two to four markers around the linkage button, one
// per linkage friend, lit when the friend is present and awake enough) and its skill markers (one
// per normal skill on the intimacy heart, at the height of the skill's unlock intimacy).
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/PetRecords.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Pet/DisplayPetInfoFrame.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {

// ---- link circle

constexpr float kMarkerW = 89, kMarkerH = 65;
// The ring's layout is given against the linkage button's top-left corner standing here.
constexpr float kLayoutButtonX = 512, kLayoutButtonY = 102;
constexpr size_t kFewestFriends = 2, kMostFriends = 4;

struct MarkerPlace {
    float x, y, degrees;
};
// By the number of friends on the ring (2 to 4), marker by marker.
constexpr std::array<std::array<MarkerPlace, kMostFriends>, 3> kRingLayout = {{
    {{{498, 72, 0}, {498, 127, 180}}},
    {{{499, 61, 0}, {530, 120, 121}, {466, 120, 238}}},
    {{{498, 58, 0}, {540, 100, 90}, {498, 141, 180}, {456, 100, 270}}},
}};

std::string markerImage(size_t friends, bool lit) {
    return "LD_" + std::to_string(friends) + (lit ? "liang" : "");
}
std::string markerFrameName(size_t number) { return "circleFriendFrame" + std::to_string(number); }
std::string markerStateName(size_t number) { return "circleFriendState" + std::to_string(number); }

// ---- skill markers

constexpr int kSkillMarkers = 4;
constexpr double kNoIntimateMax = 10000;
constexpr double kSkillTop = 2, kSkillSpan = 184, kSkillAtMaxDrop = 8;

// The marker images of a skill position (lit, dark); position 1 has none.
std::pair<const char*, const char*> skillImages(int position) {
    switch (position) {
        case 2: return {"zb_skillicon_2_a", "zb_skillicon_2_b"};
        case 3: return {"zb_skillicon_3_a", "zb_skillicon_3_b"};
        case 4: return {"zb_skillicon_4_a", "zb_skillicon_4_b"};
        default: return {"", ""};
    }
}

// A marker's x by the whole percentage of its unlock intimacy; 0 for every other percentage.
float skillOffsetX(int64_t percent) {
    switch (percent) {
        case 16: return 40;
        case 28: return 12;
        case 58: return 2;
        case 100: return 12;
        default: return 0;
    }
}

// The pet's normal skills in order with their unlock intimacy, up to the first one without a
// SkillInfoConfig row.
std::vector<std::pair<int, double>> orderedSkills(const Value& pet) {
    std::vector<std::pair<int, double>> list;
    int position = 0;
    for (int64_t skill : PetSystem::getNormalSkillsByIntimate(pet)) {
        const Value row = GetDataRow("SkillInfoConfig", skill);
        if (!row.isTable()) break;
        list.emplace_back(++position, row.get("intimate").toNumber());
    }
    return list;
}

// The markers made so far, as the controls of this loading hold them (an unload drops them with the
// window's controls).
void collectFrames(const ElemList& elems, std::vector<ui::Control*>& frames) {
    frames.clear();
    for (size_t n = 1; ui::Control* frame = elems[markerFrameName(n)]; ++n) frames.push_back(frame);
}

}  // namespace

void SubordinateInfoFrame::hideCircleFriends() {
    collectFrames(mElemList, frames);
    circleFriendCreated = static_cast<int>(frames.size());
    for (ui::Control* frame : frames) frame->setVisible(false);
}

void SubordinateInfoFrame::refreshCircleFriend() {
    hideCircleFriends();
    const Value* pet = selectedPet();
    if (!pet) return;
    const int64_t entry = pet->get("entry").toInteger();
    const int64_t level = pet->get("linkageLevel").toInteger();
    const int64_t tested = level == 0 ? 1 : level;
    std::vector<pet_records::LinkageFriend> friends = pet_records::LinkageFriendsOwned(entry, tested);
    if (pet_records::IsLinkageActivated(friends) && level < pet_records::LinkageLevelCount(entry))
        friends = pet_records::LinkageFriendsOwned(entry, level + 1);
    const size_t count = friends.size();
    if (count < kFewestFriends || count > kMostFriends) return;

    ui::Control* button = mElemList["petLinkageBtn"];
    ui::Control* rootWnd = mElemList["rootWnd"];
    if (!button || !rootWnd) return;
    const float dx = rootWnd->x() + button->x() - kLayoutButtonX, dy = rootWnd->y() + button->y() - kLayoutButtonY;
    while (frames.size() < count) {
        const size_t n = frames.size() + 1;
        ui_util::CreateElem({{.index_type = ui::ControlType::Window, .name = markerFrameName(n), .x = 0, .y = 0,
                              .w = kMarkerW, .h = kMarkerH, .touchPassThrough = true},
                             {.index_type = ui::ControlType::Label, .name = markerStateName(n),
                              .parent = markerFrameName(n), .x = 0, .y = 0, .w = kMarkerW, .h = kMarkerH, .image = markerImage(count, false),
                              .touchPassThrough = true}},
                            mRootFrame, mElemList, this);
        ui::Control* frame = mElemList[markerFrameName(n)];
        if (!frame) return;
        frame->setLayer(ui::Layer::Top);
        frame->setAnchor(0.5f, 0.5f);
        frame->setTransformAboutAnchor(true);
        frames.push_back(frame);
    }
    circleFriendCreated = static_cast<int>(frames.size());
    for (size_t i = 0; i < count; ++i) {
        const MarkerPlace& place = kRingLayout[count - kFewestFriends][i];
        ui::Control* frame = frames[i];
        frame->setPos(place.x + dx, place.y + dy);
        frame->setRotation(place.degrees);
        frame->setVisible(true);
        if (ui::Control* state = mElemList[markerStateName(i + 1)])
            state->setImage(markerImage(count, friends[i].met()));
    }
}

// The first sight of a pet entry records the skills unlocked then, so they open no card; a skill
// seen unlocking later opens the card once with its unlock effect. A pet with a `lover` shows every
// skill lit and opens nothing.
void SubordinateInfoFrame::refreshSkill() {
    const Value* selected = selectedPet();
    if (!selected) return;
    const Value pet = *selected;
    const std::vector<std::pair<int, double>> skills = orderedSkills(pet);
    const double reached = pet.get("maxIntimateRecord").toNumber();
    SkillUnlock& memory = skillUnlock[pet.get("entry").toInteger()];
    if (!memory.inited) {
        for (const auto& [position, intimate] : skills)
            if (reached >= intimate) memory.unlockList.push_back(position);
        memory.inited = true;
    }
    for (int k = 1; k <= kSkillMarkers; ++k)
        if (ui::Control* marker = mElemList["skillInfo" + std::to_string(k)]) marker->setVisible(false);

    const Value config = selectedConfig();
    const double most = config.isTable() ? config.get("IntimateMax").toNumber() : kNoIntimateMax;
    const bool lover = pet.get("lover").toInteger() != 0;
    for (const auto& [position, intimate] : skills) {
        if (position > kSkillMarkers) break;
        ui::Control* marker = mElemList["skillInfo" + std::to_string(position)];
        if (!marker) continue;
        bool lit = lover || reached >= intimate;
        if (lit && !lover && std::find(memory.unlockList.begin(), memory.unlockList.end(), position) ==
                                 memory.unlockList.end()) {
            memory.unlockList.push_back(position);
            if (auto* card = WngMrg::getInstance()->getWindow<DisplayPetInfoFrame>("DisplayPetInfoFrame")) {
                card->setUnlockSkill(position);
                card->showFrameWithPetInfo(pet);
            }
        }
        const auto [litImage, darkImage] = skillImages(position);
        marker->setImage(lit ? litImage : darkImage);
        // A maximum of 0 or below puts every marker at the heart's top, as at the maximum.
        const double share = most > 0 ? intimate / most : 1;
        const float x = skillOffsetX(static_cast<int64_t>(std::floor(100 * share)));
        const double y = kSkillTop + kSkillSpan * (1 - share) + (intimate == most ? kSkillAtMaxDrop : 0);
        marker->setPos(x, static_cast<float>(y));
        marker->setVisible(true);
    }
}

}  // namespace rpg
