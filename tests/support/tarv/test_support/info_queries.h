// Info's answers as a table of queries, checked through an applet library's export without an applet
// object: the result, and the text the query hands out (a design GUID also in the hardware-applet image).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "tarv/host/applet_library.h"
#include "tarv/test_support/scratch_dir.h"

namespace tarv::test_support {

struct InfoQuery {
    const char* what;
    std::int32_t query, index, subIndex;
    const char* name;  // query 4352: the name held at value; else null
    std::int32_t result;
    const char* text;  // the text handed out; null: none
};

// One query's answer; a design GUID (1043, 1044) is also looked up in `image`, the hardware-applet image's
// bytes, unless that is null.
inline void expectInfoAnswer(const host::AppletLibrary& library, const InfoQuery& q,
                             const std::string* image) {
    SCOPED_TRACE(q.what);
    std::string name = q.name != nullptr ? q.name : "";
    const void* text = nullptr;
    EXPECT_EQ(library.exports().Info(q.query, static_cast<std::uint32_t>(q.index),
                                     static_cast<std::uint32_t>(q.subIndex),
                                     q.name != nullptr ? name.data() : nullptr, &text),
              q.result);
    if (q.text == nullptr) {
        EXPECT_EQ(text, nullptr);
        return;
    }
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(static_cast<const char*>(text), q.text);
    if (image != nullptr && (q.query == 1043 || q.query == 1044)) {
        EXPECT_NE(image->find(q.text), std::string::npos);
    }
}

// Every query's answer; the design GUIDs (1043, 1044) are also looked up in the hardware-applet image at
// imagePath, unless that is null (an image that does not hold both).
template <std::size_t N>
void expectInfoAnswers(const host::AppletLibrary& library, const InfoQuery (&queries)[N],
                       const char* imagePath) {
    const std::string image = imagePath != nullptr ? readFile(imagePath) : std::string();
    for (const InfoQuery& q : queries) expectInfoAnswer(library, q, imagePath != nullptr ? &image : nullptr);
}

// A query that answers a number and hands out no text, asked without a name.
struct InfoNumber {
    std::int32_t query, index, subIndex;
    std::int32_t result;
};

// Each number query answers its result and no text (traced as "query/index/sub-index").
template <std::size_t N>
void expectInfoNumbers(const host::AppletLibrary& library, const InfoNumber (&queries)[N]) {
    for (const InfoNumber& n : queries) {
        const std::string what =
            std::to_string(n.query) + "/" + std::to_string(n.index) + "/" + std::to_string(n.subIndex);
        expectInfoAnswer(library, {what.c_str(), n.query, n.index, n.subIndex, nullptr, n.result, nullptr},
                         nullptr);
    }
}

// The icon (1041) is the PNG file at iconPath and the hardware-applet image (1042) the file at imagePath:
// each answers its file's size, the icon its bytes' address too, and the size alone when no address is
// asked for.
inline void expectEmbeddedFiles(const host::AppletLibrary& library, const char* iconPath,
                                const char* imagePath) {
    const auto& exports = library.exports();
    std::uint64_t size = 0;
    const void* data = nullptr;
    ASSERT_EQ(exports.Info(1041, 0, 0, &size, &data), 0);
    EXPECT_EQ(size, readFile(iconPath).size());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::memcmp(data, "\x89PNG", 4), 0);
    size = 0;
    EXPECT_EQ(exports.Info(1041, 0, 0, &size, nullptr), 0);
    EXPECT_EQ(size, readFile(iconPath).size());
    ASSERT_EQ(exports.Info(1042, 0, 0, &size, &data), 0);
    EXPECT_EQ(size, readFile(imagePath).size());
}

}  // namespace tarv::test_support
