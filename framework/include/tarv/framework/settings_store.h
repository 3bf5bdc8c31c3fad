// Text settings read from an ini-style file ("inspect.conf"): keys carry their section as
// "SECTION::key"; "#" starts a comment; keys and values are trimmed. Every operation holds the store's
// recursive mutex, so one store may be shared between threads.
#pragma once

#include <tarv/framework/locks.h>

#include <map>
#include <set>
#include <string>

namespace tarv::framework {

class SettingsStore {
  public:
    // sections: keys are stored as section "::" key and "[section]" lines are recognised.
    // caseSensitive off: section names and keys are upper-cased when read, stored, looked up or listed.
    SettingsStore(bool sections, bool caseSensitive);

    // Replaces both options; entries already stored are kept as they are.
    void setOptions(bool sections, bool caseSensitive);
    // Reads a file. keepExisting off: the entries are cleared first. overwrite off: the first value of a
    // key wins, also against entries already stored. False when the file cannot be opened, is not a
    // regular file or is larger than the framework's readers read (nothing changes then).
    bool load(const std::string& fileName, bool keepExisting, bool overwrite);
    // The value stored under the key, or the empty text; *found (when given) tells which.
    std::string get(const std::string& key, bool* found = nullptr) const;
    // Stores a value, replacing an earlier one. False for an empty key and, with sections on, for a key
    // without "::", one that begins with "::" or one with nothing after its first "::".
    bool set(const std::string& key, const std::string& value);
    // The names after the first "::" of every key whose text before it equals the section, in ascending
    // byte order; empty with sections off.
    std::set<std::string> keysOfSection(const std::string& section) const;

  private:
    std::string normalised(const std::string& text) const;

    std::map<std::string, std::string> entries_;
    bool sections_;
    bool caseSensitive_;
    mutable tarv::templates::platform::RecursiveMutex mutex_;
};

}  // namespace tarv::framework
