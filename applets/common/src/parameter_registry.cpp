/*
 * Builds the name and id tables an applet exposes. FixedNames indexes the applet's fixed parameter
 * rows by FG name. ParameterRegistry::build may first switch on every scalar design parameter of
 * the SDK tree in the settings; it then maps each DMA to a camera, borrows or builds the fixed
 * names, adds raw register names when direct access is asked for, adds the design parameters the
 * settings switch on, and maps hardware-applet events to bit masks and names. Name lookups try the
 * register map before the fixed rows. Index lookups list the fixed rows first, then the added
 * names in the order they were added.
 */
#include "tarv/kit/parameter_registry.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <set>
#include <unordered_set>

#include "tarv/framework/settings_store.h"
#include "tarv/kit/switch_words.h"

namespace tarv::kit {

namespace {

// Settings keys take the form section::name.
constexpr char kKeySeparator[] = "::";
constexpr char kRegisterPrefix[] = "DRA_";
constexpr char kDesignParameterPrefix[] = "DQMA_";
// Only events of this kind are reported under their own names.
constexpr std::int32_t kReportedEventKind = 1;

bool isCategory(const ParameterNode* node) {
    return node != nullptr && node->kind == PARAMETER_NODE_CATEGORY;
}

// id + base as an int32 id; nullopt when the sum would not fit (such a name cannot be addressed).
std::optional<std::int32_t> offsetId(std::int32_t id, std::int32_t base) {
    // With the design-parameter base of 2000000, any id above 2147483647 - 2000000 = 2145483647 is
    // refused.
    if (id > std::numeric_limits<std::int32_t>::max() - base) return std::nullopt;
    return id + base;
}

}  // namespace

// Only the leaf kinds that hold a value count as scalars; categories and every other kind do not.
bool isScalarParameterKind(std::int32_t kind) {
    switch (kind) {
        case PARAMETER_NODE_INT32:
        case PARAMETER_NODE_ENUM:
        case PARAMETER_NODE_STRING:
        case PARAMETER_NODE_DOUBLE:
        case PARAMETER_NODE_UINT64:
        case PARAMETER_NODE_SIGNED_INT32:
        case PARAMETER_NODE_INT64:
            return true;
        default:
            return false;
    }
}

// byName_ pairs each row's FG name with that row's index in rows_.
FixedNames::FixedNames(Table<ParameterRow> rows) : rows_(rows) {
    byName_.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) byName_.emplace_back(rows[i].fgName, i);
    // By name, the later row of a name first; then only the first of each name is kept.
    std::sort(byName_.begin(), byName_.end(), [](const auto& a, const auto& b) {
        // If rows 2 and 7 are both named X, the sort puts (X, 7) before (X, 2) and unique keeps
        // (X, 7), so a name resolves to its last row.
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    });
    byName_.erase(std::unique(byName_.begin(), byName_.end(),
                              [](const auto& a, const auto& b) { return a.first == b.first; }),
                  byName_.end());
}

// The binary search depends on byName_ being sorted by name, which the constructor ensures.
const ParameterRow* FixedNames::find(std::string_view name) const {
    const auto it =
        std::lower_bound(byName_.begin(), byName_.end(), name,
                         [](const auto& entry, std::string_view wanted) { return entry.first < wanted; });
    return it != byName_.end() && it->first == name ? &rows_[it->second] : nullptr;
}

