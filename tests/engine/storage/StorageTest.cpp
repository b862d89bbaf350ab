/*
 * Checks that preferences and save files keep their contents through reopening, failed groups, a
 * killed process and damaged data. The fixture gives each test a new temporary folder, which the
 * test opens as the data folder if it needs files on disk. DataFolder is global state, so TearDown
 * closes it before the folder is removed, and a test that reopens it has to close it first.
 */
#include "engine/base/Error.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>

namespace Engine {
namespace {

class StorageTest : public testing::Test {
protected:
    void SetUp() override {
        // A named string, because mkdtemp writes the final name over the six X characters in
        // place.
        std::string pattern = testing::TempDir() + "streetbrawl-XXXXXX";
        folder = mkdtemp(pattern.data());
    }

    void TearDown() override {
        // Closing comes first, so that no store is still open on files that are about to be
        // deleted.
        DataFolder::Close();
        std::filesystem::remove_all(folder);
    }

    std::string ReadFile(const char* name) const {
        std::ifstream stream(folder / name);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    std::filesystem::path folder;
};

TEST_F(StorageTest, ValuesKeepTheirKindAcrossReopening) {
    // The length is given because the text holds a zero character; without it the string would end
    // after "it's". It serves as key, value and save text, so quotes and the zero must survive in
    // all three.
    const std::string awkward("it's\0\"; DROP", 12);
    // Neither folder exists yet, so opening has to create both levels.
    DataFolder::Open(folder / "not" / "there");
    Preferences::SetText(awkward, awkward);
    Preferences::SetText("empty", {});
    Preferences::SetText("digits", "7");
    Preferences::SetInteger("integer", -7);
    Preferences::SetReal("real", 2.0f);
    Preferences::SetReal("deleted", 1.0f);
    Preferences::Delete("deleted");
    SaveFile::Save("slot", awkward);
    Preferences::Save();

    DataFolder::Close();
    EXPECT_FALSE(Preferences::Has("integer"));
    EXPECT_FALSE(SaveFile::Load("slot"));

    DataFolder::Open(folder / "not" / "there");
    EXPECT_EQ(Preferences::GetText(awkward), awkward);
    // A stored empty text differs from a missing key, which would return "absent".
    EXPECT_EQ(Preferences::GetText("empty", "absent"), "");
    EXPECT_EQ(Preferences::GetInteger("integer"), -7);
    EXPECT_EQ(Preferences::GetReal("real"), 2.0f);
    // Kinds are not converted on reading: the text "7" and the real 2.0 are both no integer, so
    // the default 1 comes back.
    EXPECT_EQ(Preferences::GetInteger("digits", 1), 1);
    EXPECT_EQ(Preferences::GetInteger("real", 1), 1);
    EXPECT_FALSE(Preferences::Has("deleted"));
    EXPECT_EQ(SaveFile::Load("slot"), awkward);

    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::Has("integer"));
}

TEST_F(StorageTest, AFailedGroupChangesNothingAndSparesTheGroupAroundIt) {
    Preferences::SetInteger("inner", 1);
    const auto failingChanges = [] {
        Preferences::SetInteger("inner", 2);
        Preferences::SetInteger("new", 1);
        // Read back before the failure, so that nothing read inside the group outlives its undoing.
        EXPECT_EQ(Preferences::GetInteger("inner"), 2);
        EXPECT_TRUE(Preferences::Has("new"));
        throw Error("interrupted");
    };
    Preferences::Group([&] {
        Preferences::SetInteger("outer", 1);
        // The error is caught inside the outer group, which therefore ends normally and keeps
        // "outer". Just the inner group is undone: "inner" returns to 1 and "new" disappears.
        EXPECT_THROW(Preferences::Group(failingChanges), Error);
    });
    EXPECT_TRUE(Preferences::Has("outer"));
    EXPECT_EQ(Preferences::GetInteger("inner"), 1);
    EXPECT_FALSE(Preferences::Has("new"));
}

TEST_F(StorageTest, AValueReadBeforeAChangeIsReadAfterItAsChanged) {
    struct Case {
        std::function<void()> Change;
        int Integer;  ///< or -1 for none
        std::string Text;
    };
    const Case cases[] = {
        {[] { Preferences::SetInteger("key", 2); }, 2, ""},       // another value
        {[] { Preferences::SetText("key", "two"); }, -1, "two"},  // another kind
        {[] { Preferences::Delete("key"); }, -1, ""},
        {[] { Preferences::DeleteAll(); }, -1, ""},
        {[] { Preferences::UseMemory(); }, -1, ""},  // another store
    };
    for (const Case& test : cases) {
        Preferences::SetInteger("key", 1);
        // This read matters: a value remembered from it and not dropped by the change would show
        // up below as 1.
        ASSERT_EQ(Preferences::GetInteger("key"), 1);
        test.Change();
        EXPECT_EQ(Preferences::GetInteger("key", -1), test.Integer);
        EXPECT_EQ(Preferences::GetText("key"), test.Text);
        // The key exists if either kind was expected. For the text "two" the integer is -1, but
        // the text is not empty, so Has must be true.
        EXPECT_EQ(Preferences::Has("key"), test.Integer != -1 || !test.Text.empty());
    }
}

TEST_F(StorageTest, AKilledProcessLosesNoFinishedStoreAndLeavesNoHalfGroup) {
    const auto storeAndDie = [this] {
        DataFolder::Open(folder);
        Preferences::SetInteger("count", 1);
        Preferences::Group([] { Preferences::SetInteger("first", 1); });
        Preferences::Group([] {
            Preferences::SetInteger("count", 2);
            // Kills the process inside the group, before it can finish, and SIGKILL lets no
            // destructor or handler run. So "count" must stay at 1, while "first" from the
            // finished group remains.
            raise(SIGKILL);
        });
    };
    // The statement runs in a child process, so the test itself lives on and can open the same
    // folder.
    EXPECT_EXIT(storeAndDie(), testing::KilledBySignal(SIGKILL), "");

    DataFolder::Open(folder);
    EXPECT_EQ(Preferences::GetInteger("count"), 1);
    EXPECT_EQ(Preferences::GetInteger("first"), 1);
}

TEST_F(StorageTest, EveryDamagedStoreIsKeptUnderItsOwnName) {
    for (const char* damage : {"this is not a database", "and neither is this one"}) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Open reads it. In the second round it overwrites the working store left by the first,
        // which is why "fresh" is missing again and a second damaged copy appears.
        std::ofstream(folder / "preferences.sqlite") << damage;
        DataFolder::Open(folder);
        EXPECT_FALSE(Preferences::Has("fresh"));
        Preferences::SetInteger("fresh", 1);
        DataFolder::Close();
    }
    EXPECT_EQ(ReadFile("preferences.sqlite.damaged"), "this is not a database");
    EXPECT_EQ(ReadFile("preferences.sqlite.damaged-2"), "and neither is this one");
}

TEST_F(StorageTest, AFolderThatCannotBeWrittenIsNamedInTheError) {
    // A plain file where a parent folder is needed makes creation fail whatever rights the user
    // has.
    std::ofstream(folder / "file") << "in the way";
    try {
        DataFolder::Open(folder / "file" / "data");
        FAIL() << "the folder was opened";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find("file/data cannot be written"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(DataFolder::IsOpen());
}

TEST_F(StorageTest, ASaveFileCannotLeaveTheFolder) {
    DataFolder::Open(folder / "data");
    // A step upwards, an absolute path, which would replace the folder when joined to it with the
    // path operator, and an empty name.
    for (const char* identifier : {"../escape", "/tmp/escape", ""}) {
        EXPECT_THROW(SaveFile::Save(identifier, "text"), Error) << identifier;
    }
}

}  // namespace
}  // namespace Engine
