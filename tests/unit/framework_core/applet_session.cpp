/*
 * Gives the test helpers their behaviour. Sdk reaches the pelcore5 simulator by symbol name and
 * answers empty or zero when the library or a symbol is absent. MinimalAppletTest resets the
 * simulators before each test, starts objects through Std_entry and, at teardown, frees every
 * object still set and checks that no SDK handle or hardware applet stays live.
 */
#include "applet_session.h"

#include "tarv_hw_sim.h"
#include "zolbin_sim.h"

namespace core_test {

std::vector<Pelcore5SimTraceEntry> Sdk::calls(std::int32_t fn) {
    std::vector<Pelcore5SimTraceEntry> out;
    const auto count = SDK_SIM(pelcore5_sim_trace_count);
    const auto entry = SDK_SIM(pelcore5_sim_trace_entry);
    if (count == nullptr || entry == nullptr) return out;
    for (std::int32_t i = 0, n = count(); i < n; ++i) {
        Pelcore5SimTraceEntry e{};
        // Entries whose read does not return 0 are skipped, not reported.
        if (entry(i, &e) == 0 && e.function == fn) out.push_back(e);
    }
    return out;
}

void Sdk::reset() {
    if (const auto r = SDK_SIM(pelcore5_sim_reset)) r();
}

std::int32_t Sdk::liveHandles() {
    const auto live = SDK_SIM(pelcore5_sim_live_handles);
    return live != nullptr ? live() : 0;
}

ScopedEnvironment::ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
    // Captured before the change so the destructor can restore it; an unset variable leaves old_
    // empty, and it is unset again afterwards.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
        ::setenv(name, value->c_str(), 1);
    } else {
        ::unsetenv(name);
    }
}

ScopedEnvironment::~ScopedEnvironment() {
    if (old_) {
        ::setenv(name_.c_str(), old_->c_str(), 1);
    } else {
        ::unsetenv(name_.c_str());
    }
}

int MinimalAppletTest::board = 0;

AppletLibrary& MinimalAppletTest::library() {
    static AppletLibrary minimal(MINIMAL_APPLET_PATH);
    return minimal;
}

void MinimalAppletTest::SetUp() {
    ASSERT_TRUE(library().loaded()) << ::dlerror();
    Sdk::reset();
    zolbin_sim_reset_counters();
    tarv_hw_sim_reset();
}

void MinimalAppletTest::TearDown() {
    const auto freeGrabber = CORE_EXPORT(library(), Fg_FreeGrabber);
    for (auto& handle : handles_) {
        // Variables already cleared, as by a free inside the test, are skipped.
        if (*handle != nullptr) {
            EXPECT_EQ(freeGrabber(handle.get()), 0);
        }
    }
    EXPECT_EQ(Sdk::liveHandles(), 0);
    EXPECT_EQ(zolbin_sim_live_count(), 0);
}

FgQmWrapper** MinimalAppletTest::start(std::int32_t flags, std::int32_t* error) {
    // Receives the error when the caller passes no pointer.
    std::int32_t local = 0;
    // Each variable sits in its own heap cell, so pointers returned earlier stay valid when
    // handles_ grows.
    handles_.push_back(std::make_unique<FgQmWrapper*>(
        CORE_EXPORT(library(), Std_entry)(&board, error != nullptr ? error : &local, flags)));
    return handles_.back().get();
}

std::int32_t MinimalAppletTest::set(FgQmWrapper** handle, std::int32_t id, std::int32_t value,
                                    std::int32_t port) {
    return CORE_EXPORT(library(), Fg_setParameterWithType)(handle, id, &value, port, 1);
}

std::int32_t MinimalAppletTest::lastError(FgQmWrapper** handle) const {
    return CORE_EXPORT(library(), Fg_getLastErrorNumber)(handle);
}

}  // namespace core_test
