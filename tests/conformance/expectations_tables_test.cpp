// The applet's documented rows of its registry, dispatch, defaults, configuration keys and event aliases,
// the texts and enumeration entries of its tree, and the ids its tables do not hold (its instance's
// AppletExpectations, literals each) against its definition.
#include <cstring>
#include <set>
#include <string>

#include "conformance_support.h"

namespace conformance {
namespace {

using tarv::kit::DispatchRow;
using tarv::kit::TreeRow;

const TreeRow* treeRowOf(const tarv::kit::AppletDefinition& d, std::int32_t id, std::int32_t port) {
    for (const TreeRow& row : d.tree)
        if (row.id == id && ((row.ports >> port) & 1) != 0) return &row;
    return nullptr;
}

template <class Row>
bool holdsId(Table<Row> table, std::int32_t id) {
    for (const Row& row : table)
        if (row.id == id) return true;
    return false;
}

bool tableHolds(const tarv::kit::AppletDefinition& d, CountedTable table, std::int32_t id) {
    switch (table) {
        case CountedTable::Parameters:
            return holdsId(d.parameters, id);
        case CountedTable::Dispatch:
            return holdsId(d.dispatch, id);
        case CountedTable::Cache:
            return holdsId(d.cache, id);
        case CountedTable::Tree:
            return holdsId(d.tree, id);
        case CountedTable::Defaults:
            return holdsId(d.defaults, id);
        case CountedTable::ConfigKeys:
            return holdsId(d.configKeys, id);
        default:
            ADD_FAILURE() << "no ids in table " << static_cast<int>(table);
            return true;
    }
}

class ExpectedTables : public ConformanceTest {
  protected:
    const AppletExpectations& expected() const { return under().expected; }
};

// Catches a registry row moved (the enumeration order is observable), another id or name at an index, a
// description changed by a byte, and a help text of another length.
TEST_P(ExpectedTables, RegistryRows) {
    if (expected().registryRows.size() == 0 && expected().descriptions.size() == 0)
        GTEST_SKIP() << "no documented registry rows";
    const Table<tarv::kit::ParameterRow> registry = definition().parameters;
    for (const RegistryRow& r : expected().registryRows) {
        SCOPED_TRACE(::testing::Message() << "index " << r.index);
        ASSERT_LT(r.index, registry.size());
        if (r.fgName != nullptr) {
            EXPECT_STREQ(registry[r.index].fgName, r.fgName);
        }
        if (r.id != kAnyId) {
            EXPECT_EQ(registry[r.index].id, r.id);
        }
        if (r.description != nullptr) {
            EXPECT_STREQ(registry[r.index].description, r.description);
        }
        if (r.descriptionHolds != nullptr) {
            EXPECT_NE(std::string(registry[r.index].description).find(r.descriptionHolds), std::string::npos)
                << registry[r.index].description;
        }
    }
    for (const DescriptionOf& d : expected().descriptions) {
        SCOPED_TRACE(d.fgName);
        const tarv::kit::ParameterRow* found = nullptr;
        for (const tarv::kit::ParameterRow& row : registry)
            if (std::strcmp(row.fgName, d.fgName) == 0) found = &row;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(std::strlen(found->description), d.length);
        if (d.text != nullptr) {
            EXPECT_STREQ(found->description, d.text);
        }
    }
}

// Catches a dispatch row routed, formed or bound other than the applet documents (an operation or
// instance of a numbered family mixed up, the description query moved), and a route given to other ids
// or to another number of them (a read-only id settable, an SDK-forwarded id served by the applet).
TEST_P(ExpectedTables, DispatchRows) {
    if (expected().dispatchRows.size() == 0 && expected().routeIds.size() == 0 &&
        expected().routeCounts.size() == 0)
        GTEST_SKIP() << "no documented dispatch rows";
    const Table<DispatchRow> rows = definition().dispatch;
    for (const DispatchSpot& s : expected().dispatchRows) {
        SCOPED_TRACE(::testing::Message() << "id " << s.id);
        const DispatchRow* found = nullptr;
        std::size_t index = 0;
        for (std::size_t i = 0; i < rows.size() && found == nullptr; ++i) {
            if (rows[i].id == s.id) {
                found = &rows[i];
                index = i;
            }
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->get, s.get);
        EXPECT_EQ(found->set, s.set);
        EXPECT_EQ(found->form, s.form);
        EXPECT_EQ(found->operation, s.operation);
        EXPECT_EQ(found->instance, s.instance);
        if (s.index != kAnyIndex) {
            EXPECT_EQ(index, s.index);
        }
    }
    const auto routeOf = [](const DispatchRow& row, DispatchSide side) {
        return side == DispatchSide::Get ? row.get : row.set;
    };
    for (const RouteIds& r : expected().routeIds) {
        SCOPED_TRACE(::testing::Message() << (r.side == DispatchSide::Get ? "get" : "set") << " route "
                                          << static_cast<int>(r.route));
        std::set<std::int32_t> ids;
        for (const DispatchRow& row : rows)
            if (routeOf(row, r.side) == r.route) ids.insert(row.id);
        EXPECT_EQ(ids, std::set<std::int32_t>(r.ids.begin(), r.ids.end()));
    }
    for (const RouteCount& r : expected().routeCounts) {
        SCOPED_TRACE(::testing::Message() << (r.side == DispatchSide::Get ? "get" : "set") << " route "
                                          << static_cast<int>(r.route));
        std::size_t count = 0;
        for (const DispatchRow& row : rows) count += routeOf(row, r.side) == r.route ? 1 : 0;
        EXPECT_EQ(count, r.count);
    }
}

// Catches a default call reordered, given to another id, in another form or with another value; a
// configuration key moved, renamed, saved, loaded or applied otherwise (a key stored that the first pass
// should not read, a conditional step's condition lost), or written in another form; an event alias moved
// or renamed.
TEST_P(ExpectedTables, DefaultsKeysAndAliases) {
    if (expected().defaultRows.size() == 0 && expected().configKeys.size() == 0 &&
        expected().configKeyRouting.size() == 0 && expected().configKeyForms.size() == 0 &&
        expected().eventAliases.size() == 0)
        GTEST_SKIP() << "no documented defaults, keys or aliases";
    const Table<tarv::kit::DefaultRow> defaults = definition().defaults;
    for (const DefaultSpot& s : expected().defaultRows) {
        SCOPED_TRACE(::testing::Message() << "default " << s.index << " id " << s.id);
        std::size_t index = s.index;
        for (std::size_t i = 0; i < defaults.size() && index == kAnyIndex; ++i)
            if (defaults[i].id == s.id) index = i;
        ASSERT_LT(index, defaults.size());
        const tarv::kit::DefaultRow& row = defaults[index];
        EXPECT_EQ(row.id, s.id);
        if (s.form == tarv::kit::ValueForm::None) continue;
        EXPECT_EQ(row.form, s.form);
        if (s.form == tarv::kit::ValueForm::Double) {
            EXPECT_EQ(row.real, s.value);
        } else {
            EXPECT_EQ(row.int32, static_cast<std::int32_t>(s.value));
        }
    }
    const Table<tarv::kit::ConfigKeyRow> keys = definition().configKeys;
    for (const ConfigKeySpot& k : expected().configKeys) {
        SCOPED_TRACE(::testing::Message() << "key " << k.index);
        ASSERT_LT(k.index, keys.size());
        EXPECT_STREQ(keys[k.index].key, k.key);
    }
    for (const ConfigKeyRouting& k : expected().configKeyRouting) {
        SCOPED_TRACE(::testing::Message() << "key " << k.index);
        ASSERT_LT(k.index, keys.size());
        const tarv::kit::ConfigKeyRow& row = keys[k.index];
        EXPECT_EQ(row.id, k.id);
        EXPECT_EQ(row.save, k.save);
        EXPECT_EQ(row.load, k.load);
        EXPECT_EQ(row.appliedBy, k.appliedBy);
        EXPECT_EQ(row.onlyWhenId, k.onlyWhenId);
        EXPECT_EQ(row.onlyWhenValue, k.onlyWhenValue);
    }
    for (const ConfigKeyForm& k : expected().configKeyForms) {
        SCOPED_TRACE(::testing::Message() << "key " << k.index);
        ASSERT_LT(k.index, keys.size());
        EXPECT_EQ(keys[k.index].form, k.form);
    }
    const Table<tarv::kit::EventAliasRow> aliases = definition().eventAliases;
    for (const EventAliasSpot& a : expected().eventAliases) {
        SCOPED_TRACE(::testing::Message() << "alias " << a.index);
        ASSERT_LT(a.index, aliases.size());
        EXPECT_STREQ(aliases[a.index].eventName, a.eventName);
        EXPECT_STREQ(aliases[a.index].alias, a.alias);
    }
}

void expectEntry(const tarv::kit::EnumerationEntry& entry, std::int32_t value, const char* displayName,
                 const char* fgName) {
    EXPECT_EQ(entry.value, value);
    if (displayName != nullptr) {
        EXPECT_STREQ(entry.displayName, displayName);
    }
    if (fgName != nullptr) {
        EXPECT_STREQ(entry.fgName, fgName);
    }
}

// Catches an Info row of another form (a blob, handle or per-port query answered as a constant), value
// or text.
TEST_P(ExpectedTables, InfoRows) {
    if (expected().infoRows.size() == 0) GTEST_SKIP() << "no documented Info rows";
    for (const InfoRowSpot& s : expected().infoRows) {
        SCOPED_TRACE(s.query);
        const tarv::kit::InfoRow* found = nullptr;
        for (const tarv::kit::InfoRow& row : definition().info)
            if (row.query == s.query) found = &row;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->answer, s.answer);
        EXPECT_EQ(found->value, s.value);
        if (s.text == nullptr) {
            EXPECT_EQ(found->text, nullptr);
        } else {
            EXPECT_STREQ(found->text, s.text);
        }
    }
}

// Catches a tree row's category, display name, unit or text changed by a byte (the micro sign as the
// single byte 0xB5), an enumeration's entries in another order, with other values or names (a port that
// offers a mode it lacks the register for), and the list of tables Info reads in another order.
TEST_P(ExpectedTables, TreeTextsAndEntries) {
    if (expected().treeTexts.size() == 0 && expected().treeEntries.size() == 0 &&
        expected().enumerationEntries.size() == 0)
        GTEST_SKIP() << "no documented tree texts or entries";
    for (const TreeTextValue& t : expected().treeTexts) {
        SCOPED_TRACE(::testing::Message()
                     << "id " << t.id << " port " << t.port << " text " << static_cast<int>(t.field));
        const TreeRow* row = treeRowOf(definition(), t.id, t.port);
        ASSERT_NE(row, nullptr);
        const char* const texts[] = {row->category, row->displayName, row->unit, row->text};
        EXPECT_STREQ(texts[static_cast<int>(t.field)], t.value);
    }
    for (const TreeEntry& e : expected().treeEntries) {
        SCOPED_TRACE(::testing::Message() << "id " << e.id << " port " << e.port << " entry " << e.index);
        const TreeRow* row = treeRowOf(definition(), e.id, e.port);
        ASSERT_NE(row, nullptr);
        ASSERT_LT(e.index, row->entries.size());
        expectEntry(row->entries[e.index], e.value, e.displayName, e.fgName);
    }
    const Table<tarv::kit::EnumerationTable> tables = definition().enumerations;
    for (const EnumerationEntrySpot& e : expected().enumerationEntries) {
        SCOPED_TRACE(::testing::Message() << "table " << e.table << " entry " << e.index);
        ASSERT_LT(e.table, tables.size());
        ASSERT_LT(e.index, tables[e.table].size());
        expectEntry(tables[e.table][e.index], e.value, e.displayName, e.fgName);
    }
}

// Catches an id in a table that the applet does not have there (another family member's colour rows, a
// cached value the applet reads from the hardware).
TEST_P(ExpectedTables, AbsentIds) {
    if (expected().absentIds.size() == 0) GTEST_SKIP() << "no documented absent ids";
    for (const AbsentId& a : expected().absentIds)
        EXPECT_FALSE(tableHolds(definition(), a.table, a.id))
            << "id " << a.id << " in table " << static_cast<int>(a.table);
}

CONFORMANCE_INSTANTIATE(ExpectedTables);

}  // namespace
}  // namespace conformance
