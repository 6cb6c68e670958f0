#pragma once
#include <string>

#include "core/Value.h"

namespace rpg {

class BaseWnd;
class Item;

// What an opener of the item tips (ItemHintFrame, opened through ItemSystem::showItemHint) may
// implement to hear back from them.

// An opener of the tips that wants to hear when they close (`setUseCloseFunc(true)`): the window
// given as `superFrame` implements this, and gets itself back as `owner`.
class ItemHintCloseListener {
public:
    virtual ~ItemHintCloseListener() = default;
    virtual void didCloseFunc(BaseWnd* owner) = 0;
    // The window the opener stands in, when the opener is a part of one (a page of the bag); the
    // tips take its layer.
    virtual BaseWnd* openerWindow() { return nullptr; }
};

// An opener that passes `nameList` (one to three captions) answers the taps on those bottom buttons:
// the caption, the shown item, the opening's pet record and the tap's event. The tips hide after the
// call unless it returns false. Only an opener that implements this gets the buttons.
class ItemHintButtonListener {
public:
    virtual ~ItemHintButtonListener() = default;
    virtual bool didCliclButton(BaseWnd* owner, const std::string& caption, Item* item, const Value& petInfo,
                                const Value& event) = 0;
};

}  // namespace rpg
