#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The layout the misty forest's two prize cards share: a modal card on the top layer with a title,
// one rich-text line on its strip, the forest points it awards, a done stamp, and a return control
// that slides it out; it slides in from the left at each show and is drawn then.
class ForestPrizeCardBase : public BaseWnd {
public:
    static constexpr float kW = 640, kH = 450;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The return control: slides the card out, then hides it and shows again what it was shown over.
    void back(const Value& args = Value());
    // Hides the card at once, without the slide.
    void onCloseFrame(const Value& args = Value());

protected:
    virtual const char* titleKey() const = 0;
    virtual void addControls() {}
    virtual void drawCard() = 0;
    // The strip's line and the award text.
    void writeLine(const std::string& text);
    void writePoints(int64_t points);
    void showStamp(bool shown);

private:
    void onSlidOut();
    PetPopupSlides slides_;
};

// The area task card: the task's text, a note when it failed, a stamp when it is finished and the
// forest points it awards.
class AreaPrizeFrame : public ForestPrizeCardBase {
    RPG_WINDOW(AreaPrizeFrame)
public:
    void init(Args& args);
    // Keeps the task, its wrong moves and whether it is finished; nothing is drawn.
    void setTaskInfo(int64_t taskId, int64_t wrongTimes, bool finished);

protected:
    const char* titleKey() const override { return "AREA_AWARD"; }
    void drawCard() override;

private:
    int64_t taskId_ = 0;
    int64_t wrongTimes_ = 0;
    bool finished_ = false;
};

// The layer prize card: one layer's extra prize (its forest points), whether it was claimed, and a
// claim button while it can be claimed.
class ExternalPrizeFrame : public ForestPrizeCardBase {
    RPG_WINDOW(ExternalPrizeFrame)
public:
    void init(Args& args);
    Value layerCall(const std::string& operation, const Value& args) override;

    // Keeps the layer and the layer prize states; nothing is drawn.
    void setPrizeInfo(int64_t layer, const Value& prizeProgress);
    // New layer prize states: kept, and drawn while the card shows.
    void updatePrizeInfo(const Value& prizeProgress);
    void setPlayerData(const Value& data) { playerData_ = data; }
    void onClickClaim(const Value& args);

    int64_t layer() const { return layer_; }

protected:
    const char* titleKey() const override { return "FOG_FOREST_PROGRESS_PRIZE"; }
    void addControls() override;
    void drawCard() override;

private:
    int64_t layer_ = 0;
    Value prizeProgress_;
    Value playerData_ = Value::table();
};

}  // namespace rpg
