#pragma once

namespace rpg {

// The chapter map's unlock sequence (CopyCardFrameUnlock.cpp defines the map's members of it). A
// stage that has just opened becomes pending at the card refresh of a show; the first focus of the
// map on its chapter plays, for a chapter without a cleared stage, the chapter splash first and then
// the lock breaking over the stage's button, and alone the lock for a chapter under way. While it
// runs the map's `ignoreLabel` swallows every touch but the close button's. A hide of the map drops
// the pending stage; the stage counts as shown from the start of its sequence.

// The splash whose hide ends the splash part of the sequence.
inline constexpr const char* kChapterSplashWindow = "ArchedDoorFrame";

}  // namespace rpg
