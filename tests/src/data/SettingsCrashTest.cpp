#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <random>
#include <string>

#include "engine/platform/Preferences.h"
#include "tests/src/data/SaveDataManagerFixture.h"

namespace VeskUtils::Data::test {
namespace {

// What a writing child tells its parent through a pipe: "W<value>" before it sets and flushes a
// value, "D<value>" once the flush is over.
class ChildReports {
public:
    explicit ChildReports(int fd) : fd_(fd) {}
    ~ChildReports() { ::close(fd_); }
    ChildReports(const ChildReports&) = delete;
    ChildReports& operator=(const ChildReports&) = delete;

    // Reads until the child has begun `count` flushes; false when the pipe closed first.
    bool waitForStarted(int count) {
        while (started_ < count) {
            if (!readSome()) {
                return false;
            }
        }
        return true;
    }
    // Reads everything the child wrote before it died.
    void drain() {
        while (readSome()) {
        }
    }

    std::optional<int> lastStarted() const { return lastStarted_; }
    std::optional<int> lastDone() const { return lastDone_; }

private:
    bool readSome() {
        char buffer[4096];
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0) {
            return false;
        }
        pending_.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
            const int value = std::stoi(pending_.substr(1, end - 1));
            if (pending_[0] == 'W') {
                lastStarted_ = value;
                ++started_;
            } else {
                lastDone_ = value;
            }
            pending_.erase(0, end + 1);
        }
        return true;
    }

    int fd_;
    std::string pending_;
    int started_ = 0;
    std::optional<int> lastStarted_;
    std::optional<int> lastDone_;
};

void report(int fd, char kind, int value) {
    const std::string line = kind + std::to_string(value) + "\n";
    // A pipe write this short is atomic, so a line is whole or absent.
    [[maybe_unused]] const ssize_t written = ::write(fd, line.data(), line.size());
}

// The child: opens the settings as a start of the program would and changes one value, flushing
// each change, until it is killed.
[[noreturn]] void flushForever(int fd, int first) {
    SaveDataManager& settings = SaveDataManager::getInstance();
    for (int value = first;; ++value) {
        report(fd, 'W', value);
        settings.setMobileVideoPlaybackMode(value);
        report(fd, 'D', value);
    }
}

// A folder in memory when the machine has one: a killed process leaves its written pages to the
// kernel either way, and without waits for the disk each child lives about a millisecond.
std::filesystem::path fastFolder() {
    const std::filesystem::path memory = "/dev/shm";
    std::error_code error;
    return std::filesystem::is_directory(memory, error) ? memory
                                                        : std::filesystem::temp_directory_path();
}

class SettingsCrashTest : public SaveDataManagerTest {
protected:
    void SetUp() override {
        SaveDataManagerTest::SetUp();
        engine::Paths::setPersistentData(fastData_.path());
        engine::Preferences::reload();
    }

    // Opens the settings as the next start would and reads the value.
    int reopen() {
        SaveDataManagerTestAccess::forget();
        engine::Preferences::reload();
        SaveDataManager& settings = SaveDataManager::getInstance();
        EXPECT_FALSE(settings.saveFile().IsNewSaveFile());
        // The stored number itself: the counter runs past the modes the setting offers.
        const int value = settings.saveFile()["MOBILE_VIDEO_PLAYBACK_MODE"].asInt();
        SaveDataManagerTestAccess::forget();
        return value;
    }

    vesk::test::TempDir fastData_{fastFolder()};
};

TEST_F(SettingsCrashTest, AKilledFlushLeavesTheOldOrTheNewValueNeverTheDefaults) {
    constexpr int kKills = 200;
    std::mt19937 random(20260618);
    std::uniform_int_distribution<int> flushesBeforeKill(1, 3);
    std::uniform_int_distribution<int> spin(0, 1000000);

    SaveDataManager::getInstance().setMobileVideoPlaybackMode(1);
    int current = reopen();
    ASSERT_EQ(current, 1);

    for (int kill = 0; kill < kKills; ++kill) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            flushForever(pipeFds[1], current + 1);
        }
        ::close(pipeFds[1]);
        ChildReports reports(pipeFds[0]);
        ASSERT_TRUE(reports.waitForStarted(flushesBeforeKill(random)));
        // A varying amount of work between the report and the kill spreads the kills over the
        // whole flush.
        volatile int work = 0;
        for (int i = spin(random); i > 0; --i) {
            work = work + 1;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill " << kill;
        reports.drain();

        const int oldValue = reports.lastDone().value_or(current);
        const int newValue = *reports.lastStarted();
        console_.clear();
        const int opened = reopen();
        EXPECT_TRUE(opened == oldValue || opened == newValue)
            << "kill " << kill << ": opened " << opened << ", old " << oldValue << ", new "
            << newValue;
        EXPECT_TRUE(console_.messages(engine::LogType::Warning).empty()) << "kill " << kill;
        EXPECT_TRUE(console_.messages(engine::LogType::Error).empty()) << "kill " << kill;
        if (HasFailure()) {
            return;
        }
        current = opened;
    }
}

}  // namespace
}  // namespace VeskUtils::Data::test
