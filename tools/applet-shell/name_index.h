// The shell's index of names: a port's tree walked into its value nodes and printed lines, the applet's
// registry, and the nearest known names of a name that is none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tarv/abi/records.h"
#include "tarv/host/applet.h"

namespace applet_shell {

char lower(char c);
bool equalIgnoringCase(const std::string& a, const char* b);
bool containsIgnoringCase(const std::string& text, const std::string& part);
// Edits (insert, delete, replace) between two names, ignoring case.
std::size_t editDistance(const std::string& a, const std::string& b);

// A port's tree: its value nodes (every root, every category below it), each with the path of the
// categories above it, and the tree's lines as `tree` prints them.
class PortTree {
  public:
    PortTree(tarv::host::Applet& applet, std::int32_t port);
    struct Item {
        const ParameterNode* node;
        std::string path;  // "Trigger / Pulse Form Generator 0"
    };
    const std::vector<Item>& items() const { return items_; }
    const std::vector<std::string>& lines() const { return lines_; }
    const Item* byId(std::int32_t id) const {
        for (const Item& item : items_)
            if (item.node->id == id) return &item;
        return nullptr;
    }
    const ParameterNode* nodeById(std::int32_t id) const {
        const Item* item = byId(id);
        return item != nullptr ? item->node : nullptr;
    }
    const ParameterNode* byName(const std::string& name) const {
        for (const Item& item : items_)
            if (item.node->fgName != nullptr && name == item.node->fgName) return item.node;
        for (const Item& item : items_)
            if (equalIgnoringCase(name, item.node->fgName)) return item.node;
        return nullptr;
    }

  private:
    void walk(const ParameterNode* node, int depth, const std::string& path);

    std::vector<Item> items_;
    std::vector<std::string> lines_;
};

// The registry: FG name and id of every parameter, in the applet's order.
std::vector<std::pair<std::string, std::int32_t>> registry(tarv::host::Applet& applet);

// At most `count` of `names` near `key` (few edits away, or holding it), the nearest first.
std::vector<std::string> nearestNames(const std::string& key, const std::vector<std::string>& names,
                                      std::size_t count);

}  // namespace applet_shell
