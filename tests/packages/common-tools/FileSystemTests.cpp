/*
 * Runs the path, search, copy and XML helpers against real files, kept in a TempFolder that
 * belongs to the test. The tests check what a helper returns or throws and then look at the disk,
 * since several helpers must leave it untouched when they refuse. A search that finds nothing is a
 * SearchResult with a message, while bad arguments and missing folders are exceptions. Expected
 * search paths go through Paths::Normalize, because the helpers answer with forward slashes.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CommonTools/Directories.h"
#include "CommonTools/FileSystemExceptions.h"
#include "CommonTools/Files.h"
#include "CommonTools/Paths.h"
#include "CommonTools/Xml.h"
#include "Engine/Testing/TestHost.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Vantor::Common::ArgumentOutOfRangeException;
using Vantor::Common::Directories;
using Vantor::Common::DirectoryNotFoundException;
using Vantor::Common::Files;
using Vantor::Common::InvalidOperationException;
using Vantor::Common::Paths;
using Vantor::Common::SearchResult;
using Vantor::Common::Xml;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Binary mode keeps line endings as they are on disk. A file that cannot be opened gives an empty
// string, so the comparison in the test fails rather than the read.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(PathsTest, NormalisesJoinsAndSplits) {
    // Backslashes turn into slashes and blanks at the end go, while the space inside "slot 1.txt"
    // stays.
    EXPECT_EQ(Paths::Normalize("C:\\data\\saves\\slot 1.txt \t"), "C:/data/saves/slot 1.txt");
    EXPECT_EQ(Paths::Normalize("\u00A0 /a\\b\u3000"), "/a/b");  // Unicode spaces too
    EXPECT_EQ(Paths::Normalize("/caf\xC3\xA9 \xFF"), "/caf\xC3\xA9 \xFF");  // bytes that are no UTF-8 stay

    struct Join {
        std::initializer_list<std::string_view> parts;
        const char* joined;
    };
    // A part that starts with a slash discards everything before it, so /x, y, /z, w gives /z/w.
    // An empty part adds nothing, not even a slash. A trailing backslash does not count as a
    // separator: one more slash is added, and "a\" with "b" ends as a//b.
    const Join joins[] = {
        {{"a", "b"}, "a/b"},       {{"a/", "b"}, "a/b"},         {{"a\\", "b"}, "a//b"},
        {{"a", "/b"}, "/b"},       {{"", "b"}, "b"},             {{"a", ""}, "a"},
        {{"a", "b", "c.txt"}, "a/b/c.txt"},                      {{"/x", "y", "/z", "w"}, "/z/w"},
    };
    for (const Join& j : joins) EXPECT_EQ(Paths::Combine(j.parts), j.joined);
    EXPECT_EQ(Paths::Combine("a", "b"), "a/b");

    struct Split {
        const char* path;
        // No value means that the path has no folder part, which differs from "/", the folder of
        // "/a".
        std::optional<std::string> folder;
        const char* name;
    };
    // A trailing slash closes the folder part and leaves the name empty, so "/a/b/" splits into
    // "/a/b" and "". A run of slashes counts as one separator: "a//b" gives "a" and "b". Blanks
    // around the name are trimmed away.
    const Split splits[] = {
        {"/a/b/c.txt", "/a/b", "c.txt"}, {"\\a\\b\\ c.txt ", "/a/b", "c.txt"}, {"a/b", "a", "b"},
        {"/a/b/", "/a/b", ""},           {"/a", "/", "a"},                      {"a//b", "a", "b"},
        {"/", std::nullopt, ""},         {"name", std::nullopt, "name"},        {"", std::nullopt, ""},
    };
    for (const Split& s : splits) {
        // Two checks share the loop, so the trace tells which path failed.
        SCOPED_TRACE(s.path);
        EXPECT_EQ(Paths::GetDirectoryName(s.path), s.folder);
        EXPECT_EQ(Paths::GetFileName(s.path), s.name);
    }
}

class FileSearchTest : public ::testing::Test {
protected:
    // Only files are written, and their folders come into being with them. The .keep file is there
    // so that the otherwise empty folder d exists.
    FileSearchTest() {
        // root/a/b/c/deep.txt, root/a/b/c/d, root/a/near.txt, root/a/notes.md, root/z/keys/near.txt
        for (const char* f : {"a/b/c/deep.txt", "a/near.txt", "a/notes.md", "z/keys/near.txt", "a/b/c/d/.keep"})
            folder.Write(std::string("root/") + f, "x");
    }
    std::string At(const std::string& relative) const { return Paths::Normalize((folder.Path() / relative).string()); }

    // Built before the constructor body runs, although it is declared below it, so the body can
    // already write into it.
    TestSupport::TempFolder folder{"search"};
};

TEST_F(FileSearchTest, FindsTheFirstMatchLevelByLevel) {
    // "z/keys/near.txt" sorts after "a/", and "a/near.txt" is the shallower: both pick a/near.txt.
    const SearchResult near = Files::Find(At("root"), "near.txt");
    ASSERT_TRUE(near.IsSuccess());
    EXPECT_EQ(near.Result(), At("root/a/near.txt"));
    EXPECT_EQ(near.Message(), "");
    EXPECT_EQ(Files::Find(At("root"), "*.md").Result(), At("root/a/notes.md"));
    EXPECT_EQ(Files::Find(At("root"), "d??p.*").Result(), At("root/a/b/c/deep.txt"));
    // The trailing backslash of the location does not show up in the answer.
    EXPECT_EQ(Files::Find(At("root") + "\\", "deep.txt").Result(), At("root/a/b/c/deep.txt"));

    // A folder search answers the folder that holds the match.
    EXPECT_EQ(Directories::Find(At("root"), "c").Result(), At("root/a/b"));
    // The match is root/z/keys, so the answer is its parent, root/z.
    EXPECT_EQ(Directories::Find(At("root"), "k*").Result(), At("root/z"));
    EXPECT_EQ(Files::Find(At("root"), "c").Result(), std::nullopt);  // a folder is no file
}

TEST_F(FileSearchTest, NotFoundIsAFailureThatNamesWhatWasSought) {
    const SearchResult file = Files::Find(At("root"), "*.png");
    EXPECT_FALSE(file.IsSuccess());
    EXPECT_EQ(file.Result(), std::nullopt);
    EXPECT_EQ(file.Message(), "File [*.png] not found within at path [" + At("root") + "]");

    const SearchResult dir = Directories::Find(At("root"), "nothing");
    EXPECT_FALSE(dir.IsSuccess());
    // A failed folder search holds an empty string where the plain file search above holds no
    // value, so callers should go by IsSuccess and not by the result.
    EXPECT_EQ(dir.Result(), std::string());
    EXPECT_EQ(dir.Message(), "Directory not found at [" + At("root") + "]");
}

TEST_F(FileSearchTest, BadArgumentsThrowInTheirOrder) {
    const std::string missing = At("root/missing");
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and could not share one list.
    for (auto find : {+[](std::string_view l, std::string_view p) { return Files::Find(l, p); },
                      +[](std::string_view l, std::string_view p) { return Directories::Find(l, p); }}) {
        try {
            // Both arguments are bad here, and the blank pattern must be reported before the
            // missing folder.
            find(missing, " ");
            // Reached only if nothing was thrown. The try block is used instead of EXPECT_THROW
            // because the exact text matters.
            FAIL();
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "Invalid arguments: location -> [" + missing + "], pattern -> [ ]");
        }
        try {
            find(missing, "*");
            FAIL();
        } catch (const DirectoryNotFoundException& e) {
            EXPECT_EQ(std::string(e.what()), "Directory [" + missing + "] doesn't exist");
        }
        EXPECT_THROW(find("", "*"), std::invalid_argument);
    }
    // Level 0 is refused even where the plain search would succeed; a missing folder first.
    try {
        Files::Find(At("root/a"), "near.txt", 0);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        // The name of the offending parameter is kept apart from the message, so a caller can read
        // it without parsing text.
        EXPECT_EQ(e.ParamName(), "searchUpwardsLevel");
        EXPECT_THAT(e.what(), HasSubstr("Search upwards level must be greater than zero"));
    }
    EXPECT_THROW(Directories::Find(At("root/a"), "b", 0), ArgumentOutOfRangeException);
    EXPECT_THROW(Files::Find(missing, "x", 0), DirectoryNotFoundException);
}

TEST_F(FileSearchTest, SearchesUpwardsForAsManyLevelsAsAsked) {
    // From d the searches go through d, c, b, then a, which holds near.txt.
    const std::string start = At("root/a/b/c/d");
    // The level counts the steps up from the start and not the folders visited: 2 steps cover
    // three folders and stop just short of a.
    EXPECT_FALSE(Files::Find(start, "near.txt", 2).IsSuccess());  // d, c, b
    const SearchResult found = Files::Find(start, "near.txt", 3);  // d, c, b, a
    ASSERT_TRUE(found.IsSuccess());
    EXPECT_EQ(found.Result(), At("root/a/near.txt"));
    EXPECT_EQ(Files::Find(At("root/a/b/c"), "deep.txt", 1).Result(), At("root/a/b/c/deep.txt"));  // the start first

    const SearchResult missed = Files::Find(start, "near.txt", 2);
    // The upward file search reports a miss with an empty string, unlike the plain one, which
    // gives no value.
    EXPECT_EQ(missed.Result(), std::string());
    EXPECT_EQ(missed.Message(), "File [near.txt] not found within at path [" + start + "] with upwards depth of [2]");

    // Four steps lead from d up to root, and keys lies further down, in z, so root is also
    // searched downwards. Three steps end at a, which does not hold it.
    EXPECT_EQ(Directories::Find(start, "keys", 4).Result(), At("root/z"));
    const SearchResult noDir = Directories::Find(start, "keys", 3);
    EXPECT_FALSE(noDir.IsSuccess());
    EXPECT_EQ(noDir.Message(), "Directory not found at [" + start + "] and within [3] steps upwards");
}

TEST_F(FileSearchTest, FindsInTheGamesDataFolder) {
    folder.Write("root/Plugins/lib/native.so", "x");
    Engine::HostOptions options = Engine::TestHost::DefaultOptions();
    // The content path must be set before the host is built from the options.
    options.contentPath = folder.Path() / "root";
    Engine::TestHost host(options);
    host.BootEmpty();
    EXPECT_EQ(Files::FindInAssets("notes.md").Result(), At("root/a/notes.md"));
    EXPECT_EQ(Files::FindInPlugins("native.so").Result(), At("root/Plugins/lib/native.so"));
    // The file exists in the content folder but outside Plugins, so this search must not find it.
    EXPECT_FALSE(Files::FindInPlugins("notes.md").IsSuccess());
}

TEST(FilesTest, ReplaceAllTextMakesTheFolderFirst) {
    TestSupport::TempFolder folder("files");
    const std::string base = folder.Path().string();
    // The mixed slashes and the blank at the end are cleaned up before the folders are made.
    Files::ReplaceAllText(base + "\\new\\deeper\\a.txt ", "one");
    EXPECT_EQ(ReadFile(folder.Path() / "new/deeper/a.txt"), "one");
    // This form takes the folder and the name apart. The old text is replaced, not added to.
    Files::ReplaceAllText(base + "/new/deeper", "a.txt", "two");
    EXPECT_EQ(ReadFile(folder.Path() / "new/deeper/a.txt"), "two");

    // A path that names only a folder: the folder is made, then the write is refused.
    try {
        Files::ReplaceAllText(base + "/only/folder/", "x");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "File name is null or empty. Path: " + base + "/only/folder/");
    }
    // The refusal does not undo the folder that was made before it.
    EXPECT_TRUE(fs::is_directory(folder.Path() / "only/folder"));
    // A bare name has no folder part to create, so it is refused with a different exception, and
    // nothing may appear in the working directory.
    EXPECT_THROW(Files::ReplaceAllText("bare-name.txt", "x"), InvalidOperationException);
    EXPECT_FALSE(fs::exists("bare-name.txt"));

    // WriteAllText needs the folder.
    EXPECT_THROW(Files::WriteAllText(base + "/absent/b.txt", "x"), std::system_error);
    // This works because the first call of the test already made the folder "new".
    Files::WriteAllText(base + "/new/b.txt", "b");
    EXPECT_EQ(ReadFile(folder.Path() / "new/b.txt"), "b");
}

TEST(DirectoriesTest, CopiesATreeIntoAnEmptyOrNewTarget) {
    TestSupport::TempFolder folder("dirs");
    folder.Write("src/top.txt", "top");
    folder.Write("src/sub/inner.txt", "inner");
    folder.Write("src/sub/deeper/last.txt", "last");
    // Holds no file, so a copy that only followed files would lose it.
    fs::create_directories(folder.Path() / "src/empty");
    const std::string src = (folder.Path() / "src").string();

    // An existing target is accepted as long as it is empty.
    fs::create_directories(folder.Path() / "dst");
    Directories::Copy(src, (folder.Path() / "dst").string());
    EXPECT_EQ(ReadFile(folder.Path() / "dst/top.txt"), "top");
    EXPECT_EQ(ReadFile(folder.Path() / "dst/sub/inner.txt"), "inner");
    EXPECT_EQ(ReadFile(folder.Path() / "dst/sub/deeper/last.txt"), "last");
    EXPECT_TRUE(fs::is_directory(folder.Path() / "dst/empty"));

    // A target with something in it is not replaced, and nothing is copied into it.
    folder.Write("full/mine.txt", "mine");
    EXPECT_THROW(Directories::Copy(src, (folder.Path() / "full").string()), fs::filesystem_error);
    // Just the three known names may be there: the refused copy must leave no stray folder beside
    // its target either.
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"dst", "full", "src"}));
    EXPECT_FALSE(fs::exists(folder.Path() / "full/top.txt"));

    EXPECT_THROW(Directories::Copy((folder.Path() / "none").string(), (folder.Path() / "x").string()),
                 DirectoryNotFoundException);
}

TEST(DirectoriesTest, ACopyIntoItselfIsRefused) {
    TestSupport::TempFolder folder("dirs");
    folder.Write("src/a.txt", "a");
    const std::string src = (folder.Path() / "src").string();
    // It would copy the copy again and again, until the path grows too long.
    EXPECT_THROW(Directories::Copy(src, src + "/backup"), std::invalid_argument);
    // The path leads to src/backup once its dots are resolved, so comparing the raw text would not
    // be enough.
    EXPECT_THROW(Directories::Copy(src, src + "/./x/../backup"), std::invalid_argument);
    // The refusal has to come before the target folder is created.
    EXPECT_FALSE(fs::exists(folder.Path() / "src/backup"));
    // A sibling whose name starts the same is not inside.
    Directories::Copy(src, src + "-backup");
    EXPECT_EQ(ReadFile(folder.Path() / "src-backup/a.txt"), "a");
}

TEST(DirectoriesTest, CreatesAndDeletes) {
    TestSupport::TempFolder folder("dirs");
    const std::string base = folder.Path().string();
    Directories::Create(base + "\\a\\b\\c");
    Directories::Create(base + "/a/b/c");  // already there: nothing happens
    EXPECT_TRUE(fs::is_directory(folder.Path() / "a/b/c"));

    // Deleting what is not there counts as done and is no error.
    EXPECT_NO_THROW(Directories::Delete(base + "/missing", false));
    // Without the recursive flag a folder that still holds something is refused, and its content
    // stays.
    EXPECT_THROW(Directories::Delete(base + "/a", false), fs::filesystem_error);
    EXPECT_TRUE(fs::is_directory(folder.Path() / "a/b/c"));
    Directories::Delete(base + "/a/b/c", false);
    EXPECT_FALSE(fs::exists(folder.Path() / "a/b/c"));
    Directories::Delete(base + "/a", true);
    EXPECT_FALSE(fs::exists(folder.Path() / "a"));
}

TEST(XmlTest, LoadsAnExistingDocumentOrStartsAnEmptyOne) {
    TestSupport::TempFolder folder("xml");
    folder.Write("settings.xml", "<settings><volume level=\"7\"/></settings>");
    const pugi::xml_document loaded = Xml::GetOrCreate((folder.Path() / "settings.xml").string());
    EXPECT_EQ(loaded.child("settings").child("volume").attribute("level").as_int(), 7);

    // A missing file in a missing folder: the folder is made, the file is not written.
    const fs::path fresh = folder.Path() / "new/sub/doc.xml";
    const pugi::xml_document created = Xml::GetOrCreate(fresh.string());
    // A new document has no root element yet, so a caller must add one before using it.
    EXPECT_FALSE(created.first_child());
    EXPECT_TRUE(fs::is_directory(fresh.parent_path()));
    EXPECT_FALSE(fs::exists(fresh));

    // The b element is never closed, so parsing fails. The error has to name the file, as the
    // caller sees nothing else of it.
    folder.Write("broken.xml", "<a><b></a>");
    try {
        Xml::GetOrCreate((folder.Path() / "broken.xml").string());
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("broken.xml"));
    }
    try {
        // A bare name has no folder that could be made, and the message is then just the path that
        // was passed.
        Xml::GetOrCreate("doc.xml");
        FAIL();
    } catch (const DirectoryNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()), "doc.xml");
    }
}

}  // namespace
