/*
 * Seals passwords into single lines of text and checks that they open again under the same key and
 * under no other key tried here. The key lives in the store handed to PasswordSeal: seal() puts
 * one there when it is needed, while unseal() makes none.
 */
#include "QV/Classes/Models/KeyStore.h"
#include "quindarvelAssets/PasswordSeal.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace {

using QV::Classes::Models::FileKeyStore;
using QV::Classes::Models::MemoryKeyStore;
using quindarvelAssets::PasswordSeal;

TEST(PasswordSeal, RoundTripsAnyPasswordAndNeverWritesItInClear) {
    TempDir dir;
    FileKeyStore keys(dir.path() / "keys");
    PasswordSeal seal(keys);
    for (std::string pw : {"", "plain", "quo\"te\\back", "n\u00e4\u00efve \u00fc", "new\nline"}) {
        auto line = seal.seal(pw);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->find('\n'), std::string::npos);
        // An empty string is found in every string, so the search below would fail for it.
        if (!pw.empty()) {
            EXPECT_EQ(line->find(pw), std::string::npos);
        }
        EXPECT_EQ(seal.unseal(*line), pw);
    }
    // The key file is for this user only.
    struct stat st {};
    ASSERT_EQ(::stat((dir.path() / "keys").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600);
}

TEST(PasswordSeal, ALineThatDoesNotUnsealGivesNothing) {
    MemoryKeyStore keys, otherKeys;
    PasswordSeal seal(keys), other(otherKeys);
    auto line = *seal.seal("secret");
    std::string tampered = line;
    // Swaps the last but one character for A, or for B if it is an A already, so the line is sure
    // to differ.
    tampered[tampered.size() - 2] = tampered[tampered.size() - 2] == 'A' ? 'B' : 'A';
    ASSERT_TRUE(other.seal("x"));  // the other store holds a key of its own
    for (const std::string& bad : {tampered, std::string("secret"), std::string("s1:"), std::string("")})
        EXPECT_FALSE(seal.unseal(bad)) << bad;
    // This store has a key by now, so the refusal is due to the wrong key and not to a missing
    // one.
    EXPECT_FALSE(other.unseal(line));
    // Without any key, nothing unseals and no key is made by trying.
    MemoryKeyStore empty;
    EXPECT_FALSE(PasswordSeal(empty).unseal(line));
    EXPECT_FALSE(empty.get("quindarvel.passwordKey"));
}

}  // namespace
