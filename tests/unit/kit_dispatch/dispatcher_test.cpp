#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "four_port_rows.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/dispatcher.h"
#include "tarv/kit/fg_ids.h"

namespace {

using tarv::kit::Dispatcher;
using tarv::kit::DispatchRoute;
using tarv::kit::DispatchRow;
using tarv::kit::GetCall;
using tarv::kit::Operation;
using tarv::kit::ParameterCache;
using tarv::kit::ParameterValue;
using tarv::kit::SetCall;
using tarv::kit::ValueForm;

constexpr int kPorts = 4;

// Serves every operation and records each call.
class RecordingComponent final : public tarv::kit::ParameterComponent {
  public:
    RecordingComponent() {
        for (std::size_t op = 1; op < tarv::kit::kOperationCount; ++op)
            all_.push_back(static_cast<Operation>(op));
    }
    tarv::kit::Table<Operation> operations() const override { return {all_.data(), all_.size()}; }
    std::int32_t set(Operation operation, const SetCall& call) override {
        sets.push_back({operation, call});
        return answer;
    }
    void get(Operation operation, const GetCall& call) override { gets.push_back({operation, call}); }
    std::optional<std::int32_t> checkValue(Operation, const SetCall&) const override { return check; }
    // The simulator width's grid; the port asked is part of the answer.
    std::optional<tarv::kit::ValueGrid> grid(Operation operation, int port) const override {
        if (operation != Operation::SimWidth) return std::nullopt;
        return tarv::kit::ValueGrid{12.0, 12.0, 65520.0 + port, tarv::kit::GridRounding::UpOrDownAtTop};
    }

    std::vector<std::pair<Operation, SetCall>> sets;
    std::vector<std::pair<Operation, GetCall>> gets;
    std::int32_t answer = FG_OK;        // what set() returns without throwing
    std::optional<std::int32_t> check;  // what the value-only check answers

  private:
    std::vector<Operation> all_;
};

// The applet object as the dispatcher sees it: DMA index n is port n for n < 4; SDK reads recorded.
class FakeContext final : public tarv::kit::DispatchContext {
  public:
    FakeContext() : cache_(kit_dispatch_test::kCacheRows, kPorts) {}
    const std::vector<std::int32_t>& camerasByDma() const override { return cameras_; }
    std::int32_t sdkGetParameterWithType(std::int32_t id, void* value, std::int32_t dmaIndex,
                                         std::int32_t valueType) const override {
        sdkReads.push_back({id, dmaIndex, valueType});
        if (sdkAnswer == FG_OK) std::memcpy(value, &sdkValue, sizeof sdkValue);
        return sdkAnswer;
    }
    const char* description(std::int32_t port, const char* fgName) const override {
        return std::string(fgName) == "FG_WIDTH" ? descriptions[static_cast<std::size_t>(port)] : nullptr;
    }
    ParameterCache& cache() override { return cache_; }

    struct SdkRead {
        std::int32_t id, dma, type;
    };
    mutable std::vector<SdkRead> sdkReads;
    std::int32_t sdkAnswer = FG_OK;
    std::int32_t sdkValue = 4242;
    const char* descriptions[kPorts] = {"width of port 0", "width of port 1", "width of port 2",
                                        "width of port 3"};

  private:
    ParameterCache cache_;
    std::vector<std::int32_t> cameras_{0, 1, 2, 3};
};

class DispatcherTest : public ::testing::Test {
  protected:
    DispatcherTest() : dispatcher(kit_dispatch_test::kDispatchRows, context) { dispatcher.bind(component); }

    std::int32_t set(std::int32_t id, const void* value, std::int32_t dma, std::int32_t type = 2) {
        try {
            dispatcher.set(id, value, dma, type);
        } catch (int code) {
            return code;
        }
        return FG_OK;
    }
    std::int32_t get(std::int32_t id, void* value, std::int32_t dma, std::int32_t type = 2) {
        try {
            dispatcher.get(id, value, dma, type);
        } catch (int code) {
            return code;
        }
        return FG_OK;
    }

