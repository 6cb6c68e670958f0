/*
 * Checks how FileSystem finds, opens, copies, saves and removes files, using real temporary
 * folders. Cases lay out files in the fixture's application and writable folders or in extra
 * search paths, then compare the path, content or folder state that results. Lookups and changes
 * treat relative names differently: a lookup walks the search paths and then the application
 * folder, while saving, making and removing start from the writable folder.
 */
#include "engine/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/EngineTest.h"
#include "support/FileHelpers.h"

namespace rpg::engine {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

using FileSystemTest = test::TempFilesTest;

// Both fixture paths end in a slash, so the cases join names to them directly.
TEST_F(FileSystemTest, WritableFolderIsMadeAndEndsWithSlash) {
    EXPECT_EQ(files->getWritablePath(), writable);
    EXPECT_EQ(files->getAppPath(), app);
    EXPECT_TRUE(fs::is_directory(writable));
}

TEST_F(FileSystemTest, SearchesFromLastAddedToFirstThenTheApplicationFolder) {
    std::string first = tempDir + "first/", second = tempDir + "second/";
    // all.txt lies in three folders, two.txt in two and only-app.txt in one, so each name is found
    // one step later in the order. A name found nowhere gives an empty string.
    writeFile(app + "all.txt", "app");
    writeFile(first + "all.txt", "first");
    writeFile(second + "all.txt", "second");
    writeFile(app + "two.txt", "app");
    writeFile(first + "two.txt", "first");
    writeFile(app + "only-app.txt", "app");
    files->addSearchPath(first);
    files->addSearchPath(second);

    struct Case {
        const char* name;
        std::string expected;
    } cases[] = {
        {"all.txt", second + "all.txt"},
        {"two.txt", first + "two.txt"},
        {"only-app.txt", app + "only-app.txt"},
        {"missing.txt", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(files->resolve(c.name), c.expected) << c.name;

    files->removeSearchPath(second);
    EXPECT_EQ(files->resolve("all.txt"), first + "all.txt");
}

TEST_F(FileSystemTest, PathAddedTwiceKeepsItsFirstPlace) {
    std::string first = tempDir + "first", second = tempDir + "second/";
    writeFile(first + "/x.txt", "first");
    writeFile(second + "x.txt", "second");
    files->addSearchPath(first);
    files->addSearchPath(second);
    // With or without the slash this is the path added first, so the list stays at two. Had the
    // repeat moved it to the end, x.txt would resolve to first instead of second.
    files->addSearchPath(first + "/");
    files->addSearchPath(first);
    ASSERT_EQ(files->searchPaths().size(), 2u);
    EXPECT_EQ(files->resolve("x.txt"), second + "x.txt");
}

TEST_F(FileSystemTest, RelativeSearchPathLiesInTheApplicationFolder) {
    writeFile(app + "language/en/text.csv", "en");
    files->addSearchPath("language/en");
    EXPECT_EQ(files->resolve("text.csv"), app + "language/en/text.csv");
}

TEST_F(FileSystemTest, FileExistsAndOpensOnlyForRegularFiles) {
    writeFile(app + "data/a.txt", "hello\nworld");
    EXPECT_TRUE(files->isFileExist("data/a.txt"));
    EXPECT_FALSE(files->isFileExist("data"));
    EXPECT_FALSE(files->isFileExist(""));
    EXPECT_FALSE(files->isFileExist("data/b.txt"));
    EXPECT_TRUE(files->isFileExist(app + "data/a.txt"));

    auto in = files->open("data/a.txt");
    ASSERT_TRUE(in);
    std::string line;
    std::getline(*in, line);
    EXPECT_EQ(line, "hello");
    EXPECT_FALSE(files->open("data/b.txt"));
    // Linux lets a folder be opened for reading, so a plain open would not be enough to give this
    // null result.
    EXPECT_FALSE(files->open("data"));

    std::string all = "untouched";
    EXPECT_FALSE(files->readAll("data/b.txt", all));
    EXPECT_TRUE(files->readAll("data/a.txt", all));
    EXPECT_EQ(all, "hello\nworld");
}

TEST_F(FileSystemTest, CopyOfAnApplicationFileNeverReplacesTheTarget) {
    writeFile(app + "pkginfo.pkg", "shipped");
    EXPECT_TRUE(files->copyAppFileToWritable("pkginfo.pkg", "update/pkginfo.pkg"));
    EXPECT_EQ(readFile(writable + "update/pkginfo.pkg"), "shipped");

    writeFile(writable + "update/pkginfo.pkg", "downloaded");
    // A target that exists counts as success although nothing is copied, so a downloaded file
    // outlives a later start-up copy. The target may be absolute, as here, or relative to the
    // writable folder, as above.
    EXPECT_TRUE(files->copyAppFileToWritable("pkginfo.pkg", writable + "update/pkginfo.pkg"));
    EXPECT_EQ(readFile(writable + "update/pkginfo.pkg"), "downloaded");

    EXPECT_FALSE(files->copyAppFileToWritable("missing.pkg", "update/missing.pkg"));
    // A missing source must not leave an empty target behind.
    EXPECT_FALSE(fs::exists(writable + "update/missing.pkg"));
}

TEST_F(FileSystemTest, RemoveFolderTakesEverythingInIt) {
    writeFile(writable + "update/a.txt", "a");
    writeFile(writable + "update/deep/er/b.txt", "b");
    writeFile(writable + "keep.txt", "k");
    EXPECT_TRUE(files->removeFolder(writable + "update/"));
    EXPECT_FALSE(fs::exists(writable + "update"));
    EXPECT_TRUE(fs::exists(writable + "keep.txt"));
    // Removing a folder that is already gone succeeds, so callers need not check first.
    EXPECT_TRUE(files->removeFolder(writable + "update/"));
}

TEST_F(FileSystemTest, RelativeFolderNamesMeanTheWritableFolder) {
    // The process's working folder must never be what a relative name removes.
    writeFile(writable + "res/a.txt", "a");
    EXPECT_TRUE(files->removeFolder("res"));
    EXPECT_FALSE(fs::exists(writable + "res"));

    // Taken as a relative name, the empty string would mean the writable folder itself, so it is
    // refused.
    EXPECT_FALSE(files->removeFolder(""));
    EXPECT_TRUE(fs::is_directory(writable));

    EXPECT_TRUE(files->makeFolders("made/here"));
    EXPECT_TRUE(fs::is_directory(writable + "made/here"));
}

TEST_F(FileSystemTest, SaveFileWritesWholeFileInTheWritableFolder) {
    // The length is given because a string built from the literal alone would end at the zero
    // byte.
    EXPECT_TRUE(files->saveFile("sub/dir/f.bin", std::string("a\0b", 3)));
    EXPECT_EQ(readFile(writable + "sub/dir/f.bin"), std::string("a\0b", 3));
    EXPECT_TRUE(files->saveFile("sub/dir/f.bin", "second"));
    EXPECT_EQ(readFile(writable + "sub/dir/f.bin"), "second");
    // The name with .tmp must be gone after a save, or it would stay beside the finished file.
    EXPECT_FALSE(fs::exists(writable + "sub/dir/f.bin.tmp"));
}

}  // namespace
}  // namespace rpg::engine
