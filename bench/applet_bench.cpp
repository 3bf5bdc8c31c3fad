// One applet on the simulated board, each figure beside its floor measured in the same run: the SDK
// calls the applet made for it, made again directly through pelcore5.so (names "<figure>/applet" and
// "<figure>/floor"; every floor's replay is checked against the applet's trace first). Figures without
// SDK calls (the GenApi XML, the cached read, the shading figures, the configuration load) report time,
// bytes or values per second only. The trace is off while timing. Built once per applet: TARV_APPLET_PATH,
// TARV_IMAGE_PATH (its hardware-applet image), TARV_HAP_NAME and TARV_BENCH_PORT (the port measured);
// TARV_BENCH_WRITE names the register-backed parameter the write and read figures set and get (0 and 1 in
// turn), TARV_BENCH_READ a parameter read from its register, TARV_BENCH_CACHED the parameter the cached
// read gets; TARV_BENCH_LUT names the lookup table the
// table figure writes whole (FG_LUT_VALUE, the gray table, or one colour of a colour applet's) of
// TARV_BENCH_LUT_ENTRIES entries, TARV_BENCH_RGB all three colours in turn, TARV_BENCH_NO_LUT leaves the
// figure out (an applet without a table); TARV_BENCH_SHADING adds the shading upload beside its floor (time
// and bytes per second), Fg_AllocShading beside its floor, 10,000 records allocated and freed, one line
// written through the access record and one computation with its upload (time).
// --tarv_scaling=<file> and --tarv_memory=<file> write the scaling and the memory figures instead
// (scaling_figures.cpp, memory_figures.cpp).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench_world.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/gatrix.h"
#include "tarv/kit/fg_ids.h"
#ifdef TARV_BENCH_SHADING
#include "gatrix_sim.h"
#endif

