/*
 * Builds the rows of the login windows from element descriptions and later fills them by control
 * name. Each row starts with createLoginBgWindow(), whose background the other controls name as
 * their parent, so it has to exist first. Label, edit and server rows add the same caption and
 * value group and differ in fonts, colours and extra controls. No row state is kept here:
 * fillLoginServerItem() and fitToImages() find the controls again in the owner's mElemList. Small
 * helpers for events, timers and update checking complete the set.
 */
#include "game/ui/Login/LoginUIUtil.h"

#include <vector>

#include "game/logic/kit/ImageAids.h"
#include "engine/ui/Colors.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/ui/Common/BaseWnd.h"
#include "launch/LaunchHelper.h"
#include "launch/SdkHelper.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg::LoginUIUtil {

namespace {

using T = ui::ControlType;

// The caption's and the value's places, shared by every kind of row.
struct RowFrame {
    float w, h, wy;
};

// Centres a band of scaleh times the height: for h = 70 the band is 48.3 high and starts at 0.31 *
// 70 / 2 = 10.85, with the same space left below it.
RowFrame frameOf(float w, float h) { return {w, h, (1 - scaleh) * h / 2}; }

void build(const std::vector<ElemInfo>& controls, BaseWnd* owner) {
    ui_util::CreateElem(controls, owner->mRootFrame, owner->mElemList, owner);
}

// The caption, the value's background and the value, in that order under the row's background.
std::vector<ElemInfo> captionAndValue(const std::string& name, const RowFrame& f, const std::string& captionFont,
                                      const std::string& captionColor, const std::string& valueColor) {
    // All places are relative to this background. In a 415 wide row the caption starts at 12.45,
    // and the value starts at 112.05 and is 278.05 wide.
    const std::string bg = name + "_bg";
    return {
        {.index_type = T::Label, .name = name + "_label1", .parent = bg, .x = scalex1 * f.w, .y = f.wy,
         .w = scalew1 * f.w, .h = scaleh * f.h, .title = "", .font = captionFont, .color = captionColor},
        {.index_type = T::Label, .name = name + "_label2bg", .parent = bg, .x = scalex2 * f.w, .y = f.wy + 3,
         .w = scalew2 * f.w, .h = 50, .scale_image = "DLshuRuDi"},
        {.index_type = T::Label, .name = name + "_label2", .parent = bg, .x = scalex2 * f.w, .y = f.wy,
         .w = scalew2 * f.w, .h = scaleh * f.h, .title = "", .font = "ht_24_cc_stroke", .color = valueColor},
    };
}

}  // namespace

ui::Control* createLoginBgWindow(const std::string& name, float x, float y, float w, float h, BaseWnd* owner) {
    // The null result is passed on by the row functions, which then build no children.
    if (!owner || !owner->mRootFrame) return nullptr;
    image_set::preLoadImage("DLshuRuDiTiao", true);
    build({{.index_type = T::Label, .name = name + "_bg", .x = x, .y = y, .w = w, .h = h,
            .scale_image = "DLshuRuDiTiao"}},
          owner);
    return owner->mElemList[name + "_bg"];
}

ui::Control* createLoginLabelItem(const std::string& name, float x, float y, float w, float h, BaseWnd* owner) {
    ui::Control* bg = createLoginBgWindow(name, x, y, w, h, owner);
    if (!bg) return nullptr;
    build(captionAndValue(name, frameOf(w, h), "ht_24_cc_stroke", "oldlace", "white"), owner);
    return bg;
}

ui::Control* createLoginEditItem(const std::string& name, float x, float y, float w, float h, BaseWnd* owner) {
    ui::Control* bg = createLoginBgWindow(name, x, y, w, h, owner);
    if (!bg) return nullptr;
    const RowFrame f = frameOf(w, h);
    std::vector<ElemInfo> controls = captionAndValue(name, f, "ht_24_rc_stroke", "white", "white");
    // The edit box covers the value label: same size, but 5 further right and 8 lower.
    controls.push_back({.index_type = T::Edit, .name = name + "_edit", .parent = name + "_bg",
                        .x = scalex2 * w + 5, .y = f.wy + 8, .w = scalew2 * w, .h = scaleh * h, .font = "ht_24_cc",
                        .color = "white"});
    build(controls, owner);
    return bg;
}

