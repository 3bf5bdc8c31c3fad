#include "tarv/kit/configuration_keys.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "tarv/abi/errors.h"
#include "tarv/kit/table_helpers.h"
#include "tarv/platform/platform.h"

namespace tarv::kit {

namespace {

using tarv::framework::Fg_ConfigFileParser;

struct KeyValue {
    std::int32_t int32 = 0;
    double real = 0.0;
    std::string text;
};

CacheForm cacheFormOf(ConfigForm form) {
    switch (form) {
        case ConfigForm::Int32:
            return CacheForm::Int32;
        case ConfigForm::Double:
            return CacheForm::Double;
        case ConfigForm::Text:
            break;
    }
    return CacheForm::Text;
}

// A key of a port's section (or of a later line, as the parser searches); false when it is missing.
bool readKey(Fg_ConfigFileParser& parser, int port, const ConfigKeyRow& row, KeyValue& value) {
    switch (row.form) {
        case ConfigForm::Int32:
            return parser.parsePortIntKey(port, row.key, &value.int32) == 0;
        case ConfigForm::Double:
            return parser.parsePortDoubleKey(port, row.key, &value.real) == 0;
        case ConfigForm::Text:
            break;
    }
    return parser.parsePortStringKey(port, row.key, value.text) == 0;
}

ParameterValue handlerValue(const ConfigKeyRow& row, const KeyValue& value) {
    switch (row.form) {
        case ConfigForm::Int32:
            return ParameterValue::ofInt32(value.int32);
        case ConfigForm::Double:
            return ParameterValue::ofDouble(value.real);
        case ConfigForm::Text:
            break;
    }
    return ParameterValue::ofPointer(value.text.c_str());
}

// What a load looks up for every key, found once per load: the tree row of an id on a port (treeRowOf
// without a search through the table) and the keys whose values a handler applies.
class LoadIndex {
  public:
    explicit LoadIndex(const ConfigurationTables& tables) {
        treeRows_.reserve(tables.tree.size());
        for (const TreeRow& row : tables.tree) treeRows_.push_back(&row);
        // Stable: the rows of one id stay in table order, so the first one for a port is found first.
        std::stable_sort(treeRows_.begin(), treeRows_.end(),
                         [](const TreeRow* a, const TreeRow* b) { return a->id < b->id; });
        keys_ = tables.keys;
        byApplier_.reserve(tables.keys.size());
        for (std::size_t i = 0; i < tables.keys.size(); ++i) byApplier_.push_back(i);
        std::stable_sort(byApplier_.begin(), byApplier_.end(), [&](std::size_t a, std::size_t b) {
            return tables.keys[a].appliedBy < tables.keys[b].appliedBy;
        });
    }

    const TreeRow* treeRow(std::int32_t id, int port) const {
        auto row = std::lower_bound(treeRows_.begin(), treeRows_.end(), id,
                                    [](const TreeRow* r, std::int32_t wanted) { return r->id < wanted; });
        for (; row != treeRows_.end() && (*row)->id == id; ++row)
            if (((*row)->ports & (1u << port)) != 0) return *row;
        return nullptr;
    }

    // The indices of the keys the handler of `applier` applies, in table order.
    std::pair<std::vector<std::size_t>::const_iterator, std::vector<std::size_t>::const_iterator> appliedBy(
        std::int32_t applier) const {
        return std::equal_range(byApplier_.begin(), byApplier_.end(), applier, ByApplier{keys_});
    }

  private:
    struct ByApplier {
        Table<ConfigKeyRow> keys;
        bool operator()(std::size_t key, std::int32_t applier) const { return keys[key].appliedBy < applier; }
        bool operator()(std::int32_t applier, std::size_t key) const { return applier < keys[key].appliedBy; }
    };

