// The SDK's own tree of the design parameters of one port, in the ParameterNode layout the applets walk.
// Built once from the register list: categories from the register name's path, node kinds from the
// register description, both refined by the register's attribute words (blank-separated):
//   signed | kind=int|signed|int64|uint64|double|text     node kind (default: width, value kind, count)
//   enum Off=0:FG_OFF On=1                                 enumeration entries (FG name optional)
//   category=A/B  display=Name  unit=ms  min= max= inc= (or step=)
// Default categories: the 2nd and (for names of 4 or more segments) 3rd segment of the name; roots carry
// an FG name (the name's first two segments), sub-categories none; names of fewer segments go to "Design".
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "register_file.h"
#include "tarv/abi/records.h"

namespace pelcore5 {

class ParameterTree {
  public:
    ParameterTree(const RegisterFile& registers, int32_t port);
    ParameterTree(const ParameterTree&) = delete;
    ParameterTree& operator=(const ParameterTree&) = delete;
    ParameterNode* root() { return head_; }

  private:
    struct Category {
        ParameterNode* node;
        std::vector<ParameterNode*> children;
    };
    ParameterNode* newNode(int32_t kind);
    const char* keep(const std::string& text);
    Category& category(const std::vector<std::string>& path, const std::string& rootFgName);
    void addRegister(const Register& reg);

    int32_t port_;
    ParameterNode* head_ = nullptr;
    std::deque<ParameterNode> nodes_;
    std::deque<std::string> texts_;
    std::map<std::string, Category> categories_;
    std::deque<std::vector<const char*>> textArrays_;
    std::deque<std::vector<int32_t>> valueArrays_;
};

}  // namespace pelcore5
