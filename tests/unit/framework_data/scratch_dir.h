// A fresh directory per test for the files the test writes; removed with everything in it afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

// Owns one directory made under the system temp path; copying is deleted so only one object
// removes it.
class ScratchDir {
  public:
    ScratchDir() {
        // mkdtemp replaces the trailing XXXXXX in place and creates the directory, hence the
        // writable buffer from pattern.data().
        std::string pattern = (std::filesystem::temp_directory_path() / "tarv-fwdata-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchDir() {
        // The error_code form keeps the destructor from throwing; a failed removal is ignored.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string write(const std::string& name, const std::string& content) const {
        // The temporary stream is destroyed at the end of this statement, flushing the content
        // before the path is returned.
        std::ofstream(file(name), std::ios::binary) << content;
        return file(name);
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

  private:
    std::filesystem::path path_;
};
