/*
 * Pops combat results over a fighter as short-lived frames. showCombatInfo turns a record into
 * either a number, with an optional word above it, or a word alone. popNumber and popWord each
 * build a frame, draw its image, and start a movement whose finish event releases the frame.
 * Numbers also take a slot, a place around the centre that a timer keeps busy for a while, so that
 * quick hits do not cover each other. combatFrameList holds the frames to release, while
 * numberFrameList refers to some of the same ones for fading.
 */
#include "game/ui/Character/CharacterFightFrame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/UiSystem.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/scene/ActorServices.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
constexpr float kFrameW = 150;
constexpr float kFrameH = 50;

struct Slot {
    double angle;
    float radius;
};
// This is 45 degrees, a quarter of a half turn.
constexpr double kQuarter = std::numbers::pi / 4;
// Offsets from the centre as angle and radius, tried from the first on. Slot 1 is the centre
// itself, slot 2 lies at about (14.1, 14.1), slot 5 at (40, 0) and slot 6 at about (-14.1, 14.1).
constexpr Slot kSlotPlaces[CharacterFightFrame::kSlots] = {
    {0, 0}, {kQuarter, 20}, {kQuarter, 30}, {kQuarter, 40}, {0, 40},
    {3 * kQuarter, 20}, {3 * kQuarter, 30}, {3 * kQuarter, 40}, {3 * kQuarter, 50},
};

// The words shown without a number.
bool isWordType(const std::string& type) {
    static const char* words[] = {"immunize", "resist", "dodge", "absorb", "mianyi", "break"};
    // The search compares with a std::string, so the words match by content and not by pointer.
    return std::find(std::begin(words), std::end(words), type) != std::end(words);
}

std::string firstKey(const Value& textList) {
    // Value lists count from 1, so this is the first entry. Something that is not a table, or an
    // empty one, gives an empty key.
    return textList.isTable() && textList.len() > 0 ? textList[1].toString() : std::string();
}

// The frame pops: it grows from 0.2 to 1.2 about its centre in 100 ms, starting at once.
void grow(ui::Control* frame) {
    frame->setScale(0.2f);
    ui_util::CreateControllerScale(frame, 1.2f, 100);
}
}  // namespace

// Shared by all instances, so that the frames of different fighters never get the same name.
int CharacterFightFrame::frameCounter = 0;

WindowDesc CharacterFightFrame::describe() { return {.group = NO_ENTRY}; }

void CharacterFightFrame::init(Args&) {
    combatFrameList.clear();
    numberFrameList.clear();
    numberList.clear();
}

void CharacterFightFrame::destory() {
    // The slot timers call back with this object as their target, so they must be gone before it
    // is.
    freeSlots();
    for (const ObjectRef& ref : combatFrameList)
        if (auto* frame = dynamic_cast<ui::Control*>(ref.get())) ui_util::ReleaseWindow(frame);
    combatFrameList.clear();
    // Its entries point to frames already released through combatFrameList, so they are only
    // dropped.
    numberFrameList.clear();
}

void CharacterFightFrame::freeSlots() {
    // A key in numberList means the slot is busy, and its value is the id of the timer that will
    // free it.
    for (auto& [slot, id] : numberList) Timer::getInstance()->killTimer(id);
    numberList.clear();
    slotElapsed_.clear();
}

void CharacterFightFrame::showCombatInfo(const Value& info, const Value&) {
    if (!info.isTable()) return;
    const std::string type = info["Type"].toString();
    std::string prefix = "num3_";
    Value textList = Value::table();
    std::string number;
    bool hasNumber = true;
    if (type == "hp") {
        const int64_t flag = info["flag"].toInteger();
        if (flag == powerXPFlag::NOT_SHOW) return;
        // A loss of 120 is drawn as "120" with the "num2_" images, a gain as "+120" with "num3_".
        if (info["nature"].toString() == "-") {
            prefix = "num2_";
            number = info["point"].toString();
        } else {
            number = "+" + info["point"].toString();
        }
        // Without the critical flag textList stays an empty table, and popNumber then draws the
        // number alone.
        if (flag == powerXPFlag::CRITICAL) textList = info["textList"];
    } else if (type == "mp" || type == "rp") {
        return;
    } else if (isWordType(type)) {
        hasNumber = false;
        textList = info["textList"];
    } else {
        number = info["point"].toString();
    }
    // Comes after the branches because it replaces whichever prefix they chose. It has no effect
    // on words, since popWord takes no prefix.
    if (info["crit_or_not"].asBool()) prefix = "num_crit_";
    if (hasNumber) popNumber(textList, number, prefix);
    else popWord(textList);
}

ui::Control* CharacterFightFrame::makeResultFrame() {
    ui::Control* frame = ui::UiSystem::get().createFrame("CharacterFightFrame_" + std::to_string(++frameCounter),
                                                         mRootWindow);
    ui_util::SetFrameSize(frame, kFrameW, kFrameH, 0, 0);
    frame->setAlign(ui::Align::Center, 0, 0);
    frame->setTouchPassThrough(true);
    frame->setVisible(true);
    // This list ends with the function, so callers find the box again with
    // findChild("combat_info").
    ElemList boxes;
    ui_util::CreateElem({{.index_type = ui::ControlType::ImageBox, .name = "combat_info", .x = 0, .y = 0, .w = kFrameW,
                          .h = kFrameH, .touchPassThrough = true}},
                        frame, boxes, this);
    combatFrameList.emplace_back(frame);
    return frame;
}

