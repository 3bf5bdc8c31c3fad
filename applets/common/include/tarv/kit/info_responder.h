// Answers the Info export from an applet's Info table. Info runs without an applet object: the answers
// are constants of the table, the embedded image and icon, the handles of the last successful start-up
// in the process, and the value of any FG name of the tables Info names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "tarv/kit/tables.h"

namespace tarv::kit {

struct InfoInput {
    Table<InfoRow> rows;
    // The tables whose FG names query 4352 answers by value: the applet's enumeration tables, or the
    // explicit list of an applet whose map is not exactly their names (AppletDefinition::infoNames).
    Table<EnumerationTable> names;
    int portCount;  // per-port queries accept indices below it
    const void* image;
    std::size_t imageSize;
    const void* icon;
    std::size_t iconSize;
};

class InfoResponder {
  public:
    explicit InfoResponder(const InfoInput& input) : input_(input) {}

    // The Info export's arguments unchanged. A null valueOut or textOut is never written.
    std::int32_t answer(std::int32_t query, std::uint32_t index, std::uint32_t subIndex, void* valueOut,
                        const void** textOut) const;

  private:
    std::int32_t valueOfName(const void* name) const;

    InfoInput input_;
    // Name -> value of every enumeration entry; built on first use, once, whichever thread comes first.
    mutable std::once_flag enumValuesBuilt_;
    mutable std::map<std::string, std::int32_t, std::less<>> enumValues_;
};

}  // namespace tarv::kit
