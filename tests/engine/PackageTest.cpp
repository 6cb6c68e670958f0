/*
 * Builds real zip archives in a temporary directory and reads their files back through the
 * engine's file system. A package becomes readable either by mounting it by name or by mapping a
 * file to it, which mounts it on first read. The tests also cover the order between packed and
 * loose files, refused archives and mappings, and saving a package file without losing the old one
 * when the save fails.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>

#include "engine/FileSystem.h"
#include "engine/Package.h"
#include "engine/ResourceFile.h"
#include "support/EngineTest.h"

namespace rpg::engine {
namespace {

namespace fs = std::filesystem;

// Writes a zip archive with the given entries.
void makeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    fs::create_directories(fs::path(path).parent_path());
    int err = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(za, nullptr);
    for (const auto& [name, data] : entries) {
        // The final 0 leaves the buffer with the caller, and libzip reads it only in zip_close, so
        // the entries must stay alive until then. The loop takes them by reference for that
        // reason.
        zip_source_t* s = zip_source_buffer(za, data.data(), data.size(), 0);
        ASSERT_GE(zip_file_add(za, name.c_str(), s, ZIP_FL_OVERWRITE), 0);
    }
    ASSERT_EQ(zip_close(za), 0);
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each test starts with two archives under update/, both unmounted and unmapped. Root and update/
// are both search paths, so "pkg/ui.zip" is found without its directory.
class PackageTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = eng().files().getWritablePath();
        update = root + "update/";
        eng().files().addSearchPath(root);
        eng().files().addSearchPath(update);
        makeZip(update + "pkginfo.pkg", {{"reslist.csv", "r"}, {"pkgfilelist.csv", "p"}});
        makeZip(update + "pkg/ui.zip", {{"ui/button.txt", "packed button"}, {"ui/panel.txt", "packed panel"}});
    }
    PackageSet& pkgs() { return eng().files().packages(); }
    std::string read(const std::string& name) {
        std::string out;
        // A marker text keeps a failed read apart from an empty file.
        return eng().files().readAll(name, out) ? out : "<none>";
    }
    std::string root, update;
};

TEST_F(PackageTest, MountsByNameThroughTheSearchPathAndReadsItsFiles) {
    int id = pkgs().mountPackage("pkginfo.pkg");
    EXPECT_GE(id, 0);
    EXPECT_EQ(pkgs().mountPackage("pkginfo.pkg"), id) << "mounting again gives the same id";
    EXPECT_EQ(read("reslist.csv"), "r");
    EXPECT_TRUE(eng().files().isFileExist("pkgfilelist.csv"));
    EXPECT_EQ(eng().files().resolve("reslist.csv"), "") << "a packed file has no path of its own";
    EXPECT_TRUE(pkgs().removePackage("pkginfo.pkg"));
    EXPECT_FALSE(pkgs().removePackage("pkginfo.pkg"));
    EXPECT_EQ(read("reslist.csv"), "<none>");
    // The package was removed above, so this is a fresh mount and gets a new id.
    EXPECT_NE(pkgs().mountPackage("pkginfo.pkg"), id) << "ids are not reused";
}

TEST_F(PackageTest, MissingOrDamagedPackagesAreNotMounted) {
    EXPECT_EQ(pkgs().mountPackage("nothing.pkg"), -1);
    EXPECT_TRUE(logged("PackageSet.mountPackage nothing.pkg not found"));
    std::ofstream(update + "bad.pkg") << "not a zip at all";
    EXPECT_EQ(pkgs().mountPackage("bad.pkg"), -1);
    EXPECT_TRUE(logged("bad.pkg is not a package"));
    std::string zip = slurp(update + "pkg/ui.zip");
    // A zip keeps its directory at the end, so the first half alone cannot be opened.
    std::ofstream(update + "cut.pkg", std::ios::binary) << zip.substr(0, zip.size() / 2);
    EXPECT_EQ(pkgs().mountPackage("cut.pkg"), -1);
    EXPECT_EQ(pkgs().mountedCount(), 0u);
}

TEST_F(PackageTest, AMappedFileMountsItsPackageOnFirstRead) {
    // The mapping is made with a backslash and looked up with a slash: both spellings name the
    // same file.
    EXPECT_TRUE(pkgs().mapFile("ui\\button.txt", "pkg/ui.zip"));
    EXPECT_EQ(pkgs().packageOf("ui/button.txt"), "pkg/ui.zip");
    // Mapping alone opens nothing; the read below does the mount.
    EXPECT_EQ(pkgs().mountedCount(), 0u);
    EXPECT_EQ(read("ui/button.txt"), "packed button");
    EXPECT_TRUE(pkgs().isMounted("pkg/ui.zip"));
    EXPECT_EQ(read("ui\\panel.txt"), "packed panel") << "files of a mounted package are found unmapped too";
}

TEST_F(PackageTest, UnsafeMappingsAreRefused) {
    // In order: a step to the parent, an absolute package path, a drive letter, an empty path
    // segment, and a parent step in the package name.
    for (auto [file, pkg] : {std::pair{"../x", "p.zip"}, {"x", "/etc/p.zip"}, {"x", "c:\\p.zip"}, {"a//b", "p.zip"},
                             {"x", "../p.zip"}}) {
        EXPECT_FALSE(pkgs().mapFile(file, pkg)) << file << " " << pkg;
    }
    EXPECT_EQ(pkgs().mappingCount(), 0u);
    EXPECT_TRUE(logged("PackageSet.mapFile refused"));
}

TEST_F(PackageTest, PackagesAreSearchedFirstOrLast) {
    fs::create_directories(update + "ui");
    std::ofstream(update + "ui/button.txt") << "loose button";
    pkgs().mapFile("ui/button.txt", "pkg/ui.zip");
    // By default the loose file wins although the same name is mapped to a package.
    EXPECT_EQ(read("ui/button.txt"), "loose button");
    pkgs().setSearchFirst(true);
    EXPECT_EQ(read("ui/button.txt"), "packed button");
    // No package holds this name, so the search falls through to the loose archive, whose zip data
    // begins with "PK".
    EXPECT_EQ(read("pkginfo.pkg").substr(0, 2), "PK") << "loose files are still found";
}

TEST_F(PackageTest, ClearForgetsMountsAndMappings) {
    pkgs().mountPackage("pkginfo.pkg");
    pkgs().mapFile("ui/button.txt", "pkg/ui.zip");
    pkgs().clear();
    EXPECT_EQ(pkgs().mountedCount(), 0u);
    EXPECT_EQ(pkgs().mappingCount(), 0u);
    EXPECT_EQ(read("reslist.csv"), "<none>");
}

TEST_F(PackageTest, APackageIndexReplacesTheOldOneOnlyWhenItIsAPackage) {
    std::string good = slurp(update + "pkg/ui.zip");
    std::string old = slurp(update + "pkginfo.pkg");
    EXPECT_TRUE(PackageSet::isPackageData(good));
    // Losing the last 10 bytes breaks the zip end record, which takes at least 22 bytes, so even a
    // nearly whole archive is refused.
    for (const std::string& bad : {std::string(), std::string("[]"), good.substr(0, good.size() - 10)}) {
        EXPECT_FALSE(pkgs().savePackageFile(update + "pkginfo.pkg", bad));
        EXPECT_EQ(slurp(update + "pkginfo.pkg"), old);
    }
    EXPECT_TRUE(logged("refused: not a package"));

    // The data is valid here, so only the injected faults can make the saves fail: first at the
    // rename, then at the write.
    fileFaults().failAt(FileOp::Rename, 1);
    EXPECT_FALSE(pkgs().savePackageFile(update + "pkginfo.pkg", good));
    fileFaults().failAt(FileOp::Write, 1);
    EXPECT_FALSE(pkgs().savePackageFile(update + "pkginfo.pkg", good));
    fileFaults().reset();
    EXPECT_EQ(slurp(update + "pkginfo.pkg"), old) << "a failed write or rename keeps the old index";
    // The new data goes to a .tmp file beside the target before the rename, and a failed save must
    // not leave it there.
    EXPECT_FALSE(fs::exists(update + "pkginfo.pkg.tmp"));

    // The faults were reset above, so the same data now replaces the index.
    EXPECT_TRUE(pkgs().savePackageFile(update + "pkginfo.pkg", good));
    EXPECT_EQ(slurp(update + "pkginfo.pkg"), good);
}

}  // namespace
}  // namespace rpg::engine