// Walks the category tree depth-first with an explicit stack. Every named scalar child gets
// section::name set to "On", overwriting any stored value. Nested categories and category siblings
// reached through next are walked in turn. The visited set makes sure no category node is handled
// twice, even if it is reached more than once.
void switchOnDesignParameters(const ParameterNode* root, tarv::framework::SettingsStore& settings,
                              const std::string& section) {
    std::vector<const ParameterNode*> stack{root};
    std::unordered_set<const ParameterNode*> visited;
    while (!stack.empty()) {
        const ParameterNode* node = stack.back();
        stack.pop_back();
        // A null or non-category node popped from the stack is skipped, which also covers a null
        // root.
        if (!isCategory(node) || !visited.insert(node).second) continue;
        const std::int32_t childCount =
            node->value.category.children != nullptr ? node->value.category.childCount : 0;
        for (std::int32_t i = 0; i < childCount; ++i) {
            const ParameterNode* child = node->value.category.children[i];
            if (child == nullptr) continue;
            if (isScalarParameterKind(child->kind)) {
                if (child->fgName != nullptr) settings.set(section + kKeySeparator + child->fgName, "On");
            } else if (child->kind == PARAMETER_NODE_CATEGORY) {
                stack.push_back(child);
            }
        }
        if (isCategory(node->next)) stack.push_back(node->next);
    }
}

void ParameterRegistry::build(const RegistryInput& input, RegistrySources& sources,
                              tarv::framework::SettingsStore& settings, const std::string& section) {
    // Runs only when all design parameters are to be exported and the SDK provides a tree; it must
    // come before addDesignParameterNames, which reads the keys it sets.
    if (input.exportAllDesignParameters) {
        if (const ParameterNode* root = sources.sdkParameterTree())
            switchOnDesignParameters(root, settings, section);
    }
    // Each DMA port maps to the camera of the same number.
    for (std::int32_t port = 0; port < input.portCount; ++port) cameraByDma_.push_back(port);
    fixed_ = input.fixedNames;
    // Fixed names supplied by the caller are only borrowed and must outlive the registry;
    // otherwise the registry builds and owns its own from the parameter rows.
    if (fixed_ == nullptr) {
        ownFixed_ = std::make_unique<const FixedNames>(input.parameters);
        fixed_ = ownFixed_.get();
    }
    // Register names are added before design parameter names, so they come first among the added
    // indices.
    if (input.directRegisterAccess) addRegisterNames(sources);
    addDesignParameterNames(sources, settings, section);
    addEvents(input, sources);
}

void ParameterRegistry::addRegisterNames(RegistrySources& sources) {
    const std::int32_t count = sources.registerCount();
    // Registers are numbered from 1 to count inclusive.
    for (std::int32_t number = 1; number <= count; ++number) {
        const char* name = sources.registerName(number);
        if (name == nullptr) continue;
        // A register whose id cannot be offset into the raw-register range is left out entirely,
        // both from the map and from the index list.
        const std::optional<std::int32_t> id = offsetId(sources.registerId(name), kRawRegisterIdBase);
        if (!id) continue;
        std::string fullName = kRegisterPrefix + std::string(name);
        idByName_[fullName] = *id;
        nameByIndex_.push_back(std::move(fullName));
    }
}

void ParameterRegistry::addDesignParameterNames(RegistrySources& sources,
                                                const tarv::framework::SettingsStore& settings,
                                                const std::string& section) {
    // Only keys of this section whose stored value is a switch-on word are considered.
    for (const std::string& key : settings.keysOfSection(section)) {
        if (!isSwitchOnWord(settings.get(section + kKeySeparator + key))) continue;
        // Only a positive SDK id names a design parameter: 2000000 + a negative answer (an SDK error
        // code) would fall below the design-parameter range and be routed as a raw register or an FG id.
        const std::int32_t sdkId = sources.sdkParameterId(key.c_str());
        if (sdkId <= 0) continue;
        const std::optional<std::int32_t> id = offsetId(sdkId, kDesignParameterIdBase);
        if (!id) continue;
        std::string fullName = kDesignParameterPrefix + key;
        // Design parameters go into directAccessIds_, not into idByName_, so idOfName does not
        // find them.
        directAccessIds_[fullName] = *id;
        nameByIndex_.push_back(std::move(fullName));
    }
}

