// The set and get dispatchers of an applet, driven by its dispatch rows (the same rows on every port).
//
// A request is judged in this order: the caller's DMA index must map to a camera port (-2070, before the
// id is looked at); the id must have a row (-2070); then the row's route for the direction:
//   ReadOnly     set only: -12
//   Handler      the operation's component, the value read in the row's form whatever type the caller
//                names; a set runs with the throw flag set
//   ByValueType  the same, in the block form for value type 4096 and the single form otherwise
//   Sdk          get only: the SDK's own parameter of that id, with the caller's value, DMA index and type
//   CachedText   get only: the port's cached text, copied with its NUL (the caller's buffer must hold it)
//   Description  get only: the caller's buffer holds an FG name and receives its description
//   CachedInt32, CachedDouble
//                get only: the port's cached value of the id, without a component
// An operation that no component serves answers -12 (not available in this applet yet).
//
// The narrowing query (fg::kNarrowingQueryId, get only) names the parameters that narrow an id's range
// beyond its tree limits (narrowing.h). The value is an int32 array: on entry [0] the id asked about and
// [1] the room for partners; on return [0] the number of partners written, [1] 1 when the last set refused
// on the query's port was of that id and refused although its value alone passed the handler's own check
// (a partner refused it), else 0, then each partner as its id and 1 when the id's tree limits follow it
// (0 when they do not). An id without a row answers -2070.
//
// The grid query (fg::kGridQueryId, get only) tells the grid a set handler rounds an id's values to where
// the id's tree node has no step of its own (ParameterComponent::grid). On entry the value's first int32
// is the id asked about; on return the value is a GridAnswer (step 0: values are kept as given). An id
// without a row answers -2070.
//
// Ids are found through a perfect hash built once; no call allocates or compares names, except the
// description query, whose argument is a name.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "tarv/abi/errors.h"
#include "tarv/kit/id_index.h"
#include "tarv/kit/parameter_cache.h"
#include "tarv/kit/parameter_component.h"
#include "tarv/kit/tables.h"

namespace tarv::kit {

// The grid query's answer, as the caller's value receives it.
struct GridAnswer {
    double step;            // values are kept as multiples of it; 0: as given
    double lowest;          // the smallest value kept now
    double highest;         // the largest value kept now
    std::int32_t rounding;  // GridRounding: 0 up, 1 up or down at the top, 2 to the nearest
    std::int32_t reserved;  // 0
};
static_assert(sizeof(GridAnswer) == 32, "GridAnswer layout");
static_assert(offsetof(GridAnswer, step) == 0 && offsetof(GridAnswer, lowest) == 8 &&
                  offsetof(GridAnswer, highest) == 16 && offsetof(GridAnswer, rounding) == 24 &&
                  offsetof(GridAnswer, reserved) == 28,
              "GridAnswer layout");

// What the dispatcher needs of the applet object.
class DispatchContext {
  public:
    // The camera port of each DMA index (position = DMA index); a DMA index beyond it maps to no port.
    // Asked once, when the dispatcher is made: the table may be filled later, during start-up.
    virtual const std::vector<std::int32_t>& camerasByDma() const = 0;
    // The SDK's own parameter (its result code; -12 when the SDK lacks the entry).
    virtual std::int32_t sdkGetParameterWithType(std::int32_t id, void* value, std::int32_t dmaIndex,
                                                 std::int32_t valueType) const = 0;
    // Description of an FG name on a port; null for a name the port does not know.
    virtual const char* description(std::int32_t port, const char* fgName) const = 0;
    virtual ParameterCache& cache() = 0;

  protected:
    ~DispatchContext() = default;
};

class Dispatcher {
  public:
    // Resolves the rows once: std::invalid_argument for an id listed twice, std::logic_error for a cached
    // text row the cache does not hold.
    Dispatcher(Table<DispatchRow> rows, DispatchContext& context);

    // Binds every operation the component serves (a later binding of the same operation replaces it);
    // std::logic_error for an operation outside the enumeration.
    void bind(ParameterComponent& component);
    bool serves(Operation operation) const { return componentOf(operation) != nullptr; }

