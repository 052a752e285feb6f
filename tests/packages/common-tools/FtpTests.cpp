/*
 * Tests the Ftp client against a real server: a Python process started for the test on the
 * loopback interface, whose folder on disk is compared with what the client reports. FtpTest
 * starts it with TLS and gives its certificate to the client options, PlainFtpTest starts it
 * without, and both skip the test if a needed tool is missing. Requests finish while frames are
 * stepped, so calls go through Await, which steps the host until the task is done. Failed requests
 * give false or an empty list plus a logged error, which is why the tests count log entries.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CommonTools/Networking/Ftp.h"
#include "Engine/Core/Debug.h"
#include "Engine/Network/Network.h"
#include "Engine/Testing/TestHost.h"
#include "support/TempFolder.h"

// Passed on to the child processes, so that they run in the environment of the test. POSIX leaves
// it to the program to declare this variable.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Vantor::Common::Networking::Ftp;
using Vantor::Common::Networking::FtpOptions;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

constexpr const char* Python = "/usr/bin/python3";
// The server is started with this name and the password below, and the clients log in with them,
// so both sides must use the same constants.
constexpr const char* User = "tester";
constexpr const char* Password = "s3cret";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Binary mode writes "\r\n" as given. The stream is closed on return, so the text is on disk
// before a client or the server reads it.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Whether a program with these arguments exits with 0 (its output dropped).
bool Succeeds(const std::vector<std::string>& argv) {
    // posix_spawn wants an array of char pointers that ends in null. The pointers refer to the
    // strings in argv, which stay alive until the child is started.
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // Does not search PATH, so the first argument must be a full path. An error comes back as the
    // return value and not through errno.
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and counts as a failure too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The loopback server of loopback_ftp_server.py, serving a folder of its own; stopped with the object.
class LoopbackFtpServer {
public:
    // Why the server cannot run here; empty when it can.
    static std::string Unavailable(bool tls) {
        // The first missing piece is named, and the two that only TLS needs are asked for only
        // with TLS.
        if (!Succeeds({Python, "-c", "import pyftpdlib"})) return "python3-pyftpdlib is not installed (scripts/install-deps)";
        if (tls && !Succeeds({Python, "-c", "import OpenSSL"})) return "python3-openssl is not installed (scripts/install-deps)";
        if (tls && !Succeeds({"/usr/bin/openssl", "version"})) return "openssl is not installed (scripts/install-deps)";
        return {};
    }

    explicit LoopbackFtpServer(bool tls) : _folder("ftp-server") {
        // The served folder must exist before the server starts. The port file and the certificate
        // lie beside it and not in it, so they never turn up in a listing.
        fs::create_directories(Root());
        const fs::path portFile = _folder.Path() / "port";
        std::vector<std::string> argv = {Python, GEARTIDE_LOOPBACK_FTP_SERVER, "--root", Root().string(), "--user", User,
                                         "--password", Password, "--port-file", portFile.string()};
        if (tls) {
            // The option takes the folder in which Certificate() later expects cert.pem.
            argv.push_back("--tls");
            argv.push_back(_folder.Path().string());
        }
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        int fds[2];
        // The pipe ties the server's life to this object: the server reads one end as its input,
        // and closing the other end tells it to stop.
        if (pipe(fds) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
        // The child must not keep the writing end. While it held a copy, its own input would never
        // come to an end.
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        const int rc = posix_spawn(&_pid, Python, &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The child has its own copy of the reading end, so this one is no longer needed.
        close(fds[0]);
        _stdin = fds[1];
        if (rc != 0) throw std::runtime_error("the loopback FTP server does not start");
        // The server writes its port once it listens (with TLS after making its certificate).
        for (int i = 0; i < 1000 && !fs::exists(portFile); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The loop above waits 1000 times 10 ms, which makes the 10 s of this message.
        if (!fs::exists(portFile)) throw std::runtime_error("the loopback FTP server did not come up in 10 s");
        _port = std::stoi(ReadFile(portFile));
    }

    ~LoopbackFtpServer() {
        close(_stdin);  // the server ends on the end of its input
        kill(_pid, SIGTERM);
        int status = 0;
        // Waits until the process is gone, which leaves no zombie behind. The temporary folder is
        // removed after this body, so the server no longer uses it by then.
        waitpid(_pid, &status, 0);
    }

    fs::path Root() const { return _folder.Path() / "root"; }
    std::string Address() const { return "ftp://127.0.0.1:" + std::to_string(_port); }
    std::string Certificate() const { return (_folder.Path() / "cert.pem").string(); }

private:
    TestSupport::TempFolder _folder;
    pid_t _pid = 0;
    int _stdin = -1;
    int _port = 0;
};

class FtpTest : public ::testing::Test {
protected:
    void Start(bool tls) {
        // GTEST_SKIP leaves only this function, so Start has to be the last step of SetUp. The
        // skip also keeps the test body from running, where the server pointer would be null.
        if (const std::string why = LoopbackFtpServer::Unavailable(tls); !why.empty()) GTEST_SKIP() << why;
        server = std::make_unique<LoopbackFtpServer>(tls);
        // The server makes its own certificate, which no system authority vouches for, so the
        // client is told to accept exactly this file. Plain FTP is allowed only if the server has
        // no TLS.
        options.caCertificatesFile = tls ? server->Certificate() : "";
        options.allowPlainFtp = !tls;
    }
    void SetUp() override {
        host.BootEmpty();
        Start(true);
    }

    Ftp Client(const std::string& suffix = "") const { return Ftp(server->Address() + suffix, User, Password, options); }

    // Steps frames until the task is done (a request takes a worker's round trip), at most 20 s.
    template <class T>
    T Await(Engine::Task<T> task) {
        // A steady clock is used because the limit is real time, whatever the frames do to the
        // engine's time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            host.RunFrames(1);
            // Gives the worker and the server time to make progress, instead of spinning through
            // frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The loop ends for either of two reasons, so the task is asked once more before its
        // result is read.
        if (!task.IsCompleted()) throw std::runtime_error("the FTP request did not end in 20 s");
        return task.Result();
    }

    // The log, for the message of a failed check.
    std::string LogText() const {
        std::string text;
        for (const Engine::LogEntry& e : host.Log()) text += e.message + "\n";
        return text;
    }

    int Errors() const { return static_cast<int>(host.LogOfType(Engine::LogType::Error).size()); }

    Engine::TestHost host;
    std::unique_ptr<LoopbackFtpServer> server;
    FtpOptions options;
    TestSupport::TempFolder local{"ftp-local"};
};

TEST_F(FtpTest, CreatesListsUploadsDownloadsAndDeletesOverTls) {
    const Ftp ftp = Client();
    // The parent comes first, because each call makes just one level.
    ASSERT_TRUE(Await(ftp.CreateFolderAsync("reports"))) << LogText();
    ASSERT_TRUE(Await(ftp.CreateFolderAsync("reports/2024"))) << LogText();
    EXPECT_TRUE(fs::is_directory(server->Root() / "reports" / "2024"));
    EXPECT_TRUE(host.HasLog(Engine::LogType::Log, "Folder /reports/2024 created successfully"));
    EXPECT_TRUE(Await(ftp.IsFolderExist("reports/2024")));

    const fs::path source = local.Path() / "day one.txt";
    // Holds both kinds of line ending, so a transfer that converted text would change the bytes
    // and fail the comparison.
    WriteFile(source, "first line\r\nsecond line\n");
    ASSERT_TRUE(Await(ftp.UploadFileAsync(source.string(), "/reports/2024/day one.txt"))) << LogText();
    EXPECT_EQ(ReadFile(server->Root() / "reports" / "2024" / "day one.txt"), "first line\r\nsecond line\n");
    EXPECT_TRUE(host.HasLog("File " + source.string() + " uploaded successfully to " + server->Address() +
                            "/reports/2024/day one.txt"));
    // Put straight into the server's folder, so the listing is checked with a file that the client
    // did not upload.
    WriteFile(server->Root() / "reports" / "2024" / "b.csv", "x");

    // The server may list in any order. The names come without their folder.
    EXPECT_THAT(Await(ftp.GetFileListAsync("reports/2024")), UnorderedElementsAre("day one.txt", "b.csv"));

    const fs::path target = local.Path() / "copy.txt";
    ASSERT_TRUE(Await(ftp.DownloadFileAsync("reports/2024/day one.txt", target.string()))) << LogText();
    EXPECT_EQ(ReadFile(target), "first line\r\nsecond line\n");
    EXPECT_TRUE(host.HasLog("File downloaded successfully from " + server->Address() + "/reports/2024/day one.txt to " +
                            target.string()));

    ASSERT_TRUE(Await(ftp.DeleteFileAsync("reports/2024/b.csv"))) << LogText();
    EXPECT_FALSE(fs::exists(server->Root() / "reports" / "2024" / "b.csv"));
    // The path as the caller wrote it, and the server's answer.
    EXPECT_TRUE(host.HasLog("File deleted successfully: reports/2024/b.csv, Status: 250"));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(FtpTest, WhatTheServerReportsMissingAnswersFalse) {
    const Ftp ftp = Client();
    // 550 for the folder: false, and nothing to log, since the answer is known.
    EXPECT_FALSE(Await(ftp.IsFolderExist("no/such/folder")));
    EXPECT_EQ(Errors(), 0);

    const fs::path target = local.Path() / "kept.txt";
    // The target exists beforehand, to show that a failed download does not even empty it.
    WriteFile(target, "mine");
    EXPECT_FALSE(Await(ftp.DownloadFileAsync("missing.txt", target.string())));
    // A failed download leaves the local file as it was, and no part file beside it.
    EXPECT_EQ(ReadFile(target), "mine");
    EXPECT_THAT(local.Files(), ElementsAre("kept.txt"));
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "Error downloading file from missing.txt to " + target.string() + ": "));

    EXPECT_FALSE(Await(ftp.DeleteFileAsync("missing.txt")));
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "Error deleting file: missing.txt. Exception: "));
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "(550)"));

    // This time the local source is missing, and it is answered the same way as a fault on the
    // server.
    EXPECT_FALSE(Await(ftp.UploadFileAsync((local.Path() / "absent").string(), "x.txt")));
    EXPECT_FALSE(Await(ftp.CreateFolderAsync("a/b/c")));  // MKD makes no missing parents
    // A failed listing looks just like an empty folder; only the log tells them apart.
    EXPECT_THAT(Await(ftp.GetFileListAsync("nowhere")), ElementsAre());
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "Error retrieving file list from FTP: "));
    // One each for the download, the delete, the upload, the folder and the listing. The folder
    // query at the top adds none.
    EXPECT_EQ(Errors(), 5);
}

TEST_F(FtpTest, HostAndPathJoinWithOneSlash) {
    fs::create_directories(server->Root() / "base");
    const fs::path source = local.Path() / "f.txt";
    WriteFile(source, "1");
    // The host's folder holds the paths; one trailing slash of the host goes.
    const Ftp ftp = Client("/base/");
    ASSERT_TRUE(Await(ftp.UploadFileAsync(source.string(), "f.txt"))) << LogText();
    EXPECT_TRUE(fs::exists(server->Root() / "base" / "f.txt"));
    EXPECT_TRUE(host.HasLog("uploaded successfully to " + server->Address() + "/base/f.txt"));
    // A leading slash does not lead back to the server's root: the path still counts from the
    // host's folder, so this makes /base/made.
    ASSERT_TRUE(Await(ftp.CreateFolderAsync("/made"))) << LogText();
    EXPECT_TRUE(fs::is_directory(server->Root() / "base" / "made"));
    ASSERT_TRUE(Await(ftp.DeleteFileAsync("f.txt"))) << LogText();
    EXPECT_FALSE(fs::exists(server->Root() / "base" / "f.txt"));
    // A host ending in two slashes keeps one of them.
    host.ClearLog();
    const Ftp doubled = Client("//");
    // Of the "//" one slash is dropped, and joining the name with its own slash gives "//g.txt".
    // The result itself is not checked, since the message is logged for an upload that succeeded.
    Await(doubled.UploadFileAsync(source.string(), "g.txt"));
    EXPECT_TRUE(host.HasLog("uploaded successfully to " + server->Address() + "//g.txt")) << LogText();
}

TEST_F(FtpTest, NamesThatCouldCarryACommandAreRefusedAndOthersEscaped) {
    const Ftp ftp = Client();
    // FTP commands are lines of text, so a line break inside a name would end the first command
    // and make the server read the rest as a second one, here a DELE.
    EXPECT_FALSE(Await(ftp.CreateFolderAsync("evil\r\nDELE keep.txt")));
    EXPECT_FALSE(Await(ftp.DeleteFileAsync("keep.txt\nRMD /")));
    EXPECT_EQ(Errors(), 2);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "must not hold a line break"));
    // The folder query throws on a bad name, whereas the calls above log the error and answer
    // false. A lone carriage return is refused like a full line break.
    EXPECT_THROW(Await(ftp.IsFolderExist("a\rb")), std::invalid_argument);
    EXPECT_THROW(Await(ftp.IsFolderExist("")), std::invalid_argument);

    // Characters that mean something in an address reach the server as part of the name.
    ASSERT_TRUE(Await(ftp.CreateFolderAsync("100% #1?"))) << LogText();
    EXPECT_TRUE(fs::is_directory(server->Root() / "100% #1?"));
    WriteFile(server->Root() / "100% #1?" / "a;b.txt", "x");
    EXPECT_THAT(Await(ftp.GetFileListAsync("100% #1?")), ElementsAre("a;b.txt"));
}

TEST_F(FtpTest, TheServersCertificateMustBeTrusted) {
    // The system's authorities know nothing of the test server's own certificate.
    FtpOptions systemTrust;
    const Ftp ftp(server->Address(), User, Password, systemTrust);
    EXPECT_FALSE(Await(ftp.IsFolderExist("/")));
    EXPECT_FALSE(Await(ftp.CreateFolderAsync("untrusted")));
    EXPECT_FALSE(fs::exists(server->Root() / "untrusted"));
    // Here the folder query does log an error, unlike after a 550: the server was never asked, so
    // false is not a known answer.
    EXPECT_EQ(Errors(), 2);
    // A wrong password is no folder answer either.
    const Ftp wrong(server->Address(), User, "wrong", options);
    EXPECT_FALSE(Await(wrong.IsFolderExist("/")));
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "(530)"));
}

TEST_F(FtpTest, AnUnreachableServerAnswersFalseAndLogsOnce) {
    // A port nobody listens on: taken from a server that has stopped.
    std::string address;
    {
        // Stopped at the end of the block, which frees its port. Only the address is needed, so it
        // runs without TLS.
        LoopbackFtpServer gone(false);
        address = gone.Address();
    }
    const Ftp ftp(address, User, Password, options);
    EXPECT_FALSE(Await(ftp.IsFolderExist("reports")));
    EXPECT_EQ(Errors(), 1);
    EXPECT_THAT(Await(ftp.GetFileListAsync("reports")), ElementsAre());
    EXPECT_EQ(Errors(), 2);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "Error retrieving file list from FTP: "));
    // An offline device reaches no server at all.
    Engine::Network::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    // This client points to the server that is still running, so the failure can come only from
    // the reachability set above.
    EXPECT_FALSE(Await(Client().IsFolderExist("/")));
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "offline"));
}

class PlainFtpTest : public FtpTest {
protected:
    // Does not call the base version, which would start the server with TLS.
    void SetUp() override {
        host.BootEmpty();
        Start(false);
    }
};

TEST_F(PlainFtpTest, PlainFtpOnlyWhenTheOptionsAllowIt) {
    fs::create_directories(server->Root() / "inbox");
    // With the default options the request fails against a server that offers no TLS, and the
    // refusal is logged once.
    FtpOptions strict;
    EXPECT_FALSE(Await(Ftp(server->Address(), User, Password, strict).IsFolderExist("inbox")));
    EXPECT_EQ(Errors(), 1);
    FtpOptions plain;
    plain.allowPlainFtp = true;
    const Ftp ftp(server->Address(), User, Password, plain);
    EXPECT_TRUE(Await(ftp.IsFolderExist("inbox")));
    EXPECT_THAT(Await(ftp.GetFileListAsync("/")), ElementsAre("inbox"));
}

TEST(FtpHostTest, TakesOnlyFtpAddresses) {
    EXPECT_THROW(Ftp("", "u", "p"), std::invalid_argument);
    EXPECT_THROW(Ftp("http://example.com", "u", "p"), std::invalid_argument);
    EXPECT_THROW(Ftp("file:///etc", "u", "p"), std::invalid_argument);
    // The scheme is compared without regard to case, and ftps is accepted beside ftp.
    EXPECT_NO_THROW(Ftp("FTPS://example.com/", "u", "p"));
}

TEST(FtpPathTest, ValidatePathAddsTheSlashesItLacks) {
    struct Case {
        const char* path;
        bool endWithSlash;
        const char* valid;
    };
    // Only missing slashes are added. "/" is not doubled, and "a/" keeps its trailing slash even
    // when none was asked for, giving "/a/".
    const Case cases[] = {
        {"a/b", false, "/a/b"}, {"/a/b", false, "/a/b"}, {"a/b", true, "/a/b/"},
        {"/a/", true, "/a/"},   {"/", true, "/"},       {"a/", false, "/a/"},
    };
    for (const Case& c : cases) EXPECT_EQ(Ftp::ValidatePath(c.path, c.endWithSlash), c.valid) << c.path;
    EXPECT_THROW(Ftp::ValidatePath("", false), std::invalid_argument);
    // The length is given because a view made from the literal alone would stop at the null
    // character and be just "a", which is valid.
    EXPECT_THROW(Ftp::ValidatePath(std::string_view("a\0b", 3), false), std::invalid_argument);
}

}  // namespace