namespace {

using namespace tarv_bench;
using tarv::host::Applet;
using tarv::host::SimulatedBoard;

// Fixed allocator thresholds for the timed figures: glibc otherwise returns the heap's top to the system
// whenever a freed block borders it and then faults those pages in again, and its thresholds move with the
// largest block freed so far. The stand-in keeps a board's register file (0.3-1.3 MB) from one start-up to
// the next and frees it at the next one; whether that free borders the heap's top depends on what was
// freed before it, so without this a start-up's figure jumps between two levels (up to 2x) with the
// heap's history instead of the code measured. Applet and floor run under the same thresholds.
void steadyHeap() {
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
}

// ---- start-up and tear-down --------------------------------------------------------------------------

void startUpApplet(benchmark::State& state, std::int32_t flags) {
    world().board->enableTrace(false);
    for (auto _ : state) {
        auto applet = start(flags);
        state.PauseTiming();
        if (applet == nullptr) {
            // Applets that always run their defaults refuse flag bit 0.
            state.SkipWithError("Std_entry answered null");
            break;
        }
        applet.reset();
        state.ResumeTiming();
    }
}

void startUpFloor(benchmark::State& state, std::int32_t flags) {
    world().board->enableTrace(false);
    Replay replay = record([&] { start(flags); });
    {
        DirectHandle direct(replay.initFlags());
        if (!replayMatches(state, replay, direct.sdk)) return;
    }
    for (auto _ : state) {
        auto direct = std::make_unique<DirectHandle>(replay.initFlags());
        replay.run(*world().sdk, direct->sdk);
        state.PauseTiming();
        direct.reset();
        state.ResumeTiming();
    }
    state.counters["sdk_calls"] = static_cast<double>(replay.size() + 1);
}

void freeApplet(benchmark::State& state) {
    world().board->enableTrace(false);
    for (auto _ : state) {
        state.PauseTiming();
        auto applet = start(freeFlags());
        state.ResumeTiming();
        applet->free();
    }
}

void freeFloor(benchmark::State& state) {
    world().board->enableTrace(false);
    for (auto _ : state) {
        state.PauseTiming();
        auto direct = std::make_unique<DirectHandle>(freeFlags());
        state.ResumeTiming();
        direct.reset();
    }
}

// ---- parameter writes and reads ------------------------------------------------------------------------

// A write or read through the exports on a started object; skipped while the applet refuses it.
struct ParameterFigure {
    std::function<std::int32_t(Applet&, int)> operation;  // iteration number -> code
    const char* name;
};

void timeParameter(benchmark::State& state, const ParameterFigure& figure, Applet* applet) {
    world().board->enableTrace(false);
    if (const std::int32_t code = figure.operation(*applet, 0); code != FG_OK) {
        state.SkipWithError(
            (std::string(figure.name) + " answers " + std::to_string(code) + ": not served yet").c_str());
        return;
    }
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(figure.operation(*applet, ++i));
}

void parameterApplet(benchmark::State& state, const ParameterFigure& figure) {
    auto applet = start(0);
    timeParameter(state, figure, applet.get());
}

// The floor: the SDK calls of two consecutive operations (both values), replayed alternately. An operation
// the applet answers from its cache has no SDK call: its floor is one direct read of the register the
// write of the same parameter touches.
void parameterFloor(benchmark::State& state, const ParameterFigure& figure, const ParameterFigure* write) {
    auto applet = start(0);
    Replay even = record([&] { figure.operation(*applet, 0); });
    Replay odd = record([&] { figure.operation(*applet, 1); });
    if (even.empty() && write != nullptr) {
        even = record([&] { write->operation(*applet, 0); });
        std::vector<tarv::host::TraceEntry> reads;
        for (const auto& call : even.calls()) {
            if (!call.entry().isSet()) continue;
            tarv::host::TraceEntry read = call.entry();
            read.function = PELCORE5_FN_GET_PARAMETER_WITH_TYPE;
            reads.push_back(read);
        }
        even = odd = Replay(reads);
        state.SetLabel("floor: a direct register read (the applet answers from its cache)");
    }
    applet.reset();
    if (even.empty()) {
        state.SkipWithError((std::string(figure.name) + " makes no SDK call: no floor").c_str());
        return;
    }
    DirectHandle direct;
    if (!replayMatches(state, even, direct.sdk) || !replayMatches(state, odd, direct.sdk)) return;
    int i = 0;
    for (auto _ : state) {
        (++i % 2 ? odd : even).run(*world().sdk, direct.sdk);
    }
    state.counters["sdk_calls"] = static_cast<double>(even.size());
}

const ParameterFigure kWrite{[](Applet& a, int i) { return a.set(writeId(), i % 2, kPort); },
                             TARV_BENCH_TEXT(TARV_BENCH_WRITE)};
const ParameterFigure kRead{[](Applet& a, int) {
                                std::int32_t v = 0;
                                return a.get(writeId(), &v, kPort);
                            },
                            TARV_BENCH_TEXT(TARV_BENCH_WRITE)};

// The parameter of the cached-read figure (TARV_BENCH_CACHED), answered from the applet's cache with no SDK
// call, and one the applet reads from its register (TARV_BENCH_READ): one SDK call.
std::int32_t cachedId() {
    static const std::int32_t id = start(0)->parameterIdByName(TARV_BENCH_TEXT(TARV_BENCH_CACHED));
    return id;
}
std::int32_t readId() {
    static const std::int32_t id = start(0)->parameterIdByName(TARV_BENCH_TEXT(TARV_BENCH_READ));
    return id;
}

// A read of a 32-bit value of the parameter `id()` gives.
ParameterFigure readOf(std::int32_t (*id)(), const char* name) {
    return {[id](Applet& a, int) {
                std::uint32_t v = 0;
                return a.get(id(), &v, kPort);
            },
            name};
}
const ParameterFigure kReadCached = readOf(cachedId, TARV_BENCH_TEXT(TARV_BENCH_CACHED));
const ParameterFigure kReadRegister = readOf(readId, TARV_BENCH_TEXT(TARV_BENCH_READ));

// A read the applet answers from its cache: an absolute figure (no SDK call, so no floor), skipped when the
// read makes an SDK call after all.
void cachedReadApplet(benchmark::State& state) {
    auto applet = start(0);
    const Replay calls = record([&] { kReadCached.operation(*applet, 0); });
    if (!calls.empty()) {
        state.SkipWithError((std::string(kReadCached.name) + "'s read makes " + std::to_string(calls.size()) +
                             " SDK calls: not answered from the cache")
                                .c_str());
        return;
    }
    state.SetLabel(std::string(kReadCached.name) + ", no SDK call");
    timeParameter(state, kReadCached, applet.get());
}

// The figure's name of an FG name: "FG_CXP_TRIGGER_PACKET_MODE" is "CxpTriggerPacketMode".
std::string figureNameOf(const char* fgName) {
    std::string name;
    bool upper = true;
    for (const char* c = fgName + 3; *c != '\0'; ++c) {
        if (*c == '_') {
            upper = true;
            continue;
        }
        name += static_cast<char>(upper ? *c : std::tolower(static_cast<unsigned char>(*c)));
        upper = false;
    }
    return name;
}

#ifndef TARV_BENCH_NO_LUT
// The tables a figure writes whole, each of TARV_BENCH_LUT_ENTRIES entries: the one named, or with
// TARV_BENCH_RGB the red, green and blue tables in turn.
constexpr std::uint32_t kLutEntries = TARV_BENCH_LUT_ENTRIES;
#ifdef TARV_BENCH_RGB
constexpr std::int32_t kLutIds[] = {tarv::kit::fg::FG_LUT_VALUE_RED, tarv::kit::fg::FG_LUT_VALUE_GREEN,
                                    tarv::kit::fg::FG_LUT_VALUE_BLUE};
constexpr char kLutName[] =
    "FG_LUT_VALUE_RED, _GREEN, _BLUE (3 x " TARV_BENCH_TEXT(TARV_BENCH_LUT_ENTRIES) " entries)";
#else
constexpr std::int32_t kLutIds[] = {tarv::kit::fg::TARV_BENCH_LUT};
constexpr char kLutName[] =
    TARV_BENCH_TEXT(TARV_BENCH_LUT) " (" TARV_BENCH_TEXT(TARV_BENCH_LUT_ENTRIES) " entries)";
#endif
const ParameterFigure kWriteLut{
    [](Applet& a, int i) -> std::int32_t {
        static std::vector<std::uint32_t> tables[2] = {std::vector<std::uint32_t>(kLutEntries),
                                                       std::vector<std::uint32_t>(kLutEntries)};
        std::vector<std::uint32_t>& t = tables[i % 2];
        for (std::uint32_t k = 0; k < kLutEntries; ++k) t[k] = i % 2 ? kLutEntries - 1 - k : k;
        BlockAccess block{BLOCK_ELEMENT_UINT32, 0, kLutEntries, t.data()};
        for (std::int32_t id : kLutIds) {
            const std::int32_t code =
                a.setParameterWithType(id, &block, kPort, FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS);
            if (code != FG_OK) return code;
        }
        return FG_OK;
    },
    kLutName};
#endif

// ---- documents -------------------------------------------------------------------------------------------

// The GenApi document of one port, written into a buffer as large as the applet asks for.
void xmlOfPort(benchmark::State& state, std::int32_t port) {
    auto applet = start(0);
    world().board->enableTrace(false);
    std::uint64_t length = 0;
    if (applet->parameterInfoXml(port, nullptr, &length) != FG_OK) {
        state.SkipWithError(("no XML for port " + std::to_string(port)).c_str());
        return;
    }
    std::vector<char> buffer(length);
    std::uint64_t written = buffer.size();
    if (const std::int32_t code = applet->parameterInfoXml(port, buffer.data(), &written); code != FG_OK) {
        state.SkipWithError(("the XML of port " + std::to_string(port) + " answers " + std::to_string(code) +
                             " in a buffer of the length asked for")
                                .c_str());
        return;
    }
    for (auto _ : state) {
        std::uint64_t size = buffer.size();
        benchmark::DoNotOptimize(applet->parameterInfoXml(port, buffer.data(), &size));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * length));
}

