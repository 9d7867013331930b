/*
 * Turns the command line, without the program's name, into an Options value in one pass from left
 * to right. The loop in parseOptions owns the index, and valueOf moves it on when an option takes
 * a value, so that value is not read again as an argument. Anything malformed throws
 * std::invalid_argument, whose text main prints above kUsage. A rule that ties two options
 * together is checked after the loop.
 */
#include "launcher/Options.h"

#include <stdexcept>

namespace vesk {

// The extern declarations in Options.h give these two constants external linkage; a const at
// namespace scope would otherwise be visible in this file only.
const char* const kUsage =
    "usage: vesk [--headless] [--content DIR] [--data-dir DIR] [--documents-dir DIR]\n"
    "            [--appdata-dir DIR] [--run-seconds S] [--first-scene NAME]\n"
    "            [--screenshot-dir DIR] [--screenshot-every S] [--trace-scenes]\n"
    "            [--] [ARG...]\n"
    "       vesk --help | --version\n";

// Begins with an empty line because main prints it straight after kUsage.
const char* const kOptionHelp =
    "\n"
    "  --headless             no window; a virtual clock steps the frames as fast as they compute\n"
    "  --content DIR          the content folder (scenes, templates, resources, settings);\n"
    "                         an installed vesk finds its own\n"
    "  --data-dir DIR         the private data folder for save files, preferences and logs\n"
    "                         ($XDG_DATA_HOME/VESK)\n"
    "  --documents-dir DIR    the user's documents folder, where marker files are looked for\n"
    "  --appdata-dir DIR      the user's application-data folder, where marker files are looked\n"
    "                         for\n"
    "  --run-seconds S        quit after S seconds of game time\n"
    "  --first-scene NAME     start with this scene instead of the content's first scene\n"
    "  --screenshot-dir DIR   save what is drawn as numbered PNG files in DIR\n"
    "  --screenshot-every S   with --screenshot-dir, a picture every S seconds of game time\n"
    "  --trace-scenes         after the first frame of each scene, print its name, the monotonic\n"
    "                         clock (CLOCK_MONOTONIC), the game time and how long the frames\n"
    "                         with a fade or a video under way have taken so far\n"
    "  --help, -h             print this help and stop\n"
    "  --version              print the version and stop\n"
    "  ARG                    passed on to the application (everything after \"--\" too)\n";

namespace {

// Takes the next argument whatever it looks like, so a value may itself begin with "--". The index
// is left on the value, and the loop's own step then passes it.
std::string valueOf(const std::vector<std::string>& args, std::size_t& i) {
    if (i + 1 >= args.size()) {
        throw std::invalid_argument(args[i] + " needs a value");
    }
    return args[++i];
}

double secondsOf(const std::string& option, const std::string& text) {
    std::size_t used = 0;
    double seconds = 0;
    try {
        seconds = std::stod(text, &used);
    } catch (const std::exception&) {
        // Text such as "abc" or "1e999" makes stod throw; 0 characters used then differs from the
        // text's size, and the user gets the message below instead of stod's.
        used = 0;
    }
    // For "1.5s" stod uses 3 of 4 characters, so the rest is noticed. The negated comparison also
    // refuses "nan", which "seconds < 0" would let through.
    if (used != text.size() || !(seconds >= 0)) {
        throw std::invalid_argument(option + " takes a number of seconds, not '" + text + "'");
    }
    return seconds;
}

bool isOption(const std::string& argument) {
    return argument.starts_with("--");
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Stays bound to the option's own name while valueOf moves the index, so messages name the
        // option and not its value.
        const std::string& a = args[i];
        if (a == "--") {
            // The "--" itself is dropped: "x -- --headless" passes on "x" and "--headless" and
            // leaves headless false.
            o.passThrough.insert(o.passThrough.end(), args.begin() + i + 1, args.end());
            break;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--content") {
            o.content = valueOf(args, i);
        } else if (a == "--data-dir") {
            o.dataDir = valueOf(args, i);
        } else if (a == "--documents-dir") {
            o.documentsDir = valueOf(args, i);
        } else if (a == "--appdata-dir") {
            o.appDataDir = valueOf(args, i);
        } else if (a == "--run-seconds") {
            o.runSeconds = secondsOf(a, valueOf(args, i));
        } else if (a == "--first-scene") {
            o.firstScene = valueOf(args, i);
        } else if (a == "--screenshot-dir") {
            o.screenshotDir = valueOf(args, i);
        } else if (a == "--screenshot-every") {
            o.screenshotEvery = secondsOf(a, valueOf(args, i));
            // secondsOf lets 0 through, which --run-seconds may be, but an interval may not.
            if (*o.screenshotEvery <= 0) {
                throw std::invalid_argument(a + " takes a number of seconds above 0");
            }
        } else if (a == "--trace-scenes") {
            o.traceScenes = true;
        } else if (isOption(a)) {
            throw std::invalid_argument("unknown option '" + a + "'");
        } else {
            o.passThrough.push_back(a);
        }
    }
    // Checked here so that the two options may come in either order.
    if (o.screenshotEvery && !o.screenshotDir) {
        throw std::invalid_argument("--screenshot-every needs --screenshot-dir");
    }
    return o;
}

}  // namespace vesk
