#pragma once
#include <initializer_list>
#include <string>

#include "launch/framework/Event.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

class BaseWnd;

// The uniform rows of the login windows: a stretched input-strip background with a caption on the
// left and a value area on the right. Every control of a row is named from one prefix (prefix +
// "_bg", "_label1", "_label2bg", "_label2", and "_edit" or "_icon" / "_icon2") and filed in the
// owner's element list under its root frame, so the windows address them by name afterwards; a
// second row under the same prefix replaces the entries of the first. No row binds a handler.
namespace LoginUIUtil {

// Fractions of a row's width (x, w) and height (h).
inline constexpr float scalex1 = 0.03f;
inline constexpr float scalew1 = 0.23f;
inline constexpr float scalex2 = 0.27f;
inline constexpr float scalew2 = 0.67f;
inline constexpr float scaleh = 0.69f;
// A server row is this high, whatever height it is asked for.
inline constexpr float kServerRowHeight = 70;

// The owner is a loaded window (inside its onLoad or later). Each returns the row's background.
ui::Control* createLoginBgWindow(const std::string& name, float x, float y, float w, float h, BaseWnd* owner);
ui::Control* createLoginLabelItem(const std::string& name, float x, float y, float w, float h, BaseWnd* owner);
ui::Control* createLoginEditItem(const std::string& name, float x, float y, float w, float h, BaseWnd* owner);
// h is ignored: the row is kServerRowHeight high.
ui::Control* createLoginServerItem(const std::string& name, float x, float y, float w, float h, BaseWnd* owner);

// Shows a server record on the row of that prefix: the state icon, the state text in its colour,
// the server name in cyan, and the new-server badge exactly when the record's IsNew is true.
void fillLoginServerItem(const std::string& name, const Value& record, BaseWnd* owner);

// Controls that take the size of their image: each is given its image's size once the image set
// knows the image (a button's image also under its "_default" name); until then it keeps the
// design size its description gives, so it can still be seen and tapped.
void fitToImage(ui::Control* control);
void fitToImages(BaseWnd* owner, std::initializer_list<const char*> names);

// The named events a window takes while it is shown: registered with on = true (its show) and
// given back with on = false (its hide), from the one list.
struct EventBinding {
    const char* event;
    EventHandler handler;
};
void bindEvents(Object* owner, bool on, std::initializer_list<EventBinding> events);
// Stops a running timer and clears its id; an id of 0 (none running) is left alone.
void stopTimer(int& id);

// Update checking as the launcher set it (LaunchHelper). A game-logic layer started without the
// launcher checks no versions: there is no launcher whose resources could be compared. The store-SDK
// settings and mode come through Common/SdkBridge.h.
bool checkUpdate();

}  // namespace LoginUIUtil

}  // namespace rpg
