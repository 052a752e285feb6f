#pragma once

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "Engine/Async/Task.h"
#include "Engine/Network/Network.h"
#include "Engine/RemoteContent/Bundle.h"
#include "Engine/RemoteContent/ContentSystem.h"
#include "Engine/RemoteContent/OperationException.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Testing/TestHost.h"
#include "support/TempFolder.h"

namespace RemoteContentTests {

// An HTTP server on loopback that answers each path the way a test asks: with a body, a status,
// a stall (headers, then nothing), a stall before the headers, a trickle of bytes at a given rate,
// a connection cut after half the body (with or without a declared length) or a redirect.
class TestServer {
public:
    TestServer() {
        _server.Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request.path, response);
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // A stop that comes before the listen loop runs is lost and the join then waits forever:
        // hand the server to the test only once it listens.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!_server.is_running()) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the loopback test server did not start listening";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~TestServer() {
        _stopping = true;
        _server.stop();
        if (_thread.joinable()) _thread.join();
    }

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }

    void Serve(const std::string& path, std::string body) { Set(path, {Mode::Body, std::move(body)}); }
    void Status(const std::string& path, int status) { Set(path, {Mode::Status, "error", status}); }
    // The first `failures` requests answer the status, the later ones the body.
    void FailThenServe(const std::string& path, std::string body, int failures, int status = 500) {
        Set(path, {Mode::Body, std::move(body), status, 0, failures});
    }
    void Stall(const std::string& path, std::string body) { Set(path, {Mode::Stall, std::move(body)}); }
    void Trickle(const std::string& path, std::string body, int bytesPerSecond) {
        Set(path, {Mode::Trickle, std::move(body), 200, bytesPerSecond});
    }
    void StallBeforeHeaders(const std::string& path) { Set(path, {Mode::StallBeforeHeaders}); }
    // Half the body, then the connection closes: with a Content-Length, or chunked without one.
    void Cut(const std::string& path, std::string body, bool withLength) {
        Set(path, {withLength ? Mode::CutWithLength : Mode::CutChunked, std::move(body)});
    }
    void Redirect(const std::string& path, std::string to, int status = 301) {
        Set(path, {Mode::Redirect, std::move(to), status});
    }

    int Requests(const std::string& path) const {
        std::lock_guard lock(_mutex);
        auto it = _requests.find(path);
        return it == _requests.end() ? 0 : it->second;
    }

private:
    enum class Mode { Body, Status, Stall, Trickle, StallBeforeHeaders, CutWithLength, CutChunked, Redirect };
    struct Route {
        Mode mode = Mode::Body;
        std::string body;
        int status = 200;
        int bytesPerSecond = 0;
        int failures = 0;
    };

    void Set(const std::string& path, Route route) {
        std::lock_guard lock(_mutex);
        _routes[path] = std::move(route);
    }

    void Answer(const std::string& path, httplib::Response& response) {
        Route route;
        int count = 0;
        {
            std::lock_guard lock(_mutex);
            count = ++_requests[path];
            auto it = _routes.find(path);
            if (it == _routes.end()) {
                response.status = 404;
                return;
            }
            route = it->second;
        }
        if (route.mode == Mode::Status || count <= route.failures) {
            response.status = route.status;
            response.set_content("error", "text/plain");
            return;
        }
        if (route.mode == Mode::Body) {
            response.set_content(route.body, "application/octet-stream");
            return;
        }
        if (route.mode == Mode::Redirect) {
            response.set_redirect(route.body, route.status);
            return;
        }
        if (route.mode == Mode::StallBeforeHeaders) {
            for (int i = 0; i < 1000 && !_stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            response.status = 500;
            return;
        }
        auto body = std::make_shared<std::string>(route.body);
        if (route.mode == Mode::CutWithLength || route.mode == Mode::CutChunked) {
            auto half = [body](size_t offset, httplib::DataSink& sink) {
                // Half the body, then false: the server drops the connection.
                if (offset == 0) sink.write(body->data(), body->size() / 2);
                return false;
            };
            if (route.mode == Mode::CutWithLength)
                response.set_content_provider(body->size(), "application/octet-stream",
                                              [half](size_t offset, size_t, httplib::DataSink& sink) {
                                                  return half(offset, sink);
                                              });
            else
                response.set_chunked_content_provider("application/octet-stream", half);
            return;
        }
        // A tick of 100 ms carries a tenth of the rate; below 10 bytes a second, a byte a tick and
        // longer ticks.
        const int rate = route.bytesPerSecond;
        const int perTick = route.mode == Mode::Stall ? 0 : std::max(1, rate / 10);
        const int tickSteps = (rate > 0 && rate < 10) ? 100 / rate : 10;  // of 10 ms
        response.set_content_provider(body->size(), "application/octet-stream",
                                      [this, body, perTick, tickSteps](size_t offset, size_t, httplib::DataSink& sink) {
                                          if (perTick > 0) {
                                              size_t n = std::min<size_t>(perTick, body->size() - offset);
                                              if (!sink.write(body->data() + offset, n)) return false;
                                          }
                                          for (int i = 0; i < tickSteps; ++i) {
                                              if (_stopping) return false;
                                              std::this_thread::sleep_for(std::chrono::milliseconds(10));
                                          }
                                          return true;
                                      });
    }

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::atomic<bool> _stopping{false};
    mutable std::mutex _mutex;
    std::map<std::string, Route> _routes;
    std::map<std::string, int> _requests;
};

