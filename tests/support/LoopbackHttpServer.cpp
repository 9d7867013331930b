/*
 * Serves canned HTTP replies over real loopback sockets. An acceptor thread polls the listening
 * socket and a wake pipe, and starts one thread per connection, which reads the request, records
 * it, calls the handler and sends the reply. The mutex guards the request log, the open
 * descriptors and the thread list. On destruction the stop flag, the condition variable, the
 * socket shutdown and the pipe each end a different kind of waiting, and then the threads are
 * joined.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace vesk::test {
namespace {

sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Port 0 in bind lets the system choose a free port; this asks the socket which one it got.
std::uint16_t boundPort(int socket) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

int boundSocket() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot bind a loopback socket");
    }
    return s;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string trim(std::string_view text) {
    // A carriage return counts as blank at the end only. Text that is all blank gives an empty
    // string: " a b \r" becomes "a b".
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t\r");
    return first == std::string_view::npos ? "" : std::string(text.substr(first, last - first + 1));
}

// Reads the head and, by its Content-Length, the body; false when the peer went away first.
bool readRequest(int connection, HttpRequestRecord& request) {
    std::string data;
    char buffer[4096];
    std::size_t headEnd;
    // A request may arrive in pieces, so the search for the blank line runs again over all data so
    // far after each read.
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return false;
        }
        data.append(buffer, static_cast<std::size_t>(n));
    }
    const std::string head = data.substr(0, headEnd);
    std::size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const auto space1 = requestLine.find(' ');
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the method is the first 3 characters and
    // the target the 6 - 3 - 1 = 2 after the first space, "/a".
    const auto space2 = requestLine.find(' ', space1 + 1);
    request.method = requestLine.substr(0, space1);
    request.target = requestLine.substr(space1 + 1, space2 - space1 - 1);
    while (lineEnd != std::string::npos) {
        // The head was cut before its closing blank line, so the last header has no line end: next
        // is npos, substr stops at the end of the head, and the loop ends. A repeated header keeps
        // its last value.
        const std::size_t next = head.find("\r\n", lineEnd + 2);
        const std::string line = head.substr(lineEnd + 2, next - lineEnd - 2);
        if (const auto colon = line.find(':'); colon != std::string::npos) {
            request.headers[lower(line.substr(0, colon))] = trim(line.substr(colon + 1));
        }
        lineEnd = next;
    }
    const auto length = request.headers.find("content-length");
    const std::size_t bodyLength = length == request.headers.end() ? 0 : std::stoul(length->second);
    // Bytes of the body may have come with the head. With a Content-Length of 10 and 4 bytes
    // already here, the loop below reads until the other 6 have arrived.
    request.body = data.substr(headEnd + 4);
    while (request.body.size() < bodyLength) {
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return false;
        }
        request.body.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

void writeReply(int connection, const HttpReply& reply) {
    std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " " + reply.reason + "\r\n";
    for (const auto& [name, value] : reply.headers) {
        text += name + ": " + value + "\r\n";
    }
    // The length is counted from the body here, so a handler leaves Content-Length out of its own
    // headers.
    text += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    text += "Connection: close\r\n\r\n" + reply.body;
    std::size_t sent = 0;
    // send may take only part of the text, so it is called again from the first unsent byte.
    while (sent < text.size()) {
        // The client may have given up (a time-out): no SIGPIPE for that.
        const ssize_t n = ::send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = boundSocket();
    if (::listen(listener_, 64) != 0 || ::pipe(wakePipe_) != 0) {
        throw std::runtime_error("cannot listen on a loopback socket");
    }
    port_ = boundPort(listener_);
    // Started last, because the thread uses the listener and the wake pipe at once.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        // The flag is set under the mutex so that the notification can't fall between a waiting
        // thread's check of the flag and its sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopSignal_.notify_all();
    {
        // A connection still waiting for its request ends now.
        std::lock_guard lock(mutex_);
        for (int connection : open_) {
            ::shutdown(connection, SHUT_RDWR);
        }
    }
    const char wake = 1;
    // The acceptor polls with no time limit, so it needs this byte to wake and see the flag.
    [[maybe_unused]] const auto ignored = ::write(wakePipe_[1], &wake, 1);
    // The acceptor adds to connections_, so it is joined before that list is walked without the
    // lock.
    acceptor_.join();
    for (std::thread& t : connections_) {
        t.join();
    }
    ::close(listener_);
    ::close(wakePipe_[0]);
    ::close(wakePipe_[1]);
}

std::string LoopbackHttpServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<HttpRequestRecord> LoopbackHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::uint16_t LoopbackHttpServer::refusingPort() {
    // Bound but never listening: the port stays reserved while nothing accepts on it. The socket
    // is leaked on purpose so the port stays refused for the whole test run.
    return boundPort(boundSocket());
}

void LoopbackHttpServer::acceptLoop() {
    pollfd watched[2] = {{listener_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
    while (!stopping_) {
        if (::poll(watched, 2, -1) <= 0 || (watched[1].revents & POLLIN)) {
            continue;
        }
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection >= 0) {
            // The lock is held until both lists are updated; the new thread needs it to remove its
            // descriptor, so it can't do that before the descriptor is listed.
            std::lock_guard lock(mutex_);
            open_.push_back(connection);
            connections_.emplace_back([this, connection] { serve(connection); });
        }
    }
}

void LoopbackHttpServer::serve(int connection) {
    HttpRequestRecord request;
    if (readRequest(connection, request)) {
        {
            // Recorded before the handler runs, so requests() also counts requests whose reply is
            // still held back. The handler itself runs without the lock, so it may block without
            // stopping other connections.
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        const HttpReply reply = handler_(request);
        if (waitUnlessStopping(reply.delay)) {
            writeReply(connection, reply);
        }
    }
    // Removal and close happen under one lock, so the destructor never shuts down a descriptor
    // number that has been closed and given to something else.
    std::lock_guard lock(mutex_);
    std::erase(open_, connection);
    ::close(connection);
}

bool LoopbackHttpServer::waitUnlessStopping(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex_);
    // wait_for returns the flag's value, so the result is true when the delay ran out and false
    // when the server is stopping. A delay of 0 checks the flag without sleeping.
    return !stopSignal_.wait_for(lock, delay, [this] { return stopping_.load(); });
}

}  // namespace vesk::test
