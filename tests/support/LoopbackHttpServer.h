#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace vesk::test {

// One request as the server received it. Header names are in lower case.
struct HttpRequestRecord {
    std::string method;
    std::string target;
    std::map<std::string, std::string> headers;
    std::string body;
};

struct HttpReply {
    int status = 200;
    std::string reason = "OK";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Waited before answering; cut short when the server stops.
    std::chrono::milliseconds delay{0};
};

// A small HTTP/1.1 server on 127.0.0.1 at a free port, for tests: each connection carries one
// request, answered by the handler on the connection's own thread, then closed.
class LoopbackHttpServer {
public:
    using Handler = std::function<HttpReply(const HttpRequestRecord&)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::uint16_t port() const noexcept { return port_; }
    // "http://127.0.0.1:<port>" + path.
    std::string url(std::string_view path) const;
    std::vector<HttpRequestRecord> requests() const;

    // A loopback port where nothing listens, so connecting to it is refused.
    static std::uint16_t refusingPort();

private:
    void acceptLoop();
    void serve(int connection);
    bool waitUnlessStopping(std::chrono::milliseconds delay);

    Handler handler_;
    int listener_ = -1;
    int wakePipe_[2] = {-1, -1};
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable stopSignal_;
    std::vector<HttpRequestRecord> requests_;
    std::vector<int> open_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace vesk::test
