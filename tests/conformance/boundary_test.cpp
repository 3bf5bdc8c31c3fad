// Bad input at the C boundary: every export called with null handles and values, ports outside the
// applet's, unknown ids, every value-type code and texts beyond the limits, with caller buffers of exactly
// the size of each parameter's own form (AddressSanitizer sees a byte too many). No crash, and the documented
// code every time.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "conformance_support.h"

namespace conformance {
namespace {

constexpr std::int32_t kNullHandle = FG_ERR_INVALID_APPLET_HANDLE;
constexpr std::int32_t kInvalid = FG_ERR_INVALID_PARAMETER;
const std::int32_t kTypeCodes[] = {1, 2, 3, 4, 5, 6, 4096, 4098, 4101, 0, 7, -1, 4097, 0x7FFFFFFF};

// One export call and the answer its documentation gives, as a 64-bit pattern (pointers: 0 or 1).
struct Row {
    const char* call;
    std::function<std::int64_t()> make;
    std::int64_t expected;
};

void expectRows(const std::vector<Row>& rows) {
    for (const Row& row : rows) EXPECT_EQ(row.make(), row.expected) << row.call;
}

std::int64_t isSet(const void* p) {
    return p != nullptr ? 1 : 0;
}

class Boundary : public ConformanceTest {
  protected:
    void SetUp() override {
        ConformanceTest::SetUp();
        applet = start();
        ASSERT_NE(applet, nullptr);
    }
    const tarv::host::AppletExports& x() const { return applet->exports(); }

