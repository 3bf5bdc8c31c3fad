/*
 * Builds one shared World on first use and works through it: it loads the applet library, attaches
 * the simulated board, makes the SDK over the board's module, reads the hardware-applet image and
 * makes a scratch folder. Applets are started and direct SDK handles are made on board tokens.
 * record and replayDifference compare a recorded trace with one replay's trace; both switch the
 * board's trace on and off around the run.
 */
#include "bench_world.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tarv/abi/zolbin.h"

namespace tarv_bench {

using tarv::host::Applet;
using tarv::host::AppletLibrary;
using tarv::host::SimulatedBoard;

// Order matters: the Sdk is made over the attached board's module. A failure in either step throws
// with the message it filled in.
World::World() {
    std::string error;
    library = AppletLibrary::load(TARV_APPLET_PATH, &error);
    if (!library) throw std::runtime_error(error);
    board = SimulatedBoard::attach(&error);
    if (!board) throw std::runtime_error(error);
    sdk = std::make_unique<Sdk>(board->module());
    std::ifstream in(TARV_IMAGE_PATH, std::ios::binary);
    image.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The files go to memory where the system has a memory file system: the save and load figures time
    // the applet, not the disk's write-back.
    for (const char* folder : {"/dev/shm", "/tmp"}) {
        std::string pattern = std::string(folder) + "/tarv-bench-XXXXXX";
        // mkdtemp rewrites the XXXXXX in place, so the chosen name is read back from pattern. The
        // first folder that works wins.
        if (mkdtemp(pattern.data()) != nullptr) {
            scratch = pattern;
            break;
        }
    }
    if (scratch.empty()) throw std::runtime_error("mkdtemp failed");
}

World::~World() {
    std::error_code ignored;
    if (!scratch.empty()) std::filesystem::remove_all(scratch, ignored);
}

World& world() {
    // Built on first call; its destructor runs at exit and removes the scratch folder.
    static World w;
    return w;
}

void* boardToken(int k) {
    static char tokens[kBoards];
    // Tokens for k of 1 to 15 are distinct addresses inside the static array, so k must stay below
    // kBoards; tokens[0] is never handed out.
    return k == 0 ? Applet::defaultBoard() : &tokens[k];
}

std::unique_ptr<Applet> start(std::int32_t flags, int board) {
    return Applet::start(world().library, boardToken(board), flags);
}

std::int32_t freeFlags() {
    // Probes once: the probe object is a temporary and is freed at once. It falls back to 0 when
    // the applet refuses kSkipDefaults.
    static const std::int32_t flags = start(kSkipDefaults) != nullptr ? kSkipDefaults : 0;
    return flags;
}

std::int32_t writeId() {
    static const std::int32_t id = start(0)->parameterIdByName(TARV_BENCH_TEXT(TARV_BENCH_WRITE));
    return id;
}

bool writeFigures(const std::string& path, const std::vector<Figure>& figures) {
    std::ofstream out(path);
    out << "{\"figures\": [";
    const char* separator = "\n";
    for (const Figure& f : figures) {
        std::string note;
        for (const char c : f.note) {
            // Only quotes and backslashes in the note are escaped.
            if (c == '"' || c == '\\') note += '\\';
            note += c;
        }
        char value[64];
        // %.17g prints enough digits for the double to read back exactly.
        std::snprintf(value, sizeof value, "%.17g", f.value);
        out << separator << "  {\"name\": \"" << f.name << "\", \"value\": " << value << ", \"unit\": \""
            << f.unit << "\", \"note\": \"" << note << "\"}";
        separator = ",\n";
    }
    out << "\n]}\n";
    return static_cast<bool>(out);
}

Replay record(const std::function<void()>& operation) {
    SimulatedBoard& board = *world().board;
    // The reset before the run leaves only the operation's calls in the trace.
    board.reset();
    board.enableTrace(true);
    operation();
    Replay replay(board.trace());
    board.reset();
    board.enableTrace(false);
    return replay;
}

std::string replayDifference(const Replay& recorded, Replay& replay, SdkHandle* handle) {
    if (replay.unreplayable() > 0)
        return std::to_string(replay.unreplayable()) + " recorded SDK calls cannot be replayed";
    SimulatedBoard& board = *world().board;
    // Clearing first means the comparison sees only this replay's calls.
    board.clearTrace();
    board.enableTrace(true);
    replay.run(*world().sdk, handle);
    board.enableTrace(false);
    std::string difference = recorded.differenceFrom(board.trace());
    board.clearTrace();
    return difference;
}

bool replayMatches(benchmark::State& state, const Replay& recorded, Replay& replay, SdkHandle* handle) {
    const std::string difference = replayDifference(recorded, replay, handle);
    if (difference.empty()) return true;
    state.SkipWithError(("floor: " + difference).c_str());
    return false;
}

DirectHandle::DirectHandle(std::int32_t flags, int board) {
    const std::string& image = world().image;
    applet = zolbin_load_memory(image.data(), image.size(), 1);
    sdk = world().sdk->initSlaveAware(TARV_HAP_NAME, boardToken(board), applet, flags);
}

DirectHandle::~DirectHandle() {
    // The handle is freed before the hardware applet it was made over.
    if (sdk != nullptr) world().sdk->freeGrabber(sdk);
    if (applet != nullptr) zolbin_release(applet);
}

}  // namespace tarv_bench
