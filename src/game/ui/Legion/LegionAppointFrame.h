#pragma once
#include <cstdint>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

class FrameExplodeAction;

// The member card: one member of the hero's legion grown out of that member's row on the members
// page, with appointing through the post chooser (by the hero's post) and expelling after a
// confirmation. Shown without a member it draws nothing and says so.
class LegionAppointFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(LegionAppointFrame)
public:
    static constexpr float kWidth = 560, kHeight = 420;
    // The chooser's rows and the post each sends.
    static constexpr int kRowPosts[] = {1, 2, 3, 7};

    void init(Args& args);
    void destory();

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The member to show and the hero's own member record.
    void Setmember(const Value& member, const Value& me);
    // Grows the card out of the background of row `index` of the members page.
    void OpenSHOW_Action(int index);
    // The chooser's confirmed row: sends the appointment when it is not the member's post now.
    void sureAppoint(int choice);

    void onMemberUpdate(const Value& args);
    void onClickAppoint(const Value& args);
    void onClickFire(const Value& args);
    void onClickHead(const Value& args);
    void onClickReturn(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;

    // The member's post as a chooser row (every post past 4 is row 4), and the row chosen last.
    int rememberedPost() const { return remembered_; }
    int chosenRow() const { return chosen_; }
    const Value& member() const { return member_; }
    FrameExplodeAction* explode() const { return explode_; }

    // A post as a chooser row.
    static int rowOfPost(int64_t post) { return post > 4 ? 4 : static_cast<int>(post); }

private:
    void fill();
    void releaseExplode();

    Value member_;
    Value me_;
    int remembered_ = 0;
    int chosen_ = 0;
    int64_t fired_ = 0;
    FrameExplodeAction* explode_ = nullptr;
};

// The post chooser: four rows (hand over the leadership, sub-leader, elder, ordinary member), those
// the hero's post allows enabled, a check mark on the chosen one, and a confirm that reports the
// choice to the member card.
class LegionAppiontDetailFrame : public BaseWnd {
    RPG_WINDOW(LegionAppiontDetailFrame)
public:
    static constexpr float kWidth = 440, kHeight = 520;
    static constexpr float kRowY = 90, kRowPitch = 80;

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    // The row to mark first (the member's post as a row), the hero's post and the member's post.
    void initMemberInfo(int chosen, int64_t heroPost, int64_t memberPost);
    // Whether the hero's post lets the chooser offer a row.
    static bool rowAllowed(int64_t heroPost, int row);

    void onClickRow(const Value& args);
    void onClickConfirm(const Value& args);
    void onClickReturn(const Value& args);

    int chosenRow() const { return chosen_; }

private:
    void redraw();

    LegionAppointFrame* card_ = nullptr;
    int chosen_ = 0;
    int64_t heroPost_ = 0, memberPost_ = 0;
};

}  // namespace rpg
