// An applet's Info export asked, without an applet object, a table of queries with their documented
// answers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "tarv/host/applet_library.h"

namespace tarv::test_support {

struct InfoQuery {
    const char* what;
    std::int32_t query, index, subIndex;
    const char* name;  // query 4352: the name held at value; else null
    std::int32_t result;
    const char* text;  // the text written to data; null: data left alone
};

// Asks every query of the table. The design's GUIDs (queries 1043 and 1044) are also recorded in the
// hardware-applet image at imagePath.
template <std::size_t N>
void expectInfoAnswers(const host::AppletExports& exports, const InfoQuery (&queries)[N],
                       const char* imagePath) {
    std::ifstream in(imagePath, std::ios::binary);
    const std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(image.empty()) << imagePath;
    static const char kUntouched[] = "untouched";
    for (const InfoQuery& q : queries) {
        SCOPED_TRACE(q.what);
        char nameBuffer[64] = {};
        if (q.name != nullptr) std::strncpy(nameBuffer, q.name, sizeof nameBuffer - 1);
        void* value = q.name != nullptr ? static_cast<void*>(nameBuffer) : nullptr;
        const void* text = kUntouched;
        EXPECT_EQ(exports.Info(q.query, static_cast<std::uint32_t>(q.index),
                               static_cast<std::uint32_t>(q.subIndex), value, &text),
                  q.result);
        if (q.text == nullptr) {
            EXPECT_EQ(text, kUntouched);
            continue;
        }
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(static_cast<const char*>(text), q.text);
        if (q.query == 1043 || q.query == 1044) {
            EXPECT_NE(image.find(q.text), std::string::npos);
        }
    }
}

}  // namespace tarv::test_support
