#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/WindowDesc.h"

namespace rpg {

class FrameZoomAction;
class Item;
class Player;
class TimerAction;
class ZoomAction;

// The life the two lottery windows share: the full-screen template "Wnd/template12" titled by a
// text key with its return button bound to `onReturn`, and the 200 ms zoom to full size that every
// show runs from a tenth of it.
ZoomAction* LoadLottoHost(BaseWnd& host, const char* titleKey, EventHandler onReturn);
void RunLottoHostZoom(BaseWnd& host, ZoomAction* zoom);
void StopLottoHost(BaseWnd& host, ZoomAction* zoom);

// The item tips of a won item (an Item object; anything else opens nothing), with the tips window's
// deal button hidden.
void ShowWonItemTips(const Value& item);

// The form of the lottery wheels' won-prize popups: modal on the top layer, a black backdrop over
// the screen, a content frame of 380 by 390 ("tips") with a heading, a divider, the prize's quality
// frame, image and name and a close button, zoomed in at the show and out at the close. A tap on the
// prize may open its item tips, until a confirm dialog is seen during the showing: then the popup
// moves to the effect layer, where the dialog lies, and taps on the prize do nothing. The close
// button or a tap beside the content closes it, one close at a time.
class LottoPrizePopup : public BaseWnd {
public:
    static constexpr float kContentW = 380, kContentH = 390;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onClickClose(const Value& args);
    void onClickPrize(const Value& args);
    void onUiShow(const Value& args);

    Value itemInfo;
    int64_t entryId = 0;
    bool canClick = false;
    bool runFrameHideAction = false;
    FrameZoomAction* frameAction = nullptr;

protected:
    // The heading's text key.
    virtual const char* headingKey() const = 0;
    virtual void writePrize() = 0;
    // Whether a tap on the prize's image opens its tips too (the name's always does).
    virtual bool imageOpensTips() const { return false; }
    // The tips a tap on the prize opens: the won item's, without the deal button.
    virtual void openPrizeTips() { ShowWonItemTips(itemInfo); }
    void onZoomedOut();
    void moveToEffectLayer();
};

// The form of the ten-result lists: the template "Wnd/template15" at 650 by 960, a scroll view of
// 564 by 668 holding ten rows of 182 points (2 apart) with a header, a divider and one prize cell,
// and a finish banner under it. Taller than the view, the rows scroll by themselves, floor(H / 60)
// points every 10 ms, and the banner and the close button show at the end; otherwise at once. The
// close button hides the list alone.
class LottoTenList : public BaseWnd {
public:
    static constexpr int kRows = 10;
    static constexpr float kRowH = 182, kRowGap = 2, kTop = 10, kViewW = 564, kViewH = 668;
    static constexpr double kTickMs = 10;

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    // The won prizes; more than ten show the first ten, with an error line.
    void setRecruitPrize(const Value& result);
    void refreshFrame();
    void onClickClose(const Value& args);
    void onClickPrize(const Value& args);
    // The content height of n rows.
    static float contentHeight(int n) { return kRowH * n + kRowGap * (n - 1) + kTop; }

    Value sweepPrize;
    int timer = 0;
    double beginY = 0;
    double endY = 0;
    double speed = 0;

protected:
    // Writes row k's cell for its prize.
    virtual void writeCell(int k, const Value& prize) = 0;
    virtual void openPrize(const Value& prize) = 0;
    static std::string rowPart(int k, const char* part) { return "row" + std::to_string(k) + part; }
    std::shared_ptr<Item> preview_;

private:
    void onScroll(double elapsed);
    void finishScroll();
    void stopTimer();
    int shownRows() const;
};

// The pet won by a welfare one-draw: its model on a lit stage with its name. The close button
// shows when the pet's show action ends; the popup hides by it or 3000 ms after the show.
class ActivityLottoPetFrame : public BaseWnd {
    RPG_WINDOW(ActivityLottoPetFrame)
public:
    static constexpr double kWaitMs = 3000;
    static constexpr double kRingMs = 10000;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setResult(int64_t entry, bool toSoul);
    void showActivityLottoPetFrame(int64_t entry);
    void onClickClose(const Value& args);
    void onAnimNotice(const std::string& notice);
    void onRingTurned(const Value& args);

    int64_t result = 0;
    int64_t subordinateId = 0;
    bool changeToSoul = false;
    Player* player = nullptr;
    bool setAttack = false;
    TimerAction* waitAction = nullptr;

private:
    void turnRing();
    void dropPlayer();
    int64_t ringTurn_ = 0;
};

// The item won by a welfare one-draw: its image and name; a tap on the name opens its tips.
class ActivityLottoShowTipsFrame : public LottoPrizePopup {
    RPG_WINDOW(ActivityLottoShowTipsFrame)
public:
    // The entry won and the draw's prize list (of which the first is kept).
    void setTable(int64_t entry, const Value& prizes);

protected:
    const char* headingKey() const override { return "GETPRIZE"; }
    void writePrize() override;
};

// The ten results of a welfare ten-draw; a tap on a prize opens its preview.
class ActivityLottoTenFrame : public LottoTenList {
    RPG_WINDOW(ActivityLottoTenFrame)
protected:
    void writeCell(int k, const Value& prize) override;
    void openPrize(const Value& prize) override;
};

}  // namespace rpg
