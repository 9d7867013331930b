/*
 * Checks which stack frames count as the logging system's own and how a raw call stack is tidied.
 * The first test puts single frames to isLoggingFrame. The second gives filterCallStack a whole
 * stack with mixed line ends and one logging frame in it.
 */
#include <gtest/gtest.h>

#include "src/logging/FilteredCallStack.h"

namespace VeskUtils::Common::Logging {
namespace {

struct FrameCase {
    const char* frame;
    bool dropped;
};

// Standard library wrappers are dropped when they carry a logger member or lambda, as the
// _Bind_front and _M_invoke frames do. Naming the logging namespace is not enough, though:
// Game::report has Tags as a template argument and stays, since the function itself lies outside.
// LoggingHelpers stays too, because its name merely begins like the namespace.
TEST(CallStackFilter, DropsTheFramesOfTheLoggingSystemAndOfTheStackCaptureOnly) {
    const FrameCase cases[] = {
        {"VeskUtils::Common::Logging::LogFileWriter::Write(std::string const&) (t)", true},
        {"void VeskUtils::Common::Logging::VESKLogger::Log<char [6]>(char const (&) [6], "
         "VeskUtils::Common::Logging::Tags const&) (t)",
         true},
        {"VeskUtils::Common::Logging::VESKLogger::VESKLogger()::{lambda(std::string const&, "
         "engine::LogType)#1}::operator()(std::string const&, engine::LogType) const (t)",
         true},
        {"std::_Function_handler<void (std::string const&, engine::LogType), "
         "VeskUtils::Common::Logging::VESKLogger::VESKLogger()::{lambda(std::string const&, "
         "engine::LogType)#1}>::_M_invoke(std::_Any_data const&, std::string const&, "
         "engine::LogType&&) (t)",
         true},
        {"decltype(auto) std::_Bind_front<void (VeskUtils::Common::Logging::VESKLogger::*)(int), "
         "VeskUtils::Common::Logging::VESKLogger*>::_S_call<int>(int&&) (t)",
         true},
        {"void std::__invoke_impl<void, std::_Bind_front<void (VeskUtils::Common::Logging::"
         "VESKLogger::*)(int), VeskUtils::Common::Logging::VESKLogger*>&, "
         "int>(std::__invoke_other, "
         "int&&) (t)",
         true},
        {"engine::currentCallStack[abi:cxx11](int) (libengine_core.so)", true},
        {"   VeskUtils::Common::Logging::FileLogger::Log(std::vector<std::string> const&) (t)",
         true},
        {"engine::Console::write(engine::LogType, std::basic_string_view<char, "
         "std::char_traits<char> >) (t)",
         false},
        {"VeskUtils::Data::SaveFile::Flush() (t)", false},
        {"VeskUtils::Common::LoggingHelpers::f() (t)", false},
        {"void Game::report<VeskUtils::Common::Logging::Tags>(int) (t)", false},
        {"std::vector<int, std::allocator<int> >::push_back(int const&) (t)", false},
        {"std::function<void (std::string const&)>::operator()(std::string const&) const (t)",
         false},
        {"?? (libc.so.6)", false},
    };
    for (const FrameCase& c : cases) {
        EXPECT_EQ(isLoggingFrame(c.frame), c.dropped) << c.frame;
    }
}

TEST(CallStackFilter, MakesOneFrameALineWithoutBlanksOrEmptyLines) {
    // A lone \r ends a line just as \n and \r\n do. The blanks before b are trimmed, the empty
    // line vanishes, the logging frame goes despite its leading tab, and no line break follows d.
    EXPECT_EQ(filterCallStack("a (t)\r\n  b (t)\rc (t)\n\n\tVeskUtils::Common::Logging::x() (t)\n"
                              "d (t)\n"),
              "a (t)\nb (t)\nc (t)\nd (t)");
    EXPECT_EQ(filterCallStack(""), "");
}

}  // namespace
}  // namespace VeskUtils::Common::Logging
