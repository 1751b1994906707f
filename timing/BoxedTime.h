// The boxed Time, for formatting and collections; the engine itself passes Time by value.
#pragma once

#include "timing/Time.h"

class BoxedTime : public BoxBase<Time> {
    PACELOT_OBJECT(BoxedTime)
public:
    explicit BoxedTime(Time value);

    String ToString() override; // the long form
    LONG GetHashCode() override;
    // An empty other is false; an object that is not a boxed Time throws "Bad class cast".
    bool Equals(IObject* other) override;
    InterfacePtr<IObject> Clone() override;
};

InterfacePtr<BoxedTime> Box(Time value);