// An https server on loopback whose certificate is self-signed (made with openssl when it starts),
// so no client that verifies its peer accepts it. It answers every path with the body.
class UntrustedTlsServer {
public:
    explicit UntrustedTlsServer(std::string body) {
        _folder = std::filesystem::temp_directory_path() / ("geartide-tls-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
        const auto cert = (_folder / "cert.pem").string(), key = (_folder / "key.pem").string();
        const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout '" +
                                 key + "' -out '" + cert + "' >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0) return;
        _server = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
        if (!_server->is_valid()) return;
        _server->Get(R"(/(.*))", [body = std::move(body)](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "application/octet-stream");
        });
        _port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server->listen_after_bind(); });
    }
    ~UntrustedTlsServer() {
        if (_server) _server->stop();
        if (_thread.joinable()) _thread.join();
        std::error_code ec;
        std::filesystem::remove_all(_folder, ec);
    }
    // False when openssl or the TLS server is not available.
    bool Running() const { return _port > 0; }
    std::string BaseUrl() const { return "https://127.0.0.1:" + std::to_string(_port); }

private:
    std::filesystem::path _folder;
    std::unique_ptr<httplib::SSLServer> _server;
    int _port = 0;
    std::thread _thread;
};

// A plain socket server on loopback that answers each connection with a status line and then
// headers without end, a short one every 10 ms, never the blank line that would end them.
class EndlessHeadersServer {
public:
    EndlessHeadersServer() {
        _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(_listener, 4) != 0 ||
            ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ADD_FAILURE() << "the endless-headers server cannot listen on loopback";
            return;
        }
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~EndlessHeadersServer() {
        _stopping = true;
        if (_thread.joinable()) _thread.join();
        if (_listener >= 0) ::close(_listener);
    }

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }
    int Connections() const { return _connections; }
    // Header bytes sent over every connection so far.
    int64_t HeaderBytes() const { return _headerBytes; }

private:
    void Serve() {
        while (!_stopping) {
            pollfd wait{_listener, POLLIN, 0};
            if (::poll(&wait, 1, 20) <= 0) continue;
            const int connection = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            ++_connections;
            const std::string status = "HTTP/1.1 200 OK\r\nContent-Length: 3000\r\n";
            bool open = ::send(connection, status.data(), status.size(), MSG_NOSIGNAL) > 0;
            for (int n = 0; open && !_stopping; ++n) {
                const std::string header = "X-Padding-" + std::to_string(n) + ": more to come\r\n";
                open = ::send(connection, header.data(), header.size(), MSG_NOSIGNAL) > 0;
                if (open) _headerBytes += static_cast<int64_t>(header.size());
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            ::close(connection);
        }
    }

    int _listener = -1;
    int _port = 0;
    std::thread _thread;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _connections{0};
    std::atomic<int64_t> _headerBytes{0};
};

// The messages of a failure and of the inner failures it wraps, one a line.
inline std::string FailureText(std::exception_ptr error) {
    std::string text;
    while (error) {
        try {
            std::rethrow_exception(error);
        } catch (const Engine::RemoteContent::OperationException& e) {
            text += std::string(e.what()) + "\n";
            error = e.InnerException();
            continue;
        } catch (const std::exception& e) {
            text += std::string(e.what()) + "\n";
        } catch (...) {
            text += "(not a std::exception)\n";
        }
        break;
    }
    return text;
}

