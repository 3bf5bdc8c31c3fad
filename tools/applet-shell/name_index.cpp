/*
 * Builds the shell's name lookups: case-insensitive comparison and edit distance, a port's
 * parameter tree walked into value items and printed lines, the registry's names and ids, and
 * suggestions for a name that matches nothing. The PortTree constructor follows each root's next
 * chain and walks categories depth first, so items and lines come out in tree order. A category
 * adds a line ending in "/" and extends the path of everything below it, while a value node adds
 * an item and a line with its kind and access. nearestNames ranks candidates with editDistance.
 */
#include "name_index.h"

#include <algorithm>
#include <cstring>

#include "format.h"

namespace applet_shell {
namespace {

// Trees deeper than this are taken as broken (a cycle) and not walked further.
constexpr int kMaxTreeDepth = 64;
// Roots beyond this many are taken as a broken chain.
constexpr int kMaxRoots = 1 << 16;

}  // namespace

// Lowers ASCII letters only; every other byte, including non-ASCII, is returned unchanged.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(const std::string& a, const char* b) {
    // A null name or a different byte length fails at once, before any character is compared.
    if (b == nullptr || a.size() != std::strlen(b)) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// An empty part matches at the start of any non-empty text, but not inside an empty one;
// nearestNames only calls this with keys of three or more characters.
bool containsIgnoringCase(const std::string& text, const std::string& part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

// Levenshtein distance kept in a single row: row[j] holds the distance from a's first i characters
// to b's first j, and diagonal carries the previous row's row[j-1]. For example, "widht" and
// "width" are 2 apart (two replacements).
std::size_t editDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min(
                {row[j] + 1, row[j - 1] + 1, diagonal + (lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

PortTree::PortTree(tarv::host::Applet& applet, std::int32_t port) {
    int roots = 0;
    // Stops at a null next, or after kMaxRoots roots so that a cyclic chain cannot loop forever.
    for (const ParameterNode* root = applet.parameterInfo(port); root != nullptr && roots < kMaxRoots;
         root = root->next, ++roots) {
        walk(root, 0, "");
    }
}

void PortTree::walk(const ParameterNode* node, int depth, const std::string& path) {
    // Nodes deeper than kMaxTreeDepth are dropped silently: they get no item and no line.
    if (node == nullptr || depth > kMaxTreeDepth) return;
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    // Only categories have children; any other node is a leaf, recorded with the path of the
    // categories above it.
    if (node->kind != PARAMETER_NODE_CATEGORY) {
        items_.push_back({node, path});
        lines_.push_back(indent + (node->fgName != nullptr ? node->fgName : "?") + "  " + kindName(node) +
                         "  " + accessText(node->access));
        return;
    }
    const std::string name = node->name != nullptr ? node->name : "";
    lines_.push_back(indent + name + "/");
    // Paths join category names with " / ", so "Trigger" below the root becomes "Trigger / Pulse
    // Form Generator 0" one level down.
    const std::string below = path.empty() ? name : path + " / " + name;
    const auto& category = node->value.category;
    // A null children pointer or a childCount of zero or less walks no children.
    for (std::int32_t i = 0; category.children != nullptr && i < category.childCount; ++i)
        walk(category.children[i], depth + 1, below);
}

std::vector<std::pair<std::string, std::int32_t>> registry(tarv::host::Applet& applet) {
    std::vector<std::pair<std::string, std::int32_t>> rows;
    const std::int32_t count = applet.nrOfParameter();
    for (std::int32_t i = 0; i < count; ++i) {
        const char* name = applet.parameterName(i);
        // A null name becomes "", which nearestNames skips.
        rows.emplace_back(name != nullptr ? name : "", applet.parameterId(i));
    }
    return rows;
}

std::vector<std::string> nearestNames(const std::string& key, const std::vector<std::string>& names,
                                      std::size_t count) {
    std::vector<std::pair<std::size_t, std::string>> near;
    if (key.size() > kLongestShown) return {};  // no name is near a text that long
    for (const std::string& name : names) {
        // Empty names and names already taken are skipped; the check scans every kept entry, so
        // the cost grows with the square of the number of names.
        if (name.empty() ||
            std::any_of(near.begin(), near.end(), [&](const auto& n) { return n.second == name; }))
            continue;
        const std::size_t distance = editDistance(key, name);
        // The allowed distance is max(2, key length / 4): a 5-character key allows 2 edits, a
        // 12-character key allows 3. A key of three or more characters that appears inside a name
        // is kept at any distance, so "Width" finds "Device1_Process0_Foo_Width" and ranks it
        // last.
        if (distance <= std::max<std::size_t>(2, key.size() / 4) ||
            (key.size() >= 3 && containsIgnoringCase(name, key))) {
            near.emplace_back(distance, name);
        }
    }
    // The stable sort keeps the order of the given names among equal distances.
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> found;
    for (std::size_t i = 0; i < near.size() && i < count; ++i) found.push_back(near[i].second);
    return found;
}

}  // namespace applet_shell
