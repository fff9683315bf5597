// Libraries opened at run time: a present library and entry point are found, and a missing
// library or entry point is a value that says which, never a crash.
#include "engine/platform/SharedLibrary.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SharedLibraryTest, APresentLibraryGivesItsEntryPoints) {
    SharedLibrary z("libz.so.1");
    ASSERT_TRUE(z.loaded()) << z.error();
    const char* (*version)() = nullptr;
    ASSERT_TRUE(z.bind(version, "zlibVersion"));
    EXPECT_EQ(version()[0], '1');
    EXPECT_TRUE(z.error().empty());
}

TEST(SharedLibraryTest, MissingLibrariesAndEntryPointsAreReportedByName) {
    SharedLibrary none("libpemdor-no-such-library.so.9");
    EXPECT_FALSE(none.loaded());
    EXPECT_NE(none.error().find("libpemdor-no-such-library.so.9"), std::string::npos) << none.error();
    void (*fn)() = reinterpret_cast<void (*)()>(1);
    EXPECT_FALSE(none.bind(fn, "anything"));
    EXPECT_EQ(fn, nullptr);

    SharedLibrary z("libz.so.1");
    ASSERT_TRUE(z.loaded());
    EXPECT_FALSE(z.bind(fn, "pemdor_no_such_entry"));
    EXPECT_EQ(fn, nullptr);
    EXPECT_NE(z.error().find("pemdor_no_such_entry"), std::string::npos) << z.error();
}

}  // namespace
}  // namespace engine
