/*
 * Writes a GenApi XML register description of one port's parameter tree, with helpers that escape
 * text and turn names into XML names. GenApiWriter walks the port's root categories depth first.
 * For each exported feature it meets, it writes a register element and a value element, then files
 * the feature under an XmlCategory. After the walk it writes Root and each subcategory with their
 * pFeature lists, then the port. ParameterInfoBuilderXML wraps the writer, and
 * copyParameterInfoXml copies the document into a caller's buffer with a size-query protocol. The
 * slot-16 member holds the parameter lock for the whole copy.
 */
#include <tarv/abi/errors.h>
#include <tarv/framework/fg_qm_wrapper.h>
#include <tarv/framework/locks.h>
#include <tarv/framework/parameter_info_tree.h>
#include <tarv/framework/text_buffer.h>
#include <tarv/framework/xml_writer.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace tarv::framework {

namespace {

using namespace std::string_view_literals;

constexpr const char* kEscaped = "\"&'<>";

// Called only with a character of kEscaped, so the default case stands for '>'.
std::string_view entityOf(char c) {
    switch (c) {
        case '"':
            return "&quot;";
        case '&':
            return "&amp;";
        case '\'':
            return "&apos;";
        case '<':
            return "&lt;";
        default:
            return "&gt;";
    }
}

// Appends the text with the five XML escapes; runs without one are copied at once.
void appendEscaped(TextBuffer& out, const char* text) {
    if (text == nullptr) return;
    for (;;) {
        // strcspn gives the length of the run before the next escapable character or the
        // terminator.
        const std::size_t run = std::strcspn(text, kEscaped);
        out.append(std::string_view(text, run));
        // text[run] is either the terminator or a character to escape: "a<b" appends "a", then
        // "&lt;", then "b".
        if (text[run] == '\0') return;
        out.append(entityOf(text[run]));
        text += run + 1;
    }
}

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Appends the XML name of the text: ASCII letters everywhere, digits and '_' after the first position.
void appendXmlName(TextBuffer& out, const char* text) {
    if (text == nullptr) return;
    const std::size_t length = std::strlen(text);
    // Room for every character is asked for once, since characters are only dropped, never added.
    // Only the n characters kept are committed.
    char* to = out.room(length);
    std::size_t n = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = text[i];
        const bool laterOnly = (c >= '0' && c <= '9') || c == '_';
        // Other characters are dropped, not replaced: "1st-Gain" becomes "stGain", because the
        // leading digit and the hyphen are left out.
        if (isLetter(c) || (laterOnly && i > 0)) to[n++] = c;
    }
    out.commit(n);
}

}  // namespace

std::string escapeXml(const char* text) {
    TextBuffer out;
    appendEscaped(out, text);
    return std::string(out.view());
}

std::string makeXmlName(const char* text) {
    TextBuffer out;
    appendXmlName(out, text);
    return std::string(out.view());
}

namespace {

constexpr std::string_view kGenApiNamespace = "http://www.genicam.org/GenApi/Version_1_0";
constexpr std::string_view kRawRegisterCategory = "Direct Register Access";
// Room reserved for a document before it is written; a port's document is some tens of kilobytes.
constexpr std::size_t kDocumentCapacity = 64 * 1024;

// A category of the written document: its XML name and the features filed under it, in the order they
// were added. Only Root has subcategories.
struct XmlCategory {
    std::string name;
    std::vector<const char*> features;  // FG names; written as XML names
};

// root_ and subcategories_ collect the filed features during write(), so an instance serves one
// document.
class GenApiWriter {
  public:
    GenApiWriter(const ParameterInfoTree& tree, const char* modelName, int port, TextBuffer& out)
        : tree_(tree), modelName_(modelName), port_(port), out_(out) {}

    void write() {
        out_.append("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n\n"sv);
        writeRegisterDescriptionHead();
        // A port's root categories form a list through next. Each root is visited with its whole
        // subtree before the categories are written, because the category lists need every filed
        // feature.
        for (const ParameterNode* root = tree_.getRoot(port_); root != nullptr; root = root->next)
            visitCategory(*root);
        writeCategories();
        out_.append("<Port Name=\"DevicePort\"></Port>\n</RegisterDescription>\n"sv);
    }

