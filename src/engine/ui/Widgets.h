#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/LazyRows.h"

namespace rpg::ui {

class Tab;

// A check box (also the radio box): with check mode on, a tap toggles it before its handlers run.
// Boxes of the same non-zero group under one parent are exclusive: checking one clears the others,
// and a tap on a checked one leaves it checked.
class CheckBox : public Control {
public:
    using Control::Control;
    void setCheckMode(bool on) { checkMode_ = on; }
    bool checkMode() const { return checkMode_; }
    void setChecked(bool on);
    bool isChecked() const { return checked_; }
    void setGroup(int group) { group_ = group; }
    int group() const { return group_; }
    bool onTap(Point local, const Value& record) override;

private:
    friend class Tab;
    bool checkMode_ = false;
    bool checked_ = false;
    int group_ = 0;
    Tab* tab_ = nullptr;
};

// A tab control: its items are check boxes; exactly one is selected once any is.
class Tab : public Control {
public:
    using Control::Control;
    ~Tab() override;
    // Adds a check box as the next item (it becomes a child when it has no parent yet).
    void addItem(CheckBox* item);
    size_t itemCount() const { return items_.size(); }
    CheckBox* item(size_t index) const { return index < items_.size() ? items_[index] : nullptr; }
    // Selects an item by index: it is checked, the others cleared; fires SelectChange when the
    // selection changed. An index out of range does nothing.
    void select(int index);
    int selected() const { return selected_; }
    void onChildRemoved(Control* child) override;

private:
    friend class CheckBox;
    std::vector<CheckBox*> items_;
    int selected_ = -1;
};

// A single-line edit (and the multi-line edit box). The text draw shows the text, the placeholder
// while the text is empty, or one mask character per character when a mask is set. Every change of
// the text fires TextChange with the new `text`.
class Edit : public Control {
public:
    using Control::Control;
    // Longer texts are cut to the maximum length in characters (0: no limit).
    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    void setPlaceholder(std::string text) { placeholder_ = std::move(text), changed(); }
    const std::string& placeholder() const { return placeholder_; }
    void setMaskChar(std::string mask) { mask_ = std::move(mask), changed(); }
    const std::string& maskChar() const { return mask_; }
    void setMaxLength(size_t chars) { maxLength_ = chars, setText(text_); }
    size_t maxLength() const { return maxLength_; }
    // Types `text` at the end one character at a time, as a keyboard does: TextChange fires for
    // every character that goes in (a character past the maximum length goes nowhere).
    void typeText(std::string_view text);
    // Appends rich-text markup: its text goes in as it stands, each link (`<link cmd="payload">label
    // </link>`) as its payload between two link markers (character 3), shown as its label.
    void appendMarkup(std::string_view markup);
    // What the text draw shows: a marked payload that came in by appendMarkup shows as its label.
    std::string displayText() const;
    bool showsPlaceholder() const { return text_.empty() && !placeholder_.empty(); }

