#include "tarv/test_support/build_paths.h"

#include <mutex>
#include <set>
#include <string>

#include "tarv_test_folders.h"  // generated: TARV_BUILD_FOLDER and TARV_SOURCE_FOLDER of this build

namespace tarv::test_support {
namespace {

// Each path made once; a set's elements never move, so the texts handed out stay valid.
const char* joined(const char* folder, const char* relative) {
    static std::mutex lock;
    static std::set<std::string> paths;
    const std::lock_guard<std::mutex> hold(lock);
    return paths.insert(std::string(folder) + "/" + relative).first->c_str();
}

}  // namespace

const char* inBuild(const char* relative) {
    return joined(TARV_BUILD_FOLDER, relative);
}

const char* inSource(const char* relative) {
    return joined(TARV_SOURCE_FOLDER, relative);
}

}  // namespace tarv::test_support