    FakeContext context;
    RecordingComponent component;
    Dispatcher dispatcher;
};

// Catches a row routed to the wrong operation, instance or port, a value read in the wrong form, a
// read-only id that reaches a handler, or a get route that ignores the row: every row on every port.
TEST_F(DispatcherTest, EveryRowReachesItsRouteOnEveryPort) {
    for (const DispatchRow& row : kit_dispatch_test::kDispatchRows) {
        for (std::int32_t port = 0; port < kPorts; ++port) {
            SCOPED_TRACE(::testing::Message() << "id " << row.id << " port " << port);
            component.sets.clear();
            component.gets.clear();
            context.sdkReads.clear();
            // Eight bytes that read as int32 0x11223344 and as a double with that low word.
            double doubleValue = 2.5;
            std::int32_t intValue = 0x11223344;
            const void* value = row.form == ValueForm::Double ? static_cast<const void*>(&doubleValue)
                                                              : static_cast<const void*>(&intValue);
            const std::int32_t setCode = set(row.id, value, port, FG_PARAM_TYPE_DOUBLE);
            if (row.set == DispatchRoute::ReadOnly) {
                EXPECT_EQ(setCode, FG_ERR_NOT_AVAILABLE);
                EXPECT_TRUE(component.sets.empty());
            } else {
                ASSERT_EQ(setCode, FG_OK);
                ASSERT_EQ(component.sets.size(), 1u);
                const auto& [op, call] = component.sets[0];
                EXPECT_EQ(op, row.operation);
                EXPECT_EQ(call.instance, row.instance);
                EXPECT_EQ(call.port, port);
                EXPECT_TRUE(call.throwOnError);
                EXPECT_FALSE(call.block);
                EXPECT_EQ(call.value.form, row.form == ValueForm::None ? ValueForm::Pointer : row.form);
                if (row.form == ValueForm::Int32) {
                    EXPECT_EQ(call.value.int32, 0x11223344);
                } else if (row.form == ValueForm::Double) {
                    EXPECT_EQ(call.value.real, 2.5);
                } else {
                    EXPECT_EQ(call.value.pointer, value);
                }
            }

            char buffer[64] = "FG_WIDTH";
            const std::int32_t getCode = get(row.id, buffer, port, FG_PARAM_TYPE_INT64_T);
            ASSERT_EQ(getCode, FG_OK);
            switch (row.get) {
                case DispatchRoute::Handler:
                case DispatchRoute::ByValueType:
                    ASSERT_EQ(component.gets.size(), 1u);
                    EXPECT_EQ(component.gets[0].first, row.operation);
                    EXPECT_EQ(component.gets[0].second.instance, row.instance);
                    EXPECT_EQ(component.gets[0].second.port, port);
                    EXPECT_EQ(component.gets[0].second.value, buffer);
                    EXPECT_FALSE(component.gets[0].second.block);
                    break;
                case DispatchRoute::Sdk:
                    ASSERT_EQ(context.sdkReads.size(), 1u);
                    EXPECT_EQ(context.sdkReads[0].id, row.id);
                    EXPECT_EQ(context.sdkReads[0].dma, port);
                    EXPECT_EQ(context.sdkReads[0].type, FG_PARAM_TYPE_INT64_T);
                    break;
                case DispatchRoute::CachedText:
                    EXPECT_STREQ(buffer, "");  // the start value: no file named yet
                    break;
                case DispatchRoute::Description:
                    EXPECT_STREQ(buffer, context.descriptions[port]);
                    break;
                case DispatchRoute::CachedInt32:
                case DispatchRoute::CachedDouble:
                    EXPECT_TRUE(component.gets.empty());
                    break;
                case DispatchRoute::ReadOnly:
                    ADD_FAILURE() << "a get route cannot be read-only";
            }
        }
    }
}

// Catches a dispatcher that looks at the id before the port: port 4 fails with -2070 for every id, also
// read-only ones and ids without a row, and no handler is reached.
TEST_F(DispatcherTest, PortOutsideTheAppletIsRefusedBeforeTheId) {
    std::int32_t value = 1;
    for (const DispatchRow& row : kit_dispatch_test::kDispatchRows) {
        for (std::int32_t dma : {4, -1, 1000}) {
            EXPECT_EQ(set(row.id, &value, dma), FG_ERR_INVALID_PARAMETER) << row.id;
            EXPECT_EQ(get(row.id, &value, dma), FG_ERR_INVALID_PARAMETER) << row.id;
        }
    }
    EXPECT_EQ(set(5, &value, 4), FG_ERR_INVALID_PARAMETER);
    EXPECT_TRUE(component.sets.empty());
    EXPECT_TRUE(component.gets.empty());
}

// Catches ids without a row being answered as read-only or reaching a handler.
TEST_F(DispatcherTest, UnknownIdsAreInvalid) {
    std::int32_t value = 1;
    for (std::int32_t id : {0, 5, 101, 24115, 2000001, -100}) {
        EXPECT_EQ(set(id, &value, 0), FG_ERR_INVALID_PARAMETER) << id;
        EXPECT_EQ(get(id, &value, 0), FG_ERR_INVALID_PARAMETER) << id;
    }
    EXPECT_TRUE(component.sets.empty());
    EXPECT_TRUE(component.gets.empty());
}

// Catches the value type leaking into the choice of handler outside the rows that have both forms: 4096
// selects the block form only there.
TEST_F(DispatcherTest, ValueType4096SelectsTheBlockFormOnlyWhereARowHasBoth) {
    BlockAccess block{};
    for (const DispatchRow& row : kit_dispatch_test::kDispatchRows) {
        component.sets.clear();
        component.gets.clear();
        if (row.set != DispatchRoute::ReadOnly) {
            ASSERT_EQ(set(row.id, &block, 1, FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS), FG_OK);
            EXPECT_EQ(component.sets.at(0).second.block, row.set == DispatchRoute::ByValueType) << row.id;
        }
        if (row.get == DispatchRoute::Handler || row.get == DispatchRoute::ByValueType) {
            ASSERT_EQ(get(row.id, &block, 1, FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS), FG_OK);
            EXPECT_EQ(component.gets.at(0).second.block, row.get == DispatchRoute::ByValueType) << row.id;
        }
    }
    component.gets.clear();
    ASSERT_EQ(
        get(tarv::kit::fg::FG_SYSTEMMONITOR_CHANNEL_CURRENT, &block, 2, FG_PARAM_TYPE_STRUCT_FIELDPARAMINT64),
        FG_OK);
    EXPECT_FALSE(component.gets.at(0).second.block);
}

// Catches a forwarded read whose SDK failure is swallowed.
TEST_F(DispatcherTest, ForwardedReadPassesTheSdkCodeOn) {
    context.sdkAnswer = -2001;
    std::int32_t value = 0;
    EXPECT_EQ(get(tarv::kit::fg::FG_NR_OF_CAMS, &value, 3, 1), -2001);
    context.sdkAnswer = FG_OK;
    EXPECT_EQ(get(tarv::kit::fg::FG_NR_OF_CAMS, &value, 3, 1), FG_OK);
    EXPECT_EQ(value, 4242);
}

// Catches a cached file name read from the wrong port (ports 1 to 3 are copied by the dispatcher itself),
// and a description query that answers for a name the port does not know.
TEST_F(DispatcherTest, CachedTextsAndDescriptionsArePerPort) {
    const auto key = context.cache().require(tarv::kit::fg::FG_LUT_SAVE_FILE, tarv::kit::CacheForm::Text);
    for (int port = 0; port < kPorts; ++port)
        context.cache().text(port, key) = "save" + std::to_string(port) + ".lut";
    char buffer[32] = {};
    for (std::int32_t port = 0; port < kPorts; ++port) {
        ASSERT_EQ(get(tarv::kit::fg::FG_LUT_SAVE_FILE, buffer, port), FG_OK);
        EXPECT_EQ(std::string(buffer), "save" + std::to_string(port) + ".lut");
    }
    std::strcpy(buffer, "FG_NO_SUCH_NAME");
    EXPECT_EQ(get(tarv::kit::fg::kDescriptionQueryId, buffer, 1), FG_ERR_INVALID_PARAMETER);
    EXPECT_STREQ(buffer, "FG_NO_SUCH_NAME");
}

// Catches an operation without a component reaching nothing silently (or crashing): it answers -12.
TEST(Dispatcher, OperationWithoutComponentIsNotAvailable) {
    FakeContext context;
    Dispatcher dispatcher(kit_dispatch_test::kDispatchRows, context);
    std::int32_t value = 1024;
    EXPECT_FALSE(dispatcher.serves(Operation::RoiWidth));
    try {
        dispatcher.set(tarv::kit::fg::FG_WIDTH, &value, 0, 2);
        ADD_FAILURE() << "no throw";
    } catch (int code) {
        EXPECT_EQ(code, FG_ERR_NOT_AVAILABLE);
    }
    try {
        dispatcher.get(tarv::kit::fg::FG_WIDTH, &value, 0, 2);
        ADD_FAILURE() << "no throw";
    } catch (int code) {
        EXPECT_EQ(code, FG_ERR_NOT_AVAILABLE);
    }
}

// Catches apply() (defaults routine, configuration load) throwing with the flag clear, passing the flag
// on wrongly, or accepting an id, port or read-only parameter it cannot set.
TEST_F(DispatcherTest, ApplyReportsCodesByTheThrowFlag) {
    EXPECT_EQ(dispatcher.apply(tarv::kit::fg::FG_WIDTH, 2, ParameterValue::ofInt32(64), false), FG_OK);
    ASSERT_EQ(component.sets.size(), 1u);
    EXPECT_FALSE(component.sets[0].second.throwOnError);
    EXPECT_EQ(component.sets[0].second.port, 2);
    EXPECT_EQ(component.sets[0].second.value.int32, 64);

    EXPECT_EQ(dispatcher.apply(tarv::kit::fg::FG_CAMSTATUS, 0, ParameterValue::ofInt32(1), false),
              FG_ERR_NOT_AVAILABLE);
    EXPECT_EQ(dispatcher.apply(5, 0, ParameterValue::ofInt32(1), false), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(dispatcher.apply(tarv::kit::fg::FG_WIDTH, 4, ParameterValue::ofInt32(1), false),
              FG_ERR_INVALID_PARAMETER);
    EXPECT_THROW(dispatcher.apply(tarv::kit::fg::FG_CAMSTATUS, 0, ParameterValue::ofInt32(1), true), int);

    // A component's refusal comes back as the result with the flag clear, as a throw with it set.
    component.answer = FG_ERR_VALUE_OUT_OF_RANGE;
    EXPECT_EQ(dispatcher.apply(tarv::kit::fg::FG_WIDTH, 0, ParameterValue::ofInt32(8), false),
              FG_ERR_VALUE_OUT_OF_RANGE);
    std::int32_t value = 8;
    EXPECT_EQ(set(tarv::kit::fg::FG_WIDTH, &value, 0), FG_ERR_VALUE_OUT_OF_RANGE);
}

// Catches read() (configuration save) using another port, the block form, or reading past the ports.
TEST_F(DispatcherTest, ReadCallsTheGetHandlerOfAPort) {
    std::int32_t value = 0;
    dispatcher.read(tarv::kit::fg::FG_SYSTEMMONITOR_CHANNEL_CURRENT, 3, &value);
    ASSERT_EQ(component.gets.size(), 1u);
    EXPECT_EQ(component.gets[0].first, Operation::ChannelCurrent);
    EXPECT_EQ(component.gets[0].second.port, 3);
    EXPECT_FALSE(component.gets[0].second.block);
    EXPECT_THROW(dispatcher.read(tarv::kit::fg::FG_WIDTH, 4, &value), int);
    EXPECT_THROW(dispatcher.read(5, 0, &value), int);
}

// Catches a cached getter that reads another port's value, the wrong form, reaches a component, or writes
// through a null pointer; and a set of such a row that is not refused.
TEST(DispatcherCachedRoutes, AnswerThePortsCachedValueWithoutAComponent) {
    using tarv::kit::fg::FG_TIMEOUT;
    using tarv::kit::fg::FG_TRIGGER_FRAMESPERSECOND;
    const DispatchRow rows[] = {
        {FG_TIMEOUT, ValueForm::Int32, DispatchRoute::ReadOnly, DispatchRoute::CachedInt32, Operation::None,
         0},
        {FG_TRIGGER_FRAMESPERSECOND, ValueForm::Double, DispatchRoute::ReadOnly, DispatchRoute::CachedDouble,
         Operation::None, 0},
    };
    FakeContext context;
    Dispatcher dispatcher(rows, context);
    ParameterCache& cache = context.cache();
    const auto timeout = cache.require(FG_TIMEOUT, tarv::kit::CacheForm::Int32);
    const auto rate = cache.require(FG_TRIGGER_FRAMESPERSECOND, tarv::kit::CacheForm::Double);
    for (int port = 0; port < kPorts; ++port) {
        cache.int32(port, timeout) = 100 + port;
        cache.real(port, rate) = 0.5 + port;
    }
    for (int port = 0; port < kPorts; ++port) {
        std::int32_t value = 0;
        dispatcher.get(FG_TIMEOUT, &value, port, 2);
        EXPECT_EQ(value, 100 + port);
        double real = 0.0;
        dispatcher.get(FG_TRIGGER_FRAMESPERSECOND, &real, port, 5);
        EXPECT_EQ(real, 0.5 + port);
    }
    EXPECT_THROW(dispatcher.get(FG_TIMEOUT, nullptr, 0, 2), int);
    std::int32_t value = 1;
    EXPECT_THROW(dispatcher.set(FG_TIMEOUT, &value, 0, 2), int);
    EXPECT_TRUE(context.sdkReads.empty());
}

// Catches a component that names an operation outside the enumeration: refused at binding, never written
// past the binding array.
TEST(DispatcherBinding, OperationOutsideTheEnumerationIsRefused) {
    class Stray final : public tarv::kit::ParameterComponent {
      public:
        tarv::kit::Table<Operation> operations() const override { return ops_; }
        std::int32_t set(Operation, const SetCall&) override { return FG_OK; }
        void get(Operation, const GetCall&) override {}

      private:
        Operation ops_[1] = {Operation::Count};
    } stray;
    FakeContext context;
    Dispatcher dispatcher(kit_dispatch_test::kDispatchRows, context);
    EXPECT_THROW(dispatcher.bind(stray), std::logic_error);
}

// Catches the narrowing query naming the wrong partners (or none), a partner whose limits-follow mark is
// lost, a refusal credited to a partner when the value alone failed the handler's own check or on another
// port, and an answer written past the room the caller gave.
TEST_F(DispatcherTest, TheNarrowingQueryNamesThePartnersAndWhetherOneRefusedTheLastSet) {
    namespace fg = tarv::kit::fg;
    const auto ask = [&](std::int32_t id, std::int32_t room, std::int32_t dma,
                         std::vector<std::int32_t>& words) {
        words.assign(8, -7);
        words[0] = id;
        words[1] = room;
        return get(fg::kNarrowingQueryId, words.data(), dma, 1);
    };
    std::vector<std::int32_t> words;
    ASSERT_EQ(ask(fg::FG_IMG_SELECT, 3, 0, words), FG_OK);
    EXPECT_EQ(words, (std::vector<std::int32_t>{1, 0, fg::FG_IMG_SELECT_PERIOD, 0, -7, -7, -7, -7}));
    ASSERT_EQ(ask(fg::FG_WIDTH, 3, 0, words), FG_OK);
    EXPECT_EQ(words, (std::vector<std::int32_t>{1, 0, fg::FG_XOFFSET, 1, -7, -7, -7, -7}));
    ASSERT_EQ(ask(fg::FG_IMG_SELECT, 0, 0, words), FG_OK);
    EXPECT_EQ(words, (std::vector<std::int32_t>{0, 0, -7, -7, -7, -7, -7, -7}));
    EXPECT_EQ(ask(123456789, 3, 0, words), FG_ERR_INVALID_PARAMETER);

    const std::uint32_t value = 5;
    component.answer = FG_ERR_VALUE_OUT_OF_RANGE;
    component.check = FG_OK;  // the value alone passes: a partner refused it
    ASSERT_EQ(set(fg::FG_IMG_SELECT, &value, 2), FG_ERR_VALUE_OUT_OF_RANGE);
    ASSERT_EQ(ask(fg::FG_IMG_SELECT, 3, 2, words), FG_OK);
    EXPECT_EQ(words[1], 1);
    ASSERT_EQ(ask(fg::FG_IMG_SELECT, 3, 1, words), FG_OK);
    EXPECT_EQ(words[1], 0);
    ASSERT_EQ(ask(fg::FG_IMG_SELECT_PERIOD, 3, 2, words), FG_OK);
    EXPECT_EQ(words[1], 0);
    component.check = FG_ERR_VALUE_OUT_OF_RANGE;  // the value alone fails
    ASSERT_EQ(set(fg::FG_IMG_SELECT, &value, 2), FG_ERR_VALUE_OUT_OF_RANGE);
    ASSERT_EQ(ask(fg::FG_IMG_SELECT, 3, 2, words), FG_OK);
    EXPECT_EQ(words[1], 0);
}

// Catches the grid query answering another operation's grid or port, a record laid out otherwise than the
// caller reads it, an id without a grid answered with stale bytes, and an unknown id answered at all.
TEST_F(DispatcherTest, TheGridQueryAnswersTheComponentsGridOfTheIdOnThePort) {
    namespace fg = tarv::kit::fg;
    unsigned char buffer[40];
    const auto ask = [&](std::int32_t id, std::int32_t dma) {
        std::memset(buffer, 0x5A, sizeof buffer);
        std::memcpy(buffer, &id, sizeof id);
        return get(fg::kGridQueryId, buffer, dma, 1);
    };
    const auto readDouble = [&](std::size_t offset) {
        double d = 0;
        std::memcpy(&d, buffer + offset, sizeof d);
        return d;
    };
    const auto readInt = [&](std::size_t offset) {
        std::int32_t v = 0;
        std::memcpy(&v, buffer + offset, sizeof v);
        return v;
    };
    ASSERT_EQ(ask(fg::FG_CAMERASIMULATOR_WIDTH, 2), FG_OK);
    EXPECT_EQ(readDouble(0), 12.0);
    EXPECT_EQ(readDouble(8), 12.0);
    EXPECT_EQ(readDouble(16), 65522.0);
    EXPECT_EQ(readInt(24), 1);
    EXPECT_EQ(readInt(28), 0);
    EXPECT_EQ(buffer[32], 0x5A);  // nothing past the record
    ASSERT_EQ(ask(fg::FG_WIDTH, 0), FG_OK);
    for (std::size_t i = 0; i < 32; ++i) EXPECT_EQ(buffer[i], 0) << i;
    EXPECT_EQ(ask(123456789, 0), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(ask(fg::FG_CAMERASIMULATOR_WIDTH, 9), FG_ERR_INVALID_PARAMETER);
}

}  // namespace
