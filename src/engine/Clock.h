#pragma once
#include <cstdint>

namespace rpg::engine {

// The engine's time source, in integer microseconds. Tests drive a manual clock; the executable
// uses the steady clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t nowMicros() const = 0;
};

class ManualClock final : public Clock {
public:
    int64_t nowMicros() const override { return now_; }
    void advance(int64_t micros) { now_ += micros; }

private:
    int64_t now_ = 0;
};

class SteadyClock final : public Clock {
public:
    int64_t nowMicros() const override;
};

// Wall-clock microseconds of the steady clock, for bounds that must hold whatever the engine clock does.
int64_t wallMicros();

}  // namespace rpg::engine