    // Slots 8 and 9: success is a normal return, failure a thrown int code.
    void set(std::int32_t id, const void* value, std::int32_t dmaIndex, std::int32_t valueType);
    void get(std::int32_t id, void* value, std::int32_t dmaIndex, std::int32_t valueType);

    // The set handler of an id on a port, called directly (defaults routine, configuration load): FG_OK
    // when accepted and applied, else the code (thrown instead when throwOnError is set). -2070 for an
    // unknown id or port, -12 for a read-only id or an operation no component serves.
    std::int32_t apply(std::int32_t id, std::int32_t port, ParameterValue value, bool throwOnError);

    // The value-only check of the set handler of an id (see ParameterComponent::checkValue); nullopt for an
    // id without a set operation or whose component has no check of its own.
    std::optional<std::int32_t> checkValue(std::int32_t id, std::int32_t port, ParameterValue value) const;

    // The get handler of an id on a port, called directly (configuration save): the single form, the port
    // as DMA index for ids the SDK answers. Failures are thrown int codes, as for get().
    void read(std::int32_t id, std::int32_t port, void* value);

    // The row of an id, or null.
    const DispatchRow* rowOf(std::int32_t id) const;

  private:
    // One id: its row, the handler its operation is bound to and its cache key side by side, so that a
    // call goes from the id's position straight to the handler. Not padded to a cache line: the padding
    // made the larger applets' arrays big enough that freeing one set the allocator consolidating its
    // whole heap at Fg_FreeGrabber.
    struct Entry {
        ParameterComponent* component;  // serving row.operation; null: no component serves it
        BoundOperation handler;         // component's sides of row.operation
        DispatchRow row;
        CacheKey cached;  // CachedText, CachedInt32 and CachedDouble rows
    };

    // The per-call steps, defined here so that they fold into set() and get().
    std::int32_t portOf(std::int32_t dmaIndex) const {
        if (dmaIndex < 0 || static_cast<std::size_t>(dmaIndex) >= camerasByDma_.size()) {
            fail(FG_ERR_INVALID_PARAMETER);
        }
        return camerasByDma_[static_cast<std::size_t>(dmaIndex)];
    }
    const Entry& entryOf(std::int32_t id) const {
        const std::size_t position = index_.find(id);
        if (position == IdIndex::npos) fail(FG_ERR_INVALID_PARAMETER);
        return entries_[position];
    }
    [[noreturn]] static void fail(std::int32_t code);
    ParameterComponent* componentOf(Operation operation) const {
        return components_[static_cast<std::size_t>(operation)];
    }
    // The call is built in place by the caller and passed on by reference: a value copied whole right
    // after being written field by field would stall the store buffer on every write.
    static std::int32_t callSet(const Entry& entry, const SetCall& call) {
        std::int32_t code = FG_ERR_NOT_AVAILABLE;
        if (entry.component != nullptr) code = entry.handler.set(*entry.component, entry.handler.row, call);
        if (code != FG_OK && call.throwOnError) fail(code);
        return code;
    }
    void getOnPort(const Entry& entry, std::int32_t port, void* value, std::int32_t dmaIndex,
                   std::int32_t valueType);
    void copyCachedText(const Entry& entry, std::int32_t port, void* value);
    static void copyCached(const void* cached, std::size_t size, void* value);
    void copyDescription(std::int32_t port, void* value) const;
    void answerNarrowing(std::int32_t port, void* value) const;
    void answerGrid(std::int32_t port, void* value) const;
    // Keeps what the narrowing query tells of a refused set.
    void noteRefusal(const Entry& entry, const SetCall& call);

    std::vector<Entry> entries_;
    struct LastRefusal {
        std::int32_t id = 0, port = -1;
        bool valueAlone = false;  // the value passed the handler's own check
    } lastRefusal_;
    IdIndex index_;
    DispatchContext& context_;
    const std::vector<std::int32_t>& camerasByDma_;
    std::array<ParameterComponent*, static_cast<std::size_t>(Operation::Count)> components_{};
};

}  // namespace tarv::kit