    // Focus (see UiSystem::setFocus): a tap on the box gives it the focus when it takes it, and a
    // tap anywhere else takes it away again, firing LoseFocus.
    bool hasFocus() const;
    // Shown, enabled with every ancestor, and not read only.
    bool takesFocus() const;
    // A read-only box takes no focus and no typing; code still sets its text. Making the box
    // that holds the focus read only takes the focus away.
    void setReadOnly(bool on);
    bool isReadOnly() const { return readOnly_; }
    // A digits-only box keeps only the ASCII digits of any text that goes in, typed or set, as a
    // number pad would let through; switching it on drops the other characters held.
    void setDigitsOnly(bool on);
    bool isDigitsOnly() const { return digitsOnly_; }

private:
    std::string text_;
    std::string placeholder_;
    std::string mask_;
    size_t maxLength_ = 0;
    bool readOnly_ = false;
    bool digitsOnly_ = false;
    std::map<std::string, std::string, std::less<>> linkLabels_;  // payload -> label
};

// A button: its image draws show the image, the overlay draw only while it is held down.
class Button : public Control {
public:
    using Control::Control;
};

// A content area whose children scroll: the scroll widget, and the base of the list box and the page
// widget. It clips its children. Animated scrolls run on the frame loop. A finger dragged on it
// scrolls it (see UiSystem) while its finger switch is on. Every change of the scroll position, by
// the finger or by code, fires ScrollChange with `offsetX` and `offsetY`.
class ScrollArea : public Control {
public:
    ScrollArea(UiSystem& system, ControlType type, std::string name);
    ~ScrollArea() override;
    void setContentSize(float w, float h);
    Size contentSize() const { return content_; }
    // Scrolls so that the content point (x, y) is at the top-left corner, kept inside the content.
    // With a time, the scroll runs over that many milliseconds on the inertial curve.
    void scrollTo(float x, float y, double ms = 0);
    Point scrollPos() const { return scroll_; }
    bool isScrolling() const { return animating_; }
    Point childOffset() const override { return scroll_; }
    void tick(int64_t micros) override;
    // The finger switch: while off, a drag on the area does not scroll it (code still may).
    void setTouchMoveEnable(bool on) { touchMove_ = on; }
    bool touchMoveEnabled() const { return touchMove_; }

    // Turns the area into a long list whose rows are made only near the view (see LazyRows); a
    // second call replaces the hooks and releases the rows made so far.
    LazyRows& setLazyRows(LazyRowHooks hooks);
    LazyRows* lazyRows() const { return lazy_.get(); }
    Control* makeRowNamed(std::string_view name) override;
    void onChildRemoved(Control* child) override;
    void onSizeChanged() override;

protected:
    Point clampScroll(Point p) const;
    virtual void onScrollEnded() {}

private:
    void setScroll(Point p);

    Size content_;
    Point scroll_;
    bool touchMove_ = true;
    Point from_, to_;
    int64_t elapsed_ = 0, duration_ = 0;
    bool animating_ = false;
    std::unique_ptr<LazyRows> lazy_;
};

// A list box: its items are child controls stacked from the top with the row spacing between them.
class ListBox : public ScrollArea {
public:
    using ScrollArea::ScrollArea;
    void addItem(Control* row);
    // Releases every item.
    void removeAllItems();
    // A long list's items (setLazyRows) count as its items too: item(index) makes its row.
    size_t itemCount() const;
    Control* item(size_t index) const;
    void setRowSpacing(float spacing);
    float rowSpacing() const { return spacing_; }
    void scrollToFirstRow() { scrollTo(0, 0); }
    void layoutItems();
    void onChildRemoved(Control* child) override;

private:
    std::vector<Control*> items_;
    float spacing_ = 0;
};

// A page widget: pages as wide as the widget, side by side; the current page fires PageChange when it
// changes.
class PageWidget : public ScrollArea {
public:
    using ScrollArea::ScrollArea;
    void setPageCount(int count);
    int pageCount() const { return pageCount_; }
    // Turns to a page (clamped to the pages there are); animated turns take 200 ms.
    void setCurrentPage(int page, bool animated = false);
    int currentPage() const { return current_; }
    // The end of a finger drag that moved the pages by `dx` points: at least kSwipeDistance turns
    // one page against the finger's way, anything less goes back to the current page (animated).
    void endSwipe(float dx);

private:
    int pageCount_ = 1;
    int current_ = 0;
};

// An image table: a grid of boxes made by createBoxes, numbered from 0 row by row. The table takes
// the touches of its boxes: every touch event it fires names the box under the finger as `index`
// (-1 beside every box). A tap on a box selects it before the table's MouseUp and Click fire; the
// selected box shows the selected image over it. A DoubleClick names the box only when both taps
// hit it.
class ImageTable : public Control {
public:
    using Control::Control;
    void setSpace(float x, float y) { spaceX_ = x, spaceY_ = y; }
    float spaceX() const { return spaceX_; }
    float spaceY() const { return spaceY_; }
    // Makes rows x columns boxes of boxW x boxH; box (r, c) stands at
    // (startX + c * (boxW + spaceX), startY + r * (boxH + spaceY)). Boxes made before are released.
    void createBoxes(float startX, float startY, int rows, int cols, float boxW, float boxH);
    size_t boxCount() const { return boxes_.size(); }
    Control* box(size_t index) const { return index < boxes_.size() ? boxes_[index] : nullptr; }
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    void setSelectedImage(std::string image);
    const std::string& selectedImage() const { return selectedImage_; }
    // Selects a box (-1: none; an index out of range does nothing) and fires SelectChange with
    // `index` when the selection changed.
    void select(int index);
    int selected() const { return selected_; }
    Control* selectedBox() const { return selected_ >= 0 ? boxes_[static_cast<size_t>(selected_)] : nullptr; }
    // The box under a screen point, -1 for none.
    int boxAt(Point screen) const;
    void onChildRemoved(Control* child) override;
    bool onTap(Point local, const Value& record) override;
    void addEventFields(UiEvent event, Point screen, Value& record) const override;

private:
    void markSelected(bool on);

