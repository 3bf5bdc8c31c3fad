/*
 * Tests BoundComponent through Toy, whose static operationRows table binds each operation to a
 * member setter, getter, value check and, for one row, an instance count. The fixture builds a
 * two-port ComponentContext over a register fake and a ParameterCache, then a Toy holding the code
 * it answers for unserved sides. Tests call set, get and checkValue and compare members or codes;
 * codeOf turns a thrown int into its code. The last test shows that a table binding one operation
 * twice makes construction throw std::logic_error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "fake_register_io.h"
#include "four_port_rows.h"
#include "tarv/abi/errors.h"
#include "tarv/kit/bound_component.h"

namespace tarv::kit {
namespace {

// Ports 0 and 1 are valid, so index 2 is the first port that must be refused before it reaches
// settings.
constexpr int kPorts = 2;
// The instance count of the PulseFormGenDelay row: instances 0 to 2 reach member(), and 3 is the
// first refused.
constexpr int kFamily = 3;

// Any register access fails the test, which shows that these rows are served by the members alone.
class NoRegisters final : public test::FakeRegisterIo {
  public:
    void writeRegister(std::size_t slot, const void*, int, std::int32_t) override {
        ADD_FAILURE() << "write " << slot;
    }
    void readRegister(std::size_t slot, void*, int, std::int32_t) override {
        ADD_FAILURE() << "read " << slot;
    }
};

// A setting per port (int32, checked: positive), a family of read-only doubles per port and instance, and
// a pointer-valued setting without a check.
class Toy final : public BoundComponent<Toy> {
  public:
    Toy(const ComponentContext& context, std::int32_t unserved) : BoundComponent(context, unserved) {}

    // Row fields in order are operation, set handler, getter, value check and instance count.
    // PulseFormGenDelay has no set handler and LutCustomFile has no getter, so those sides answer
    // the component's unserved code.
    static Table<Row> operationRows() {
        static const Row rows[] = {
            {Operation::PixelFormat, handler<&Toy::setSetting>, getter<&Toy::setting>, accepts<&positive>},
            {Operation::PulseFormGenDelay, nullptr, getter<&Toy::member>, nullptr,
             [](const Toy&) { return kFamily; }},
            {Operation::LutCustomFile, handler<&Toy::setName>, nullptr},
        };
        return rows;
    }

    // Zero and negatives are refused before store, so settings keeps its previous value; the bound
    // matches positive(), which checkValue uses.
    std::int32_t setSetting(int port, std::int32_t value, bool throwOnError) {
        const SetFrame frame(throwOnError);
        if (value <= 0) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
        return frame.store(settings[static_cast<std::size_t>(port)], value);
    }
    std::int32_t setting(int port) const { return settings[static_cast<std::size_t>(port)]; }
    // Port and instance both show in the result, so a mixed-up pair is visible: port 1, instance 2
    // gives 12.0.
    double member(int port, int instance) const { return port * 10.0 + instance; }
    // Keeps the caller's pointer itself, so the test compares addresses rather than text.
    std::int32_t setName(int /*port*/, const char* name, bool /*throwOnError*/) {
        names.push_back(name);
        return FG_OK;
    }
    static bool positive(std::int32_t value) { return value > 0; }

    std::int32_t settings[kPorts] = {};
    std::vector<const char*> names;
};

class BoundComponentTest : public ::testing::Test {
  protected:
    // Members initialize in declaration order, so registers and cache exist before context refers
    // to them, and context exists before toy.
    BoundComponentTest()
        : cache(kit_dispatch_test::kCacheRows, kPorts),
          context{{}, registers, cache, kPorts, {}, {}},
          toy(context, FG_ERR_NOT_AVAILABLE) {}

    // A call that returns without throwing counts as FG_OK, even if it returned an error code.
    static std::int32_t codeOf(const std::function<void()>& call) {
        try {
            call();
        } catch (int code) {
            return code;
        }
        return FG_OK;
    }

    NoRegisters registers;
    ParameterCache cache;
    ComponentContext context;
    Toy toy;
};

// Catches a row bound to the wrong operation, a value handed in the wrong form, an instance or port that
// does not reach the member, or an operations() list that differs from the rows.
TEST_F(BoundComponentTest, CallsReachTheirRowsMembers) {
    const Table<Operation> operations = toy.operations();
    ASSERT_EQ(operations.size(), 3u);
    EXPECT_EQ(operations[0], Operation::PixelFormat);
    EXPECT_EQ(operations[1], Operation::PulseFormGenDelay);
    EXPECT_EQ(operations[2], Operation::LutCustomFile);

    // The fifth field is the throw flag; with it clear the result comes back as the return value.
    EXPECT_EQ(toy.set(Operation::PixelFormat, {1, 0, ParameterValue::ofInt32(42), false, false}), FG_OK);
    EXPECT_EQ(toy.settings[1], 42);
    std::int32_t answer = 0;
    toy.get(Operation::PixelFormat, {1, 0, &answer, false});
    EXPECT_EQ(answer, 42);

    double member = 0.0;
    toy.get(Operation::PulseFormGenDelay, {1, 2, &member, false});
    EXPECT_EQ(member, 12.0);

    const char* name = "lut.txt";
    EXPECT_EQ(toy.set(Operation::LutCustomFile, {0, 0, ParameterValue::ofPointer(name), false, false}),
              FG_OK);
    ASSERT_EQ(toy.names.size(), 1u);
    EXPECT_EQ(toy.names[0], name);

    EXPECT_EQ(toy.checkValue(Operation::PixelFormat, {0, 0, ParameterValue::ofInt32(0), false, false}),
              std::optional<std::int32_t>(FG_ERR_VALUE_OUT_OF_RANGE));
    EXPECT_EQ(toy.checkValue(Operation::PixelFormat, {0, 0, ParameterValue::ofInt32(5), false, false}),
              std::optional<std::int32_t>(FG_OK));
    // LutCustomFile has no check, so the answer is nullopt rather than a code.
    EXPECT_EQ(toy.checkValue(Operation::LutCustomFile, {0, 0, ParameterValue::ofPointer(name), false, false}),
              std::nullopt);
}

