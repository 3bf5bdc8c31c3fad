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

template <std::size_t N>
void expectInfoAnswers(const host::AppletLibrary& library, const InfoQuery (&queries)[N],
                       const char* imagePath) {
    const std::string image = readFile(imagePath);
    for (const InfoQuery& q : queries) {
        SCOPED_TRACE(q.what);
        std::string name = q.name != nullptr ? q.name : "";
        const void* text = nullptr;
        EXPECT_EQ(library.exports().Info(q.query, static_cast<std::uint32_t>(q.index),
                                         static_cast<std::uint32_t>(q.subIndex),
                                         q.name != nullptr ? name.data() : nullptr, &text),
                  q.result);
        if (q.text == nullptr) {
            EXPECT_EQ(text, nullptr);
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
