/*
 * Checks the process-wide console and the call stack text: which listeners a message reaches, on
 * what thread, with which type and stack, and that it is echoed to standard error. Ear registers
 * itself when built and leaves when destroyed, so its scope decides what it hears. Listeners and
 * the echo switch are static state shared by the tests, so a test that adds a listener or changes
 * the switch has to undo that before it ends.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/CallStack.h"
#include "engine/core/Console.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/TempDir.h"

using engine::Console;
using engine::LogType;
using testing::HasSubstr;

namespace {

struct Heard {
    std::string message;
    std::string stack;
    LogType type;
    std::thread::id thread;
};

// Collects what the console hands its listeners.
class Ear {
public:
    // The listener captures this, so an Ear has to stay at one address while it is registered.
    Ear()
        : token_(Console::addListener(
              [this](const std::string& message, const std::string& stack, LogType type) {
                  std::lock_guard lock(mutex_);
                  heard_.push_back({message, stack, type, std::this_thread::get_id()});
              })) {}
    ~Ear() { Console::removeListener(token_); }
    // Returns a copy made under the lock, so the caller can walk it while other threads go on
    // logging.
    std::vector<Heard> heard() const {
        std::lock_guard lock(mutex_);
        return heard_;
    }

private:
    // The lock and the list come before token_, whose initialiser registers the listener: a
    // message from another thread may arrive straight away and needs both already built.
    mutable std::mutex mutex_;
    std::vector<Heard> heard_;
    engine::ListenerToken token_;
};

TEST(Console, EveryKindReachesTheListenersWithItsType) {
    vesk::test::ConsoleCapture quiet;
    Ear ear;
    Console::log("a log");
    Console::warning("a warning");
    Console::error("an error");
    Console::exception(std::runtime_error("an exception"));
    Console::exception(std::make_exception_ptr(std::logic_error("a stored exception")));
    // A condition that holds yields no message, which is why seven calls give six entries.
    Console::assertion(true, "holds: not reported");
    Console::assertion(false, "an assertion");

    const auto heard = ear.heard();
    // Has to be fatal: the loop runs to heard.size() and would read past the six expected entries
    // if more had arrived.
    ASSERT_EQ(heard.size(), 6u);
    const std::pair<const char*, LogType> expected[] = {
        {"a log", LogType::Log},
        {"a warning", LogType::Warning},
        {"an error", LogType::Error},
        {"an exception", LogType::Exception},
        {"a stored exception", LogType::Exception},
        {"an assertion", LogType::Assert},
    };
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].message, expected[i].first);
        EXPECT_EQ(heard[i].type, expected[i].second);
    }
}

TEST(Console, ListenersHearOnTheThreadThatLogged) {
    vesk::test::ConsoleCapture quiet;
    Ear ear;
    std::thread::id worker;
    std::thread thread([&worker] {
        worker = std::this_thread::get_id();
        Console::warning("from a worker");
    });
    thread.join();
    const auto heard = ear.heard();
    ASSERT_EQ(heard.size(), 1u);
    // The worker wrote this id; the join above orders that write before this read.
    EXPECT_EQ(heard[0].thread, worker);
    EXPECT_NE(heard[0].thread, std::this_thread::get_id());
}

TEST(Console, ManyThreadsMayLogAtOnce) {
    vesk::test::ConsoleCapture quiet;
    Ear ear;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i) {
                Console::log("thread " + std::to_string(t));
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // Eight threads with 100 messages each: a message lost or delivered twice changes the total.
    EXPECT_EQ(ear.heard().size(), 800u);
}

}  // namespace

// Named outside the anonymous namespace: only functions the program exports have names in a stack.
[[gnu::noinline]] std::string stackOfANamedFunction() {
    std::string stack = engine::currentCallStack();
    stack += "";  // no tail call: this frame stays on the stack
    return stack;
}

[[gnu::noinline]] void logFromANamedFunction() {
    Console::log("where am I");
    // Something must follow the call to log, or it could become a tail call and this function's
    // frame would be missing from the stack.
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

namespace {

TEST(CallStack, IsOneFrameALineInnermostFirst) {
    const std::string stack = stackOfANamedFunction();
    ASSERT_FALSE(stack.empty());
    // Each frame ends its line, the last one included, so counting line ends below counts frames.
    EXPECT_EQ(stack.back(), '\n');
    const auto firstLine = stack.substr(0, stack.find('\n'));
    EXPECT_THAT(firstLine, HasSubstr("stackOfANamedFunction"));
    EXPECT_GT(std::count(stack.begin(), stack.end(), '\n'), 2);
}

TEST(Console, TheStackGivenToListenersStartsAtTheCaller) {
    vesk::test::ConsoleCapture quiet;
    Ear ear;
    logFromANamedFunction();
    const auto heard = ear.heard();
    ASSERT_EQ(heard.size(), 1u);
    // Only the first line is compared: the console's own frames must have been left out above the
    // caller.
    EXPECT_THAT(heard[0].stack.substr(0, heard[0].stack.find('\n')),
                HasSubstr("logFromANamedFunction"));
}

// Taking a stack is dear: it is taken only while a listener wants one, and then all get it.
TEST(Console, StacksAreTakenOnlyForListenersThatWantThem) {
    vesk::test::ConsoleCapture quiet;
    std::vector<std::string> stacks;
    // The false says that this listener does not ask for a stack; on its own it gets an empty one.
    const auto token = Console::addListener(
        [&stacks](auto&, const std::string& stack, LogType) { stacks.push_back(stack); }, false);
    Console::log("nobody wants the stack");
    {
        // Ear registers without that argument and so asks for stacks; while it lives, the other
        // listener receives them too.
        Ear ear;
        logFromANamedFunction();
    }
    Console::removeListener(token);
    ASSERT_EQ(stacks.size(), 2u);
    EXPECT_EQ(stacks[0], "");
    EXPECT_THAT(stacks[1], HasSubstr("logFromANamedFunction"));
}

TEST(Console, EchoesToStandardError) {
    vesk::test::TempDir dir;
    const auto file = dir / "stderr.txt";
    std::fflush(stderr);
    // Keeps a second descriptor for the real standard error, so that it can be put back after the
    // file has taken its place.
    const int saved = ::dup(STDERR_FILENO);
    const int target = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(target, STDERR_FILENO);
    ::close(target);
    Console::warning("seen on stderr");
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);

    std::ifstream in(file);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_THAT(text, HasSubstr("seen on stderr"));
    EXPECT_THAT(text, HasSubstr("Warning"));
}

// A message nobody would hear need not be made: the echo or a listener other than the one left
// out hears it.
TEST(Console, IsHeardByTheEchoOrByAListenerOtherThanTheOneLeftOut) {
    const bool echo = Console::echo();
    Console::setEcho(false);
    const auto mine = Console::addListener([](auto&, auto&, LogType) {}, false);
    // With the echo off, this is false only if no listener besides mine is registered, so one left
    // behind by another test would show up here.
    const bool heardWithoutMine = Console::isHeard(mine);
    const bool heardWithMine = Console::isHeard();
    bool heardByAnother = false;
    {
        Ear ear;
        heardByAnother = Console::isHeard(mine);
    }
    Console::setEcho(true);
    const bool heardByTheEcho = Console::isHeard(mine);
    Console::removeListener(mine);
    Console::setEcho(echo);

    // The answers are checked only now, after the listener is gone and the echo is back as it was.
    EXPECT_FALSE(heardWithoutMine);
    EXPECT_TRUE(heardWithMine);
    EXPECT_TRUE(heardByAnother);
    EXPECT_TRUE(heardByTheEcho);
}

TEST(Console, ARemovedListenerHearsNoMore) {
    vesk::test::ConsoleCapture quiet;
    int calls = 0;
    const auto token = Console::addListener([&calls](auto&, auto&, LogType) { ++calls; });
    Console::log("one");
    Console::removeListener(token);
    Console::log("two");
    EXPECT_EQ(calls, 1);
}

}  // namespace