void ParameterRegistry::addEvents(const RegistryInput& input, RegistrySources& sources) {
    std::vector<const HardwareAppletEvent*> events;
    // Events are read from index 0 until the first null or until kMaxEvents is reached.
    for (std::int32_t index = 0; index < kMaxEvents; ++index) {
        const HardwareAppletEvent* event = sources.event(index);
        if (event == nullptr) break;
        events.push_back(event);
    }
    // The event at list position k gets bit k: the third event, at k = 2, has mask 4.
    const auto maskOf = [](std::size_t index) { return std::uint64_t{1} << index; };
    const auto enterReportedEvents = [&] {
        for (std::size_t k = 0; k < events.size(); ++k) {
            // Only events of the reported kind that have a name are entered under their own names.
            if (events[k]->kind != kReportedEventKind || events[k]->name == nullptr) continue;
            eventMaskByName_[events[k]->name] = maskOf(k);
            eventNameByMask_[maskOf(k)] = events[k]->name;
        }
    };
    const auto enterAlias = [&](const EventAliasRow& alias) {
        for (std::size_t k = 0; k < events.size(); ++k) {
            // The alias goes to the first event whose name matches it; an alias that matches no
            // event is ignored.
            if (events[k]->name == nullptr || std::strcmp(events[k]->name, alias.eventName) != 0) continue;
            eventMaskByName_[alias.alias] = maskOf(k);
            eventNameByMask_[maskOf(k)] = alias.alias;
            return;
        }
    };
    // The reported names are entered again before each port's alias, so a later alias replaces an earlier
    // one only where its event is not reported under its own name; entered together, every alias stands.
    enterReportedEvents();
    for (const EventAliasRow& alias : input.eventAliases) {
        // With alias A for reported event E and then alias B for another event, entering them
        // separately lets E's mask name E again after B's turn while A still maps to E's mask;
        // entered together, E's mask keeps naming A.
        if (!input.aliasesTogether) enterReportedEvents();
        enterAlias(alias);
    }
}

// Register names are looked up before the fixed rows, so a register name that equals a fixed name
// takes the register's id.
std::optional<std::int32_t> ParameterRegistry::idOfName(const char* name) const {
    if (name == nullptr) return std::nullopt;
    const auto it = idByName_.find(std::string_view(name));
    if (it != idByName_.end()) return it->second;
    const ParameterRow* row = fixed_ != nullptr ? fixed_->find(name) : nullptr;
    if (row == nullptr) return std::nullopt;
    return row->id;
}

const char* ParameterRegistry::nameAt(std::int32_t index) const {
    if (index < 0 || index >= count()) return nullptr;
    const auto at = static_cast<std::size_t>(index);
    // With 10 fixed rows, index 12 returns the third added name, nameByIndex_[2].
    return at < fixedCount() ? fixed_->nameAt(at) : nameByIndex_[at - fixedCount()].c_str();
}

std::optional<std::int32_t> ParameterRegistry::idAt(std::int32_t index) const {
    // The id is found through the name, so an index out of range, whose name is null, gives
    // nullopt.
    return idOfName(nameAt(index));
}

std::optional<std::uint64_t> ParameterRegistry::eventMask(const char* name) const {
    if (name == nullptr) return std::nullopt;
    const auto it = eventMaskByName_.find(std::string_view(name));
    if (it == eventMaskByName_.end()) return std::nullopt;
    return it->second;
}

const char* ParameterRegistry::eventName(std::uint64_t mask) const {
    const auto it = eventNameByMask_.find(mask);
    // The returned pointer stays valid only as long as the map entry exists.
    return it == eventNameByMask_.end() ? nullptr : it->second.c_str();
}

const char* ParameterRegistry::description(std::int32_t port, const char* name) const {
    // Descriptions come only from the fixed rows, so added register and design-parameter names get
    // null, as does any port for which cameraOfDma finds no camera.
    if (name == nullptr || !cameraOfDma(port) || fixed_ == nullptr) return nullptr;
    const ParameterRow* row = fixed_->find(name);
    return row != nullptr ? row->description : nullptr;
}

}  // namespace tarv::kit