    // The boxes of the last two taps, for the double tap.
    int tapped_ = -1, tappedBefore_ = -1;

    std::vector<Control*> boxes_;
    std::string selectedImage_;
    const DrawOp* selectedDraw_ = nullptr;
    int selected_ = -1;
    float spaceX_ = 0, spaceY_ = 0;
    int rows_ = 0, cols_ = 0;
};

// A drop menu: an item button (image, offset, size) and a background image.
class DropMenu : public Control {
public:
    using Control::Control;
    void setItemButton(std::string image, float offsetX, float offsetY, float w, float h);
    void setBackgroundImage(std::string image) { background_ = std::move(image), changed(); }
    const std::string& itemImage() const { return itemImage_; }
    Rect itemRect() const { return itemRect_; }
    const std::string& backgroundImage() const { return background_; }
    void addItem(std::string text) { items_.push_back(std::move(text)); }
    const std::vector<std::string>& items() const { return items_; }

private:
    std::string itemImage_, background_;
    Rect itemRect_;
    std::vector<std::string> items_;
};

// A slider: a value between a minimum and a maximum, and its bar's title, font and font colour. The
// bar runs along the slider's width: a tap puts the value at the tapped point, a drag moves it with
// the finger. Every change of the value fires ValueChange with `value`. An optional thumb image
// stands on the value's point of the bar.
class Slider : public Control {
public:
    using Control::Control;
    void setRange(float min, float max);
    // Kept inside the range and, with a step, on the nearest step from the minimum.
    void setValue(float v);
    float value() const { return value_; }
    float minimum() const { return min_; }
    float maximum() const { return max_; }
    // Values move in steps of this size from the minimum (0: any value).
    void setStep(float step);
    float step() const { return step_; }
    // The value as a percentage of the range (0 while the range is empty).
    float percent() const;
    void setPercent(float percent);
    // The value at a point of the slider (its own coordinates): the point's share of the bar's
    // travel, the width less the thumb's width (the whole width without a thumb).
    float valueAt(Point local) const;
    bool onTap(Point local, const Value& record) override;
    void onSizeChanged() override { placeThumb(); }
    // The thumb: an image drawn at w x h centred on the value's point of the travel, so it stays
    // inside the slider. An empty name takes the thumb away.
    void setThumbImage(std::string image, float w, float h);
    const std::string& thumbImage() const { return thumbImage_; }
    // The thumb's area in the slider's coordinates (of no size without a thumb).
    Rect thumbRect() const;
    // A finger's drag, begun at a point and followed (own coordinates). Begun on the thumb, the
    // thumb stays under the finger where it was grabbed; begun elsewhere on the bar, the value
    // goes to the finger's place and follows it.
    void beginSlide(Point local);
    void slideTo(Point local);
    void setBarTitle(std::string t) { barTitle_ = std::move(t), changed(); }
    void setBarFont(std::string f) { barFont_ = std::move(f), changed(); }
    void setBarFontColor(Color c) { barColor_ = c, changed(); }
    const std::string& barTitle() const { return barTitle_; }
    const std::string& barFont() const { return barFont_; }
    Color barFontColor() const { return barColor_; }

private:
    float travel() const;
    void placeThumb();