void CharacterFightFrame::setComposedImage(ui::Control* box, const Value& textList, const std::string* number,
                                           const std::string& prefix) {
    const std::string word = FightFontText(firstKey(textList));
    const auto [ww, wh] = word.empty() ? std::pair<float, float>{0, 0} : image_set::getImageSize(word);
    std::pair<float, float> numberSize{0, 0};
    // Called here for the size it returns, which the shared image needs. A null number means a
    // word alone and leaves the size at 0.
    if (number) numberSize = ui_util::DrawImageBoxNumberString(box, prefix, Value(*number));
    // The word goes on top and the number below it. A word of 60 by 20 and a number of 45 by 30
    // give an image of 60 by 50, with the digits starting at y 20; the box then places it at x
    // (150 - 60) / 2 = 45 and y 0.
    auto image = image_set::createImage(std::max(ww, numberSize.first), wh + numberSize.second);
    image_set::beginDraw(image);
    if (!word.empty() && ww > 0) image_set::drawImage(word, 0, 0);
    if (number)
        for (size_t i = 0, x = 0; i < number->size(); ++i) {
            // Each character has its own image, the plus sign included: "+5" with "num3_" asks for
            // "num3_+" and "num3_5".
            const std::string digit = prefix + number->substr(i, 1);
            const auto [dw, dh] = image_set::getImageSize(digit);
            // A character with no width is left out and takes up no space.
            if (dw <= 0) continue;
            image_set::drawImage(digit, static_cast<float>(x), wh);
            x += static_cast<size_t>(dw);
        }
    image_set::endDraw();
    // Anchored at its centre.
    image_set::setBoxImage(box, *image, (kFrameW - image->width()) / 2, (kFrameH - image->height()) / 2);
}

void CharacterFightFrame::popNumber(const Value& textList, const std::string& number, const std::string& prefix) {
    ui::Control* frame = makeResultFrame();
    ui::Control* box = frame->findChild("combat_info");
    if (textList.isTable() && textList.len() > 0) setComposedImage(box, textList, &number, prefix);
    else ui_util::DrawImageBoxNumberString(box, prefix, Value(number));

    float dx = 0, dy = 0;
    // Takes the first free slot. If every slot is busy, the offset stays (0, 0), so the number
    // remains at the centre, and it is not entered in numberFrameList, so later numbers do not
    // fade it.
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (numberList.count(slot)) continue;
        dx = kSlotPlaces[slot - 1].radius * static_cast<float>(std::cos(kSlotPlaces[slot - 1].angle));
        dy = kSlotPlaces[slot - 1].radius * static_cast<float>(std::sin(kSlotPlaces[slot - 1].angle));
        slotElapsed_[slot] = 0;
        numberList[slot] = Timer::getInstance()->setTimer(
            makeTimerHandler([slot](Object* self, double dt) {
                auto* me = static_cast<CharacterFightFrame*>(self);
                // This refers into slotElapsed_, so the entry may be erased only after the last
                // use of sum.
                double& sum = me->slotElapsed_[slot];
                sum += dt;
                if (sum <= kSlotBusyMs) return;
                Timer::getInstance()->killTimer(me->numberList[slot]);
                me->numberList.erase(slot);
                me->slotElapsed_.erase(slot);
            }),
            this, kSlotTickMs);
        numberFrameList.emplace_back(frame);
        break;
    }
    // The older numbers fade to half.
    for (size_t i = 0; i + 1 < numberFrameList.size(); ++i)
        if (auto* older = dynamic_cast<ui::Control*>(numberFrameList[i].get())) older->setAlpha(128);

    grow(frame);
    using MT = ui::MoveType;
    // Lasts 700 ms in all: 100 to reach the slot, 500 standing, 100 for a move of -40 in y. In
    // slot 2 that goes from (0, 0) to about (14.1, 14.1) and ends at about (14.1, -25.9).
    ControllerRef seq = ui_util::GuiControllerSequence(
        frame, {ui_util::CreateControllerPosition(frame, MT::Inertial, 100, 0, 0, dx, dy, ui::MoveXYType::Aligned, false),
                ui_util::CreateGuiControllerTime(frame, 500),
                ui_util::CreateControllerPosition(frame, MT::Inertial, 100, dx, dy, dx, dy - 40,
                                                  ui::MoveXYType::Aligned, false)});
    ui_util::SubscribeEvent(seq.controller.get(), ui::UiEvent::ControllerFinish,
                            &CharacterFightFrame::onCombatFrameFinishMove, this);
}

void CharacterFightFrame::popWord(const Value& textList) {
    ui::Control* frame = makeResultFrame();
    // A word takes no slot and is not entered in numberFrameList, so it starts at the centre and
    // is not faded by later numbers. Its sequence lasts 400 + 200 = 600 ms.
    setComposedImage(frame->findChild("combat_info"), textList, nullptr, "");
    grow(frame);
    ControllerRef seq = ui_util::GuiControllerSequence(
        frame, {ui_util::CreateGuiControllerTime(frame, 400),
                ui_util::CreateControllerPosition(frame, ui::MoveType::Inertial, 200, 0, 0, 0, -20,
                                                  ui::MoveXYType::Aligned, false)});
    ui_util::SubscribeEvent(seq.controller.get(), ui::UiEvent::ControllerFinish,
                            &CharacterFightFrame::onCombatFrameFinishMove, this);
}

void CharacterFightFrame::onCombatFrameFinishMove(const Value& args) {
    ui::Control* frame = ui::controlOf(args["window"]);
    if (!frame) return;
    auto drop = [frame](std::vector<ObjectRef>& list) {
        auto it = std::find_if(list.begin(), list.end(), [frame](const ObjectRef& r) { return r.get() == frame; });
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    };
    // Both lists must forget the frame before it is released. Only a frame still found in
    // combatFrameList is released, so a repeated finish event for it does nothing.
    drop(numberFrameList);
    if (drop(combatFrameList)) ui_util::ReleaseWindow(frame);
}

}  // namespace rpg
