// Shading coefficient loads of the simulated board. A register named "<buffer>LoadCoefficients" loads
// the files named in the text registers "<buffer>CoefficientFile<separator><k>" (k = 0, 1, ... while
// such a register exists) of the same DMA index when 1 is written to it, as the hardware does: each
// file is read through gatrix, and the board keeps its size and the samples at the spots a test named.
// A file that cannot be read fails the write.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "pelcore5_sim.h"
#include "register_file.h"

namespace pelcore5 {

struct LoadedCoefficientFile {
    std::string fileName;
    int32_t loads = 0;
    int32_t width = 0, height = 0, bitsPerSample = 0;
    std::vector<Pelcore5SimSpot> spots;
    std::vector<uint32_t> samples;
};

class CoefficientLoads {
  public:
    // Whether a write of this value to this register is a load command.
    static bool isLoad(const Register& reg, const void* value, int32_t type);
    // Reads the files of the load register's buffer; 0, or -2076 when a named file cannot be read.
    int32_t load(const RegisterFile& registers, const Register& loadRegister, int32_t dmaIndex,
                 const std::vector<Pelcore5SimSpot>& spots);
    // What the latest load read from the file named in this coefficient-file register; null when none.
    const LoadedCoefficientFile* loaded(const Register& fileRegister, int32_t dmaIndex) const;

  private:
    std::map<std::pair<int32_t, int32_t>, LoadedCoefficientFile> files_;  // (register number, DMA index)
};

}  // namespace pelcore5