// Catches a side without a row answered with another code than the component's, or a refusal that ignores
// the throw flag.
TEST_F(BoundComponentTest, SidesWithoutARowAnswerTheComponentsCode) {
    // Two different codes show the answer comes from the constructor argument and not from a fixed
    // value.
    for (const std::int32_t unserved : {FG_ERR_NOT_AVAILABLE, FG_ERR_INVALID_PARAMETER}) {
        SCOPED_TRACE(unserved);
        Toy component(context, unserved);
        std::int32_t value = 0;
        // Timeout has no row; PulseFormGenDelay has a row but no set handler. Both must give the
        // same code.
        for (const Operation operation : {Operation::Timeout, Operation::PulseFormGenDelay}) {
            const SetCall call{0, 0, ParameterValue::ofInt32(1), false, false};
            EXPECT_EQ(component.set(operation, call), unserved);
            // With the throw flag set, the same refusal arrives as a thrown int.
            EXPECT_EQ(codeOf([&] { component.set(operation, {0, 0, call.value, false, true}); }), unserved);
        }
        // LutCustomFile has no getter, so get throws the unserved code just as a missing row does.
        for (const Operation operation : {Operation::Timeout, Operation::LutCustomFile}) {
            EXPECT_EQ(codeOf([&] { component.get(operation, {0, 0, &value, false}); }), unserved);
        }
        EXPECT_EQ(component.checkValue(Operation::Timeout, {0, 0, ParameterValue::ofInt32(1), false, false}),
                  std::nullopt);
    }
}

// Catches a call outside the component's ports or a family's instances that reaches a member (an array
// read or written out of bounds), and a get without a value that is written through.
TEST_F(BoundComponentTest, CallsOutsideThePortsOrTheFamilyAreRefused) {
    struct Case {
        const char* name;
        Operation operation;
        int port, instance;
    };
    const Case cases[] = {
        {"negative port", Operation::PixelFormat, -1, 0},
        {"port after the last", Operation::PixelFormat, kPorts, 0},
        {"second instance of a single", Operation::PixelFormat, 0, 1},
        {"instance after the family", Operation::PulseFormGenDelay, 0, kFamily},
        {"negative instance", Operation::PulseFormGenDelay, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SetCall call{c.port, c.instance, ParameterValue::ofInt32(7), false, false};
        // Only PixelFormat has a setter; PulseFormGenDelay would answer the unserved code instead
        // of the range error.
        if (c.operation == Operation::PixelFormat) {
            EXPECT_EQ(codeOf([&] { toy.set(c.operation, call); }), FG_ERR_INVALID_PARAMETER);
        }
        // The sentinel stays -1 only if the refused get wrote nothing through the pointer.
        double value = -1.0;
        EXPECT_EQ(codeOf([&] {
                      toy.get(c.operation, {c.port, c.instance, &value, false});
                  }),
                  FG_ERR_INVALID_PARAMETER);
        EXPECT_EQ(value, -1.0);
        EXPECT_EQ(toy.checkValue(c.operation, call), std::optional<std::int32_t>(FG_ERR_INVALID_PARAMETER));
    }
    // Neither port's setting changed, so no refused set stored its 7.
    EXPECT_EQ(toy.settings[0], 0);
    EXPECT_EQ(toy.settings[1], 0);
    // A null value pointer is refused even for a valid port and instance.
    EXPECT_EQ(codeOf([&] {
                  toy.get(Operation::PixelFormat, {0, 0, nullptr, false});
              }),
              FG_ERR_INVALID_PARAMETER);
}

// Catches a table that binds an operation twice (the second row would never be reached).
TEST(BoundComponentRows, AnOperationBoundTwiceIsRefused) {
    // Both rows bind Timeout, so the constructor must reject the table before any call could reach
    // the second row.
    class Twice final : public BoundComponent<Twice> {
      public:
        explicit Twice(const ComponentContext& context) : BoundComponent(context, FG_ERR_NOT_AVAILABLE) {}
        static Table<Row> operationRows() {
            static const Row rows[] = {{Operation::Timeout, nullptr, nullptr},
                                       {Operation::Timeout, nullptr, nullptr}};
            return rows;
        }
    };
    NoRegisters registers;
    ParameterCache cache(kit_dispatch_test::kCacheRows, kPorts);
    const ComponentContext context{{}, registers, cache, kPorts, {}, {}};
    EXPECT_THROW(Twice{context}, std::logic_error);
}

}  // namespace
}  // namespace tarv::kit
