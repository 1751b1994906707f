/*
 * Stores an alarm's fields; each setter changes its own field and leaves the fired flag alone, so
 * giving a fired alarm a new time does not arm it again.
 */
#include "timing/Alarm.h"

#include "runtime/TypeRegistry.h"

PACELOT_DEFINE_CLASS(Alarm, Object, "86C7C1D7-96E0-48EB-BF4B-AA61038EB0D3")

Alarm::Alarm(const Alarm& other)
    : Object(), name_(other.name_), time_(other.time_), text_(other.text_), code_(other.code_),
      fired_(other.fired_) {}

String Alarm::GetName() {
    return name_;
}

void Alarm::SetName(const String& name) {
    name_ = name;
}

Time Alarm::GetTime() {
    return time_;
}

void Alarm::SetTime(Time time) {
    time_ = time;
}

String Alarm::GetText() {
    return text_;
}

void Alarm::SetText(const String& text) {
    text_ = text;
}

BYTE Alarm::GetCode() {
    return code_;
}

void Alarm::SetCode(BYTE code) {
    code_ = code;
}
