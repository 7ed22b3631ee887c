// The Debian package as a distributor builds it (scripts/package, Debian's build flags) from the
// source archive: the same .deb from two folders, lintian clean, every file where Debian wants it,
// and nothing of the build machine in the program.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "support/file_contents.h"
#include "support/tmux_session.h"

namespace volandra {
namespace {

namespace fs = std::filesystem;

// The build folder is taken from the binary's own path; cpack reads its source archive rules
// there.
const fs::path kBuild = fs::path(VOLANDRA_BINARY).parent_path();

// Makes the path one literal word for the shell, so blanks in it do no harm. The path must hold no
// single quote, which would end the word early.
std::string Quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

// Takes command names separated by blanks. The first one not found leaves the shell before the
// final echo, so the output is then empty instead of "yes".
bool HasTools(const std::string& tools) {
  return ShellOutput("for t in " + tools +
                     "; do command -v $t >/dev/null || exit; done; echo yes") == "yes\n";
}

// The process id in the folder's name keeps test processes running side by side apart. Tests in
// one process take the same name in turn, which works because TearDown removes the folder after
// each, a failed or skipped one too.
class PackageTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("volandra-package-" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The source archive made by the package_source rules into `into`; its listing.
  std::string SourceArchive(const fs::path& into) {
    // EXPECT, since an ASSERT cannot leave a function that returns a value. The command's own
    // output is thrown away, so the echoed exit status is all there is to compare.
    EXPECT_EQ(ShellOutput("cpack --config " + Quoted(kBuild / "CPackSourceConfig.cmake") + " -B " +
                          Quoted(into) + " >/dev/null 2>&1; echo $?"),
              "0\n");
    // Sorting by byte value makes the listing independent of the locale and of the order in the
    // archive. It holds names only, so comparing two listings says nothing about the files'
    // contents.
    return ShellOutput("tar tzf " + Quoted(into / "volandra-1.2.tar.gz") + " | LC_ALL=C sort");
  }

  fs::path folder_;
};

TEST_F(PackageTest, SourceArchiveHoldsTheSourcesAloneRootedAtTheVersion) {
  if (!HasTools("cpack tar")) GTEST_SKIP() << "cpack or tar is missing";
  const std::string listing = SourceArchive(folder_ / "one");
  EXPECT_EQ(SourceArchive(folder_ / "two"), listing) << "a second run packs something else";
  std::istringstream lines(listing);
  int files = 0;
  for (std::string line; std::getline(lines, line); ++files) {
    EXPECT_TRUE(line.starts_with("volandra-1.2/")) << line;
    // "/build" refuses any path part that begins so, such as volandra-1.2/build-package/. "/.git/"
    // has its closing slash so that .gitignore, wanted below, may pass.
    for (const char* foreign : {"/.git/", "CMakeCache.txt", "/build", "/node_modules/", ".deb"}) {
      EXPECT_EQ(line.find(foreign), std::string::npos) << line;
    }
  }
  // The line end in each name ties the match to the end of a path: volandra-1.2/LICENSE.old would
  // not pass for LICENSE.
  for (const char* kept : {"volandra-1.2/LICENSE\n", "volandra-1.2/.gitignore\n",
                           "volandra-1.2/scripts/package\n", "volandra-1.2/samples/WY.TST\n"}) {
    EXPECT_NE(listing.find(kept), std::string::npos) << kept;
  }
  // An empty listing would pass the loop above without one check.
  EXPECT_GT(files, 100);
}

TEST_F(PackageTest, TwoFoldersBuildOneLintianCleanPackage) {
  if (!HasTools("cpack tar dpkg-deb dpkg-buildflags dpkg-shlibdeps lintian appstreamcli "
                "desktop-file-validate gzip")) {
    GTEST_SKIP() << "a packaging tool is missing (scripts/setup installs them)";
  }
  // Called for the archive it leaves in the folder; both builds below unpack that one.
  SourceArchive(folder_);
  // The same sources in two folders of different depth, each built in a folder of its own.
  const fs::path sources[] = {folder_ / "a/volandra-1.2", folder_ / "bb/ccc/volandra-1.2"};
  // The first build lies inside its source tree, the second beside it. As the paths also differ in
  // length, one that got into a package would show in the comparison of the two.
  const fs::path builds[] = {sources[0] / "build-package", folder_ / "bb/out"};
  fs::path debs[2];
  for (int i = 0; i < 2; ++i) {
    fs::create_directories(sources[i].parent_path());
    // The archive brings its own volandra-1.2 folder, so it is unpacked into the parent. If that
    // fails, scripts/package is not there and the build step reports it.
    ShellOutput("tar xzf " + Quoted(folder_ / "volandra-1.2.tar.gz") + " -C " +
                Quoted(sources[i].parent_path()));
    const fs::path log = folder_ / ("build" + std::to_string(i) + ".log");
    // The second under a builder's strict umask, which must not reach the package's modes.
    ASSERT_EQ(ShellOutput(std::string(i == 1 ? "umask 077; " : "") +
                          "SOURCE_DATE_EPOCH=1798113600 " + Quoted(sources[i] / "scripts/package") +
                          " " + Quoted(builds[i]) + " >" + Quoted(log) + " 2>&1; echo $?"),
              "0\n")
        << FileContents(log);
    // dpkg ends its answer with a line end, which would otherwise land inside the file name. With
    // amd64 the name is volandra_1.2-1_amd64.deb.
    debs[i] = builds[i] /
              ("volandra_1.2-1_" + ShellOutput("dpkg --print-architecture | tr -d '\\n'") + ".deb");
    ASSERT_TRUE(fs::is_regular_file(debs[i])) << debs[i];
  }
  // cmp prints nothing for equal files, so "same" stands alone; at a difference it fails and the
  // echo is not reached.
  EXPECT_EQ(ShellOutput("cmp " + Quoted(debs[0]) + " " + Quoted(debs[1]) + " && echo same"),
            "same\n");

  // No error, no warning, no hardening tag; what is left is explained in docs/packaging.md.
  const std::string lintian =
      ShellOutput("lintian --pedantic -E -I " + Quoted(debs[0]) + " 2>/dev/null");
  // The options above also bring out info, pedantic and experimental tags. These may stay, unless
  // they speak of hardening.
  std::istringstream tags(lintian);
  for (std::string tag; std::getline(tags, tag);) {
    EXPECT_FALSE(tag.starts_with("E:") || tag.starts_with("W:")) << tag;
    EXPECT_EQ(tag.find("hardening"), std::string::npos) << tag;
  }

  // One line for each entry, in the manner of tar's long listing: the mode first, the path last.
  const std::string contents = ShellOutput("dpkg-deb -c " + Quoted(debs[0]));
  for (const char* path : {
           "./usr/games/volandra",
           "./usr/libexec/volandra/volandra-terminal",
           "./usr/share/man/man6/volandra.6.gz",
           "./usr/share/doc/volandra/copyright",
           "./usr/share/doc/volandra/changelog.Debian.gz",
           "./usr/share/doc/volandra/test-files.md",
           "./usr/share/games/volandra/samples/AL.TST",
           "./usr/share/games/volandra/samples/WY.TST",
           "./usr/share/applications/volandra.desktop",
           "./usr/share/icons/hicolor/scalable/apps/volandra.svg",
           "./usr/share/icons/hicolor/48x48/apps/volandra.png",
           "./usr/share/metainfo/org.volandra.volandra.metainfo.xml",
       }) {
    // The blank before and the line end after make the whole path match. A symbolic link would
    // not, as its line goes on with " -> " and the target.
    EXPECT_NE(contents.find(std::string(" ") + path + "\n"), std::string::npos) << path;
  }
  EXPECT_EQ(contents.find("./usr/bin/"), std::string::npos);
  EXPECT_EQ(contents.find("./usr/share/volandra/"), std::string::npos);
  // Folders 0755, files 0644 or 0755.
  std::istringstream entries(contents);
  for (std::string entry; std::getline(entries, entry);) {
    // The type letter and nine permission letters. A folder made under the second build's umask
    // would read "drwx------" and fail, and so would a symbolic link, which begins with "l".
    const std::string mode = entry.substr(0, 10);
    EXPECT_TRUE(mode == "drwxr-xr-x" || mode == "-rw-r--r--" || mode == "-rwxr-xr-x") << entry;
  }
  const std::string depends = ShellOutput("dpkg-deb -f " + Quoted(debs[0]) + " Depends");
  EXPECT_NE(depends.find("libncursesw6"), std::string::npos) << depends;
  // A terminal emulator, and with it X11, is no need on a server used over ssh.
  EXPECT_EQ(depends.find("xterm"), std::string::npos) << depends;
  const std::string recommends = ShellOutput("dpkg-deb -f " + Quoted(debs[0]) + " Recommends");
  EXPECT_NE(recommends.find("xterm | x-terminal-emulator"), std::string::npos) << recommends;

  // Unpacked, not installed, so no root rights are needed. The files lie under this folder, but
  // the paths written inside them still begin at /usr.
  const fs::path root = folder_ / "root";
  ShellOutput("dpkg-deb -x " + Quoted(debs[0]) + " " + Quoted(root));
  const fs::path program = root / "usr/games/volandra";
  EXPECT_EQ(FileContents(root / "usr/share/doc/volandra/copyright"),
            FileContents(sources[0] / "packaging/copyright"));
  // file goes on with colour depth and more after the size; only the first two fields are kept, so
  // those may change freely.
  EXPECT_EQ(
      ShellOutput("file -b " + Quoted(root / "usr/share/icons/hicolor/48x48/apps/volandra.png") +
                  " | cut -d, -f1,2"),
      "PNG image data, 48 x 48\n");
  EXPECT_EQ(ShellOutput("appstreamcli validate --no-net " +
                        Quoted(root / "usr/share/metainfo/org.volandra.volandra.metainfo.xml") +
                        " >/dev/null 2>&1; echo $?"),
            "0\n");
  const fs::path desktop = root / "usr/share/applications/volandra.desktop";
  // The validator's messages are kept in front of the status, so even a mere warning fails the
  // comparison.
  EXPECT_EQ(ShellOutput("desktop-file-validate " + Quoted(desktop) + " 2>&1; echo $?"), "0\n");
  EXPECT_NE(FileContents(desktop).find("\nExec=/usr/libexec/volandra/volandra-terminal\n"),
            std::string::npos);
  EXPECT_NE(
      FileContents(root / "usr/libexec/volandra/volandra-terminal").find("'/usr/games/volandra'"),
      std::string::npos);
  // The manual's footer names the program and its version, not the system it was made on.
  EXPECT_NE(ShellOutput("zcat " + Quoted(root / "usr/share/man/man6/volandra.6.gz") +
                        " | mandoc -T ascii | tail -n 1")
                .find("VOLANDRA 1.2"),
            std::string::npos);

  // Nothing of either build's folders is in the program.
  for (const fs::path& path : {folder_, sources[0], builds[1]}) {
    // With -a the binary is searched as text and with -F the dots in the path stand for
    // themselves. -c prints 0 when nothing matches.
    EXPECT_EQ(ShellOutput("grep -c -a -F " + Quoted(path) + " " + Quoted(program)), "0\n") << path;
  }
  EXPECT_EQ(ShellOutput(Quoted(program) + " --version"),
            "volandra 1.2\n"
            "Copyright (C) 2026 the VOLANDRA authors\n"
            "License MIT (Expat): <https://opensource.org/license/mit>.\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.\n");
}

}  // namespace
}  // namespace volandra
