// The applet's tables against each other and against its image and icon: the registry, dispatch, tree,
// cache, defaults, configuration keys, enumerations and Info rows agree, and every listed register is in
// the hardware-applet image as the handlers use it.
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <utility>

#include "conformance_support.h"
#include "tarv/abi/zolbin.h"
#include "tarv/kit/shared_tables.h"

namespace conformance {
namespace {

using tarv::kit::CacheForm;
using tarv::kit::CacheRow;
using tarv::kit::DispatchRoute;
using tarv::kit::DispatchRow;
using tarv::kit::NodeKind;
using tarv::kit::Operation;
using tarv::kit::TreeRow;
using tarv::kit::ValueForm;

bool onPort(const TreeRow& row, int port) {
    return ((row.ports >> port) & 1) != 0;
}

class Tables : public ConformanceTest {
  protected:
    const TreeRow* node(std::int32_t id, int port) const {
        for (const TreeRow& r : definition().tree)
            if (r.id == id && onPort(r, port)) return &r;
        return nullptr;
    }
    const TreeRow* anyNode(std::int32_t id) const {
        for (const TreeRow& r : definition().tree)
            if (r.id == id) return &r;
        return nullptr;
    }
    std::set<std::int32_t> registered() const {
        std::set<std::int32_t> ids;
        for (const tarv::kit::ParameterRow& p : definition().parameters) ids.insert(p.id);
        return ids;
    }
    std::set<std::int32_t> cached() const {
        std::set<std::int32_t> ids;
        for (const CacheRow& c : definition().cache) ids.insert(c.id);
        return ids;
    }
};

// Catches duplicate names or ids, ids in the raw-register range (from 1000000) and lost descriptions.
TEST_P(Tables, RegistryNamesAndIdsUniqueAndInRange) {
    std::set<std::string> names;
    std::set<std::int32_t> ids;
    for (const tarv::kit::ParameterRow& row : definition().parameters) {
        EXPECT_TRUE(names.insert(row.fgName).second) << row.fgName;
        EXPECT_TRUE(ids.insert(row.id).second) << row.fgName;
        EXPECT_GT(row.id, 0) << row.fgName;
        EXPECT_LT(row.id, 1000000) << row.fgName;
        EXPECT_NE(row.description, nullptr) << row.fgName;
    }
}

// Catches a registry id without a dispatch row (its reads would answer -2070), an id dispatched twice, a
// row for an unregistered id other than the description query, and two ids bound to one operation and
// instance.
TEST_P(Tables, OneDispatchRowPerRegistryId) {
    const std::set<std::int32_t> ids = registered();
    std::set<std::int32_t> dispatched;
    std::set<std::pair<Operation, int>> operations;
    for (const DispatchRow& row : definition().dispatch) {
        EXPECT_TRUE(dispatched.insert(row.id).second) << row.id;
        const bool description = row.get == DispatchRoute::Description;
        EXPECT_EQ(ids.count(row.id) == 0, description) << row.id;
        if (description) {
            EXPECT_EQ(row.set, DispatchRoute::ReadOnly);
        }
        if (row.operation != Operation::None) {
            EXPECT_TRUE(operations.insert({row.operation, row.instance}).second) << row.id;
        }
    }
    for (std::int32_t id : ids) EXPECT_EQ(dispatched.count(id), 1u) << id;
}

// Catches dispatch disagreeing with cache and tree: settable ids, value forms, SDK-answered ids.
TEST_P(Tables, DispatchAgreesWithCacheAndTree) {
    const std::set<std::int32_t> cache = cached();
    for (const DispatchRow& row : definition().dispatch) {
        SCOPED_TRACE(row.id);
        if (pendingSetter(under(), row.id)) {
            EXPECT_EQ(row.set, DispatchRoute::ReadOnly);  // until its handler comes
            EXPECT_EQ(cache.count(row.id), 1u);
            continue;
        }
        const bool readOnly = row.set == DispatchRoute::ReadOnly;
        EXPECT_EQ(!readOnly, cache.count(row.id) == 1);
        EXPECT_EQ(readOnly, row.form == ValueForm::None);
        const TreeRow* n = anyNode(row.id);
        EXPECT_EQ(n == nullptr, row.get == DispatchRoute::Sdk || row.get == DispatchRoute::Description);
        if (n == nullptr) continue;
        EXPECT_EQ(!readOnly, (n->access & 2) != 0);
        EXPECT_NE(row.operation, Operation::None);
        if (readOnly) continue;
        switch (n->kind) {
            case NodeKind::Double:
                EXPECT_EQ(row.form, ValueForm::Double);
                break;
            case NodeKind::Int32:
            case NodeKind::Enumeration:
                EXPECT_EQ(row.form, ValueForm::Int32);
                break;
            default:
                EXPECT_EQ(row.form, ValueForm::Pointer);
        }
    }
}

// Catches a cached id cached twice or unknown to the registry (the cache is keyed by registry ids), and an
// array length on a single value.
TEST_P(Tables, CacheIdsUniqueAndRegistered) {
    const std::set<std::int32_t> ids = registered();
    std::set<std::int32_t> seen;
    for (const CacheRow& row : definition().cache) {
        EXPECT_TRUE(seen.insert(row.id).second) << row.id;
        EXPECT_EQ(ids.count(row.id), 1u) << row.id;
        EXPECT_EQ(row.elementCount == 1, row.form != CacheForm::UInt32Array) << row.id;
    }
}

// Catches a node missing or doubled on a port, or one for an unregistered id or an id without a
// description (those have no node).
TEST_P(Tables, EveryDescribedParameterHasOneNodePerPort) {
    for (int port = 0; port < definition().portCount; ++port) {
        std::map<std::int32_t, int> nodes;
        for (const TreeRow& row : definition().tree)
            if (onPort(row, port)) ++nodes[row.id];
        for (const tarv::kit::ParameterRow& p : definition().parameters) {
            const int expected = p.description[0] == '\0' ? 0 : 1;
            const auto it = nodes.find(p.id);
            EXPECT_EQ(it == nodes.end() ? 0 : it->second, expected) << p.fgName << " port " << port;
            if (it != nodes.end()) nodes.erase(it);
        }
        EXPECT_TRUE(nodes.empty()) << "ids outside the registry";
    }
}

// Catches an access code other than 1, 3 or 7, an enumeration without entries (or entries on another
// kind), entries that are not one of the tables the set handlers and Info read, and a missing unit.
TEST_P(Tables, TreeNodesUseTheEnumerationTables) {
    std::set<const tarv::kit::EnumerationEntry*> shared;
    for (const tarv::kit::EnumerationTable& table : definition().enumerations) shared.insert(table.rows);
    for (const TreeRow& row : definition().tree) {
        SCOPED_TRACE(row.displayName);
        EXPECT_TRUE(row.access == 1 || row.access == 3 || row.access == 7);
        EXPECT_EQ(row.kind == NodeKind::Enumeration, row.entries.rows != nullptr);
        if (row.kind == NodeKind::Enumeration) {
            EXPECT_EQ(shared.count(row.entries.rows), 1u);
        }
        EXPECT_NE(row.unit, nullptr);
    }
}

// Catches cache and tree disagreeing: writability, value form, start values outside limits or entries.
TEST_P(Tables, TreeAgreesWithTheCache) {
    for (int port = 0; port < definition().portCount; ++port) {
        for (const CacheRow& c : definition().cache) {
            SCOPED_TRACE(std::to_string(c.id) + " port " + std::to_string(port));
            const TreeRow* row = node(c.id, port);
            ASSERT_NE(row, nullptr);
            EXPECT_NE(row->access & 2, 0);
            switch (row->kind) {
                case NodeKind::Enumeration: {
                    EXPECT_EQ(c.form, CacheForm::Int32);
                    bool listed = false;
                    for (const auto& e : row->entries) listed = listed || e.value == c.start;
                    EXPECT_TRUE(listed);
                    break;
                }
                case NodeKind::Int32:
                    EXPECT_EQ(c.form, CacheForm::Int32);
                    EXPECT_GE(c.start, row->intMin);
                    EXPECT_LE(c.start, row->intMax);
                    break;
                case NodeKind::Double:
                    EXPECT_EQ(c.form, CacheForm::Double);
                    EXPECT_GE(c.start, row->min);
                    EXPECT_LE(c.start, row->max);
                    break;
                case NodeKind::Text:
                    EXPECT_EQ(c.form, CacheForm::Text);
                    break;
                case NodeKind::Int32Array:
                    EXPECT_EQ(c.form, CacheForm::UInt32Array);
                    EXPECT_EQ(c.elementCount, row->elementCount);
                    break;
                default:
                    ADD_FAILURE() << "writable node of a kind the cache cannot hold";
            }
        }
        const std::set<std::int32_t> cache = cached();
        for (const TreeRow& row : definition().tree) {
            if (onPort(row, port) && (row.access & 2) != 0) {
                EXPECT_EQ(cache.count(row.id), 1u) << row.displayName;
            }
        }
    }
}

// Catches a default for an id that cannot be set, in another form than its dispatch row reads, or with a
// value outside its node's limits or entries on some port.
TEST_P(Tables, DefaultsAreLegalValues) {
    for (const tarv::kit::DefaultRow& d : definition().defaults) {
        SCOPED_TRACE(d.id);
        const DispatchRow* r = row(d.id);
        ASSERT_NE(r, nullptr);
        EXPECT_NE(r->set, DispatchRoute::ReadOnly);
        EXPECT_EQ(r->form, d.form);
        for (int port = 0; port < definition().portCount; ++port) {
            const TreeRow* n = node(d.id, port);
            ASSERT_NE(n, nullptr) << port;
            if (n->kind == NodeKind::Enumeration) {
                bool listed = false;
                for (const auto& e : n->entries) listed = listed || e.value == d.int32;
                EXPECT_TRUE(listed) << port;
            } else if (n->kind == NodeKind::Double) {
                EXPECT_GE(d.real, n->min);
                EXPECT_LE(d.real, n->max);
            } else {
                EXPECT_GE(d.int32, n->intMin);
                EXPECT_LE(d.int32, n->intMax);
            }
        }
    }
}

// Catches a configuration key that is not its id's FG name, listed twice, in another form than the id's
// cache, loaded although it cannot be set, or applied by an id that is not a key loaded before it.
TEST_P(Tables, ConfigurationKeysAgreeWithRegistryAndCache) {
    std::map<std::int32_t, std::string> names;
    for (const tarv::kit::ParameterRow& p : definition().parameters) names[p.id] = p.fgName;
    std::map<std::int32_t, CacheForm> forms;
    for (const CacheRow& c : definition().cache) forms[c.id] = c.form;
    std::set<std::int32_t> keys;
    for (const tarv::kit::ConfigKeyRow& key : definition().configKeys) {
        SCOPED_TRACE(key.key);
        EXPECT_TRUE(keys.insert(key.id).second);
        ASSERT_EQ(names.count(key.id), 1u);
        EXPECT_EQ(names[key.id], key.key);
        const bool loaded = key.load != tarv::kit::ConfigLoad::Skip;
        if (loaded) {
            ASSERT_EQ(forms.count(key.id), 1u) << "a loaded key is settable";
        }
        if (forms.count(key.id) == 1) {
            const CacheForm expected = key.form == tarv::kit::ConfigForm::Double ? CacheForm::Double
                                       : key.form == tarv::kit::ConfigForm::Text ? CacheForm::Text
                                                                                 : CacheForm::Int32;
            EXPECT_EQ(forms[key.id], expected);
        }
        if (key.appliedBy != 0) {
            EXPECT_EQ(forms.count(key.appliedBy), 1u) << key.appliedBy;
        }
        if (key.onlyWhenId != 0) {
            EXPECT_EQ(forms.count(key.onlyWhenId), 1u) << key.onlyWhenId;
        }
    }
}

// Catches a value twice in one enumeration, an FG name with two values across tables, and a table listed
// twice (Info answers the value of a name from these tables).
TEST_P(Tables, EnumerationValuesUniqueAndNamesConsistent) {
    std::map<std::string, std::int32_t> valueByName;
    std::set<const tarv::kit::EnumerationEntry*> tables;
    for (const tarv::kit::EnumerationTable& table : definition().enumerations) {
        EXPECT_TRUE(tables.insert(table.rows).second);
        std::set<std::int32_t> seen;
        for (const tarv::kit::EnumerationEntry& entry : table) {
            EXPECT_TRUE(seen.insert(entry.value).second) << entry.fgName;
            const auto it = valueByName.emplace(entry.fgName, entry.value).first;
            EXPECT_EQ(it->second, entry.value) << entry.fgName;
        }
    }
}

// Catches an Info query listed twice or out of order (the responder may search the rows by query).
TEST_P(Tables, InfoQueriesAscendAndAreUnique) {
    for (std::size_t i = 1; i < definition().info.size(); ++i)
        EXPECT_LT(definition().info[i - 1].query, definition().info[i].query) << definition().info[i].query;
}

// Catches a register listed twice, and a role, port and instance claimed by two rows (components find
// their registers by role), and a port outside the applet's.
TEST_P(Tables, RegisterNamesAndRolesAreUnique) {
    std::set<std::string> names;
    std::set<std::tuple<tarv::kit::RegisterRole, int, int>> keys;
    for (const tarv::kit::RegisterRow& row : definition().registers) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_TRUE(keys.insert({row.role, row.port, row.instance}).second) << row.name;
        EXPECT_LT(row.port, definition().portCount) << row.name;
        EXPECT_GE(row.port, tarv::kit::kAllPorts) << row.name;
    }
}

// The image as the applet meets it: read by the hardware-applet runtime of the simulated board.
class Image : public ConformanceTest {
  protected:
    void SetUp() override {
        ConformanceTest::SetUp();
        image_ = zolbin_load_file(under().imagePath, ZOLBIN_LOAD_REVISION, ZOLBIN_LOAD_FLAGS);
        ASSERT_NE(image_, nullptr) << "image not readable: " << under().imagePath;
    }
    void TearDown() override {
        if (image_ != nullptr) zolbin_release(image_);
    }
    HardwareApplet* image_ = nullptr;
};

// Catches a listed register missing from the image, or with writability or board-wide scope that disagree.
TEST_P(Image, HoldsEveryListedRegisterAsTheHandlersUseIt) {
    for (const tarv::kit::RegisterRow& row : definition().registers) {
        SCOPED_TRACE(row.name);
        const std::int32_t id = zolbin_register_id(image_, row.name);
        ASSERT_GT(id, 0);
        ZolbinSimRegister r{};
        ASSERT_EQ(zolbin_sim_register_by_id(image_, id, &r), 0);
        const bool written =
            (static_cast<int>(row.use) & static_cast<int>(tarv::kit::RegisterUse::Written)) != 0;
        EXPECT_EQ(r.writable != 0, written);
        EXPECT_EQ(r.boardWide != 0, row.port == tarv::kit::kAllPorts);
        EXPECT_EQ(zolbin_register_width(image_, r.id), r.widthBits);
    }
}

// Catches an aliased event missing, of another kind, or behind a gap in the indices (counting stops there).
TEST_P(Image, ReportsTheAliasedEvents) {
    std::set<std::string> events;
    for (std::int32_t index = 0; index < 64; ++index) {
        const HardwareAppletEvent* e = zolbin_event(image_, index);
        if (e == nullptr) break;
        if (e->kind == 1) events.insert(e->name);
    }
    for (const tarv::kit::EventAliasRow& alias : definition().eventAliases)
        EXPECT_EQ(events.count(alias.eventName), 1u) << alias.eventName;
}

// Catches an icon that is not a PNG image (Info hands it out as PNG data).
TEST_P(Image, IconIsAPngImage) {
    const std::string icon = readFile(under().iconPath);
    const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                 0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    ASSERT_GE(icon.size(), sizeof png) << under().iconPath;
    EXPECT_EQ(std::memcmp(icon.data(), png, sizeof png), 0);
}

// Catches what the kit derives once from the tables made twice when objects start on two threads at
// once, or answering otherwise than the tables: a register slot by role that the list's own search does
// not give, an FG name found with another row, an operation's id that the dispatch rows' own search does
// not give.
TEST_P(Tables, SharedTablesAreMadeOnceAndAnswerAsTheTables) {
    std::vector<const tarv::kit::SharedTables*> made(4, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < made.size(); ++t)
        threads.emplace_back([&, t] { made[t] = &tarv::kit::SharedTables::of(definition()); });
    for (std::thread& thread : threads) thread.join();
    for (const tarv::kit::SharedTables* m : made) EXPECT_EQ(m, made[0]);
    const tarv::kit::SharedTables& shared = *made[0];

    const auto roles = static_cast<int>(tarv::kit::RegisterRole::Count);
    for (int r = 0; r <= roles; ++r) {
        const auto role = static_cast<tarv::kit::RegisterRole>(r);
        for (int port = tarv::kit::kAllPorts; port <= definition().portCount; ++port) {
            for (int instance = 0; instance < 8; ++instance) {
                ASSERT_EQ(shared.registerSlots().find(role, port, instance),
                          tarv::kit::findRegisterSlot(definition().registers, role, port, instance))
                    << "role " << r << " port " << port << " instance " << instance;
            }
        }
    }
    const auto operations = static_cast<int>(tarv::kit::Operation::Count);
    for (int o = 0; o <= operations; ++o) {
        const auto operation = static_cast<tarv::kit::Operation>(o);
        for (int instance = -1; instance < 8; ++instance) {
            ASSERT_EQ(shared.operationIds().find(operation, instance),
                      tarv::kit::findOperationId(definition().dispatch, operation, instance))
                << "operation " << o << " instance " << instance;
        }
    }
    ASSERT_EQ(shared.fixedNames().size(), definition().parameters.size());
    for (const tarv::kit::ParameterRow& row : definition().parameters) {
        EXPECT_EQ(shared.fixedNames().find(row.fgName), &row) << row.fgName;
        EXPECT_EQ(shared.fixedNames().find(std::string(row.fgName) + "_"), nullptr);
    }
}

CONFORMANCE_INSTANTIATE(Tables);
CONFORMANCE_INSTANTIATE(Image);

}  // namespace
}  // namespace conformance
