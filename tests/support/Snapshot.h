#pragma once
#include <string>

namespace rpg::ui {
class Control;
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

}  // namespace rpg::test
