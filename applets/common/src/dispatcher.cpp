/*
 * Routes get and set calls by parameter id to component handlers, the SDK, or per-port caches.
 * Dispatcher keeps one Entry per DispatchRow in row order and finds entries through a shared
 * IdIndex. bind gives operations their component and fills the entries' handlers, so handler
 * routes can only answer once their component is bound. Errors travel as thrown int codes. A
 * refused set is recorded so that a later narrowing query can report whether the value alone would
 * have passed. Two reserved ids answer narrowing and grid queries from component data rather than
 * from a row.
 */
#include "tarv/kit/dispatcher.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/kit/narrowing.h"

namespace tarv::kit {

namespace {

std::vector<std::int32_t> idsOf(Table<DispatchRow> rows) {
    std::vector<std::int32_t> ids;
    ids.reserve(rows.size());
    for (const DispatchRow& row : rows) ids.push_back(row.id);
    return ids;
}

// Every object of an applet has the same rows: their index is placed once and shared.
IdIndex indexOf(Table<DispatchRow> rows) {
    const std::vector<std::int32_t> ids = idsOf(rows);
    return IdIndex::shared(ids.data(), ids.size());
}

// The caller's value as the parameter's set handler takes it.
ParameterValue readValue(ValueForm form, const void* value) {
    switch (form) {
        case ValueForm::Int32: {
            std::int32_t v;
            std::memcpy(&v, value, sizeof v);
            return ParameterValue::ofInt32(v);
        }
        case ValueForm::Double: {
            double v;
            std::memcpy(&v, value, sizeof v);
            return ParameterValue::ofDouble(v);
        }
        case ValueForm::None:
        case ValueForm::Pointer:
            break;
    }
    return ParameterValue::ofPointer(value);
}

// Only a ByValueType route called with the FIELDPARAMACCESS type counts as a block access.
bool isBlock(DispatchRoute route, std::int32_t valueType) {
    return route == DispatchRoute::ByValueType && valueType == FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS;
}

// Each operation's value, for the sides ParameterComponent binds by default (their row is the operation).
constexpr std::array<Operation, kOperationCount> kOperations = [] {
    std::array<Operation, kOperationCount> operations{};
    for (std::size_t k = 0; k < kOperationCount; ++k) operations[k] = static_cast<Operation>(k);
    return operations;
}();

// Trampolines that turn the bound row back into its Operation and call the component.
std::int32_t setOperation(ParameterComponent& component, const void* row, const SetCall& call) {
    return component.set(*static_cast<const Operation*>(row), call);
}
void getOperation(ParameterComponent& component, const void* row, const GetCall& call) {
    component.get(*static_cast<const Operation*>(row), call);
}

}  // namespace

// Indexes kOperations directly, so operation must be below kOperationCount.
BoundOperation ParameterComponent::bind(Operation operation) const {
    return {&setOperation, &getOperation, &kOperations[static_cast<std::size_t>(operation)]};
}

Dispatcher::Dispatcher(Table<DispatchRow> rows, DispatchContext& context)
    : index_(indexOf(rows)), context_(context), camerasByDma_(context.camerasByDma()) {
    entries_.reserve(rows.size());
    for (const DispatchRow& row : rows) {
        // The Text/0 cache key is a placeholder. Only a cached get route asks the cache for a real
        // slot of its form.
        Entry entry{nullptr, BoundOperation{}, row, CacheKey{CacheForm::Text, 0}};
        if (row.get == DispatchRoute::CachedText)
            entry.cached = context.cache().require(row.id, CacheForm::Text);
        if (row.get == DispatchRoute::CachedInt32)
            entry.cached = context.cache().require(row.id, CacheForm::Int32);
        if (row.get == DispatchRoute::CachedDouble)
            entry.cached = context.cache().require(row.id, CacheForm::Double);
        entries_.push_back(entry);
    }
}

// Throws logic_error for an operation past the component table. A later bind for the same
// operation replaces the earlier component.
void Dispatcher::bind(ParameterComponent& component) {
    for (Operation operation : component.operations()) {
        const std::size_t position = static_cast<std::size_t>(operation);
        if (position >= components_.size()) throw std::logic_error("dispatcher: operation out of range");
        components_[position] = &component;
    }
    // The rows of the operations it now serves call it directly.
    for (Entry& entry : entries_) {
        // Uses componentOf so that only operations this component still owns are rebound to it.
        if (componentOf(entry.row.operation) != &component) continue;
        entry.component = &component;
        entry.handler = component.bind(entry.row.operation);
    }
}

const DispatchRow* Dispatcher::rowOf(std::int32_t id) const {
    const std::size_t position = index_.find(id);
    return position == IdIndex::npos ? nullptr : &entries_[position].row;
}

void Dispatcher::fail(std::int32_t code) {
    throw static_cast<int>(code);
}

// The port comes from the caller's DMA index. An unknown id makes entryOf decide the outcome
// before any route is checked.
void Dispatcher::set(std::int32_t id, const void* value, std::int32_t dmaIndex, std::int32_t valueType) {
    const std::int32_t port = portOf(dmaIndex);
    const Entry& entry = entryOf(id);
    const DispatchRow& row = entry.row;
    switch (row.set) {
        case DispatchRoute::ReadOnly:
            // fail throws, so this case never falls into the next one.
            fail(FG_ERR_NOT_AVAILABLE);
        case DispatchRoute::Handler:
        case DispatchRoute::ByValueType: {
            // The last flag asks the handler to throw on error, as apply's throwOnError does.
            const SetCall call{port, row.instance, readValue(row.form, value), isBlock(row.set, valueType),
                               true};
            try {
                callSet(entry, call);
            } catch (int) {
                // The refusal is recorded for answerNarrowing, then the same code is thrown again.
                noteRefusal(entry, call);
                throw;
            }
            return;
        }
        case DispatchRoute::Sdk:
        case DispatchRoute::CachedText:
        case DispatchRoute::Description:
        case DispatchRoute::CachedInt32:
        case DispatchRoute::CachedDouble:
            break;
    }
    // Sdk and cached routes take no value.
    fail(FG_ERR_INVALID_PARAMETER);
}

// Checks the port against the cache's port count and does not map DMA indices. Returns the
// handler's code directly. Otherwise it reports INVALID_PARAMETER for an unknown id or port and
// NOT_AVAILABLE for a route that cannot be set, throwing that code only when throwOnError is set.
std::int32_t Dispatcher::apply(std::int32_t id, std::int32_t port, ParameterValue value, bool throwOnError) {
    const std::size_t position = index_.find(id);
    std::int32_t code = FG_ERR_INVALID_PARAMETER;
    if (position != IdIndex::npos && port >= 0 &&
        port < static_cast<std::int32_t>(context_.cache().portCount())) {
        const Entry& entry = entries_[position];
        const DispatchRow& row = entry.row;
        if (row.set == DispatchRoute::Handler || row.set == DispatchRoute::ByValueType) {
            return callSet(entry, SetCall{port, row.instance, value, false, throwOnError});
        }
        code = FG_ERR_NOT_AVAILABLE;
    }
    if (throwOnError) fail(code);
    return code;
}

// Empty when the id is unknown, the route cannot be set or no component is bound. The check call
// never asks the handler to throw.
std::optional<std::int32_t> Dispatcher::checkValue(std::int32_t id, std::int32_t port,
                                                   ParameterValue value) const {
    const std::size_t position = index_.find(id);
    if (position == IdIndex::npos) return std::nullopt;
    const DispatchRow& row = entries_[position].row;
    if (row.set != DispatchRoute::Handler && row.set != DispatchRoute::ByValueType) return std::nullopt;
    const ParameterComponent* component = componentOf(row.operation);
    if (component == nullptr) return std::nullopt;
    return component->checkValue(row.operation, SetCall{port, row.instance, value, false, false});
}

void Dispatcher::get(std::int32_t id, void* value, std::int32_t dmaIndex, std::int32_t valueType) {
    const std::int32_t port = portOf(dmaIndex);
    // Reserved query ids are answered before any row lookup, so they need no row.
    if (id == fg::kNarrowingQueryId) {
        answerNarrowing(port, value);
        return;
    }
    if (id == fg::kGridQueryId) {
        answerGrid(port, value);
        return;
    }
    getOnPort(entryOf(id), port, value, dmaIndex, valueType);
}

void Dispatcher::read(std::int32_t id, std::int32_t port, void* value) {
    if (port < 0 || port >= context_.cache().portCount()) fail(FG_ERR_INVALID_PARAMETER);
    // The port doubles as the DMA index passed on to the SDK route, with a uint32 value type.
    getOnPort(entryOf(id), port, value, port, FG_PARAM_TYPE_UINT32_T);
}

void Dispatcher::getOnPort(const Entry& entry, std::int32_t port, void* value, std::int32_t dmaIndex,
                           std::int32_t valueType) {
    const DispatchRow& row = entry.row;
    switch (row.get) {
        case DispatchRoute::Handler:
        case DispatchRoute::ByValueType: {
            // A handler route with no bound component reports NOT_AVAILABLE.
            if (entry.component == nullptr) fail(FG_ERR_NOT_AVAILABLE);
            entry.handler.get(*entry.component, entry.handler.row,
                              GetCall{port, row.instance, value, isBlock(row.get, valueType)});
            return;
        }
        case DispatchRoute::Sdk: {
            // The SDK receives the caller's original DMA index, not the mapped port.
            const std::int32_t code = context_.sdkGetParameterWithType(row.id, value, dmaIndex, valueType);
            if (code != FG_OK) fail(code);
            return;
        }
        case DispatchRoute::CachedText:
            copyCachedText(entry, port, value);
            return;
        case DispatchRoute::Description:
            copyDescription(port, value);
            return;
        case DispatchRoute::CachedInt32:
            copyCached(&context_.cache().int32(port, entry.cached), sizeof(std::int32_t), value);
            return;
        case DispatchRoute::CachedDouble:
            copyCached(&context_.cache().real(port, entry.cached), sizeof(double), value);
            return;
        case DispatchRoute::ReadOnly:
            break;
    }
    fail(FG_ERR_INVALID_PARAMETER);
}

void Dispatcher::copyCachedText(const Entry& entry, std::int32_t port, void* value) {
    if (value == nullptr) fail(FG_ERR_INVALID_PARAMETER);
    const std::string& text = context_.cache().text(port, entry.cached);
    // Copies the terminating NUL too, so the caller's buffer must hold size + 1 bytes.
    std::memcpy(value, text.c_str(), text.size() + 1);
}

void Dispatcher::copyCached(const void* cached, std::size_t size, void* value) {
    if (value == nullptr) fail(FG_ERR_INVALID_PARAMETER);
    std::memcpy(value, cached, size);
}

void Dispatcher::copyDescription(std::int32_t port, void* value) const {
    if (value == nullptr) fail(FG_ERR_INVALID_PARAMETER);
    // The description source is given the buffer's current text as input. memmove is used because
    // the result may share that buffer.
    const char* description = context_.description(port, static_cast<const char*>(value));
    if (description == nullptr) fail(FG_ERR_INVALID_PARAMETER);
    std::memmove(value, description, std::strlen(description) + 1);
}

void Dispatcher::noteRefusal(const Entry& entry, const SetCall& call) {
    const SetCall check{call.port, call.instance, call.value, call.block, false};
    // Checks the refused value again without throwing. If that check passes, the refusal came from
    // something other than the value alone. Only the latest refusal is kept.
    const bool alone =
        entry.component != nullptr && entry.component->checkValue(entry.row.operation, check) == FG_OK;
    lastRefusal_ = {entry.row.id, call.port, alone};
}

// The buffer carries an id and a room on input. On output it holds a count, a partner-refused
// flag, then count pairs (partner id, live). Example: room 2 and one match gives count 1, with the
// pair in bytes 8–15.
void Dispatcher::answerNarrowing(std::int32_t port, void* value) const {
    if (value == nullptr) fail(FG_ERR_INVALID_PARAMETER);
    std::int32_t asked[2];
    // Both inputs are read before any output overwrites them.
    std::memcpy(asked, value, sizeof asked);
    const DispatchRow& row = entryOf(asked[0]).row;
    // A negative room counts as 0. Partners beyond the room are skipped, not counted.
    const std::int32_t room = std::max(asked[1], 0);
    std::int32_t count = 0;
    auto* out = static_cast<unsigned char*>(value);
    for (const Narrowing& narrowing : narrowings()) {
        if (narrowing.value != row.operation || row.operation == Operation::None) continue;
        for (const Entry& partner : entries_) {
            if (partner.row.operation != narrowing.partner || partner.component == nullptr ||
                (narrowing.sameInstance && partner.row.instance != row.instance) || count >= room) {
                continue;
            }
            const std::int32_t pair[2] = {partner.row.id, narrowing.live ? 1 : 0};
            std::memcpy(out + sizeof(std::int32_t) * (2 + 2 * static_cast<std::size_t>(count)), pair,
                        sizeof pair);
            ++count;
        }
    }
    const std::int32_t partnerRefused =
        lastRefusal_.id == asked[0] && lastRefusal_.port == port && lastRefusal_.valueAlone ? 1 : 0;
    std::memcpy(out, &count, sizeof count);
    std::memcpy(out + sizeof count, &partnerRefused, sizeof partnerRefused);
}

void Dispatcher::answerGrid(std::int32_t port, void* value) const {
    if (value == nullptr) fail(FG_ERR_INVALID_PARAMETER);
    std::int32_t asked = 0;
    std::memcpy(&asked, value, sizeof asked);
    const Entry& entry = entryOf(asked);
    std::optional<ValueGrid> grid;
    if (entry.component != nullptr && entry.row.operation != Operation::None)
        grid = entry.component->grid(entry.row.operation, port);
    // Stays zero-filled when the id has no component, no operation or no grid. The last field is
    // always written as 0.
    GridAnswer answer{};
    if (grid) {
        answer =
            GridAnswer{grid->step, grid->lowest, grid->highest, static_cast<std::int32_t>(grid->rounding), 0};
    }
    std::memcpy(value, &answer, sizeof answer);
}

}  // namespace tarv::kit
