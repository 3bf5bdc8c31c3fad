// The parameter registry of an applet object: which names it answers to and with which ids, the order in
// which an application enumerates them, each parameter's description, and the names and masks of the
// hardware applet's events. Built once during start-up, read-only afterwards (readers need no lock).
//
// Beside the applet's FG_ parameters it holds two kinds of dynamic names:
//   DRA_<register>    one per register of the hardware applet while direct register access is on;
//                     id = the register's id + 1000000, found by name like the FG_ names;
//   DQMA_<parameter>  one per design parameter the applet's settings section switches on (or every
//                     scalar design parameter of the SDK's own tree when asked for by the environment);
//                     id = the SDK's design-parameter id + 2000000; enumerated by index only.
// Indices are dense: the FG_ names in table order, then the DRA_ names in register order, then the DQMA_
// names in byte order of their keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tarv/abi/records.h"
#include "tarv/kit/tables.h"

namespace tarv::framework {
class SettingsStore;
}

namespace tarv::kit {

constexpr std::int32_t kRawRegisterIdBase = 1000000;
constexpr std::int32_t kDesignParameterIdBase = 2000000;
// The hardware applet's events are counted from index 0 up to this many, one mask bit each.
constexpr int kMaxEvents = 64;

// What building the registry asks of the SDK and the hardware applet.
class RegistrySources {
  public:
    virtual ~RegistrySources() = default;
    virtual const ParameterNode* sdkParameterTree() = 0;        // root of port 0, or null
    virtual std::int32_t sdkParameterId(const char* name) = 0;  // 0: no such design parameter
    virtual std::int32_t registerCount() = 0;
    virtual const char* registerName(std::int32_t number) = 0;  // number from 1; may be null
    virtual std::int32_t registerId(const char* name) = 0;
    virtual const HardwareAppletEvent* event(std::int32_t index) = 0;
};

// The FG_ names of a registry table, by name and by index. Depends on the table alone: an applet's one is
// made once and shared by its objects (SharedTables). Where a table names a parameter twice, the later row
// gives its id and description.
class FixedNames {
  public:
    explicit FixedNames(Table<ParameterRow> rows);

    std::size_t size() const { return rows_.size(); }
    const char* nameAt(std::size_t index) const { return rows_[index].fgName; }
    // The row of a name, or null.
    const ParameterRow* find(std::string_view name) const;

  private:
    Table<ParameterRow> rows_;
    std::vector<std::pair<std::string_view, std::size_t>> byName_;  // sorted by name, the row's position
};

struct RegistryInput {
    Table<ParameterRow> parameters;
    Table<EventAliasRow> eventAliases;  // in port order
    int portCount;
    bool directRegisterAccess;       // adds the DRA_ names
    bool exportAllDesignParameters;  // switches on every scalar design parameter of the SDK's tree
    // The reported names are entered once before all aliases (each alias keeps its reverse entry), not
    // again before each port's alias.
    bool aliasesTogether = false;
    // The parameters' names made once for the applet; null: the registry makes its own.
    const FixedNames* fixedNames = nullptr;
};

class ParameterRegistry {
  public:
    // Fills the registry. The settings section (the applet's module name) lists the design parameters to
    // export; with exportAllDesignParameters the scalar nodes of the SDK's tree are switched on in it
    // first (in memory only). Names the sources give as null are skipped and take no index; an event with
    // a null name keeps its index and mask but has no name.
    void build(const RegistryInput& input, RegistrySources& sources, tarv::framework::SettingsStore& settings,
               const std::string& section);

    // Lookups; exact, case-sensitive names. Null or unknown answers nullopt / null.
    std::optional<std::int32_t> idOfName(const char* name) const;  // FG_ and DRA_ names
    const char* nameAt(std::int32_t index) const;
    std::optional<std::int32_t> idAt(std::int32_t index) const;  // nullopt for DQMA_ indices
    std::int32_t count() const { return static_cast<std::int32_t>(fixedCount() + nameByIndex_.size()); }
    std::optional<std::uint64_t> eventMask(const char* name) const;
    const char* eventName(std::uint64_t mask) const;
    // Description of an FG_ name on a port; null for an unknown port or name.
    const char* description(std::int32_t port, const char* name) const;
    // Camera of a DMA index; nullopt outside the applet's ports.
    std::optional<std::int32_t> cameraOfDma(std::int32_t dmaIndex) const {
        if (dmaIndex < 0 || static_cast<std::size_t>(dmaIndex) >= cameraByDma_.size()) return std::nullopt;
        return cameraByDma_[static_cast<std::size_t>(dmaIndex)];
    }
    // The camera of each DMA index (position = DMA index), empty until build(); the dispatchers keep a
    // reference to it.
    const std::vector<std::int32_t>& camerasByDma() const { return cameraByDma_; }
    // The exported design parameters: "DQMA_" + name -> 2000000 + SDK id (for the tree builder).
    const std::map<std::string, std::int32_t, std::less<>>& directAccessIds() const {
        return directAccessIds_;
    }

  private:
    std::size_t fixedCount() const { return fixed_ != nullptr ? fixed_->size() : 0; }
    void addRegisterNames(RegistrySources& sources);
    void addDesignParameterNames(RegistrySources& sources, const tarv::framework::SettingsStore& settings,
                                 const std::string& section);
    void addEvents(const RegistryInput& input, RegistrySources& sources);

    std::vector<std::int32_t> cameraByDma_;
    std::unique_ptr<const FixedNames> ownFixed_;
    const FixedNames* fixed_ = nullptr;  // the FG_ names: first by index, looked up after the DRA_ names
    std::map<std::string, std::int32_t, std::less<>> idByName_;  // DRA_ names
    std::map<std::string, std::int32_t, std::less<>> directAccessIds_;
    std::vector<std::string> nameByIndex_;  // the DRA_ and DQMA_ names, after the FG_ names
    std::map<std::string, std::uint64_t, std::less<>> eventMaskByName_;
    std::map<std::uint64_t, std::string> eventNameByMask_;
};

// The node kinds a design parameter is exported and copied with: the scalar kinds (no arrays).
bool isScalarParameterKind(std::int32_t kind);

// Switches on, in the settings section, every scalar design parameter of an SDK parameter tree: the
// scalar children of every category reached from the root through children and older-root links. Each
// node is visited once, so a malformed tree with a cycle cannot hold start-up.
void switchOnDesignParameters(const ParameterNode* root, tarv::framework::SettingsStore& settings,
                              const std::string& section);

}  // namespace tarv::kit
