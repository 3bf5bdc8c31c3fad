// Every cell of the area trigger's two transition tables, written out from the documented tables: the
// trigger suites of the kit and of each applet check the engine against this one list.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace transition_cells {

inline constexpr std::int32_t GEN = 1, EXT = 2, SYN = 3, SW = 4;
inline constexpr std::int32_t ACT = 0, ASY = 1, SST = 2;

// Every cell of the two transition tables, written out from the documented tables (the six cells that
// leave the synchronized mode while stopped as decided: slave off, and generator stop towards the
// generator mode; the change from the external to the synchronized mode while active turns the slave
// selection on after the outputs, as the changes from the other modes do). Blocks: off, on, stop, start,
// clears, restartQ, extOn/extOff, slaveOn/slaveOff, pfOn/pfOff.
struct Cell {
    std::int32_t fromMode, fromState, toMode, toState;
    const char* blocks;
};
inline constexpr Cell kCells[] = {
    {GEN, SST, EXT, SST, ""},
    {GEN, ASY, EXT, ASY, ""},
    {GEN, ACT, EXT, ACT, "off restartQ extOn"},
    {GEN, SST, SW, SST, ""},
    {GEN, ASY, SW, ASY, ""},
    {GEN, ACT, SW, ACT, "off restartQ"},
    {GEN, SST, SYN, SST, "off slaveOn pfOff"},
    {GEN, ASY, SYN, ASY, "slaveOn pfOff"},
    {GEN, ACT, SYN, ACT, "off slaveOn clears on pfOn"},
    {EXT, SST, GEN, SST, "stop"},
    {EXT, ASY, GEN, ASY, "stop"},
    {EXT, ACT, GEN, ACT, "extOff off clears on start"},
    {EXT, SST, SW, SST, ""},
    {EXT, ASY, SW, ASY, ""},
    {EXT, ACT, SW, ACT, "extOff off restartQ"},
    {EXT, SST, SYN, SST, "off slaveOn pfOff"},
    {EXT, ASY, SYN, ASY, "slaveOn pfOff"},
    {EXT, ACT, SYN, ACT, "extOff off slaveOn clears on pfOn"},
    {SW, SST, GEN, SST, "stop"},
    {SW, ASY, GEN, ASY, "stop"},
    {SW, ACT, GEN, ACT, "off clears on start"},
    {SW, SST, EXT, SST, ""},
    {SW, ASY, EXT, ASY, ""},
    {SW, ACT, EXT, ACT, "off restartQ extOn"},
    {SW, SST, SYN, SST, "off slaveOn pfOff"},
    {SW, ASY, SYN, ASY, "slaveOn pfOff"},
    {SW, ACT, SYN, ACT, "off slaveOn clears on pfOn"},
    {SYN, SST, GEN, SST, "slaveOff stop"},
    {SYN, ASY, GEN, ASY, "slaveOff stop"},
    {SYN, ACT, GEN, ACT, "off slaveOff clears on start"},
    {SYN, SST, EXT, SST, "slaveOff"},
    {SYN, ASY, EXT, ASY, "slaveOff"},
    {SYN, ACT, EXT, ACT, "off slaveOff restartQ extOn"},
    {SYN, SST, SW, SST, "slaveOff"},
    {SYN, ASY, SW, ASY, "slaveOff"},
    {SYN, ACT, SW, ACT, "off slaveOff restartQ"},
    {GEN, SST, GEN, ACT, "clears start"},
    {GEN, ASY, GEN, ACT, "clears on start"},
    {GEN, ACT, GEN, SST, "stop"},
    {GEN, ACT, GEN, ASY, "off stop"},
    {GEN, SST, GEN, ASY, "off"},
    {GEN, ASY, GEN, SST, ""},
    {EXT, SST, EXT, ACT, "off restartQ extOn"},
    {EXT, ASY, EXT, ACT, "restartQ extOn"},
    {EXT, ACT, EXT, SST, "extOff"},
    {EXT, ACT, EXT, ASY, "off extOff"},
    {EXT, SST, EXT, ASY, "off"},
    {EXT, ASY, EXT, SST, ""},
    {SW, SST, SW, ACT, "off restartQ"},
    {SW, ASY, SW, ACT, "restartQ"},
    {SW, ACT, SW, SST, ""},
    {SW, ACT, SW, ASY, "off"},
    {SW, SST, SW, ASY, "off"},
    {SW, ASY, SW, SST, ""},
    {SYN, SST, SYN, ACT, "off clears on pfOn"},
    {SYN, ASY, SYN, ACT, "clears on pfOn"},
    {SYN, ACT, SYN, SST, "pfOff"},
    {SYN, ACT, SYN, ASY, "off pfOff"},
    {SYN, SST, SYN, ASY, "off"},
    {SYN, ASY, SYN, SST, ""},
};

inline std::string describe(const Cell& c) {
    std::ostringstream os;
    os << "(" << c.fromMode << "," << c.fromState << ")->(" << c.toMode << "," << c.toState << ") ["
       << c.blocks << "]";
    return os.str();
}

// What the blocks of a cell write, expanded by a suite over its own register names or slots: one member
// per building block. The queued restart is the input downscale clear, a queued start, the sequencer's
// downscale clear, the chain clears and the outputs on.
class TransitionBlocks {
  public:
    virtual void outputsOff() = 0;
    virtual void outputsOn() = 0;
    virtual void generatorStop() = 0;
    virtual void generatorStart(bool queued) = 0;  // clear, queue, rate, pulse forms on, release
    virtual void chainClears() = 0;                // missing-frame reset, every generator's downscale clear
    virtual void inputDownscaleClear() = 0;
    virtual void sequencerDownscaleClear() = 0;
    virtual void externalSelect(bool on) = 0;
    virtual void slaveMode(bool on) = 0;
    virtual void pulseForms(bool on) = 0;

  protected:
    ~TransitionBlocks() = default;
};

// Expands a cell's blocks in order; false for a block name the list does not know.
inline bool expandBlocks(const Cell& c, TransitionBlocks& to) {
    std::istringstream words(c.blocks);
    for (std::string b; words >> b;) {
        if (b == "off") {
            to.outputsOff();
        } else if (b == "on") {
            to.outputsOn();
        } else if (b == "stop") {
            to.generatorStop();
        } else if (b == "start") {
            to.generatorStart(false);
        } else if (b == "clears") {
            to.chainClears();
        } else if (b == "restartQ") {
            to.inputDownscaleClear();
            to.generatorStart(true);
            to.sequencerDownscaleClear();
            to.chainClears();
            to.outputsOn();
        } else if (b == "extOn" || b == "extOff") {
            to.externalSelect(b == "extOn");
        } else if (b == "slaveOn" || b == "slaveOff") {
            to.slaveMode(b == "slaveOn");
        } else if (b == "pfOn" || b == "pfOff") {
            to.pulseForms(b == "pfOn");
        } else {
            return false;
        }
    }
    return true;
}

// The ports a cell runs on: both kinds of port, or only the one with a slave mode when the synchronized
// mode takes part. An applet without a slave port (slavePort -1) runs the cells without that mode only.
inline std::vector<int> portsFor(const Cell& c, int portWithoutSlave, int slavePort) {
    const bool sync = c.fromMode == SYN || c.toMode == SYN;
    if (slavePort < 0) return sync ? std::vector<int>{} : std::vector<int>{portWithoutSlave};
    return sync ? std::vector<int>{slavePort} : std::vector<int>{portWithoutSlave, slavePort};
}

}  // namespace transition_cells
