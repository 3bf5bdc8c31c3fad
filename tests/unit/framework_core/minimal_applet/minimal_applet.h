// What the framework tests know of the minimal applet: its parameter ids and the environment variables
// that steer its start-up.
#pragma once

#include <cstdint>

namespace minimal {

// A per-port int32 value: start value kStartValue, default kDefaultValue, values above kMaxValue refused
// with -6000. A read writes 32 bits whatever the value type.
constexpr std::int32_t kValueId = 100;
constexpr std::int32_t kStartValue = 1;
constexpr std::int32_t kDefaultValue = 7;
constexpr std::int32_t kMaxValue = 1000;
// Set throws std::bad_alloc; get throws std::runtime_error.
constexpr std::int32_t kThrowingId = 110;
// A 4-entry uint32 table accessed through BlockAccess (set and get).
constexpr std::int32_t kTableId = 120;
constexpr std::uint32_t kTableLength = 4;
// Set calls slot 8 of its own object (which the lock refuses).
constexpr std::int32_t kReentrantId = 130;

// Present at start-up: initialise() throws; "alloc" throws std::bad_alloc, any other value that int.
constexpr char kFailInitialiseVariable[] = "MINIMAL_APPLET_FAIL_INITIALISE";
// "1": direct register access on.
constexpr char kDirectAccessVariable[] = "MINIMAL_APPLET_DRA";
// Present: the constructor throws std::bad_alloc.
constexpr char kFailConstructionVariable[] = "MINIMAL_APPLET_FAIL_CONSTRUCTION";

// Makes the lookups (slots 10..13), the event slots (26, 27) and the first two shading slots (17, 18)
// throw: "int" throws kThrownCode, "alloc" std::bad_alloc, "other" std::runtime_error.
constexpr char kThrowVariable[] = "MINIMAL_APPLET_THROW";
constexpr std::int32_t kThrownCode = -2075;
// Present: the destructor throws kThrownCode (after the base has released everything).
constexpr char kThrowOnDestroyVariable[] = "MINIMAL_APPLET_THROW_ON_DESTROY";

// Info query answered with the applet name.
constexpr std::int32_t kInfoNameQuery = 4176;

}  // namespace minimal
