#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rpg::ui {
class Control;
}
namespace rpg::render {
struct Bitmap;
}

namespace rpg::test {

// Snapshots of the screen under test, written only on request: when the environment variable
// RPG_SNAPSHOT_DIR names a folder, each call writes one PNG there; otherwise nothing is drawn.
//
//   RPG_SNAPSHOT_DIR=/tmp/shots build/dev/tests/test_windows --gtest_filter=...

// The folder snapshots go to, ending with "/", or the empty text when none were asked for.
std::string snapshotDir();

// Writes the whole screen (or only `control` and its subtree, where it stands) to
// <RPG_SNAPSHOT_DIR>/<name>.png and returns the file's path; returns the empty text when snapshots
// were not asked for or the file could not be written (with an error line). Characters of `name`
// other than letters, digits, '-', '_' and '.' become '_', so a window path like "Bag/page" stays a
// file inside the folder.
std::string snapshotIfRequested(const std::string& name, const ui::Control* control = nullptr);

// Draws `control` (where it stands, or the whole screen for none) whether snapshots were asked for
// or not, writes it as snapshotIfRequested does when they were, and fails when the picture is blank:
// every pixel of one colour, as a window drawn before its fade-in has run, or drawn without the
// content it shows, comes out. The failure names the colour.
::testing::AssertionResult drawsAPicture(const std::string& name, const ui::Control* control = nullptr);
// The two halves of drawsAPicture for a picture drawn beforehand: written as <name>.png when
// snapshots were asked for (the path, or the empty text), and checked for being blank.
std::string writeIfRequested(const std::string& name, const render::Bitmap& picture);
::testing::AssertionResult notBlank(const std::string& name, const render::Bitmap& picture);

// What a picture of `control` holds, checked whether it is written or not: the control is shown,
// and each text stands on a shown control under it (as its title, or inside a rich text's plain
// text, its wrapped rows read as one line), and each image is the picture of one
// (its own image or one drawn on it, as a frame's stretched background). The failure
// names what is missing.
::testing::AssertionResult showsTexts(const ui::Control* control, const std::vector<std::string>& texts);
::testing::AssertionResult showsImages(const ui::Control* control, const std::vector<std::string>& images);

}  // namespace rpg::test
