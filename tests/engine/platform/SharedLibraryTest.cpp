// Libraries opened at run time: a present library and entry point are found, and a missing
// library or entry point is a value that says which, never a crash.
#include "engine/platform/SharedLibrary.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SharedLibraryTest, APresentLibraryGivesItsEntryPoints) {
    SharedLibrary z("libz.so.1");
    ASSERT_TRUE(z.loaded()) << z.error();
    // A symbol found by name carries no type, so the signature declared here has to match the
    // library's own.
    const char* (*version)() = nullptr;
    ASSERT_TRUE(z.bind(version, "zlibVersion"));
    EXPECT_EQ(version()[0], '1');
    EXPECT_TRUE(z.error().empty());
}

TEST(SharedLibraryTest, MissingLibrariesAndEntryPointsAreReportedByName) {
    SharedLibrary none("libpemdor-no-such-library.so.9");
    EXPECT_FALSE(none.loaded());
    EXPECT_NE(none.error().find("libpemdor-no-such-library.so.9"), std::string::npos) << none.error();
    // Starts out as a non-null dummy, so that the null check below proves that a failed bind
    // clears the pointer. It is not called.
    void (*fn)() = reinterpret_cast<void (*)()>(1);
    EXPECT_FALSE(none.bind(fn, "anything"));
    EXPECT_EQ(fn, nullptr);

    SharedLibrary z("libz.so.1");
    ASSERT_TRUE(z.loaded());
    // The library stays loaded and just this lookup fails, so the error names the entry point and
    // not the library.
    EXPECT_FALSE(z.bind(fn, "pemdor_no_such_entry"));
    EXPECT_EQ(fn, nullptr);
    EXPECT_NE(z.error().find("pemdor_no_such_entry"), std::string::npos) << z.error();
}

// The table that the cases fill. Its pointers start as null and are set one by one by a case's
// bindAll.
struct ZApi {
    const char* (*version)() = nullptr;
    unsigned long (*adler)(unsigned long, const unsigned char*, unsigned) = nullptr;
};

TEST(SharedLibraryTest, ATableOfEntryPointsIsGivenWholeOrNotAtAllWithWhy) {
    struct Case {
        const char* what;
        const char* soname;
        // Returns whether the table may be given out. Chaining the binds with && stops at the
        // first missing entry point, which is then the one reported.
        bool (*bindAll)(SharedLibrary&, ZApi&);
        const char* why;  // "" where the table is given
    };
    // The last bindAll returns true, so the missing table in that case is due to the failed load
    // alone.
    const Case cases[] = {
        {"every entry point there", "libz.so.1",
         [](SharedLibrary& l, ZApi& a) { return l.bind(a.version, "zlibVersion") && l.bind(a.adler, "adler32"); }, ""},
        {"an entry point missing", "libz.so.1",
         [](SharedLibrary& l, ZApi& a) { return l.bind(a.version, "zlibVersion") && l.bind(a.adler, "pemdor_adler"); },
         "zlib: missing entry point pemdor_adler"},
        {"the set-up failed", "libz.so.1",
         [](SharedLibrary& l, ZApi& a) {
             l.fail("set-up refused");
             // The bind succeeds and the negation turns that into a refusal. The reason reported
             // must still be the one from fail(), so a later successful bind may not erase it.
             return !l.bind(a.version, "zlibVersion");
         },
         "zlib: set-up refused"},
        {"no such library", "libpemdor-no-such-library.so.9", [](SharedLibrary&, ZApi&) { return true; },
         "zlib: libpemdor-no-such-library.so.9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LibraryApi<ZApi> api(c.soname, "zlib", c.bindAll);
        std::string why;
        const ZApi* table = api.get(why);
        if (!*c.why) {
            ASSERT_NE(table, nullptr) << why;
            // Adler-32 keeps two sums. Starting from 1, adding 97, 98 and 99 gives 98, 196 and 295
            // (0x127); adding up those results gives 98, 294 and 589 (0x24d), which forms the
            // upper half.
            EXPECT_EQ(table->adler(1, reinterpret_cast<const unsigned char*>("abc"), 3), 0x024d0127ul);
            EXPECT_TRUE(why.empty());
        } else {
            EXPECT_EQ(table, nullptr);
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test and leaves room for further detail after the expected text.
            EXPECT_EQ(why.rfind(c.why, 0), 0u) << why;
        }
    }
}

}  // namespace
}  // namespace engine
