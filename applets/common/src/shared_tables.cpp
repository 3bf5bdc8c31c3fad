/*
 * Builds the lookup structures for an applet definition once and returns the same instance
 * afterwards. of keys a mutex-guarded map by the definition's address. Two equal definitions at
 * different addresses therefore get separate tables, and entries stay until the program ends.
 */
#include "tarv/kit/shared_tables.h"

#include <map>
#include <memory>
#include <mutex>

namespace tarv::kit {

namespace {

// The tree plan's input: the definition's tree rows, registry and category separator.
TreeTables treeTables(const AppletDefinition& d) {
    TreeTables tables{};
    tables.rows = d.tree;
    tables.parameters = d.parameters;
    tables.categorySeparator = d.treeCategorySeparator;
    return tables;
}

}  // namespace

const SharedTables& SharedTables::of(const AppletDefinition& definition) {
    static std::mutex mutex;
    static std::map<const AppletDefinition*, std::unique_ptr<const SharedTables>> made;
    const std::lock_guard<std::mutex> lock(mutex);
    // operator[] inserts a null pointer on the first lookup, which the next line fills.
    std::unique_ptr<const SharedTables>& tables = made[&definition];
    if (tables == nullptr) tables = std::make_unique<const SharedTables>(definition);
    return *tables;
}

SharedTables::SharedTables(const AppletDefinition& d)
    : treePlan_(treeTables(d)),
      fixedNames_(d.parameters),
      registerSlots_(d.registers),
      operationIds_(d.dispatch) {}

}  // namespace tarv::kit
