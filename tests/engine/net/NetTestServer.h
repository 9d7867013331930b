#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestSystem.h"
#include "tests/support/LoopbackHttpServer.h"

namespace engine::test {

// The routes the web request tests talk to.
//   /ok       200 "hello"            /missing  404 with a body      /broken  500
//   /moved    302 to /ok             /slow     200 after 3 s         /echo    200, body = request
//   /to-file  302 to a file:// address                              /binary  every byte value
inline vesk::test::HttpReply reply(int status, std::string body,
                                   std::vector<std::pair<std::string, std::string>> headers = {},
                                   std::chrono::milliseconds delay = {}) {
    vesk::test::HttpReply r;
    r.status = status;
    r.reason = status == 200   ? "OK"
               : status == 302 ? "Found"
               : status == 404 ? "Not Found"
                               : "Internal Server Error";
    r.body = std::move(body);
    r.headers = std::move(headers);
    r.delay = delay;
    return r;
}

inline vesk::test::HttpReply route(const vesk::test::HttpRequestRecord& request) {
    const std::string& path = request.target;
    if (path == "/ok") {
        return reply(200, "hello");
    }
    if (path == "/broken") {
        return reply(500, "oops");
    }
    if (path == "/moved") {
        return reply(302, "", {{"Location", "/ok"}});
    }
    if (path == "/to-file") {
        return reply(302, "", {{"Location", "file:///etc/passwd"}});
    }
    if (path == "/slow") {
        return reply(200, "late", {}, std::chrono::milliseconds(3000));
    }
    if (path == "/binary") {
        std::string body;
        for (int i = 0; i < 64 * 1024; ++i) {
            body += static_cast<char>(i % 256);
        }
        return reply(200, body, {{"Content-Type", "application/octet-stream"}});
    }
    if (path == "/echo") {
        return reply(200, request.body, {{"X-Method", request.method}});
    }
    return reply(404, "no such page");
}

// Steps the frame loop until the request is done, waking as soon as the worker has an answer.
inline bool finish(HeadlessDriver& driver, const std::shared_ptr<WebRequest>& request) {
    auto& requests = driver.runtime().system<WebRequestSystem>();
    for (int i = 0; i < 20 && !request->isDone(); ++i) {
        requests.waitForCompletion(std::chrono::seconds(5));
        driver.step();
    }
    return request->isDone();
}

}  // namespace engine::test
