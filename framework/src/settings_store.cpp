/*
 * Holds key/value settings read from INI-like text files, behind a recursive mutex, with an
 * optional section mode and an optional case-insensitive mode. load parses each line into
 * entries_, keyed by "section::key" or by the bare key and upper-cased when case-insensitive. get,
 * set and keysOfSection normalise their arguments the same way, so their lookups match what load
 * stored. setOptions changes the modes but leaves the stored keys as they are, so keys loaded
 * under one mode may not be found under another.
 */
#include <tarv/framework/settings_store.h>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/trim.hpp>

#include <cstdio>
#include <locale>
#include <vector>

#include "tarv/framework/config_file_parser.h"

namespace tarv::framework {

using tarv::templates::platform::RecursiveMutexGuard;

namespace {

// Files are read with the "C" classification whatever locale the host selected.
const std::locale& classic() {
    return std::locale::classic();
}

std::string trimmed(const std::string& text) {
    return boost::algorithm::trim_copy(text, classic());
}

}  // namespace

SettingsStore::SettingsStore(bool sections, bool caseSensitive)
    : sections_(sections), caseSensitive_(caseSensitive) {}

void SettingsStore::setOptions(bool sections, bool caseSensitive) {
    RecursiveMutexGuard guard(mutex_);
    sections_ = sections;
    caseSensitive_ = caseSensitive;
}

std::string SettingsStore::normalised(const std::string& text) const {
    // The classic locale upper-cases only ASCII letters, so the "::" separator and other bytes
    // stay as they are.
    return caseSensitive_ ? text : boost::algorithm::to_upper_copy(text, classic());
}

bool SettingsStore::load(const std::string& fileName, bool keepExisting, bool overwrite) {
    RecursiveMutexGuard guard(mutex_);
    // Only a regular file within the readers' bound is read: a FIFO would block, a device never end.
    std::FILE* file = text::openRegularFile(fileName.c_str(), "r");
    if (file == nullptr) return false;
    const std::vector<std::string> lines = text::readLines(file);
    std::fclose(file);
    // Entries are cleared only after the file has been opened and read, so a failed open keeps the
    // old entries.
    if (!keepExisting) entries_.clear();

    std::string section;
    for (std::string line : lines) {
        // Everything from the first '#' on is dropped, even inside a value: "a = b#c" stores "b"
        // under "a".
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        if (sections_ && line.front() == '[') {
            // A '[' line of at most two characters, such as "[]", is skipped. A longer one without
            // a closing ']' falls through and is parsed as a key line.
            if (line.size() <= 2) continue;
            if (line.back() == ']') {
                // Names are trimmed inside the brackets: "[ Cam ]" gives "Cam", or "CAM" when
                // case-insensitive.
                section = normalised(trimmed(line.substr(1, line.size() - 2)));
                continue;
            }
        }
        if (sections_ && section.empty()) continue;  // keys before the first section are ignored
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = trimmed(line.substr(0, equals));
        const std::string value = trimmed(line.substr(equals + 1));
        // Key "Gain" under "[Cam]" is stored as "Cam::Gain", or as "CAM::GAIN" when
        // case-insensitive.
        const std::string fullKey = normalised(sections_ ? section + "::" + key : key);
        // With overwrite a later duplicate wins. Otherwise emplace keeps the first value,
        // including one kept from before by keepExisting.
        if (overwrite)
            entries_[fullKey] = value;
        else
            entries_.emplace(fullKey, value);
    }
    return true;
}

std::string SettingsStore::get(const std::string& key, bool* found) const {
    RecursiveMutexGuard guard(mutex_);
    const auto entry = entries_.find(normalised(key));
    const bool hit = entry != entries_.end();
    if (found != nullptr) *found = hit;
    return hit ? entry->second : std::string();
}

bool SettingsStore::set(const std::string& key, const std::string& value) {
    RecursiveMutexGuard guard(mutex_);
    if (key.empty()) return false;
    if (sections_) {
        const auto separator = key.find("::");
        // With sections a key needs a "::" that is neither first nor last: "Cam::Gain" passes,
        // while "::Gain" and "Cam::" fail. Only the first "::" is checked.
        if (separator == std::string::npos || separator == 0 || separator + 2 == key.size()) return false;
    }
    entries_[normalised(key)] = value;
    return true;
}

std::set<std::string> SettingsStore::keysOfSection(const std::string& section) const {
    RecursiveMutexGuard guard(mutex_);
    std::set<std::string> keys;
    if (!sections_) return keys;
    const std::string wanted = normalised(section);
    for (const auto& entry : entries_) {
        const auto separator = entry.first.find("::");
        // Everything before the first "::" must equal the section, so "Cam" does not match
        // "Camera::Gain". The returned keys are the normalised text after the separator.
        if (separator != std::string::npos && entry.first.compare(0, separator, wanted) == 0 &&
            separator == wanted.size())
            keys.insert(entry.first.substr(separator + 2));
    }
    return keys;
}

}  // namespace tarv::framework
