#include <tarv/abi/errors.h>
#include <tarv/framework/fg_qm_wrapper.h>
#include <tarv/framework/locks.h>
#include <tarv/framework/parameter_info_tree.h>
#include <tarv/framework/xml_writer.h>
#include <tarv/platform/platform.h>

#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace tarv::framework {

std::string escapeXml(const char* text) {
    std::string out;
    if (text == nullptr) return out;
    for (const char* c = text; *c != '\0'; ++c) {
        switch (*c) {
            case '"':
                out += "&quot;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '\'':
                out += "&apos;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += *c;
        }
    }
    return out;
}

std::string makeXmlName(const char* text) {
    std::string out;
    if (text == nullptr) return out;
    for (std::size_t i = 0; text[i] != '\0'; ++i) {
        const char c = text[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool laterOnly = (c >= '0' && c <= '9') || c == '_';
        if (letter || (laterOnly && i > 0)) out += c;
    }
    return out;
}

namespace {

constexpr const char* kGenApiNamespace = "http://www.genicam.org/GenApi/Version_1_0";
constexpr const char* kRawRegisterCategory = "Direct Register Access";

// A category of the written document: subcategories and feature names in the order they were added.
struct XmlCategory {
    std::string name;
    std::vector<std::unique_ptr<XmlCategory>> subcategories;
    std::vector<std::string> features;
};

std::string decimal(std::int64_t value) {
    return platform::formatInt(value);
}
std::string decimal(std::uint64_t value) {
    return platform::formatUInt64(value);
}

std::string element(const char* tag, const std::string& content) {
    return std::string("<") + tag + ">" + content + "</" + tag + ">\n";
}

class GenApiWriter {
  public:
    GenApiWriter(const ParameterInfoTree& tree, const std::string& modelName, int port)
        : tree_(tree), modelName_(modelName), port_(port) {
        root_.name = "Root";
    }

    std::string write() {
        out_ = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n\n";
        writeRegisterDescriptionHead();
        for (const ParameterNode* root = tree_.getRoot(port_); root != nullptr; root = root->next)
            visitCategory(*root);
        writeCategory(root_);
        out_ += "<Port Name=\"DevicePort\"></Port>\n";
        out_ += "</RegisterDescription>\n";
        return std::move(out_);
    }

  private:
    void attribute(const char* name, const std::string& value) {
        out_ += std::string(name) + "=\"" + value + "\"";
    }

    void writeRegisterDescriptionHead() {
        out_ += "<RegisterDescription\n";
        const std::pair<const char*, std::string> attributes[] = {
            {"ModelName", escapeXml(modelName_.c_str())},
            {"VendorName", "Tarvolent"},
            {"StandardNameSpace", "None"},
            {"SchemaMajorVersion", "1"},
            {"SchemaMinorVersion", "0"},
            {"SchemaSubMinorVersion", "1"},
            {"MajorVersion", "1"},
            {"MinorVersion", "0"},
            {"SubMinorVersion", "0"},
            {"ProductGuid", "0"},
            {"VersionGuid", "0"},
            {"xmlns", kGenApiNamespace},
            {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"},
        };
        for (const auto& a : attributes) {
            attribute(a.first, a.second);
            out_ += "\n";
        }
        attribute("xsi:schemaLocation", std::string(kGenApiNamespace) + " GenApiSchema_Version_1_0.xsd");
        out_ += ">\n";
    }

    void visitCategory(const ParameterNode& category) {
        for (std::int32_t i = 0; i < category.value.category.childCount; ++i) {
            const ParameterNode* child = category.value.category.children[i];
            if (child == nullptr) continue;
            if (child->kind == PARAMETER_NODE_CATEGORY)
                visitCategory(*child);
            else
                writeNode(*child, category);
        }
    }

    void writeNode(const ParameterNode& node, const ParameterNode& parent) {
        if (node.exported == 0) return;
        if (parent.name != nullptr && std::strcmp(parent.name, kRawRegisterCategory) == 0) return;
        switch (node.kind) {
            case PARAMETER_NODE_INT32:
            case PARAMETER_NODE_SIGNED_INT32:
                writeIntegerFeature(node);
                break;
            case PARAMETER_NODE_ENUM:
                writeEnumerationFeature(node);
                break;
            case PARAMETER_NODE_STRING:
                writeStringFeature(node);
                break;
            case PARAMETER_NODE_DOUBLE:
                writeFloatFeature(node);
                break;
            default:
                return;  // arrays and 64-bit integers have no GenApi form here
        }
        addFeature(parent.name, node.fgName);
        out_ += "\n\r";
    }

    void addFeature(const char* categoryName, const char* featureName) {
        XmlCategory* category = &root_;
        if (categoryName != nullptr && categoryName[0] != '\0') {
            const std::string name = makeXmlName(categoryName);
            category = nullptr;
            for (const auto& sub : root_.subcategories)
                if (sub->name == name) category = sub.get();
            if (category == nullptr) {
                root_.subcategories.push_back(std::make_unique<XmlCategory>());
                category = root_.subcategories.back().get();
                category->name = name;
            }
        }
        category->features.push_back(makeXmlName(featureName));
    }

    void writeCategory(const XmlCategory& category) {
        out_ += "<Category Name='" + category.name + "' ";
        if (category.name == "Root") out_ += "NameSpace='Standard'";
        out_ += " >\n";
        for (const auto& sub : category.subcategories) out_ += element("pFeature", sub->name);
        for (const auto& feature : category.features) out_ += element("pFeature", feature);
        out_ += "</Category>\n";
        for (const auto& sub : category.subcategories) writeCategory(*sub);
    }

    void writeRegisterAccess(const ParameterNode& node, int length) {
        if (node.id != 0) out_ += element("Address", decimal(std::int64_t{node.id}));
        out_ += element("Length", decimal(std::int64_t{length}));
        const bool readable = (node.access & 1) != 0;
        const bool writable = (node.access & 2) != 0;
        out_ += element("AccessMode", readable && writable ? "RW" : readable ? "RO" : writable ? "WO" : "");
        out_ += element("pPort", "DevicePort");
    }

    void registerStart(const char* tag, const ParameterNode& node, const char* suffix) {
        out_ += std::string("<") + tag + " ";
        attribute("Name", escapeXml(node.fgName) + suffix);
        out_ += ">\n";
    }

    void description(const ParameterNode& node) {
        if (node.name != nullptr && node.name[0] != '\0')
            out_ += element("Description", escapeXml(node.name));
    }

    void pValue(const ParameterNode& node) { out_ += element("pValue", escapeXml(node.fgName) + "_Reg"); }

    void writeIntegerFeature(const ParameterNode& node) {
        registerStart("IntReg", node, "_Reg");
        const bool transferLength =
            node.fgName != nullptr && std::strcmp(node.fgName, "FG_TRANSFER_LEN") == 0;
        writeRegisterAccess(node, transferLength ? 8 : 4);
        out_ += element("Sign", "Signed");
        out_ += element("Endianess", "LittleEndian");
        out_ += "</IntReg>\n";
        out_ += "<Integer Name='" + escapeXml(node.fgName) + "'>\n";
        description(node);
        pValue(node);
        // Kind 1 limits are unsigned 32-bit patterns; kind 11 limits are sign-extended.
        const bool signExtend = node.kind == PARAMETER_NODE_SIGNED_INT32;
        auto limit = [signExtend](std::int32_t v) {
            return decimal(signExtend ? static_cast<std::uint64_t>(static_cast<std::int64_t>(v))
                                      : std::uint64_t{static_cast<std::uint32_t>(v)});
        };
        out_ += element("Min", limit(node.value.int32Value.min));
        out_ += element("Max", limit(node.value.int32Value.max));
        if (node.value.int32Value.inc != 0) out_ += element("Inc", limit(node.value.int32Value.inc));
        out_ += "</Integer>";
    }

    void writeFloatFeature(const ParameterNode& node) {
        registerStart("FloatReg", node, "_Reg");
        writeRegisterAccess(node, 8);
        out_ += element("Endianess", "LittleEndian");
        out_ += "</FloatReg>\n";
        registerStart("Float", node, "");
        description(node);
        pValue(node);
        out_ += element("Min", platform::formatDouble(node.value.doubleValue.min, 12));
        out_ += element("Max", platform::formatDouble(node.value.doubleValue.max, 12));
        out_ += "</Float>";
    }

    void writeStringFeature(const ParameterNode& node) {
        registerStart("StringReg", node, "");
        description(node);
        writeRegisterAccess(node, 4096);
        out_ += "</StringReg>";
    }

    void writeEnumerationFeature(const ParameterNode& node) {
        out_ += "<Enumeration Name='" + escapeXml(node.fgName) + "'>\n";
        description(node);
        // One entry per value, ascending; a later entry of the same value wins; entries without FG name
        // are left out.
        std::map<std::int32_t, const char*> entries;
        const auto& e = node.value.enumeration;
        for (std::int32_t i = 0; i < e.entryCount; ++i)
            if (e.entryFgNames[i] != nullptr) entries[e.entryValues[i]] = e.entryFgNames[i];
        for (const auto& entry : entries) {
            out_ += "<EnumEntry ";
            attribute("Name", escapeXml(entry.second));
            out_ += ">\n";
            out_ += element("Value", decimal(std::int64_t{entry.first}));
            out_ += "</EnumEntry>\n";
        }
        pValue(node);
        out_ += "</Enumeration>\n\n";
        registerStart("IntReg", node, "_Reg");
        writeRegisterAccess(node, 4);
        out_ += element("Sign", "Unsigned");
        out_ += element("Endianess", "LittleEndian");
        out_ += "</IntReg>";
    }

    const ParameterInfoTree& tree_;
    const std::string& modelName_;
    int port_;
    XmlCategory root_;
    std::string out_;
};

}  // namespace

ParameterInfoBuilderXML::ParameterInfoBuilderXML(const ParameterInfoTree& tree, const char* modelName,
                                                 int port)
    : tree_(tree), modelName_(modelName != nullptr ? modelName : ""), port_(port) {}

std::string ParameterInfoBuilderXML::build() const {
    return GenApiWriter(tree_, modelName_, port_).write();
}

std::int32_t copyParameterInfoXml(const ParameterInfoTree& tree, const char* modelName, int port,
                                  char* buffer, std::uint64_t* length) {
    if (length == nullptr) return FG_ERR_INVALID_PARAMETER;
    if (buffer != nullptr && *length == 0) return FG_ERR_BUFFER_TOO_SMALL;
    if (tree.getRoot(port) == nullptr) return FG_ERR_VALUE_NOT_SUPPORTED;
    const std::string document = ParameterInfoBuilderXML(tree, modelName, port).build();
    const std::uint64_t n = document.size();
    if (buffer != nullptr) {
        if (n >= *length) return FG_ERR_BUFFER_TOO_SMALL;
        std::memcpy(buffer, document.data(), n);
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
    tarv::templates::platform::CriticalSectionGuard guard(&parameterLock());
    return setLastError(tarv::framework::copyParameterInfoXml(getParameterInfoTree(), getAppletTypeName(),
                                                              port, buffer, length));
}
