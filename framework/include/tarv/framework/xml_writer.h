// The GenApi (schema 1.0) register description of one port's parameter-info tree. Every exported integer,
// enumeration, double and string node becomes a register plus a feature that addresses the FG parameter
// id; features are listed in a flat set of categories named after their tree categories. The bytes are
// fixed (peers compare documents): "\n\r" after each feature, numbers in the "C" conventions whatever the
// process locale is, texts passed through byte for byte apart from the five XML escapes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tarv::framework {

class ParameterInfoTree;
class TextBuffer;

// Replaces '"', '&', '\'', '<' and '>' by their entities; every other byte is kept. Null gives "".
std::string escapeXml(const char* text);
// Keeps ASCII letters everywhere and digits and '_' at every position but the first; drops the rest.
std::string makeXmlName(const char* text);

class ParameterInfoBuilderXML {
  public:
    // modelName: the applet type name written as the document's ModelName.
    ParameterInfoBuilderXML(const ParameterInfoTree& tree, const char* modelName, int port);
    virtual ~ParameterInfoBuilderXML() = default;
    // The whole document of the port (empty feature list for a port without roots).
    std::string build() const;
    // The same document appended to the buffer.
    void write(TextBuffer& out) const;

  private:
    const ParameterInfoTree& tree_;
    std::string modelName_;
    int port_;
};

// The buffer protocol of Fg_getParameterInfoXML: -2070 for a null length; -500 for a buffer with length
// 0; -2075 for a port outside 0..3 or without a root category; -500 when the buffer cannot hold the text
// and its NUL (buffer and length untouched); otherwise the text is copied, the rest of the buffer up to
// the length is cleared, the length becomes the text's length + 1 (also when no buffer is given: a size
// query) and the result is 0.
std::int32_t copyParameterInfoXml(const ParameterInfoTree& tree, const char* modelName, int port,
                                  char* buffer, std::uint64_t* length);

}  // namespace tarv::framework
