/*
 * Builds the parameter-info tree from the register file: each register becomes a leaf node under
 * category nodes. The categories come from the register's "category" attribute or from the
 * segments of its name, and the node's kind, range and enum entries come from its attribute words.
 * Root categories form a doubly linked list starting at head_, while sub-categories and leaves sit
 * in their parent's children array. Nodes, texts and enum arrays live in the tree's own containers
 * and are referenced by raw pointers, so those containers must keep their elements in place while
 * the tree is used.
 */
#include "parameter_tree.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

namespace pelcore5 {
namespace {

// Empty pieces are dropped: "a__b_" split on "_" gives {"a", "b"}.
std::vector<std::string> split(const std::string& text, const char* separators) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find_first_of(separators, start);
        const std::size_t stop = end == std::string::npos ? text.size() : end;
        if (stop > start) parts.push_back(text.substr(start, stop - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

// Joins parts from index from onwards with "_": {"D", "Acq", "Mode", "Select"} from 2 gives
// "Mode_Select".
std::string join(const std::vector<std::string>& parts, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < parts.size(); ++i) out += (i > from ? "_" : "") + parts[i];
    return out;
}

// Attribute words of a register: "key=value" settings, bare words ("signed", "enum"), and after "enum"
// the entries "Display=value" or "Display=value:FG_NAME".
struct Attributes {
    std::map<std::string, std::string> values;
    std::vector<std::string> enumEntries;

    explicit Attributes(const std::string& text) {
        static const char* const keys[] = {"kind", "category", "display", "unit",
                                           "min",  "max",      "inc",     "step"};
        bool inEnum = false;
        for (const std::string& token : split(text, " \t;")) {
            const std::size_t eq = token.find('=');
            const std::string key = token.substr(0, eq);
            const bool known = std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
            // Inside an enum list, a word with "=" whose key is not a known setting is an entry. A
            // known key or a bare word ends the list and is stored as a setting, so "enum Off=0
            // On=1:FG_ON unit=ms" gives two entries and unit "ms".
            if (inEnum && eq != std::string::npos && !known) {
                enumEntries.push_back(token);
                continue;
            }
            inEnum = token == "enum";
            // A bare word is stored with an empty value, so find("signed") tests presence; a
            // repeated key keeps its last value.
            values[key] = eq == std::string::npos ? "" : token.substr(eq + 1);
        }
        if (!values.count("inc") && values.count("step")) values["inc"] = values["step"];
    }
    const std::string* find(const char* key) const {
        const auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }
    template <typename T>
    T number(const char* key, T fallback) const {
        const std::string* text = find(key);
        T value{};
        if (text == nullptr) return fallback;
        // from_chars takes a leading number and ignores the rest, so "12ms" gives 12; a text with
        // no digits, or one out of range, gives the fallback.
        const auto r = std::from_chars(text->data(), text->data() + text->size(), value);
        return r.ec == std::errc() ? value : fallback;
    }
};

int32_t nodeKind(const Register& reg, const Attributes& attributes) {
    const std::string* kind = attributes.find("kind");
    const std::string k = kind ? *kind : "";
    const bool array = reg.elementCount > 1;
    // The order decides the kind: enum entries beat every kind setting, then signed, then the
    // explicit 64-bit kinds, then text and double from either the setting or the register's store
    // kind.
    if (!attributes.enumEntries.empty()) return PARAMETER_NODE_ENUM;
    if (k == "signed" || attributes.find("signed"))
        return reg.widthBits <= 32 ? PARAMETER_NODE_SIGNED_INT32 : PARAMETER_NODE_INT64;
    if (k == "int64") return PARAMETER_NODE_INT64;
    if (k == "uint64") return PARAMETER_NODE_UINT64;
    if (k == "text" || reg.kind == StoreKind::Text) return PARAMETER_NODE_STRING;
    if (k == "double" || reg.kind == StoreKind::Double)
        return array ? PARAMETER_NODE_DOUBLE_ARRAY : PARAMETER_NODE_DOUBLE;
    if (array) return PARAMETER_NODE_INT32_ARRAY;
    // Unsigned integers wider than 32 bits become UINT64 unless kind=int forces INT32; a 48-bit
    // register with no kind gives UINT64.
    return reg.widthBits > 32 && k != "int" ? PARAMETER_NODE_UINT64 : PARAMETER_NODE_INT32;
}

int32_t toInt(const std::string& text) {
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Two's-complement bounds for 1 to 63 bits: 16 bits give -32768 and 32767.
int64_t signedMin(int32_t bits) {
    return bits >= 64 ? std::numeric_limits<int64_t>::min() : -(int64_t{1} << (bits - 1));
}
int64_t signedMax(int32_t bits) {
    return bits >= 64 ? std::numeric_limits<int64_t>::max() : (int64_t{1} << (bits - 1)) - 1;
}

}  // namespace

ParameterTree::ParameterTree(const RegisterFile& registers, int32_t port) : port_(port) {
    for (int32_t number = 1; number <= registers.count(); ++number) addRegister(*registers.byNumber(number));
}

ParameterNode* ParameterTree::newNode(int32_t kind) {
    ParameterNode& node = nodes_.emplace_back();
    // Zeroes every field, including the value union and all pointers, so any field not set later
    // stays 0 or null.
    std::memset(&node, 0, sizeof node);
    node.kind = kind;
    node.port = port_;
    return &node;
}

const char* ParameterTree::keep(const std::string& text) {
    return texts_.emplace_back(text).c_str();
}

namespace {
void link(std::vector<ParameterNode*>& children, ParameterNode* parent, ParameterNode* child) {
    // push_back may reallocate the children vector, so the parent's pointer, count and next index
    // are refreshed after every addition.
    child->indexInParent = static_cast<int32_t>(children.size());
    children.push_back(child);
    parent->value.category.childCount = static_cast<int32_t>(children.size());
    parent->value.category.nextChildIndex = static_cast<int32_t>(children.size());
    parent->value.category.children = children.data();
}
}  // namespace

ParameterTree::Category& ParameterTree::category(const std::vector<std::string>& path,
                                                 const std::string& rootFgName) {
    std::string key;
    Category* parent = nullptr;
    for (std::size_t depth = 0; depth < path.size(); ++depth) {
        // The key holds the whole path, such as "/Acq/Trigger", so equal names under different
        // parents stay separate categories.
        key += "/" + path[depth];
        const auto found = categories_.find(key);
        // An existing category is reused with the FG name it was created with; a later rootFgName
        // for the same root is ignored.
        if (found != categories_.end()) {
            parent = &found->second;
            continue;
        }
        ParameterNode* node = newNode(PARAMETER_NODE_CATEGORY);
        node->name = keep(path[depth]);
        node->depth = static_cast<int32_t>(depth);
        if (parent == nullptr) {
            // Roots carry an FG name and are linked newest first; sub-categories have none.
            node->fgName = keep(rootFgName);
            node->next = head_;
            if (head_) head_->previous = node;
            head_ = node;
        } else {
            node->parentName = keep(parent->node->name);
            link(parent->children, parent->node, node);
        }
        parent = &categories_.emplace(key, Category{node, {}}).first->second;
    }
    // Requires a non-empty path; addRegister ensures this by falling back to "Design".
    return *parent;
}

void ParameterTree::addRegister(const Register& reg) {
    const Attributes attributes(reg.attributes);
    const std::vector<std::string> segments = split(reg.name, "_");
    std::vector<std::string> path;
    std::string rootFgName;
    std::string display = reg.name;
    if (const std::string* given = attributes.find("category")) {
        path = split(*given, "/");
    } else if (segments.size() >= 3) {
        // "D1_Acq_Trigger_Mode" has 4 segments: used is 3, the path is {Acq, Trigger}, the root FG
        // name is "D1_Acq" and the display is "Mode". "D1_Acq_Width" has 3 segments: the path is
        // {Acq} and the display is "Width".
        const std::size_t used = segments.size() >= 4 ? 3 : 2;
        path.assign(segments.begin() + 1, segments.begin() + static_cast<std::ptrdiff_t>(used));
        rootFgName = segments[0] + "_" + segments[1];
        display = join(segments, used);
    }
    // A name with fewer than 3 segments and no category attribute goes under "Design", with
    // "Design" as the root FG name and the full register name as the display.
    if (path.empty()) path.push_back("Design");
    if (rootFgName.empty()) rootFgName = path.front();
    if (const std::string* given = attributes.find("display")) display = *given;

    Category& parent = category(path, rootFgName);
    const int32_t kind = nodeKind(reg, attributes);
    ParameterNode* node = newNode(kind);
    node->name = keep(display);
    node->fgName = reg.name;  // interned: lives as long as the process
    node->access = reg.writable ? 3 : 1;
    node->attribute = 1;
    node->exported = 1;
    node->id = PELCORE5_SIM_DESIGN_ID_BASE + reg.number;
    if (const std::string* unit = attributes.find("unit")) node->unit = keep(*unit);
    const int32_t bits = reg.widthBits;
    auto& v = node->value;
    switch (kind) {
        case PARAMETER_NODE_INT32:
        case PARAMETER_NODE_INT32_ARRAY: {
            const int32_t min = attributes.number<int32_t>("min", 0);
            // Max defaults to the low 32 bits of the mask, so a 12-bit register gives 4095.
            const int32_t max =
                attributes.number<int32_t>("max", static_cast<int32_t>(static_cast<uint32_t>(reg.mask)));
            if (kind == PARAMETER_NODE_INT32) {
                v.int32Value = {min, max, attributes.number<int32_t>("inc", 1), 0, 0, 0, 0};
            } else {
                v.int32Array = {min, max, reg.elementCount, 0, min, 0, 0, 0};
            }
            break;
        }
        case PARAMETER_NODE_SIGNED_INT32:
            v.int32Value = {attributes.number<int32_t>("min", static_cast<int32_t>(signedMin(bits))),
                            attributes.number<int32_t>("max", static_cast<int32_t>(signedMax(bits))),
                            attributes.number<int32_t>("inc", 1),
                            0,
                            0,
                            0,
                            0};
            break;
        case PARAMETER_NODE_INT64:
            v.int64Value = {attributes.number<int64_t>("min", signedMin(bits)),
                            attributes.number<int64_t>("max", signedMax(bits)),
                            attributes.number<int64_t>("inc", 1), 0, 0};
            break;
        case PARAMETER_NODE_UINT64:
            v.uint64Value = {attributes.number<uint64_t>("min", 0),
                             attributes.number<uint64_t>("max", reg.mask),
                             attributes.number<uint64_t>("inc", 1), 0, 0};
            break;
        case PARAMETER_NODE_DOUBLE:
            // Doubles have no width to derive a range from, so they default to 0 to 1e9 with an
            // inc of 0.
            v.doubleValue = {attributes.number<double>("min", 0.0), attributes.number<double>("max", 1.0e9),
                             attributes.number<double>("inc", 0.0), 0, 0};
            break;
        case PARAMETER_NODE_DOUBLE_ARRAY: {
            const double min = attributes.number<double>("min", 0.0);
            v.doubleArray = {min, attributes.number<double>("max", 1.0e9), reg.elementCount, 0, min, 0};
            break;
        }
        case PARAMETER_NODE_ENUM: {
            auto& names = textArrays_.emplace_back();
            auto& fgNames = textArrays_.emplace_back();
            auto& values = valueArrays_.emplace_back();
            for (const std::string& entry : attributes.enumEntries) {
                // "On=1:FG_ON" gives name "On", value 1 and FG name "FG_ON". "Off=0" has no colon
                // and gets a null FG name, and a value that does not parse becomes 0.
                const std::size_t eq = entry.find('='), colon = entry.find(':', eq);
                names.push_back(keep(entry.substr(0, eq)));
                values.push_back(
                    toInt(entry.substr(eq + 1, colon == std::string::npos ? colon : colon - eq - 1)));
                fgNames.push_back(colon == std::string::npos ? nullptr : keep(entry.substr(colon + 1)));
            }
            // The three arrays are parallel, indexed by entry, and the node keeps their data
            // pointers.
            v.enumeration.entryCount = static_cast<int32_t>(names.size());
            v.enumeration.entryNames = names.data();
            v.enumeration.entryValues = values.data();
            v.enumeration.entryFgNames = fgNames.data();
            break;
        }
        default:  // string: no text of its own
            break;
    }
    // The leaf is linked only after its range is set, as its category's last child so far.
    link(parent.children, parent.node, node);
}

}  // namespace pelcore5