    std::vector<const TreeRow*> treeRows_;  // by id
    std::vector<std::size_t> byApplier_;    // key indices by appliedBy, table order within one
    Table<ConfigKeyRow> keys_;
};

// A double limit the file's digits cannot hold exactly (the smallest trigger rate, a simulator rate at its
// bound) is written as a value just outside it: a file value that is a limit as the file writes it stands
// for that limit, so a saved file loads again.
double limitAsWritten(double value, DoubleLimits limits) {
    for (const double limit : {limits.min, limits.max}) {
        // Twelve digits give back the limit within a relative 1e-11: a value farther away is not the limit
        // as written, and needs no formatting to tell (NaN never compares as near).
        if (!(std::fabs(value - limit) <= 1e-9 * std::fabs(limit)) && value != limit) continue;
        const std::string written = platform::formatDouble(limit, Fg_ConfigFileParser::kDoubleDigits);
        if (platform::parseDouble(written.c_str()) == value) return limit;
    }
    return value;
}

// The same for the static limits of the tree.
double limitAsWritten(const TreeRow* row, double value) {
    if (row == nullptr || row->kind != NodeKind::Double) return value;
    return limitAsWritten(value, DoubleLimits{row->min, row->max});
}

bool within(const TreeRow* row, const ConfigKeyRow& key, const KeyValue& value) {
    switch (key.form) {
        case ConfigForm::Int32:
            return withinTreeRow(row, value.int32);
        case ConfigForm::Double:
            return withinTreeRow(row, value.real);
        case ConfigForm::Text:
            break;
    }
    return storableFileName(value.text);
}

// Whether the cached value of the row's `onlyWhenId` on the port is its `onlyWhenValue` (true without one).
bool modeHolds(const ParameterCache& cache, const ConfigKeyRow& row, int port) {
    if (row.onlyWhenId == 0) return true;
    return cache.int32(port, cache.require(row.onlyWhenId, CacheForm::Int32)) == row.onlyWhenValue;
}

// ---- save ---------------------------------------------------------------------------------------------

// A key's cache entries, found once per save for every port.
struct SavedKey {
    bool cached = false;
    CacheKey key{CacheForm::Int32, 0};
    // GetterWhile or GetterUnless with a condition: the entry of the condition's value.
    std::optional<CacheKey> condition;
};

SavedKey savedKeyOf(const ParameterCache& cache, const ConfigKeyRow& row) {
    SavedKey saved;
    saved.cached = cache.holds(row.id);
    if (saved.cached) saved.key = cache.require(row.id, cacheFormOf(row.form));
    if ((row.save == ConfigSave::GetterWhile || row.save == ConfigSave::GetterUnless) && row.onlyWhenId != 0)
        saved.condition = cache.require(row.onlyWhenId, CacheForm::Int32);
    return saved;
}

void writeKey(Fg_ConfigFileParser& parser, const ConfigKeyRow& row, const SavedKey& saved, int port,
              ParameterAccess& parameters) {
    const ParameterCache& cache = parameters.cache();
    const auto live = [&](void* value) {
        if (row.save == ConfigSave::Cached) return false;
        if (saved.condition && (cache.int32(port, *saved.condition) == row.onlyWhenValue) !=
                                   (row.save == ConfigSave::GetterWhile))
            return false;
        try {
            parameters.read(row.id, port, value);
            return true;
        } catch (int) {
            return false;  // the cached value stands in for a reading that failed
        }
    };
    switch (row.form) {
        case ConfigForm::Int32: {
            std::int32_t value = 0;
            if (!live(&value)) value = saved.cached ? cache.int32(port, saved.key) : 0;
            parser.writeConfigFileIntKey(row.key, value);
            return;
        }
        case ConfigForm::Double: {
            double value = 0.0;
            if (!live(&value)) value = saved.cached ? cache.real(port, saved.key) : 0.0;
            parser.wrtiteConfigFileDoubleKey(row.key, value);
            return;
        }
        case ConfigForm::Text:
            parser.writeConfigFile(row.key, saved.cached ? cache.text(port, saved.key).c_str() : "");
            return;
    }
}

// ---- load ---------------------------------------------------------------------------------------------

class PortLoad {
  public:
    PortLoad(Fg_ConfigFileParser& parser, const ConfigurationTables& tables, const LoadIndex& index,
             ParameterAccess& parameters, int port)
        : parser_(parser),
          tables_(tables),
          index_(index),
          parameters_(parameters),
          cache_(parameters.cache()),
          port_(port),
          snapshot_(cache_.port(port)),
          values_(tables.keys.size()),
          pending_(tables.keys.size(), false) {}

    bool run() {
        bool whole = false;
        try {
            if (firstPass()) {
                parameters_.stored(port_);
                whole = secondPass();
            }
            if (whole) close();
        } catch (int) {
            whole = false;
        }
        if (!whole) putBackPending();
        parameters_.loaded(port_);
        return whole;
    }

  private:
    const ConfigKeyRow& row(std::size_t i) const { return tables_.keys[i]; }

    void close() {
        for (const DefaultRow& call : tables_.closing) parameters_.apply(call.id, port_, defaultValue(call));
    }
    bool isCached(std::size_t i) const { return cache_.holds(row(i).id); }
    CacheKey keyOf(std::size_t i) const { return cache_.require(row(i).id, cacheFormOf(row(i).form)); }

    bool firstPass() {
        for (std::size_t i = 0; i < tables_.keys.size(); ++i) {
            const ConfigKeyRow& r = row(i);
            if (r.load == ConfigLoad::Skip || r.load == ConfigLoad::HandlerOnly ||
                r.load == ConfigLoad::HandlerIfPresent)
                continue;
            KeyValue value;
            if (!readKeyOf(r, value)) return false;
            // Only a value its own parameter accepts reaches the cache: a handler that applies it later
            // (its own or another's) never writes what the parameter's own handler would refuse.
            if (!accepted(r, value)) continue;
            values_[i] = value;
            if (!isCached(i)) continue;
            store(i);
            pending_[i] = true;
        }
        return true;
    }