// A loopback URL that refuses connections: a port the system just handed out and took back.
inline std::string RefusingBaseUrl() {
    int port = 0;
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (s >= 0) ::close(s);
    return "http://127.0.0.1:" + std::to_string(port);
}

// A content folder of a test: its catalog, its shipped bundles and its built-in resources.
class ContentFolder {
public:
    ContentFolder() {
        std::filesystem::create_directories(Path() / "RemoteContent" / "Bundles");
        std::filesystem::create_directories(Path() / "Resources");
    }

    const std::filesystem::path& Path() const { return _folder.Path(); }

    // A valid bundle holding the assets, padded with a note to at least padTo bytes.
    static std::string BundleText(const std::string& name, const nlohmann::json& assets, std::size_t padTo = 0) {
        std::string text = Engine::RemoteContent::Bundle::Write(name, assets);
        if (text.size() + 16 < padTo) {
            auto doc = nlohmann::json::parse(text);
            doc["_padding"] = "";
            std::size_t base = doc.dump().size();
            doc["_padding"] = std::string(padTo - base, 'x');
            text = doc.dump();
        }
        return text;
    }

    void AddLocalBundle(const std::string& name, const nlohmann::json& assets) {
        std::string text = BundleText(name, assets);
        _folder.Write("RemoteContent/Bundles/" + name + ".bundle", text);
        _bundles.push_back({{"name", name}, {"file", name + ".bundle"}, {"size", text.size()}, {"remote", false}});
    }
    // The bundle's text, for the server to serve.
    std::string AddRemoteBundle(const std::string& name, const nlohmann::json& assets, std::size_t padTo = 0,
                                std::vector<std::string> dependencies = {}) {
        std::string text = BundleText(name, assets, padTo);
        _bundles.push_back({{"name", name},
                            {"file", name + ".bundle"},
                            {"size", text.size()},
                            {"remote", true},
                            {"dependencies", dependencies}});
        return text;
    }
    void AddAsset(const std::string& address, const std::string& type, const std::string& bundle, const std::string& id,
                  const std::string& guid = {}, std::vector<std::string> labels = {}) {
        nlohmann::json entry{{"address", address}, {"type", type}, {"bundle", bundle}, {"id", id}, {"labels", labels}};
        if (!guid.empty()) entry["guid"] = guid;
        _assets.push_back(entry);
    }
    void WriteCatalog() const {
        nlohmann::json doc{{"locatorId", "Test"}, {"bundles", _bundles}, {"assets", _assets}};
        _folder.Write("RemoteContent/Catalog.json", doc.dump(2));
    }
    void WriteResource(const std::string& path, const nlohmann::json& json) const {
        _folder.WriteResource(path, json.dump(2));
    }

private:
    TestSupport::TempFolder _folder{"remote-content"};
    nlohmann::json _bundles = nlohmann::json::array();
    nlohmann::json _assets = nlohmann::json::array();
};

// A template tree with one named root.
inline nlohmann::json TemplateTree(const std::string& name) { return nlohmann::json{{"name", name}}; }

// A host over a test's content folder, with downloads going to the test's server.
class RemoteContentTest : public ::testing::Test {
protected:
    void StartHost() {
        content.WriteCatalog();
        host.reset();
        auto options = Engine::TestHost::DefaultOptions();
        options.contentPath = content.Path();
        host = std::make_unique<Engine::TestHost>(options);
        Engine::RemoteContent::ContentSystem::SetRemoteBaseUrl(server.BaseUrl());
        host->BootEmpty();
    }

    void Frame() { host->RunFrames(1); }

    // Runs frames with a little real time each, for work that waits on the server.
    bool RunUntil(const std::function<bool()>& done, double seconds = 5.0) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            host->RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    template <class T>
    bool Finish(const Engine::Task<T>& task, double seconds = 5.0) {
        return RunUntil([&] { return task.IsCompleted(); }, seconds);
    }

    TestServer server;
    ContentFolder content;
    std::unique_ptr<Engine::TestHost> host;
};

}  // namespace RemoteContentTests
