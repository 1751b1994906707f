/*
 * Tests the enumerators that a registry key hands out for its sub-keys and its values. An
 * enumerator starts before the first name, moves with MoveNext or Next, and starts over with
 * Reset. It keeps depending on its key: names added later can be too long for it, and closing the
 * key makes it fail.
 */
#include "tests/system/SettingsRegistry.h"

#include <vector>

using systemtesting::SettingsKeyTest;
using testsupport::ThrowsMessage;

namespace {

class RegistryEnumTest : public SettingsKeyTest {
protected:
    // Collects from the current position to the end and so uses the enumerator up; a second call
    // gives nothing until Reset.
    static std::vector<String> Remaining(IStringEnum& names) {
        std::vector<String> found;
        String name;
        while (names.Next(name)) {
            found.push_back(name);
        }
        return found;
    }
};

TEST_F(RegistryEnumTest, AKeyWithoutSubKeysEndsAtOnceWithAnEmptyName) {
    key_->SetLong(u"value", 1);
    InterfacePtr<IStringEnum> names = key_->GetSubKeyNames();
    EXPECT_FALSE(names->MoveNext());
    EXPECT_EQ(names->Current(), u"");
    // Starts with text in it, to show that Next clears the variable at the end and does not leave
    // the old name there.
    String filled = u"old";
    EXPECT_FALSE(names->Next(filled));
    EXPECT_EQ(filled, u"");
}

TEST_F(RegistryEnumTest, SubKeyNamesComeInOrderAndAgainAfterReset) {
    key_->CreateSubKey(u"Zulu");
    key_->CreateSubKey(u"alpha\\inner");
    key_->CreateSubKey(u"Mike");
    InterfacePtr<IStringEnum> names = key_->GetSubKeyNames();
    // The order ignores case: by character code "alpha" would come last. Only direct children are
    // listed, so "inner" does not appear.
    const std::vector<String> expected = {u"alpha", u"Mike", u"Zulu"};
    EXPECT_EQ(Remaining(*names), expected);
    EXPECT_EQ(names->Current(), u"") << "the end leaves no current name";
    EXPECT_FALSE(names->MoveNext()) << "the end stays the end";
    names->Reset();
    EXPECT_EQ(Remaining(*names), expected);
}

TEST_F(RegistryEnumTest, ValueNamesListTheValuesOnly) {
    key_->SetString(u"OptionName", u"x");
    key_->SetLong(u"OptionAge", 1);
    key_->CreateSubKey(u"NotAValue");
    InterfacePtr<IStringEnum> names = key_->GetValueNames();
    EXPECT_EQ(Remaining(*names), (std::vector<String>{u"OptionAge", u"OptionName"}));
}

TEST_F(RegistryEnumTest, ACloneGoesOnFromTheSamePositionOnItsOwn) {
    for (const WCHAR* name : {u"a", u"b", u"c"}) {
        key_->SetLong(name, 0);
    }
    InterfacePtr<IStringEnum> names = key_->GetValueNames();
    ASSERT_TRUE(names->MoveNext());
    // Clone is reached by querying for ICloneable, and its result is queried back to IStringEnum.
    InterfacePtr<IStringEnum> clone = InterfacePtr<ICloneable>(names)->Clone();
    EXPECT_EQ(clone->Current(), u"") << "a clone starts without a current name";
    EXPECT_EQ(Remaining(*clone), (std::vector<String>{u"b", u"c"}));
    EXPECT_EQ(names->Current(), u"a");
    // Running the clone to its end has not moved the original, which still continues after "a".
    EXPECT_EQ(Remaining(*names), (std::vector<String>{u"b", u"c"}));
}

TEST_F(RegistryEnumTest, ANameLongerThanTheLengthAskedAtResetIsAnError) {
    key_->CreateSubKey(u"b");
    InterfacePtr<IStringEnum> names = key_->GetSubKeyNames();
    // The enumerator was made when the longest name had 1 character. This one has 18 and sorts
    // before "b", so the first move already meets it. Reset asks for the length again, and both
    // names then fit.
    key_->CreateSubKey(u"a much longer name");
    EXPECT_TRUE(ThrowsMessage([&] { names->MoveNext(); }, u"Registry error"));
    names->Reset();
    EXPECT_EQ(Remaining(*names), (std::vector<String>{u"a much longer name", u"b"}));
}

TEST_F(RegistryEnumTest, AnEnumeratorOverAClosedKeyFails) {
    key_->SetLong(u"a", 0);
    InterfacePtr<IStringEnum> names = key_->GetValueNames();
    // Made while the key is still open, so that cloning can be tried on it after the close.
    InterfacePtr<IStringEnum> clone = InterfacePtr<ICloneable>(names)->Clone();
    key_->Close();
    EXPECT_TRUE(ThrowsMessage([&] { names->MoveNext(); }, u"Registry error"));
    EXPECT_TRUE(ThrowsMessage([&] { names->Reset(); }, u"Registry error"));
    EXPECT_TRUE(
        ThrowsMessage([&] { InterfacePtr<ICloneable>(clone)->Clone(); }, u"Registry error"));
}

} // namespace
