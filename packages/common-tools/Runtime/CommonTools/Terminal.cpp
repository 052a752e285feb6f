#include "Terminal.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "LineReader.h"
#include "Paths.h"

extern char** environ;

namespace Vantor::Common {

namespace {

// A descriptor closed with its owner.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : _fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            Close();
            _fd = std::exchange(other._fd, -1);
        }
        return *this;
    }
    ~Descriptor() { Close(); }

    int Get() const { return _fd; }
    bool IsOpen() const { return _fd >= 0; }
    void Close() {
        if (_fd >= 0) ::close(_fd);
        _fd = -1;
    }

private:
    int _fd = -1;
};

struct Pipe {
    Descriptor read;
    Descriptor write;
};

Pipe MakePipe() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error(std::string("Cannot make a pipe: ") + std::strerror(errno));
    return {Descriptor(fds[0]), Descriptor(fds[1])};
}

bool IsExecutable(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

// The program's path as our process sees it: a name with a slash from our working folder, a bare
// name from PATH. Resolved before the child changes its folder, so the working folder does not
// change which program runs.
std::string ResolveProgram(const std::string& fileName) {
    if (fileName.empty()) throw std::runtime_error("Cannot start a process without a file name");
    if (fileName.find('/') != std::string::npos) return std::filesystem::absolute(fileName).string();
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const std::size_t colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        const std::filesystem::path candidate = std::filesystem::path(dir.empty() ? "." : std::string(dir)) / fileName;
        if (IsExecutable(candidate)) return std::filesystem::absolute(candidate).string();
        if (colon == std::string_view::npos) break;
        dirs.remove_prefix(colon + 1);
    }
    throw std::runtime_error("Cannot start process [" + fileName + "]: No such file or directory");
}

std::string Joined(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& a : arguments) {
        if (!text.empty()) text += ' ';
        text += a;
    }
    return text;
}

// A line handler: blank lines are skipped, the others trimmed and ended with a line feed.
void Append(std::string& builder, std::string_view line) {
    if (line.empty()) return;
    builder += Paths::Trim(line);
    builder += '\n';
}

}  // namespace

Terminal& Terminal::Schedule(std::string fileName, std::vector<std::string> arguments, std::string workingDirectory) {
    ProcessStartInfo info;
    info.FileName = std::move(fileName);
    info.Arguments = std::move(arguments);
    info.WorkingDirectory = std::move(workingDirectory);
    info.RedirectStandardOutput = true;
    info.RedirectStandardError = true;
    info.CreateNoWindow = true;
    return Schedule(std::move(info));
}

Terminal& Terminal::Schedule(ProcessStartInfo info) {
    _processes.push_back(std::move(info));
    return *this;
}

Terminal& Terminal::ScheduleIf(bool condition, std::string fileName, std::vector<std::string> arguments,
                               std::string workingDirectory) {
    if (condition) Schedule(std::move(fileName), std::move(arguments), std::move(workingDirectory));
    return *this;
}

Terminal& Terminal::ScheduleIf(const std::function<bool()>& condition, ProcessStartInfo info) {
    if (condition && condition()) Schedule(std::move(info));
    return *this;
}

void Terminal::Run() {
    for (const ProcessStartInfo& info : _processes) {
        try {
            RunOne(info);
        } catch (const std::exception& e) {
            Panic(e.what());
        }
    }
    _processes.clear();
    _listeners.clear();
}

std::string Terminal::ExitPanicText(const ProcessStartInfo& info, int exitCode) {
    return "[PANIC]: Process [" + info.FileName + " " + Joined(info.Arguments) + "]\n[PANIC]: Exited with code [" +
           std::to_string(exitCode) + "]";
}

void Terminal::RunOne(const ProcessStartInfo& info) {
    _output.clear();
    _error.clear();
    const std::string program = ResolveProgram(info.FileName);

    Pipe out, err;
    if (info.RedirectStandardOutput) out = MakePipe();
    if (info.RedirectStandardError) err = MakePipe();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (info.RedirectStandardOutput) posix_spawn_file_actions_adddup2(&actions, out.write.Get(), STDOUT_FILENO);
    if (info.RedirectStandardError) posix_spawn_file_actions_adddup2(&actions, err.write.Get(), STDERR_FILENO);
    if (!info.WorkingDirectory.empty()) posix_spawn_file_actions_addchdir_np(&actions, info.WorkingDirectory.c_str());

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(info.FileName.c_str()));
    for (const std::string& a : info.Arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::string message = "Cannot start process [" + info.FileName + "]";
        if (!info.WorkingDirectory.empty()) message += " in [" + info.WorkingDirectory + "]";
        throw std::runtime_error(message + ": " + std::strerror(spawned));
    }
    out.write.Close();
    err.write.Close();

    // Both streams are read here, on the caller's thread, until the program closes them.
    detail::LineReader outLines([this](std::string_view line) { Append(_output, line); });
    detail::LineReader errLines([this](std::string_view line) { Append(_error, line); });
    struct Stream {
        Descriptor* fd;
        detail::LineReader* lines;
    };
    Stream streams[] = {{&out.read, &outLines}, {&err.read, &errLines}};
    char buffer[4096];
    while (out.read.IsOpen() || err.read.IsOpen()) {
        pollfd polled[2];
        Stream* owners[2];
        nfds_t count = 0;
        for (Stream& s : streams) {
            if (!s.fd->IsOpen()) continue;
            polled[count] = {s.fd->Get(), POLLIN, 0};
            owners[count++] = &s;
        }
        if (::poll(polled, count, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (nfds_t i = 0; i < count; ++i) {
            if (polled[i].revents == 0) continue;
            const ssize_t n = ::read(polled[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                owners[i]->lines->Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
            } else if (n == 0 || errno != EINTR) {
                owners[i]->lines->End();
                owners[i]->fd->Close();
            }
        }
    }

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : 1;

    Publish(_output, _error, exitCode == 0);
    if (exitCode != 0) Panic(ExitPanicText(info, exitCode));
}

void Terminal::Publish(const std::string& output, const std::string& error, bool success) {
    // Copies: a listener may run a terminal of its own, and the builders are emptied below.
    const std::vector<Listener> listeners = _listeners;
    for (const Listener& l : listeners) {
        if (l.Log && !Paths::Trim(output).empty()) l.Log(output);
        if (l.Error && !Paths::Trim(error).empty()) l.Error(error);
        if (l.Complete) l.Complete(success);
    }
    _output.clear();
    _error.clear();
}

void Terminal::Panic(const std::string& message) const {
    if (_throwExceptions) throw std::runtime_error(message);
}

}  // namespace Vantor::Common
