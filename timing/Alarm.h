// A daily alarm of a clock: a time of day, and the code and text handed to the presenter
// when it goes off. It is armed until raised, then fired until the check re-arms it.
#pragma once

#include "runtime/Object.h"
#include "timing/Time.h"

class Alarm : public Object {
    PACELOT_OBJECT(Alarm)
public:
    Alarm() = default;
    // Copies all five fields, fired included.
    explicit Alarm(const Alarm& other);

    virtual String GetName();
    virtual void SetName(const String& name);
    // Milliseconds since midnight.
    virtual Time GetTime();
    virtual void SetTime(Time time);
    virtual String GetText();
    virtual void SetText(const String& text);
    virtual BYTE GetCode();
    virtual void SetCode(BYTE code);

    bool IsFired() const noexcept { return fired_; }
    void SetFired() noexcept { fired_ = true; }
    void ClearFired() noexcept { fired_ = false; }

private:
    String name_;
    Time time_;
    String text_;
    BYTE code_ = 0;
    bool fired_ = false;
};