    bool readKeyOf(const ConfigKeyRow& r, KeyValue& value) {
        if (!readKey(parser_, port_, r, value)) return false;
        if (r.form == ConfigForm::Double)
            value.real = limitAsWritten(index_.treeRow(r.id, port_), value.real);
        return true;
    }

    // The value check of the key's own set handler, when it has one; a value only another handler applies
    // also keeps within the tree's static limits (texts: the longest name the applet keeps). A value its
    // own handler applies after the other's is checked there against the limits then in effect, which can
    // lie beyond the static ones (a simulator line rate beside a narrow width).
    bool accepted(const ConfigKeyRow& r, const KeyValue& value) {
        const bool ownHandlerChecks =
            r.load == ConfigLoad::Handler || r.load == ConfigLoad::StoredThenHandler;
        if (!ownHandlerChecks && !within(index_.treeRow(r.id, port_), r, value)) return false;
        const std::optional<std::int32_t> code = parameters_.checkValue(r.id, port_, handlerValue(r, value));
        return !code || *code == FG_OK;
    }

    bool secondPass() {
        std::vector<std::size_t> refused;
        for (std::size_t i = 0; i < tables_.keys.size(); ++i) {
            const ConfigKeyRow& r = row(i);
            const bool optional = r.load == ConfigLoad::HandlerIfPresent;
            if (r.load != ConfigLoad::Handler && r.load != ConfigLoad::HandlerOnly && !optional) continue;
            KeyValue value;
            if (!readKeyOf(r, value)) {
                if (optional) continue;
                return false;
            }
            bool applied = applyValue(r, value);
            // Values that bound each other (a simulator rate and its width) may need the other first:
            // the stored values re-applied by their own handlers go first, and the handler once more.
            if (!applied && pending_[i] && applyOwnFirst(r.id)) applied = applyValue(r, value);
            pending_[i] = false;
            if (!applied) putBack(i);
            if (!applied && refusedForPartner() && noDependents(r.id)) refused.push_back(i);
            settleDependents(r.id, applied);
        }
        // A value refused because of a partner the file sets later (a trigger rate beside a generator's
        // delay set after the save) is tried once more after the others.
        for (const std::size_t i : refused) {
            KeyValue value;
            if (readKeyOf(row(i), value)) applyValue(row(i), value);
        }
        return true;
    }

    // Whether the last handler refused its value (rather than failing to write it): out of range, or
    // not fitting a partner's value (a generator's downscale beside the width the file sets later).
    bool refusedForPartner() const {
        return lastCode_ == FG_ERR_VALUE_OUT_OF_RANGE || lastCode_ == FG_ERR_DEPENDENT_CHECK_FAILED ||
               lastCode_ == FG_ERR_DOWNSCALE_CHECK_FAILED;
    }

    bool noDependents(std::int32_t applier) const {
        const auto [first, last] = index_.appliedBy(applier);
        return first == last;
    }

    // The stored values the handler of `applier` applies, and the ones re-applied right after it.
    void settleDependents(std::int32_t applier, bool applied) {
        std::vector<std::size_t> reapply;
        const auto [first, last] = index_.appliedBy(applier);
        for (auto key = first; key != last; ++key) {
            const std::size_t i = *key;
            const ConfigKeyRow& r = row(i);
            if (!pending_[i]) continue;
            if (r.load == ConfigLoad::StoredThenHandler && applied && conditionHolds(r)) {
                reapply.push_back(i);
                continue;
            }
            pending_[i] = false;
            if (!applied) putBack(i);
        }
        if (reapply.empty()) return;
        std::vector<bool> failed(reapply.size(), false);
        for (std::size_t k = 0; k < reapply.size(); ++k) failed[k] = !applyStored(reapply[k]);
        for (std::size_t k = 0; k < reapply.size(); ++k) {
            if (failed[k]) failed[k] = !applyStored(reapply[k]);
        }
        for (std::size_t k = 0; k < reapply.size(); ++k) {
            pending_[reapply[k]] = false;
            if (failed[k]) putBack(reapply[k]);
        }
    }

    bool conditionHolds(const ConfigKeyRow& r) const { return modeHolds(cache_, r, port_); }

