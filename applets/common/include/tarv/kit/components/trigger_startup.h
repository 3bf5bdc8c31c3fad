// What start-up does to each port's trigger channel after the camera simulator's start values: outputs
// off, the trigger generator stopped, outputs on. The applet's trigger system implements it; a step throws
// an int code on a failed write.
#pragma once

namespace tarv::kit {

class TriggerStartupSteps {
  public:
    virtual void outputsOff(int port) = 0;
    virtual void stopGenerator(int port) = 0;
    virtual void outputsOn(int port) = 0;

  protected:
    ~TriggerStartupSteps() = default;
};

}  // namespace tarv::kit