ui::Control* createLoginServerItem(const std::string& name, float x, float y, float w, float, BaseWnd* owner) {
    // The icon below is placed for exactly this height, 25 + 20 + 25 = 70, so a change of
    // kServerRowHeight needs a new y there as well.
    const float h = kServerRowHeight;
    ui::Control* bg = createLoginBgWindow(name, x, y, w, h, owner);
    if (!bg) return nullptr;
    std::vector<ElemInfo> controls = captionAndValue(name, frameOf(w, h), "ht_24_cc_stroke", "oldlace", "cyan");
    // The state icon is 20 high, centred in the row; the badge lets touches through to the name.
    controls.push_back({.index_type = T::Label, .name = name + "_icon", .parent = name + "_bg", .x = 0.027f * w,
                        .y = 25, .w = 20, .h = 20, .image = "baoMan"});
    controls.push_back({.index_type = T::Label, .name = name + "_icon2", .parent = name + "_bg", .x = 0.79f * w,
                        .y = 0, .w = 60, .h = 40, .image = "xinFu_new", .touchPassThrough = true});
    build(controls, owner);
    // The joined names are temporaries that live until the end of this statement. The pointers are
    // good for the call but must not be kept beyond it.
    fitToImages(owner, {(name + "_icon").c_str(), (name + "_icon2").c_str()});
    return bg;
}

void fillLoginServerItem(const std::string& name, const Value& record, BaseWnd* owner) {
    // A record that is no table changes nothing, so the row goes on showing its previous server.
    if (!owner || !record.isTable()) return;
    const ServerStateText state = LoginSystem::getInstance()->getServerStateText(record);
    if (ui::Control* icon = owner->mElemList[name + "_icon"]) {
        // The image is set first because fitToImage() takes the size from the image the control
        // holds at that moment.
        icon->setImage(state.image);
        fitToImage(icon);
    }
    if (ui::Control* caption = owner->mElemList[name + "_label1"]) {
        caption->setTitle(state.text);
        caption->setTitleColor(ui::colorByName(state.color));
    }
    if (ui::Control* value = owner->mElemList[name + "_label2"]) {
        value->setTitle(record["ServerName"].toString());
        value->setTitleColor(ui::colorByName("cyan"));
    }
    if (ui::Control* badge = owner->mElemList[name + "_icon2"]) badge->setVisible(record["IsNew"].asBool());
}

void fitToImage(ui::Control* control) {
    if (!control || control->image().empty()) return;
    // An image the set does not know leaves the size untouched, so a later call can still fit the
    // control.
    if (const ui::ImageInfo* area = control->system().images().findFor(control->image(), control->type()))
        control->setSize(area->w, area->h);
}

void fitToImages(BaseWnd* owner, std::initializer_list<const char*> names) {
    if (!owner) return;
    for (const char* name : names) fitToImage(owner->mElemList[name]);
}

void bindEvents(Object* owner, bool on, std::initializer_list<EventBinding> events) {
    // Subscribing and unsubscribing walk the same kind of list; a caller has to pass the same
    // events, handlers and owner both times, or some subscriptions remain.
    for (const EventBinding& e : events) {
        if (on) RegisterEvent(e.event, e.handler, owner);
        else UnRegisterEvent(e.event, e.handler, owner);
    }
}

void stopTimer(int& id) {
    if (!id) return;
    Timer::getInstance()->killTimer(id);
    // The id is a reference to the caller's variable, so clearing it makes a second stop do
    // nothing.
    id = 0;
}

// Class() is tested first, and the short circuit keeps getInstance() from being called when there
// is no launcher class.
bool checkUpdate() { return LaunchHelper::Class() && LaunchHelper::getInstance()->isCheckUpdate(); }

}  // namespace rpg::LoginUIUtil