  private:
    void writeRegisterDescriptionHead() {
        out_.append("<RegisterDescription\nModelName=\""sv);
        appendEscaped(out_, modelName_);
        out_.append("\"\n"sv);
        // Every attribute is written as name="value" on its own line. The values are fixed; only
        // ModelName comes from input and is escaped.
        constexpr std::pair<std::string_view, std::string_view> kAttributes[] = {
            {"VendorName", "Tarvolent"},    {"StandardNameSpace", "None"},
            {"SchemaMajorVersion", "1"},    {"SchemaMinorVersion", "0"},
            {"SchemaSubMinorVersion", "1"}, {"MajorVersion", "1"},
            {"MinorVersion", "0"},          {"SubMinorVersion", "0"},
            {"ProductGuid", "0"},           {"VersionGuid", "0"},
            {"xmlns", kGenApiNamespace},    {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"},
        };
        for (const auto& [name, value] : kAttributes) {
            out_.append(name);
            out_.append("=\""sv);
            out_.append(value);
            out_.append("\"\n"sv);
        }
        out_.append("xsi:schemaLocation=\""sv);
        out_.append(kGenApiNamespace);
        out_.append(" GenApiSchema_Version_1_0.xsd\">\n"sv);
    }

    void visitCategory(const ParameterNode& category) {
        // The raw registers have no GenApi form; the category of the features is found once.
        const bool rawRegisters = category.name != nullptr && category.name == kRawRegisterCategory;
        XmlCategory* filed = nullptr;
        // A nested category is visited where it sits among the children, so its feature elements
        // appear in the output between those of its parent.
        for (std::int32_t i = 0; i < category.value.category.childCount; ++i) {
            const ParameterNode* child = category.value.category.children[i];
            if (child == nullptr) continue;
            if (child->kind == PARAMETER_NODE_CATEGORY) {
                visitCategory(*child);
                continue;
            }
            // A feature is filed only after writeFeature has written it. Unexported children, raw
            // registers and kinds without a GenApi form appear in no category list.
            if (rawRegisters || child->exported == 0 || !writeFeature(*child)) continue;
            // The category is looked up only at its first filed feature, so a category with no
            // written feature adds no subcategory.
            if (filed == nullptr) filed = &categoryNamed(category.name);
            filed->features.push_back(child->fgName);
            out_.append("\n\r"sv);
        }
    }

    // False for the kinds without a GenApi form here (arrays, 64-bit integers).
    bool writeFeature(const ParameterNode& node) {
        switch (node.kind) {
            case PARAMETER_NODE_INT32:
            case PARAMETER_NODE_SIGNED_INT32:
                writeIntegerFeature(node);
                return true;
            case PARAMETER_NODE_ENUM:
                writeEnumerationFeature(node);
                return true;
            case PARAMETER_NODE_STRING:
                writeStringFeature(node);
                return true;
            case PARAMETER_NODE_DOUBLE:
                writeFloatFeature(node);
                return true;
            default:
                return false;
        }
    }

    // Root for a category without a name; otherwise Root's subcategory of the name's XML name, made on
    // first use (categories of one XML name share it).
    XmlCategory& categoryNamed(const char* categoryName) {
        if (categoryName == nullptr || categoryName[0] == '\0') return root_;
        // For example, "Image Size" and "ImageSize" both give "ImageSize" and are filed together.
        const std::string name = makeXmlName(categoryName);
        for (XmlCategory& sub : subcategories_)
            if (sub.name == name) return sub;
        subcategories_.push_back(XmlCategory{name, {}});
        return subcategories_.back();
    }

    // Root lists every subcategory as a pFeature before its own features. Each subcategory then
    // gets its own Category element, in order of first use.
    void writeCategories() {
        writeCategoryHead(root_.name);
        for (const XmlCategory& sub : subcategories_) element("pFeature"sv, sub.name);
        writeFeatureList(root_);
        for (const XmlCategory& sub : subcategories_) {
            writeCategoryHead(sub.name);
            writeFeatureList(sub);
        }
    }

    void writeCategoryHead(std::string_view name) {
        out_.append("<Category Name='"sv);
        out_.append(name);
        // Only a category named Root gets the NameSpace='Standard' attribute.
        out_.append(name == "Root"sv ? "' NameSpace='Standard' >\n"sv : "'  >\n"sv);
    }

    void writeFeatureList(const XmlCategory& category) {
        for (const char* feature : category.features) {
            out_.append("<pFeature>"sv);
            // The FG names are turned into XML names only here, when the list is written.
            appendXmlName(out_, feature);
            out_.append("</pFeature>\n"sv);
        }
        out_.append("</Category>\n"sv);
    }

    // <tag>content</tag> and a line end.
    void open(std::string_view tag) {
        out_.append('<');
        out_.append(tag);
        out_.append('>');
    }
    void close(std::string_view tag) {
        out_.append("</"sv);
        out_.append(tag);
        out_.append(">\n"sv);
    }
    void element(std::string_view tag, std::string_view content) {
        open(tag);
        out_.append(content);
        close(tag);
    }
    void element(std::string_view tag, std::int64_t value) {
        open(tag);
        out_.appendInt(value);
        close(tag);
    }

    void writeRegisterAccess(const ParameterNode& node, std::string_view length) {
        // An id of 0 writes no Address element.
        if (node.id != 0) element("Address"sv, std::int64_t{node.id});
        element("Length"sv, length);
        // Bit 0 means readable and bit 1 writable: 3 gives RW, 1 gives RO, 2 gives WO, and 0 an
        // empty AccessMode.
        const bool readable = (node.access & 1) != 0;
        const bool writable = (node.access & 2) != 0;
        element("AccessMode"sv, readable && writable ? "RW"sv : readable ? "RO"sv : writable ? "WO"sv : ""sv);
        out_.append("<pPort>DevicePort</pPort>\n"sv);
    }

    // <tag Name="<FG name><suffix>"> and a line end.
    void registerStart(std::string_view tagAndName, const ParameterNode& node, std::string_view suffix) {
        out_.append(tagAndName);
        appendEscaped(out_, node.fgName);
        out_.append(suffix);
        out_.append("\">\n"sv);
    }

    void description(const ParameterNode& node) {
        if (node.name == nullptr || node.name[0] == '\0') return;
        out_.append("<Description>"sv);
        appendEscaped(out_, node.name);
        out_.append("</Description>\n"sv);
    }

    void pValue(const ParameterNode& node) {
        out_.append("<pValue>"sv);
        appendEscaped(out_, node.fgName);
        out_.append("_Reg</pValue>\n"sv);
    }

    void writeIntegerFeature(const ParameterNode& node) {
        // The register is named after the feature plus "_Reg", the name that pValue refers to.
        registerStart("<IntReg Name=\""sv, node, "_Reg"sv);
        const bool transferLength =
            node.fgName != nullptr && std::strcmp(node.fgName, "FG_TRANSFER_LEN") == 0;
        // FG_TRANSFER_LEN is the one integer feature with an 8-byte register; every other integer
        // gets 4 bytes.
        writeRegisterAccess(node, transferLength ? "8"sv : "4"sv);
        out_.append("<Sign>Signed</Sign>\n<Endianess>LittleEndian</Endianess>\n</IntReg>\n<Integer Name='"sv);
        appendEscaped(out_, node.fgName);
        out_.append("'>\n"sv);
        description(node);
        pValue(node);
        // Kind 1 limits are unsigned 32-bit patterns; kind 11 limits are sign-extended.
        const bool signExtend = node.kind == PARAMETER_NODE_SIGNED_INT32;
        const auto limit = [&](std::string_view tag, std::int32_t v) {
            open(tag);
            // A limit of -1 is written as 4294967295 for INT32, and as 18446744073709551615 for
            // SIGNED_INT32, because appendUInt writes the sign-extended 64-bit pattern.
            out_.appendUInt(signExtend ? static_cast<std::uint64_t>(static_cast<std::int64_t>(v))
                                       : std::uint64_t{static_cast<std::uint32_t>(v)});
            close(tag);
        };
        limit("Min"sv, node.value.int32Value.min);
        limit("Max"sv, node.value.int32Value.max);
        // An increment of 0 writes no Inc element.
        if (node.value.int32Value.inc != 0) limit("Inc"sv, node.value.int32Value.inc);
        out_.append("</Integer>"sv);
    }

    void writeFloatFeature(const ParameterNode& node) {
        registerStart("<FloatReg Name=\""sv, node, "_Reg"sv);
        writeRegisterAccess(node, "8"sv);
        out_.append("<Endianess>LittleEndian</Endianess>\n</FloatReg>\n"sv);
        registerStart("<Float Name=\""sv, node, ""sv);
        description(node);
        pValue(node);
        out_.append("<Min>"sv);
        // Both limits use kDoubleDigits, 12, as the precision given to appendDouble.
        out_.appendDouble(node.value.doubleValue.min, kDoubleDigits);
        out_.append("</Min>\n<Max>"sv);
        out_.appendDouble(node.value.doubleValue.max, kDoubleDigits);
        out_.append("</Max>\n</Float>"sv);
    }

    void writeStringFeature(const ParameterNode& node) {
        // The string register has no "_Reg" suffix and no separate value element, and its
        // Description comes before the register access.
        registerStart("<StringReg Name=\""sv, node, ""sv);
        description(node);
        writeRegisterAccess(node, "4096"sv);
        out_.append("</StringReg>"sv);
    }

    void writeEnumerationFeature(const ParameterNode& node) {
        out_.append("<Enumeration Name='"sv);
        appendEscaped(out_, node.fgName);
        out_.append("'>\n"sv);
        description(node);
        // One entry per value, ascending; a later entry of the same value wins; entries without FG name
        // are left out. Sorted by (value, position): the last of each run of one value is written.
        const auto& e = node.value.enumeration;
        entries_.clear();
        for (std::int32_t i = 0; i < e.entryCount; ++i)
            if (e.entryFgNames[i] != nullptr) entries_.emplace_back(e.entryValues[i], i);
        // Pairs sort by value, then by index, so equal values keep their source order. Values {2,
        // 1, 2} at indices 0 to 2 sort to (1,1), (2,0), (2,2), and entry 2 is the one written for
        // value 2.
        std::sort(entries_.begin(), entries_.end());
        for (std::size_t k = 0; k < entries_.size(); ++k) {
            if (k + 1 < entries_.size() && entries_[k + 1].first == entries_[k].first) continue;
            out_.append("<EnumEntry Name=\""sv);
            appendEscaped(out_, e.entryFgNames[entries_[k].second]);
            out_.append("\">\n"sv);
            element("Value"sv, std::int64_t{entries_[k].first});
            out_.append("</EnumEntry>\n"sv);
        }
        pValue(node);
        out_.append("</Enumeration>\n\n"sv);
        // The enumeration's register follows its element and is unsigned and 4 bytes wide.
        registerStart("<IntReg Name=\""sv, node, "_Reg"sv);
        writeRegisterAccess(node, "4"sv);
        out_.append("<Sign>Unsigned</Sign>\n<Endianess>LittleEndian</Endianess>\n</IntReg>"sv);
    }

    static constexpr int kDoubleDigits = 12;

    const ParameterInfoTree& tree_;
    const char* modelName_;
    int port_;
    TextBuffer& out_;
    // Root is always written, even when no feature is filed under it.
    XmlCategory root_{"Root", {}};
    std::vector<XmlCategory> subcategories_;
    std::vector<std::pair<std::int32_t, std::int32_t>> entries_;  // (value, entry index)
};

}  // namespace

// A null model name is kept as empty text, so ModelName="" is written.
ParameterInfoBuilderXML::ParameterInfoBuilderXML(const ParameterInfoTree& tree, const char* modelName,
                                                 int port)
    : tree_(tree), modelName_(modelName != nullptr ? modelName : ""), port_(port) {}

void ParameterInfoBuilderXML::write(TextBuffer& out) const {
    GenApiWriter(tree_, modelName_.c_str(), port_, out).write();
}

std::string ParameterInfoBuilderXML::build() const {
    TextBuffer out(kDocumentCapacity);
    write(out);
    return std::string(out.view());
}

std::int32_t copyParameterInfoXml(const ParameterInfoTree& tree, const char* modelName, int port,
                                  char* buffer, std::uint64_t* length) {
    // On entry *length is the buffer size. On success it becomes the document size plus one for
    // the terminator.
    if (length == nullptr) return FG_ERR_INVALID_PARAMETER;
    // A null buffer makes the call a size query, which only sets *length.
    if (buffer != nullptr && *length == 0) return FG_ERR_BUFFER_TOO_SMALL;
    // A port without a root fails before any document is built.
    if (tree.getRoot(port) == nullptr) return FG_ERR_VALUE_NOT_SUPPORTED;
    TextBuffer document(kDocumentCapacity);
    ParameterInfoBuilderXML(tree, modelName, port).write(document);
    const std::uint64_t n = document.size();
    if (buffer != nullptr) {
        // The document needs n + 1 bytes with its terminator: a 100-byte document fits a 101-byte
        // buffer and fails with 100. On this failure *length is left unchanged.
        if (n >= *length) return FG_ERR_BUFFER_TOO_SMALL;
        std::memcpy(buffer, document.data(), n);
        // The rest of the buffer, the terminator included, is filled with zeros.
        std::memset(buffer + n, 0, static_cast<std::size_t>(*length - n));
    }
    *length = n + 1;
    return FG_OK;
}

}  // namespace tarv::framework

// Slot 16: the GenApi description of one port, under the parameter lock so that no limit changes while
// the document is written.
std::int32_t FgQmWrapper::getParameterInfoXML(FgQmWrapper** /*handle*/, std::int32_t port, char* buffer,
                                              std::uint64_t* length) {
    // The lock is taken before the tree is read and held until the copy is done. The result is
    // passed through setLastError.
    tarv::templates::platform::CriticalSectionGuard guard(&parameterLock());
    return setLastError(tarv::framework::copyParameterInfoXml(getParameterInfoTree(), getAppletTypeName(),
                                                              port, buffer, length));
}