    std::unique_ptr<Applet> applet;
};

// Catches an export that dereferences a null handle (or a handle variable holding null) instead of
// answering -2001, 0 or null by its result type.
TEST_P(Boundary, EveryExportAnswersANullHandleByItsResultType) {
    FgQmWrapper* cleared = nullptr;
    std::int32_t value = 0;
    std::uint64_t length = 0;
    const std::int32_t id = definition().parameters[0].id;
    const char* name = definition().parameters[0].fgName;
    for (FgQmWrapper** h : {static_cast<FgQmWrapper**>(nullptr), &cleared}) {
        const tarv::host::AppletExports& e = x();
        expectRows({
            {"Fg_setParameterWithType", [&] { return e.Fg_setParameterWithType(h, id, &value, 0, 1); },
             kNullHandle},
            {"Fg_getParameterWithType", [&] { return e.Fg_getParameterWithType(h, id, &value, 0, 1); },
             kNullHandle},
            {"Fg_getNrOfParameter", [&] { return e.Fg_getNrOfParameter(h); }, kNullHandle},
            {"Fg_getParameterName", [&] { return isSet(e.Fg_getParameterName(h, 0)); }, 0},
            {"Fg_getParameterId", [&] { return e.Fg_getParameterId(h, 0); }, kNullHandle},
            {"Fg_getParameterIdByName", [&] { return e.Fg_getParameterIdByName(h, name); }, kNullHandle},
            {"Fg_getParameterInfo", [&] { return isSet(e.Fg_getParameterInfo(h, 0)); }, 0},
            {"Fg_getParameterInfoXML", [&] { return e.Fg_getParameterInfoXML(h, 0, nullptr, &length); },
             kNullHandle},
            {"Fg_saveConfig", [&] { return e.Fg_saveConfig(h, "x.kxp"); }, kNullHandle},
            {"Fg_loadConfig", [&] { return e.Fg_loadConfig(h, "x.kxp"); }, kNullHandle},
            {"Fg_getEventMask", [&] { return static_cast<std::int64_t>(e.Fg_getEventMask(h, "x")); }, 0},
            {"Fg_getEventName", [&] { return isSet(e.Fg_getEventName(h, 1)); }, 0},
            {"Fg_getLastErrorNumber", [&] { return e.Fg_getLastErrorNumber(h); }, kNullHandle},
            {"Fg_getAppletId", [&] { return e.Fg_getAppletId(h, 0); }, kNullHandle},
            {"Fg_AcquireEx", [&] { return e.Fg_AcquireEx(h, 0, 1, 0, 0); }, kNullHandle},
            {"Fg_stopAcquireEx", [&] { return e.Fg_stopAcquireEx(h, 0, 0, 0); }, kNullHandle},
            {"Fg_getLastPicNumberEx", [&] { return e.Fg_getLastPicNumberEx(h, 0, 0); }, kNullHandle},
            {"Fg_getLastPicNumberBlockingEx", [&] { return e.Fg_getLastPicNumberBlockingEx(h, 1, 0, 1, 0); },
             kNullHandle},
            {"Fg_getStatusEx", [&] { return e.Fg_getStatusEx(h, 0, 0, 0, 0); }, kNullHandle},
            {"Fg_AllocShading", [&] { return isSet(e.Fg_AllocShading(h, 0, 0, 0)); }, 0},
            {"Fg_FreeShading", [&] { return e.Fg_FreeShading(h, nullptr); }, kNullHandle},
            {"Shad_SetSubValueLine", [&] { return e.Shad_SetSubValueLine(h, nullptr, 0, 0, 1.0f); },
             kNullHandle},
            {"Shad_SetMultValueLine", [&] { return e.Shad_SetMultValueLine(h, nullptr, 0, 0, 1.0f); },
             kNullHandle},
            {"Shad_SetFixedPatternNoiseLine",
             [&] { return e.Shad_SetFixedPatternNoiseLine(h, nullptr, 0, 0, 1); }, kNullHandle},
            {"Shad_GetMaxLine", [&] { return e.Shad_GetMaxLine(h, nullptr); }, kNullHandle},
            {"Shad_GetAccess", [&] { return e.Shad_GetAccess(h, nullptr); }, kNullHandle},
            {"Shad_FreeAccess", [&] { return e.Shad_FreeAccess(h, nullptr); }, kNullHandle},
            {"Shad_WriteActLine", [&] { return e.Shad_WriteActLine(h, nullptr, 0); }, kNullHandle},
            {"Fg_FreeGrabber", [&] { return e.Fg_FreeGrabber(h); }, kNullHandle},
        });
    }
}

// Catches lookups and readers that index past their tables or dereference null texts and lengths.
TEST_P(Boundary, LookupsAndReadersRefuseWhatTheyDoNotKnow) {
    const tarv::host::AppletExports& e = x();
    FgQmWrapper** h = applet->handle();
    const std::int32_t count = applet->nrOfParameter();
    const std::int32_t ports = definition().portCount;
    const std::int32_t id = definition().parameters[0].id;
    const bool shading = servesShading(under());
    ASSERT_GT(count, 0);
    std::int32_t value = 0;
    char small[4];
    std::uint64_t smallLength = sizeof small;
    std::uint64_t length = 0;
    const std::string longName(100000, 'F');
    const void* text = nullptr;
    ShadingAccess foreign{};
    expectRows({
        {"Fg_setParameterWithType null value",
         [&] { return e.Fg_setParameterWithType(h, id, nullptr, 0, 1); }, kInvalid},
        {"Fg_getParameterWithType null value",
         [&] { return e.Fg_getParameterWithType(h, id, nullptr, 0, 1); }, kInvalid},
        {"Fg_getParameterName -1", [&] { return isSet(e.Fg_getParameterName(h, -1)); }, 0},
        {"Fg_getParameterName count", [&] { return isSet(e.Fg_getParameterName(h, count)); }, 0},
        {"Fg_getParameterId -1", [&] { return e.Fg_getParameterId(h, -1); }, kInvalid},
        {"Fg_getParameterId count", [&] { return e.Fg_getParameterId(h, count); }, kInvalid},
        {"Fg_getParameterIdByName null", [&] { return e.Fg_getParameterIdByName(h, nullptr); }, kInvalid},
        {"Fg_getParameterIdByName unknown", [&] { return e.Fg_getParameterIdByName(h, "FG_NO_SUCH"); },
         kInvalid},
        {"Fg_getParameterIdByName long", [&] { return e.Fg_getParameterIdByName(h, longName.c_str()); },
         kInvalid},
        {"Fg_getParameterInfo -1", [&] { return isSet(e.Fg_getParameterInfo(h, -1)); }, 0},
        {"Fg_getParameterInfo port count", [&] { return isSet(e.Fg_getParameterInfo(h, ports)); }, 0},
        {"Fg_getParameterInfoXML null length", [&] { return e.Fg_getParameterInfoXML(h, 0, small, nullptr); },
         kInvalid},
        {"Fg_getParameterInfoXML -1", [&] { return e.Fg_getParameterInfoXML(h, -1, nullptr, &length); },
         FG_ERR_VALUE_NOT_SUPPORTED},
        {"Fg_getParameterInfoXML port count",
         [&] { return e.Fg_getParameterInfoXML(h, ports, nullptr, &length); }, FG_ERR_VALUE_NOT_SUPPORTED},
        {"Fg_getParameterInfoXML small buffer",
         [&] { return e.Fg_getParameterInfoXML(h, 0, small, &smallLength); }, FG_ERR_BUFFER_TOO_SMALL},
        {"Fg_getEventMask null", [&] { return static_cast<std::int64_t>(e.Fg_getEventMask(h, nullptr)); }, 0},
        {"Fg_getEventMask long",
         [&] { return static_cast<std::int64_t>(e.Fg_getEventMask(h, longName.c_str())); }, 0},
        {"Fg_getEventName 0", [&] { return isSet(e.Fg_getEventName(h, 0)); }, 0},
        {"Fg_getEventName unknown", [&] { return isSet(e.Fg_getEventName(h, ~std::uint64_t{0})); }, 0},
        {"Fg_loadConfig null", [&] { return e.Fg_loadConfig(h, nullptr); }, FG_ERR_FILE_NOT_FOUND},
        {"Fg_loadConfig long", [&] { return e.Fg_loadConfig(h, (longName + ".kxp").c_str()); },
         FG_ERR_FILE_NOT_FOUND},
        {"Fg_saveConfig null", [&] { return e.Fg_saveConfig(h, nullptr); }, FG_ERR_FILE_ACCESS_FAILED},
        {"Fg_saveConfig long", [&] { return e.Fg_saveConfig(h, (longName + ".kxp").c_str()); },
         FG_ERR_FILE_ACCESS_FAILED},
        // A shading applet hands out a record for a port (freed again here) and refuses a null one; the
        // others hand out none and refuse the line operations.
        {"Fg_AllocShading port 0",
         [&] {
             ShadingAccess* access = e.Fg_AllocShading(h, 0, 0, 0);
             if (access != nullptr) e.Fg_FreeShading(h, access);
             return isSet(access);
         },
         shading ? 1 : 0},
        {"Fg_AllocShading port count", [&] { return isSet(e.Fg_AllocShading(h, 0, ports, 0)); }, 0},
        {"Shad_GetMaxLine null", [&] { return e.Shad_GetMaxLine(h, nullptr); },
         shading ? kInvalid : FG_ERR_SHADING_NOT_SUPPORTED},
        // A record the applet never handed out is refused before anything is read through it.
        {"Shad_GetAccess foreign record", [&] { return e.Shad_GetAccess(h, &foreign); },
         shading ? kInvalid : FG_ERR_SHADING_NOT_SUPPORTED},
        {"Shad_WriteActLine foreign record", [&] { return e.Shad_WriteActLine(h, &foreign, 0); },
         shading ? kInvalid : FG_ERR_SHADING_NOT_SUPPORTED},
        {"Fg_FreeShading foreign record", [&] { return e.Fg_FreeShading(h, &foreign); },
         shading ? kInvalid : FG_ERR_SHADING_NOT_SUPPORTED},
        {"Info unknown query, null outputs", [&] { return e.Info(0x7FFFFFFF, 0, 0, nullptr, nullptr); },
         -2130},
        {"Info unknown query", [&] { return e.Info(-1, ~0u, ~0u, &value, &text); }, -2130},
    });
    EXPECT_EQ(smallLength, sizeof small) << "a refused copy leaves the caller's length";
}

// Catches a start-up that dereferences a null error word or board, or keeps an SDK handle it could not use.
TEST_P(Boundary, StartUpWithNullArguments) {
    const tarv::host::AppletExports& e = x();
    applet.reset();
    std::int32_t errorWord = 0;
    EXPECT_EQ(e.Std_entry(nullptr, &errorWord, 0), nullptr) << "the SDK refuses a null board";
    EXPECT_EQ(errorWord, kInvalid);
    EXPECT_EQ(e.Std_entry(nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(board().liveHandles(), 0);
}

// Catches a null error word written through, on success and on failure.
TEST_P(Boundary, NullErrorWordIsAllowed) {
    const tarv::host::AppletExports& e = x();
    applet.reset();
    FgQmWrapper* object = e.Std_entry(Applet::defaultBoard(), nullptr, 0);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(e.Fg_FreeGrabber(&object), FG_OK);
    EXPECT_EQ(object, nullptr);
    ScratchDir empty;
    ScopedWorkingDirectory cwd(empty.path());
    ScopedEnvironment external("__TARV_FORCE_EXTERNAL_HAP", "1");
    EXPECT_EQ(e.Std_entry(Applet::defaultBoard(), nullptr, 0), nullptr) << "no hardware-applet file";
}

// The buffer a parameter's own form needs (texts: the longest file name and NUL), widened to the 8 bytes
// a 64-bit type code promises: the get export clears a 64-bit request before the handler runs.
std::size_t bufferSize(const Settable& s, std::int32_t type, bool forwarded) {
    const bool wide = type == FG_PARAM_TYPE_INT64_T || type == FG_PARAM_TYPE_UINT64_T;
    if (forwarded) return type == 6 ? 1024 : 8;  // the SDK takes the caller's type: the caller sizes for it
    switch (formOf(s)) {
        case FG_PARAM_TYPE_DOUBLE:
        case FG_PARAM_TYPE_INT64_T:
            return 8;
        case FG_PARAM_TYPE_CHAR_PTR:
            return 1024;
        case FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS:
            if (type == FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS) return sizeof(BlockAccess);
            return s.kind == PARAMETER_NODE_DOUBLE_ARRAY ? sizeof(ElementAccess64) : sizeof(ElementAccess32);
        default:
            return wide ? 8 : 4;
    }
}

// Catches dispatchers that read or write more than a parameter's own form for some value-type code
// (the buffer is exactly that size), answer differently by code where the form decides, or let ports
// outside 0..3 and unknown ids through.
TEST_P(Boundary, EveryValueTypeCodeOnEveryParameterAndPort) {
    std::size_t calls = 0;
    for (std::int32_t port : {0, definition().portCount - 1}) {
        const std::vector<Settable> nodes = parameters(under(), *applet, port, false);
        std::set<std::int32_t> treeIds;  // the port's FG nodes by the tables: the walk finds each
        for (const tarv::kit::TreeRow& row : definition().tree)
            if (((row.ports >> port) & 1u) != 0 && !unserved(under(), row.id)) treeIds.insert(row.id);
        ASSERT_GE(nodes.size(), treeIds.size());
        for (const Settable& s : nodes) {
            const bool forwarded = readsFromSdk(under(), s.id);
            const bool settable = writable(under(), s.id);
            const bool array = formOf(s) == FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS;
            std::vector<std::uint64_t> table(static_cast<std::size_t>(s.count > 0 ? s.count : 1));
            // The reference answers: the parameter read and written back in its own form.
            Value current;
            const std::int32_t ownGet = readValue(*applet, s, &current);
            const std::int32_t ownSet = settable ? writeValue(*applet, s, current) : FG_ERR_NOT_AVAILABLE;
            for (std::int32_t type : kTypeCodes) {
                const std::string context =
                    s.fgName + " port " + std::to_string(port) + " type " + std::to_string(type);
                const std::size_t size = bufferSize(s, type, forwarded);
                auto buffer = std::make_unique<unsigned char[]>(size);
                std::memset(buffer.get(), 0, size);
                if (array && type == FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS) {
                    // 64-bit room per entry: the element type decides what the applet copies.
                    const std::int32_t element =
                        s.kind == PARAMETER_NODE_DOUBLE_ARRAY ? BLOCK_ELEMENT_DOUBLE : BLOCK_ELEMENT_UINT32;
                    BlockAccess block{element, 0, static_cast<std::uint32_t>(table.size()), table.data()};
                    std::memcpy(buffer.get(), &block, sizeof block);
                }
                const bool sdkTakes = type >= 1 && type <= 5;
                const std::int32_t expectGet = forwarded && !sdkTakes ? kInvalid : ownGet;
                const std::int32_t got = applet->getParameterWithType(s.id, buffer.get(), port, type);
                if (!array || type != 4098) {
                    EXPECT_EQ(got, expectGet) << "get " << context;
                }
                // Writes back what was read in this form (texts: the current text), refused alike.
                if (formOf(s) == FG_PARAM_TYPE_CHAR_PTR && !forwarded)
                    std::memcpy(buffer.get(), current.text.c_str(), current.text.size() + 1);
                const std::int32_t put = applet->setParameterWithType(s.id, buffer.get(), port, type);
                const std::int32_t expectSet = !settable                ? FG_ERR_NOT_AVAILABLE
                                               : forwarded && !sdkTakes ? kInvalid
                                                                        : ownSet;
                if (!array && got == 0) {
                    EXPECT_EQ(put, expectSet) << "set " << context;
                }
                for (std::int32_t badPort : {-1, definition().portCount}) {
                    EXPECT_EQ(applet->getParameterWithType(s.id, buffer.get(), badPort, type), kInvalid)
                        << context;
                    EXPECT_EQ(applet->setParameterWithType(s.id, buffer.get(), badPort, type), kInvalid)
                        << context;
                }
                calls += 6;
            }
        }
    }
    std::int64_t value = 0;
    for (std::int32_t id : {0, -1, 1, 99, 999999, 1999999, INT32_MIN}) {
        for (std::int32_t type : kTypeCodes) {
            EXPECT_EQ(applet->getParameterWithType(id, &value, 0, type), kInvalid) << "unknown id " << id;
            EXPECT_EQ(applet->setParameterWithType(id, &value, 0, type), kInvalid) << "unknown id " << id;
        }
    }
    EXPECT_GT(calls, 1000u);
}

// Catches file names stored without a bound (they are copied into callers' buffers later) and a
// refused name that replaces the old one.
TEST_P(Boundary, TextsBeyondTheLimitAreRefused) {
    const std::string tooLong(1024, 'a');
    ScratchDir scratch;
    for (const tarv::kit::CacheRow& text : definition().cache) {
        if (text.form != tarv::kit::CacheForm::Text) continue;
        const std::int32_t id = text.id;
        for (std::int32_t port = 0; port < definition().portCount; ++port) {
            // A name within the limit first (the file the save makes is the one the load reads).
            const std::int32_t served = applet->setText(id, scratch.file("table.lut").c_str(), port);
            if (served == FG_ERR_NOT_AVAILABLE) {
                std::printf("[ NOTE     ] %d is not served by the applet yet\n", id);
                break;
            }
            EXPECT_EQ(served, 0) << id << " port " << port;
            std::vector<char> before(1024, '\0'), after(1024, '\0');
            ASSERT_EQ(applet->getText(id, before.data(), port), 0) << id;
            EXPECT_EQ(applet->setText(id, tooLong.c_str(), port), FG_ERR_VALUE_OUT_OF_RANGE) << id;
            EXPECT_EQ(applet->setText(id, nullptr, port), kInvalid) << id;
            ASSERT_EQ(applet->getText(id, after.data(), port), 0) << id;
            EXPECT_STREQ(after.data(), before.data()) << id << " port " << port;
        }
    }
}

CONFORMANCE_INSTANTIATE(Boundary);

}  // namespace
}  // namespace conformance