// The ports whose GenApi document the applet gives (the ports it has).
std::vector<std::int32_t> xmlPorts() {
    std::vector<std::int32_t> ports;
    auto applet = start(0);
    for (std::int32_t port = 0; port < 4; ++port) {
        std::uint64_t length = 0;
        if (applet->parameterInfoXml(port, nullptr, &length) == FG_OK) ports.push_back(port);
    }
    return ports;
}

std::int64_t fileSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return in ? static_cast<std::int64_t>(in.tellg()) : 0;
}

void saveConfig(benchmark::State& state) {
    auto applet = start(0);
    world().board->enableTrace(false);
    const std::string file = world().scratch + "/bench.kxp";
    if (const std::int32_t code = applet->saveConfig(file.c_str()); code != FG_OK) {
        state.SkipWithError(("Fg_saveConfig answers " + std::to_string(code)).c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(applet->saveConfig(file.c_str()));
    state.SetBytesProcessed(state.iterations() * fileSize(file));
}

// Writes `bytes` as the file `path` the way a sound save must: the target checked to be a regular file, the
// bytes written in one piece to a new temporary file beside it (fopen "wx", fwrite, fflush, ferror,
// fclose) and renamed over it, so that a failed save leaves the old file. False when any step fails.
bool writeWhole(const std::string& path, const std::string& bytes) {
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) return false;
    const std::string temporary = path + ".floor.tmp";
    std::FILE* f = std::fopen(temporary.c_str(), "wx");
    if (f == nullptr) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    written = std::fflush(f) == 0 && std::ferror(f) == 0 && written;
    written = std::fclose(f) == 0 && written;
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    std::remove(temporary.c_str());
    return false;
}

// The floor of a save: the SDK calls one save makes (the reads of the values it writes), replayed on a
// direct handle, and the saved file's bytes (read once before) written to a temporary file beside the
// target and renamed over it in one piece.
void saveConfigFloor(benchmark::State& state) {
    auto applet = start(0);
    const std::string file = world().scratch + "/bench-floor.kxp";
    Replay replay = record([&] { applet->saveConfig(file.c_str()); });
    applet.reset();
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    DirectHandle direct;
    if (!replayMatches(state, replay, direct.sdk)) return;
    if (bytes.empty() || !writeWhole(file, bytes)) {
        state.SkipWithError("floor: the saved file cannot be read or written");
        return;
    }
    state.SetLabel("floor: its SDK reads, the file written beside it and renamed");
    for (auto _ : state) {
        replay.run(*world().sdk, direct.sdk);
        benchmark::DoNotOptimize(writeWhole(file, bytes));
    }
    state.counters["sdk_calls"] = static_cast<double>(replay.size());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

void loadConfig(benchmark::State& state) {
    auto applet = start(0);
    world().board->enableTrace(false);
    const std::string file = world().scratch + "/bench-load.kxp";
    applet->saveConfig(file.c_str());
    if (const std::int32_t code = applet->loadConfig(file.c_str()); code != FG_OK) {
        state.SkipWithError(("Fg_loadConfig answers " + std::to_string(code)).c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(applet->loadConfig(file.c_str()));
    state.SetBytesProcessed(state.iterations() * fileSize(file));
}

#ifdef TARV_BENCH_SHADING
// ---- shading ---------------------------------------------------------------------------------------------

// One upload of the port's coefficient buffers, freshly reset by Fg_AllocShading: access acquired and
// released through the exports, which writes each buffer to files and has the board load them. Bytes: the
// sizes of the files the board loaded.
void shadingUploadApplet(benchmark::State& state) {
    auto applet = start(0);
    ShadingAccess* access = applet->allocShading(0, kPort, 0);
    if (access == nullptr) {
        state.SkipWithError("Fg_AllocShading answers null");
        return;
    }
    const auto upload = [&] {
        const std::int32_t code = applet->shadGetAccess(access);
        return code != FG_OK ? code : applet->shadFreeAccess(access);
    };
    SimulatedBoard& board = *world().board;
    board.clearTrace();
    board.enableTrace(true);
    const std::int32_t code = upload();
    board.enableTrace(false);
    std::int64_t bytes = 0;
    for (const auto& write : board.writes()) {
        if (const auto file = board.loadedCoefficients(write.name, write.dma))
            bytes += std::int64_t{file->width} * file->height * file->bitsPerSample / 8;
    }
    board.clearTrace();
    if (code != FG_OK || bytes == 0) {
        state.SkipWithError(("the upload answers " + std::to_string(code) + ", the board loaded " +
                             std::to_string(bytes) + " bytes")
                                .c_str());
    } else {
        for (auto _ : state) benchmark::DoNotOptimize(upload());
        state.SetBytesProcessed(state.iterations() * bytes);
    }
    applet->freeShading(access);
}

// One coefficient file of an upload: its name, geometry and bytes.
struct CoefficientFile {
    std::string name;
    std::int32_t width, height, bits;
    std::vector<std::uint8_t> bytes;
};

// Whether every entry of a buffer of `entries` entries of `bytesPerEntry` bytes equals the first.
bool uniform(const void* buffer, std::size_t entries, std::size_t bytesPerEntry) {
    const auto* b = static_cast<const std::uint8_t*>(buffer);
    for (std::size_t i = bytesPerEntry; i < entries * bytesPerEntry; ++i) {
        if (b[i] != b[i % bytesPerEntry]) return false;
    }
    return true;
}

// The floor of an upload: the files it writes (the same names, sizes and bytes) written by gatrix's
// writer, the SDK calls it makes (the names to the coefficient-file registers, the loads, which read the
// files) replayed on a direct handle, and the files removed. The upload's files hold the record's freshly
// reset buffers, whose entries are all alike: every file is its buffer's entry repeated.
void shadingUploadFloor(benchmark::State& state) {
    auto applet = start(0);
    ShadingAccess* access = applet->allocShading(0, kPort, 0);
    if (access == nullptr || applet->shadGetAccess(access) != FG_OK) {
        state.SkipWithError("no shading access record");
        return;
    }
    const auto entryBytes = static_cast<std::size_t>(access->subBits / 8);
    const std::size_t entries = std::size_t{16384} * 8192;
    const void* buffers[2] = {access->offsetBuffer, access->gainBuffer};
    if (!uniform(buffers[0], entries, entryBytes) || !uniform(buffers[1], entries, entryBytes)) {
        state.SkipWithError("floor: a new record's buffers are not uniform");
        return;
    }
    std::vector<CoefficientFile> files;
    std::int32_t code = FG_OK;
    Replay replay = record([&] {
        gatrix_sim_reset();
        code = applet->shadFreeAccess(access);
        for (std::int32_t i = 0; i < gatrix_sim_log_size(); ++i) {
            GatrixSimCall call{};
            if (gatrix_sim_log_entry(i, &call) == 0 && call.operation == GATRIX_SIM_WRITE)
                files.push_back({call.fileName, call.width, call.height, call.bitsPerSample, {}});
        }
    });
    applet->freeShading(access);
    if (code != FG_OK || files.empty() || files.size() % 2 != 0) {
        state.SkipWithError(("floor: the upload answers " + std::to_string(code) + " after " +
                             std::to_string(files.size()) + " files")
                                .c_str());
        return;
    }
    // The first half of the files hold the offset buffer, the second half the gain buffer.
    for (std::size_t k = 0; k < files.size(); ++k) {
        CoefficientFile& f = files[k];
        const auto* entry = static_cast<const std::uint8_t*>(buffers[2 * k / files.size()]);
        f.bytes.resize(static_cast<std::size_t>(f.width) * static_cast<std::size_t>(f.height) *
                       static_cast<std::size_t>(f.bits / 8));
        for (std::size_t i = 0; i < f.bytes.size(); ++i) f.bytes[i] = entry[i % entryBytes];
    }
    const auto writeFiles = [&] {
        bool written = true;
        for (const CoefficientFile& f : files)
            written = gatrix_write_image(f.name.c_str(), f.bytes.data(), f.width, f.height, f.bits, 1) == 0 &&
                      written;
        return written;
    };
    const auto removeFiles = [&] {
        for (const CoefficientFile& f : files) std::remove(f.name.c_str());
    };
    DirectHandle direct;
    const bool matches = writeFiles() && replayMatches(state, replay, direct.sdk);
    removeFiles();
    if (!matches) return;
    state.SetLabel("floor: its files written by gatrix, its SDK calls (the loads read the files)");
    for (auto _ : state) {
        benchmark::DoNotOptimize(writeFiles());
        replay.run(*world().sdk, direct.sdk);
        removeFiles();
    }
    state.counters["sdk_calls"] = static_cast<double>(replay.size());
}

// Lines written through a record before each timed Fg_AllocShading, which resets them.
constexpr std::int32_t kAllocLines = 16;

// Fg_AllocShading on a port whose buffers have kAllocLines whole lines written since their last reset
// (through a record's line records and Shad_WriteActLine, untimed) : the new record and the reset.
void shadingAllocApplet(benchmark::State& state) {
    auto applet = start(0);
    world().board->enableTrace(false);
    ShadingAccess* access = applet->allocShading(0, kPort, 0);
    // Writes the lines through the record and frees it; false when a line did not reach the buffers.
    const auto writeLines = [&](ShadingAccess* a) {
        bool written = applet->shadGetAccess(a) == FG_OK;
        for (std::int32_t line = 0; written && line < kAllocLines; ++line) {
            for (std::int32_t x = 0; x < a->width; ++x)
                a->lineRecords[x] = ShadingLineRecord{3.0f, 2.0f, 0, 1, 1, 0};
            written = applet->shadWriteActLine(a, line) == FG_OK;
        }
        const std::size_t last = std::size_t{kAllocLines} * 16384 - 1;
        written = written && static_cast<const std::uint8_t*>(a->offsetBuffer)[last * (a->subBits / 8)] != 0;
        applet->freeShading(a);
        return written;
    };
    if (access == nullptr || access->channels != 1 || !writeLines(access)) {
        state.SkipWithError("no shading record, or its lines do not reach the buffers");
        return;
    }
    access = applet->allocShading(0, kPort, 0);
    if (access == nullptr || static_cast<const std::uint8_t*>(access->offsetBuffer)[0] != 0) {
        state.SkipWithError("Fg_AllocShading does not reset the lines written");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        writeLines(access);
        state.ResumeTiming();
        access = applet->allocShading(0, kPort, 0);
    }
    applet->freeShading(access);
    state.SetLabel(std::to_string(kAllocLines) + " lines written");
}

// The floor of Fg_AllocShading: the bytes that must change, in memory of its own: the kAllocLines lines of
// both buffers set back (offsets 0, gains unity, in the entries' width), a new record and its line
// records zeroed.
void shadingAllocFloor(benchmark::State& state) {
    auto applet = start(0);
    ShadingAccess* access = applet->allocShading(0, kPort, 0);
    if (access == nullptr) {
        state.SkipWithError("Fg_AllocShading answers null");
        return;
    }
    const auto records = static_cast<std::size_t>(access->width) * static_cast<std::size_t>(access->channels);
    const bool wide = access->subBits > 8;
    const auto unity = static_cast<std::uint16_t>(1u << access->multFractionBits);
    applet->freeShading(access);
    const std::size_t entries = std::size_t{kAllocLines} * 16384;
    std::vector<std::uint16_t> offsets(entries), gains(entries);  // 8-bit entries use the first half
    for (auto _ : state) {
        state.PauseTiming();
        std::fill(offsets.begin(), offsets.end(), 0x0303);
        std::fill(gains.begin(), gains.end(), 0x0202);
        state.ResumeTiming();
        if (wide) {
            std::fill_n(offsets.data(), entries, 0);
            std::fill_n(gains.data(), entries, unity);
        } else {
            std::memset(offsets.data(), 0, entries);
            std::memset(gains.data(), unity, entries);
        }
        auto* record = new ShadingAccess{};
        auto* lines = new ShadingLineRecord[records]();
        benchmark::DoNotOptimize(record);
        benchmark::DoNotOptimize(lines);
        benchmark::ClobberMemory();
        state.PauseTiming();
        delete record;
        delete[] lines;
        state.ResumeTiming();
    }
    state.SetLabel("floor: the lines set back, a record and its line records zeroed");
}

// 10,000 records allocated and freed on one port through the exports: absolute time.
void shadingRecords(benchmark::State& state) {
    auto applet = start(0);
    world().board->enableTrace(false);
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            ShadingAccess* access = applet->allocShading(0, kPort, 0);
            if (access == nullptr) {
                state.SkipWithError("Fg_AllocShading answers null");
                return;
            }
            applet->freeShading(access);
        }
    }
}

// One shading line written through the access record: an offset and a gain for every pixel and channel of
// the record's width, then Shad_WriteActLine, line after line down the buffers. Absolute (items: values
// set); it makes no SDK call, which the trace checks.
void shadingLine(benchmark::State& state) {
    auto applet = start(0);
    ShadingAccess* access = applet->allocShading(0, kPort, 0);
    if (access == nullptr || applet->shadGetAccess(access) != FG_OK) {
        state.SkipWithError("no shading access record");
        return;
    }
    const std::int32_t width = access->width;
    const std::int32_t channels = access->channels;
    const std::int32_t lines = std::max(applet->shadGetMaxLine(access), 1);
    // The first code other than FG_OK, or FG_OK.
    const auto writeLine = [&](std::int32_t line) {
        const float offset = static_cast<float>(line % 8);
        std::int32_t code = FG_OK;
        for (std::int32_t x = 0; x < width; ++x) {
            for (std::int32_t c = 0; c < channels; ++c) {
                const std::int32_t sub = applet->shadSetSubValueLine(access, x, c, offset);
                const std::int32_t mult = applet->shadSetMultValueLine(access, x, c, 1.25f);
                if (code == FG_OK) code = sub != FG_OK ? sub : mult;
            }
        }
        const std::int32_t write = applet->shadWriteActLine(access, line);
        return code != FG_OK ? code : write;
    };
    std::int32_t code = FG_OK;
    const Replay calls = record([&] { code = writeLine(0); });
    if (code != FG_OK || !calls.empty()) {
        state.SkipWithError(("the line write answers " + std::to_string(code) + " with " +
                             std::to_string(calls.size()) + " SDK calls")
                                .c_str());
    } else {
        std::int32_t line = 0;
        for (auto _ : state) benchmark::DoNotOptimize(writeLine(line++ % lines));
        state.SetItemsProcessed(state.iterations() * 2 * width * channels);
        state.SetLabel(std::to_string(width) + " pixels x " + std::to_string(channels) + " channels");
    }
    applet->freeShading(access);
}

// One computation of the port's coefficients from a small 8-bit gray reference image (the buffers filled
// and uploaded), through FG_SHADING_APPLY_SETTINGS: absolute time.
void shadingComputation(benchmark::State& state) {
    const std::string gray = world().scratch + "/bench-gray.tiff";
    const std::vector<std::uint8_t> samples(64 * 16, 200);
    if (gatrix_write_image(gray.c_str(), samples.data(), 64, 16, 8, 1) != 0) {
        state.SkipWithError("the reference image cannot be written");
        return;
    }
    auto applet = start(0);
    using tarv::kit::fg::FG_SHADING_APPLY_SETTINGS;
    using tarv::kit::fg::FG_SHADING_GRAY_FILENAME;
    std::int32_t code = applet->setText(FG_SHADING_GRAY_FILENAME, gray.c_str(), kPort);
    if (code == FG_OK) code = applet->set(FG_SHADING_APPLY_SETTINGS, 1, kPort);
    if (code != FG_OK) {
        state.SkipWithError(("the computation answers " + std::to_string(code)).c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(applet->set(FG_SHADING_APPLY_SETTINGS, 1, kPort));
}
#endif

}  // namespace

// The figures measured without Google Benchmark, when an option asks for them: --tarv_scaling=<file>
// (timed, run alone), --tarv_memory=<file> with --tarv_cycles=<lifecycle cycles, default 10000>. The exit
// code, or -1 when neither was asked for.
int otherFigures(int argc, char** argv) {
    std::string scaling, memory;
    int cycles = 10000;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&](const std::string& option) {
            return arg.rfind(option + "=", 0) == 0 ? arg.substr(option.size() + 1) : std::string();
        };
        if (!value("--tarv_scaling").empty()) scaling = value("--tarv_scaling");
        if (!value("--tarv_memory").empty()) memory = value("--tarv_memory");
        if (!value("--tarv_cycles").empty()) cycles = std::stoi(value("--tarv_cycles"));
    }
    if (scaling.empty() && memory.empty()) return -1;
    try {
        if (!scaling.empty() && !writeFigures(scaling, scalingFigures())) return 1;
        if (!memory.empty() && !writeFigures(memory, memoryFigures(cycles))) return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

int main(int argc, char** argv) {
    world();
    if (const int code = otherFigures(argc, argv); code >= 0) return code;
    steadyHeap();
    writeId();  // resolved before any figure records its SDK calls
    cachedId();
    readId();
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("StartUp.Defaults/applet", startUpApplet, 0)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("StartUp.Defaults/floor", startUpFloor, 0)->Unit(benchmark::kMicrosecond);
    if (freeFlags() == kSkipDefaults) {
        RegisterBenchmark("StartUp.NoDefaults/applet", startUpApplet, kSkipDefaults)
            ->Unit(benchmark::kMicrosecond);
        RegisterBenchmark("StartUp.NoDefaults/floor", startUpFloor, kSkipDefaults)
            ->Unit(benchmark::kMicrosecond);
    }
    // Each timed tear-down pays an untimed start-up: a fixed count keeps the run short.
    RegisterBenchmark("FreeGrabber/applet", freeApplet)->Unit(benchmark::kMicrosecond)->Iterations(200);
    RegisterBenchmark("FreeGrabber/floor", freeFloor)->Unit(benchmark::kMicrosecond)->Iterations(200);
    const std::string parameter = figureNameOf(kWrite.name);
    RegisterBenchmark(("Write." + parameter + "/applet").c_str(), parameterApplet, kWrite);
    RegisterBenchmark(("Write." + parameter + "/floor").c_str(), parameterFloor, kWrite, nullptr);
    RegisterBenchmark(("Read." + parameter + "/applet").c_str(), parameterApplet, kRead);
    RegisterBenchmark(("Read." + parameter + "/floor").c_str(), parameterFloor, kRead, &kWrite);
    const std::string read = "Read." + figureNameOf(kReadRegister.name);
    RegisterBenchmark((read + "/applet").c_str(), parameterApplet, kReadRegister);
    RegisterBenchmark((read + "/floor").c_str(), parameterFloor, kReadRegister, nullptr);
#ifndef TARV_BENCH_NO_LUT
    const std::string lut =
        std::string("Write.Lut") + (std::size(kLutIds) > 1 ? "3x" : "") + std::to_string(kLutEntries);
    RegisterBenchmark((lut + "/applet").c_str(), parameterApplet, kWriteLut);
    RegisterBenchmark((lut + "/floor").c_str(), parameterFloor, kWriteLut, nullptr);
#endif
    for (const std::int32_t port : xmlPorts())
        RegisterBenchmark(("Xml.Port" + std::to_string(port)).c_str(), xmlOfPort, port)
            ->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Read.Cached", cachedReadApplet);
    RegisterBenchmark("Config.Save/applet", saveConfig)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Config.Save/floor", saveConfigFloor)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Config.Load", loadConfig)->Unit(benchmark::kMicrosecond);
#ifdef TARV_BENCH_SHADING
    // Two buffers of 16384 x 8192 entries per upload or computation, seconds each: three uploads and their
    // floors, one computation.
    RegisterBenchmark("Shading.Upload/applet", shadingUploadApplet)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(3);
    RegisterBenchmark("Shading.Upload/floor", shadingUploadFloor)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(3);
    // Each timed allocation pays untimed line writes: a fixed count keeps the run short.
    RegisterBenchmark("Shading.Alloc/applet", shadingAllocApplet)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(300);
    RegisterBenchmark("Shading.Alloc/floor", shadingAllocFloor)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(300);
    RegisterBenchmark("Shading.Records10000", shadingRecords)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(1);
    RegisterBenchmark("Shading.Line", shadingLine)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Shading.Computation", shadingComputation)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(1);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
