#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The advance tree of one pet: the source at the top, the pets it can be advanced into in a row
// below (rising entry order, at most four), joined by elbow lines drawn from a pool of segments,
// grey to every target and green again to the owned ones. A tap on a pet opens its card.
class InvitePreviewFrame : public BaseWnd {
    RPG_WINDOW(InvitePreviewFrame)
public:
    static constexpr int kTargets = 4;
    static constexpr int kSegments = 40;
    static constexpr float kWidth = 600, kHeight = 620;
    static constexpr float kPlace = 88, kGap = 30;
    static constexpr float kSourceY = 100, kTargetY = 300;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The source pet whose tree the next show draws.
    void setSrcPet(const Value& entry) { srcPet = entry; }

    void onClickPet(const Value& args);
    void onClickReturn(const Value& args);

    // The left edge of target k (from 1) of a row of n.
    static float targetX(int k, int n);
    static std::string numbered(const char* prefix, int k) { return prefix + std::to_string(k); }

    Value srcPet;
    // Sources to their targets, built at load.
    std::map<int64_t, std::vector<int64_t>> srcToDstPet;
    // The pet each tap area stands for, rebuilt at every show.
    std::map<std::string, int64_t> tapPet;
    // The next free segment of the pool, from 1.
    int nextSegment = 1;

private:
    void drawTree();
    void placePet(const std::string& frame, const std::string& head, const std::string& name,
                  const std::string& tap, int64_t entry, bool isTarget);
    void drawLine(const ui::Control* from, const ui::Control* to, const char* image);

    PetPopupSlides slides_;
};

}  // namespace rpg
