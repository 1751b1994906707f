/*
 * Gives a boxed bool its text, hash, equality and ordering. Equals turns an empty cast result into
 * false, while CompareTo answers null itself before casting.
 */
#include "text/Boolean.h"

PACELOT_DEFINE_CLASS(Boolean, BoxBase<bool>, "40750638-AB51-4B41-8656-58C23B02A10E", IComparable)

Boolean::Boolean(bool value) : BoxBase<bool>(value) {}

String Boolean::ToString() {
    return GetValue() ? u"true" : u"false";
}

LONG Boolean::GetHashCode() {
    return GetValue() ? 0 : 1;
}

bool Boolean::Equals(IObject* other) {
    InterfacePtr<Boolean> same = TryClassCast<Boolean>(other);
    return !same.IsEmpty() && same->GetValue() == GetValue();
}

LONG Boolean::CompareTo(IObject* other) {
    if (other == nullptr) {
        return 1;
    }
    InterfacePtr<Boolean> same = ClassCast<Boolean>(other);
    // With false as 0 and true as 1, false sorts first: false against true gives -1.
    return static_cast<LONG>(GetValue()) - static_cast<LONG>(same->GetValue());
}

InterfacePtr<IObject> Boolean::Clone() {
    return MakeObject<Boolean>(GetValue());
}
