#include "tarv/framework/log_file.h"

#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <sstream>
#include <string>

#include "tarv/platform/platform.h"
#include "tarv/test_support/scratch_dir.h"

using tarv::framework::LogFile;

namespace {

class LogFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        path_ = tarv::platform::tempDirectory() + "tarv-log-" + std::to_string(tarv::platform::processId()) +
                ".txt";
    }
    void TearDown() override { tarv::platform::unlinkFile(path_.c_str()); }
    // The log is a text file: the platform's line ends, read back as "\n".
    std::string contents() const { return tarv::test_support::readTextFile(path_); }
    std::string path_;
};

}  // namespace

// Catches a changed line format (the log is read by tools that match these texts).
TEST_F(LogFileTest, MessageLinesHaveTheirFixedFormats) {
    LogFile log;
    ASSERT_TRUE(log.open(path_));
    log.error("no file");
    log.info("ports", 4);
    log.errorWithInt("width", "FG_WIDTH", -7080);
    log.errorWithDouble("rate", "FG_FRAMERATE", 1.0 / 3.0);
    log.trace("ignored");
    log.traceNote("ignored");
    EXPECT_EQ(contents(),  // flushed line by line, readable before close
              "KestrixIV::Error >> no file;\n"
              "KestrixIV::Info >> ports >> 4;\n"
              "KestrixIV::Error >> width >> FG_WIDTH >> -7080;\n"
              "KestrixIV::Error >> rate >> FG_FRAMERATE >> 0.333333333333;\n");
    log.close();
    log.error("after close");
    EXPECT_EQ(contents().find("after close"), std::string::npos);
}

// Catches doubles written with the process locale's decimal comma.
TEST_F(LogFileTest, DoublesUseTheCConventionsUnderADecimalCommaLocale) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, TARV_DECIMAL_COMMA_LOCALE), nullptr)
        << "locale " TARV_DECIMAL_COMMA_LOCALE " missing (scripts/install-deps)";
    {
        LogFile log;
        ASSERT_TRUE(log.open(path_));
        log.errorWithDouble("gain", "FG_PROCESSING_GAIN", 0.5);
    }
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(contents(), "KestrixIV::Error >> gain >> FG_PROCESSING_GAIN >> 0.5;\n");
}

// Catches a header without its frame or time line.
TEST_F(LogFileTest, HeaderFramesTheTimeBetweenDashLines) {
    {
        LogFile log;
        ASSERT_TRUE(log.open(path_));
        log.writeHeader();
    }
    const std::string dashes(73, '-');
    const std::string text = contents();
    const std::string start = dashes + "\nContents: Log details for Kestrix Dll\n";
    ASSERT_EQ(text.rfind(start, 0), 0u) << text;
    const std::string time = text.substr(start.size(), text.size() - start.size() - dashes.size() - 1);
    EXPECT_EQ(time.size(), 25u) << time;  // "Www Mmm dd hh:mm:ss yyyy\n"
    EXPECT_EQ(time.back(), '\n');
    EXPECT_EQ(text.substr(text.size() - dashes.size() - 1), dashes + "\n");
}
