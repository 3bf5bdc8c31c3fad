// What every feature component is built from: the applet's register list (slots by role), the register
// interface, the parameter cache, the port count, and the applet's dispatch rows and registry rows. A
// component takes the context and its own configuration in its one constructor, resolves what it needs
// once (register slots by role, FG ids by the operation and instance its dispatch rows bind them to, cache
// keys) and keeps only the resolved slots, keys and a reference to the register interface and cache.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "tarv/framework/busy_wait.h"
#include "tarv/kit/operations.h"
#include "tarv/kit/parameter_cache.h"
#include "tarv/kit/register_io.h"
#include "tarv/kit/register_table.h"

namespace tarv::kit {

using BusyWaitFunction = std::int32_t (*)(tarv::framework::WaitDuration);

// Follows the region's x and y offsets of a port: called after an offset's register was written, inside
// the offset's set handler, so that a thrown int code fails that handler (its cached offset goes back).
class RegionOffsetListener {
  public:
    virtual void regionOffsetChanged(int port) = 0;

  protected:
    ~RegionOffsetListener() = default;
};

// Writes a port's region width again, as a nested set of the cached width with the throw flag set (a
// thrown int code fails the caller's handler), where the buffer's x window depends on more than the
// region itself.
class RegionWidthRewriter {
  public:
    virtual void rewriteWidth(int port) = 0;

  protected:
    ~RegionWidthRewriter() = default;
};

// Where the components of one applet object find each other's hooks. The applet object owns it and
// outlives its components; a component registers itself when it is made and looks the hooks up when it
// calls them, so the order of the component list does not matter.
struct ComponentLinks {
    RegionOffsetListener* regionOffsets = nullptr;  // at most one per applet
    RegionWidthRewriter* regionWidth = nullptr;     // the region of interest whose x window needs it
};

// The id of the first dispatch row binding an operation and instance, searched row by row, or nullopt.
std::optional<std::int32_t> findOperationId(Table<DispatchRow> rows, Operation operation, int instance);

// The dispatch rows' ids by operation, sorted once: each operation's rows in row order, so that the id of
// an operation and instance is found among that operation's few rows. Refers to the rows, which outlive it.
class OperationIds {
  public:
    explicit OperationIds(Table<DispatchRow> rows);
    // The id of the first row binding the operation and instance, or nullopt.
    std::optional<std::int32_t> find(Operation operation, int instance) const;

  private:
    Table<DispatchRow> rows_;
    std::vector<std::uint32_t> rowsByOperation_;  // row indices, each operation's in row order
    std::vector<std::uint32_t>
        firstOfOperation_;  // where each operation's rows start; one more than operations
};

struct ComponentContext {
    Table<RegisterRow> registers;
    RegisterIo& io;
    ParameterCache& cache;
    int portCount;
    Table<DispatchRow> dispatch;
    Table<ParameterRow> parameters;  // the registry rows (FG name, id, description)
    BusyWaitFunction wait = &tarv::framework::busyWait;
    ComponentLinks* links = nullptr;       // none: the components are used alone
    const RegisterSlots* slots = nullptr;  // the register list's slots by role, made once; none: searched
    const OperationIds* ids = nullptr;     // the dispatch rows' ids by operation, made once; none: searched

    // The FG id the dispatch rows bind to an operation and instance; std::logic_error when no row does (a
    // wiring fault, found when the applet object is made).
    std::int32_t idOf(Operation operation, int instance = 0) const;
    // The same, or nullopt.
    std::optional<std::int32_t> findId(Operation operation, int instance = 0) const;

    // The slot of a register by role: the row of this port (and instance), else a board-wide row.
    std::optional<std::size_t> findSlot(RegisterRole role, int port, int instance = 0) const;
    // The same; std::logic_error when the register list lacks it.
    std::size_t slotOf(RegisterRole role, int port, int instance = 0) const;
    // The slot of a role for every port.
    std::vector<std::size_t> slotsPerPort(RegisterRole role, int instance = 0) const;
};

}  // namespace tarv::kit
