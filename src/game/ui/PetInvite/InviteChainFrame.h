#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class AlphaAction;
class Effect;
class FrameExplodeAction;
class MoveAction;
class Player;
class TimerAction;
namespace ui {
class ActorViewer;
class ScrollArea;
}  // namespace ui

// The collection map: the collectable pets as spots on the network picture (owned, reachable by
// advancing an owned pet, or locked), zoomed and dragged, with a second page of special pets as
// models. The hub opens it with SHOW_Action; the got-pet popups close onto it with
// setDirectionFrame and showWithAnimate, and its got-pet sequence leads on to the next popup, the
// recruit circle or the pet screen.
class InviteChainFrame : public BaseWnd {
    RPG_WINDOW(InviteChainFrame)
public:
    static constexpr int64_t kGotPetEffect = 90030;
    static constexpr float kSpotSize = 94;
    static constexpr int kTopZoomStep = 4;
    static constexpr double kSlideMs = 600;
    static constexpr double kArriveMs = 2200;
    static constexpr double kGlowMs = 600;
    static constexpr double kPulseMs = 1000;
    // The zoom scale at each step.
    static constexpr std::array<float, kTopZoomStep + 1> kZoomScales = {0.6f, 0.7f, 0.8f, 0.9f, 1.0f};

    // One spot of the window's layout: its number, the top-left corner of its 94 x 94 place in the
    // map's scroll content, and the ring of the picture it lies on (1 gray to 5 gold).
    struct SpotPlace {
        int spot;
        float x, y;
        int ring;
    };
    static const std::array<SpotPlace, 27>& layout();

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The hub's way in (after loadWnd): the map grows out of the hub's button and shows.
    void SHOW_Action();
    // Where the got-pet sequence leads: 0 the recruit circle, 1 the pet screen; any other value
    // ends as 1.
    void setDirectionFrame(int direction);
    // Shows the map (a plain show) and plays the got-pet sequence of that pet entry.
    void showWithAnimate(int64_t entry);

    // Redraws the spots from the owned pets: owned, advance target of an owned pet, or locked.
    void refreshSpots();

    // What the window shows now, for its callers and tests.
    int currentPage() const { return page_; }
    int zoomStep() const { return zoomStep_; }
    float zoomScale() const { return kZoomScales[static_cast<size_t>(zoomStep_)]; }
    int direction() const { return direction_; }
    // The spot number of a pet entry, or -1 when it has none.
    int spotOf(int64_t entry) const;
    // The advance targets of a source pet entry (destinations, each followed by its hidden one).
    std::vector<int64_t> targetsOf(int64_t entry) const;

private:
    struct Spot {
        int spot = 0;
        int64_t entry = 0;
        float x = 0, y = 0;
        ui::Control* frame = nullptr;
        ui::Control* head = nullptr;
        ui::Control* lock = nullptr;
        ui::Control* glow = nullptr;
        ui::Control* tap = nullptr;
    };
    struct SpecialModel {
        Player* model = nullptr;
        ui::ActorViewer* view = nullptr;
    };

    void buildSpots();
    void buildSpecialCells();
    Spot* spotByEntry(int64_t entry);
    Spot* spotByNumber(int spot);

    void onClickSpot(const Value& args);
    void onClickCell(const Value& args);
    void onClickZoomIn(const Value& args);
    void onClickZoomOut(const Value& args);
    void onClickSwitch(const Value& args);
    void onClickReturn(const Value& args);
    void onPetsChanged(const Value& args);
    void onEnterHoop(const Value& args);

    void resetZoom();
    void applyZoom();
    bool zoomRefused() const;
    void resetPages();
    void setSwitchLook(int page);
    void onMapSlideEnd();
    void onPulseIn();
    void onPulseOut();

    void makeSpecialModels();
    void releaseSpecialModels();
    void releaseEffect();
    void stopSequence();
    void onEffectNotice(const std::string& notice);
    void onArrived();
    void onGlowsOver();
    void onSequenceEnd();
    void lightTargets(bool on);

    std::vector<Spot> spots_;
    std::unordered_map<int64_t, size_t> spotOfEntry_;
    std::array<int, 33> spotIndex_{};  // spot number to index in spots_ plus one; 0 for none
    std::map<int64_t, std::vector<int64_t>> targets_;
    std::vector<int64_t> cellEntries_;  // cell n (from 1) at n - 1
    std::vector<std::string> cellPaths_;
    std::vector<SpecialModel> models_;

    int page_ = 1;
    bool sliding_ = false;
    int zoomStep_ = 0;
    int direction_ = 1;
    int64_t gotEntry_ = 0;
    bool effectEndHandled_ = false;
    Effect* effect_ = nullptr;

    ui::ScrollArea* scroll_ = nullptr;
    FrameExplodeAction* explode_ = nullptr;
    MoveAction* mapOut_ = nullptr;
    MoveAction* mapBack_ = nullptr;
    MoveAction* specialIn_ = nullptr;
    MoveAction* specialOut_ = nullptr;
    AlphaAction* pulseIn_ = nullptr;
    AlphaAction* pulseOut_ = nullptr;
    TimerAction* arrive_ = nullptr;
    TimerAction* glowFirst_ = nullptr;
    TimerAction* glowSecond_ = nullptr;
};

}  // namespace rpg