    // The pending stored values of `applier` that their own handlers re-apply whatever the mode: applied
    // now (those that took effect are no longer pending), before the handler of `applier` is tried again;
    // whether one was.
    bool applyOwnFirst(std::int32_t applier) {
        bool any = false;
        const auto [first, last] = index_.appliedBy(applier);
        for (auto key = first; key != last; ++key) {
            const std::size_t i = *key;
            // Only values their own handler takes in any mode: a value of one mode is not applied while
            // the handler that selects the mode has not taken effect.
            if (!pending_[i] || row(i).load != ConfigLoad::StoredThenHandler || row(i).onlyWhenId != 0)
                continue;
            if (!applyStored(i)) continue;
            pending_[i] = false;
            any = true;
        }
        return any;
    }

    bool applyStored(std::size_t i) { return applyValue(row(i), values_[i]); }

    // The key's own set handler with the file's value. A double it refuses as out of range that is, as
    // the file writes it, a limit the parameter's node holds now (a bound that follows other values, such
    // as a simulator rate saved as the reading at its bound) is that limit: the handler gets the limit.
    bool applyValue(const ConfigKeyRow& r, KeyValue& value) {
        const std::int32_t code = parameters_.apply(r.id, port_, handlerValue(r, value));
        lastCode_ = code;
        if (code == FG_OK) return true;
        if (code != FG_ERR_VALUE_OUT_OF_RANGE || r.form != ConfigForm::Double) return false;
        const std::optional<DoubleLimits> limits = parameters_.currentLimits(r.id, port_);
        if (!limits) return false;
        const double limit = limitAsWritten(value.real, *limits);
        if (std::memcmp(&limit, &value.real, sizeof limit) == 0) return false;
        value.real = limit;
        lastCode_ = parameters_.apply(r.id, port_, handlerValue(r, value));
        return lastCode_ == FG_OK;
    }

    void store(std::size_t i) {
        const CacheKey key = keyOf(i);
        switch (key.form) {
            case CacheForm::Int32:
                cache_.int32(port_, key) = values_[i].int32;
                return;
            case CacheForm::Double:
                cache_.real(port_, key) = values_[i].real;
                return;
            case CacheForm::Text:
                cache_.text(port_, key) = values_[i].text;
                return;
            case CacheForm::UInt32Array:
                return;
        }
    }

    // Whether the cache still holds the value the first pass stored (no handler replaced it since).
    bool stillStored(std::size_t i) const {
        const CacheKey key = keyOf(i);
        const ParameterCache& cache = cache_;
        switch (key.form) {
            case CacheForm::Int32:
                return cache.int32(port_, key) == values_[i].int32;
            case CacheForm::Double: {
                const double held = cache.real(port_, key);
                return std::memcmp(&held, &values_[i].real, sizeof held) == 0;
            }
            case CacheForm::Text:
                return cache.text(port_, key) == values_[i].text;
            case CacheForm::UInt32Array:
                break;
        }
        return false;
    }

    // A stored value that did not take effect goes back to the snapshot.
    void putBack(std::size_t i) {
        if (!isCached(i) || !stillStored(i)) return;
        const CacheKey key = keyOf(i);
        switch (key.form) {
            case CacheForm::Int32:
                cache_.int32(port_, key) = snapshot_.int32Values[key.index];
                return;
            case CacheForm::Double:
                cache_.real(port_, key) = snapshot_.doubleValues[key.index];
                return;
            case CacheForm::Text:
                cache_.text(port_, key) = snapshot_.textValues[key.index];
                return;
            case CacheForm::UInt32Array:
                return;
        }
    }

    void putBackPending() {
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            if (pending_[i]) putBack(i);
            pending_[i] = false;
        }
    }

    Fg_ConfigFileParser& parser_;
    const ConfigurationTables& tables_;
    const LoadIndex& index_;
    ParameterAccess& parameters_;
    ParameterCache& cache_;
    int port_;
    const PortCache snapshot_;
    std::vector<KeyValue> values_;
    std::vector<bool> pending_;      // stored in the cache, not yet applied
    std::int32_t lastCode_ = FG_OK;  // what the last handler called answered
};

}  // namespace

void writeConfiguration(Fg_ConfigFileParser& parser, const ConfigurationTables& tables,
                        ParameterAccess& parameters) {
    std::vector<SavedKey> saved;
    saved.reserve(tables.keys.size());
    for (const ConfigKeyRow& row : tables.keys) saved.push_back(savedKeyOf(parameters.cache(), row));
    for (int port = 0; port < tables.portCount; ++port) {
        parser.writePortSection(port);
        for (std::size_t i = 0; i < tables.keys.size(); ++i)
            writeKey(parser, tables.keys[i], saved[i], port, parameters);
    }
}

bool readConfiguration(Fg_ConfigFileParser& parser, const ConfigurationTables& tables,
                       ParameterAccess& parameters) {
    const LoadIndex index(tables);
    for (int port = 0; port < tables.portCount; ++port) {
        if (!PortLoad(parser, tables, index, parameters, port).run()) return false;
    }
    return true;
}

}  // namespace tarv::kit