    float min_ = 0, max_ = 100, value_ = 0, step_ = 0;
    std::string barTitle_, barFont_;
    Color barColor_;
    std::string thumbImage_;
    float thumbW_ = 0, thumbH_ = 0;
    float grab_ = 0;  // the finger's distance from the thumb's centre when a drag took the thumb
    const DrawOp* thumbDraw_ = nullptr;
};

// A scroll bar's images.
class ScrollBar : public Control {
public:
    using Control::Control;
    void setImages(std::string thumb, std::string upLeft, std::string bottomRight);
    std::string thumbImage, upLeftImage, bottomRightImage;
};

// A tree: items with a text and a parent item, laid out in rows of the item size.
class Tree : public Control {
public:
    using Control::Control;
    struct Item {
        std::string text;
        int parent = -1;
    };
    void create(float x, float y, float w, float h, float itemW, float itemH);
    // Adds an item under `parent` (-1: a top item); returns its index.
    int addItem(std::string text, int parent = -1);
    const std::vector<Item>& items() const { return items_; }
    void clearItems() { items_.clear(), changed(); }
    Size itemSize() const { return itemSize_; }
    void setScrollBarImages(std::string up, std::string mid, std::string down);
    void setMouseOverImages(std::string normal, std::string checked);
    void setScrollBarRect(Rect r) { scrollBarRect_ = r; }
    std::string scrollUpImage, scrollMidImage, scrollDownImage;
    std::string mouseOverImage, mouseOverCheckedImage;
    Rect scrollBarRect() const { return scrollBarRect_; }

private:
    std::vector<Item> items_;
    Size itemSize_;
    Rect scrollBarRect_;
};

// An animation box: plays a named animation of the animation set, frame by frame on the frame loop.
// A play that does not loop stops on the last frame and fires AnimFinish.
class AnimBox : public Control {
public:
    using Control::Control;
    ~AnimBox() override;
    // Sets the animation by name; false (with an error line) when the set does not hold it.
    bool setAnimation(const std::string& name);
    const std::string& animation() const { return anim_; }
    void play(bool loop = true);
    // Stops where it is, without AnimFinish.
    void stop();
    // The time of one frame in milliseconds (0: the animation's own).
    void setFrameInterval(double ms) { frameMs_ = ms > 0 ? ms : 0; }
    double frameInterval() const { return frameMs_; }
    bool isPlaying() const { return playing_; }
    int currentFrame() const { return frame_; }
    // The image of the current frame, or the empty text.
    std::string currentImage() const;
    void tick(int64_t micros) override;

private:
    std::string anim_;
    bool playing_ = false;
    bool loop_ = true;
    int frame_ = 0;
    int64_t elapsed_ = 0;
    double frameMs_ = 0;
};

// An actor viewer: the frame the scene layer draws an actor into. The actor is the scene layer's.
class ActorViewer : public Control {
public:
    using Control::Control;
    void setActor(void* actor) { actor_ = actor, changed(); }
    void* actor() const { return actor_; }

private:
    void* actor_ = nullptr;
};

// The root window: parent of every frame, the size of the design screen. Its own events are
// RootMouseDown, RootMouseUp and RootMouseMove.
class RootWindow : public Control {
public:
    using Control::Control;
    // The visible frame drawn on top of all others (last in draw order), or null when none shows.
    Control* topmostFrame() const;
};

}  // namespace rpg::ui
