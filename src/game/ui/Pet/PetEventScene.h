#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value.h"
#include "launch/framework/Event.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

class BaseWnd;

// The event scene of the pushed pet events (the sudden event and the goal event): on the full-screen
// "Wnd/template13" a scene picture drawn at random, the pet's model over its shadow, its name, the
// event's text, three option buttons ("option1" to "option3") and the intimacy panel with its bar.
// The window owns the scene and calls it from its load, show and hide.
class PetEventScene {
public:
    static constexpr size_t kOptions = 3;
    static constexpr float kWidth = 640, kHeight = 960;
    // The digit pictures' bar: the background with the fill drawn over it.
    static constexpr const char* kBarBack = "QinMiDiTiao_02";
    static constexpr const char* kBarFill = "QinMiTiao_02";

    // The scene's controls, the options tapped into `onSelect`.
    static std::vector<ElemInfo> controls(EventHandler onSelect);
    static std::string optionName(size_t option) { return "option" + std::to_string(option); }

    // After the window's controls are made: the bar's images loaded, options and model hidden.
    void load(BaseWnd& window);
    // The intimacy panel, the scene picture, the model and the name of an owned pet record.
    void drawPet(BaseWnd& window, const Value& pet);
    // The intimacy bar and its text at an intimacy of the pet's entry.
    void drawBar(BaseWnd& window, const Value& entry, int64_t intimacy);
    // The scene picture drawn afresh, the model, the name and the scene's parts shown.
    void showScene(BaseWnd& window, const Value& pet);
    // The event text: two blanks, then the text, scrolled to its last row.
    void setText(BaseWnd& window, const std::string& text, const char* color = "white", float rowDistance = 0);
    // The options of an event's `choose` list, in order (at most three; more give an error line).
    // A choice id without a row ends the filling when `stopAtMissing`, the later buttons keeping
    // their state, and no sound plays; else the row counts as empty. The choice id of each shown
    // option is kept in `select`; the sound `effect_HDchoice` plays when every option was set.
    void fillOptions(BaseWnd& window, const Value& choose, const char* owner, bool stopAtMissing);
    // Hides the model and drops it.
    void release(BaseWnd& window);

    // The option number of a tapped option button (1 to 3), or 0.
    static size_t tappedOption(const Value& args);
    // The choice id of an option, 0 when none was shown there.
    int64_t choiceOf(size_t option) const { return option >= 1 && option <= kOptions ? select[option - 1] : 0; }

    std::array<int64_t, kOptions> select{};
    // The scene picture drawn last ("hudong_01" to "hudong_03").
    std::string picture;
    // The bar's filled part drawn last, 0 to 1.
    double barFraction = 0;

private:
    ObjectRef model_;
};

// The intimacy fraction of a pet record: `intimate` against its `IntimateMax`, 0 to 1; 0 when the
// pet has no maximum.
double IntimacyFraction(const Value& pet);

}  // namespace rpg
